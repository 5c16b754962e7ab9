// The keyboard through xkbcommon: the compositor's keymap and modifier state,
// and the keys the windows answer.
#pragma once

#include <cstdint>
#include <optional>

#include "ui/display/Backend.h"

struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace ui::wayland {

struct KeyPress {
  Key key;
  bool shift;
};

class KeyInput {
 public:
  KeyInput();
  ~KeyInput();
  KeyInput(const KeyInput&) = delete;
  KeyInput& operator=(const KeyInput&) = delete;

  // The keymap the compositor sent as an XKB text in `fd` (closed here).
  void SetKeymap(int fd, std::uint32_t size);
  void SetModifiers(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked,
                    std::uint32_t group);
  // What the key of evdev code `key` means to the windows; nothing for a key
  // they do not answer or one pressed with Control or Alt.
  std::optional<KeyPress> Translate(std::uint32_t key) const;

 private:
  xkb_context* context_ = nullptr;
  xkb_keymap* keymap_ = nullptr;
  xkb_state* state_ = nullptr;
};

}  // namespace ui::wayland
