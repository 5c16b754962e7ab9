/* Gives the compositor's seat a pointer and keeps it there until stdin
 * closes: a headless compositor has no pointer of its own, and its clients
 * get no pointer events without one. Prints "ready" once the pointer exists,
 * then moves and presses it as stdin's lines say, answering "ok" to each once
 * the compositor has it:
 *   move X Y WIDTH HEIGHT   to (X, Y) of a layout WIDTH x HEIGHT
 *   button CODE 1|0         press or release the evdev button CODE (272: left)
 * (sway's own `seat cursor set` holds back the motion while a button is down,
 * which a press here and release there needs.) */
#include <stdint.h>
#include <stdio.h>
#include <time.h>
#include <string.h>
#include <wayland-client.h>

#include "wlr-virtual-pointer-unstable-v1-client.h"

static struct zwlr_virtual_pointer_manager_v1* manager;
static struct wl_seat* seat;

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                   uint32_t version) {
  (void)data;
  (void)version;
  if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
    manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
  else if (strcmp(interface, wl_seat_interface.name) == 0 && seat == NULL)
    seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
}

static void global_remove(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data;
  (void)registry;
  (void)name;
}

static uint32_t now_ms(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (uint32_t)(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

/* Acts on one line of commands; 0 when it is not one. */
static int act(struct wl_display* display, struct zwlr_virtual_pointer_v1* pointer, const char* line) {
  unsigned x, y, width, height, code, pressed;
  if (sscanf(line, "move %u %u %u %u", &x, &y, &width, &height) == 4) {
    zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), x, y, width, height);
  } else if (sscanf(line, "button %u %u", &code, &pressed) == 2) {
    zwlr_virtual_pointer_v1_button(pointer, now_ms(), code, pressed);
  } else {
    return 0;
  }
  zwlr_virtual_pointer_v1_frame(pointer);
  wl_display_roundtrip(display);
  return 1;
}

int main(void) {
  struct wl_display* display = wl_display_connect(NULL);
  if (display == NULL) {
    fprintf(stderr, "virtual-pointer-keeper: no compositor\n");
    return 1;
  }
  static const struct wl_registry_listener listener = {global, global_remove};
  wl_registry_add_listener(wl_display_get_registry(display), &listener, NULL);
  wl_display_roundtrip(display);
  if (manager == NULL) {
    fprintf(stderr, "virtual-pointer-keeper: the compositor offers no virtual pointer\n");
    return 1;
  }
  struct zwlr_virtual_pointer_v1* pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
  wl_display_roundtrip(display);
  printf("ready\n");
  fflush(stdout);
  char line[128];
  while (fgets(line, sizeof line, stdin) != NULL) {
    printf(act(display, pointer, line) ? "ok\n" : "unknown command\n");
    fflush(stdout);
  }
  wl_display_disconnect(display);
  return 0;
}
