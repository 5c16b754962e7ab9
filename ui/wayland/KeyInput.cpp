/*
 * Turns the keyboard's raw key codes into the few keys the windows answer. A keymap text from the
 * compositor yields a keymap object and a state made from it; modifier events update that state,
 * and translation reads both. Until a keymap has been accepted, modifiers are dropped and every
 * key translates to nothing.
 */
#include "ui/wayland/KeyInput.h"

#include <sys/mman.h>
#include <unistd.h>
#include <xkbcommon/xkbcommon.h>

namespace ui::wayland {
namespace {

std::optional<Key> KeyOf(xkb_keysym_t symbol) {
  switch (symbol) {
    case XKB_KEY_Tab:
    case XKB_KEY_ISO_Left_Tab:
    case XKB_KEY_KP_Tab:
      return Key::Tab;
    case XKB_KEY_Up:
    case XKB_KEY_KP_Up:
      return Key::Up;
    case XKB_KEY_Down:
    case XKB_KEY_KP_Down:
      return Key::Down;
    case XKB_KEY_Left:
    case XKB_KEY_KP_Left:
      return Key::Left;
    case XKB_KEY_Right:
    case XKB_KEY_KP_Right:
      return Key::Right;
    case XKB_KEY_Return:
    case XKB_KEY_KP_Enter:
      return Key::Return;
    case XKB_KEY_space:
    case XKB_KEY_KP_Space:
      return Key::Space;
    case XKB_KEY_Escape:
      return Key::Escape;
    default:
      return std::nullopt;
  }
}

}  // namespace

KeyInput::KeyInput() : context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {}

KeyInput::~KeyInput() {
  xkb_state_unref(state_);
  xkb_keymap_unref(keymap_);
  xkb_context_unref(context_);
}

void KeyInput::SetKeymap(int fd, std::uint32_t size) {
  // A mapping of length zero cannot be made, so an empty keymap takes the failure path at once. A
  // mapping outlives its descriptor, which can be closed straight away.
  void* text = size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0) : MAP_FAILED;
  close(fd);
  if (text == MAP_FAILED || context_ == nullptr) return;
  xkb_keymap* keymap = xkb_keymap_new_from_string(context_, static_cast<const char*>(text),
                                                  XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
  munmap(text, size);
  if (keymap == nullptr) return;  // keep the one we had
  xkb_state_unref(state_);
  xkb_keymap_unref(keymap_);
  keymap_ = keymap;
  // The new state has no modifiers set until the next modifiers event.
  state_ = xkb_state_new(keymap_);
}

void KeyInput::SetModifiers(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked,
                            std::uint32_t group) {
  // The group goes in as the locked layout; the two zeros are the depressed and latched ones.
  if (state_) xkb_state_update_mask(state_, depressed, latched, locked, 0, 0, group);
}

std::optional<KeyPress> KeyInput::Translate(std::uint32_t key) const {
  if (state_ == nullptr) return std::nullopt;
  const auto active = [this](const char* name) {
    // The call gives -1 for a modifier the keymap lacks, which counts as not held.
    return xkb_state_mod_name_is_active(state_, name, XKB_STATE_MODS_EFFECTIVE) > 0;
  };
  if (active(XKB_MOD_NAME_CTRL) || active(XKB_MOD_NAME_ALT)) return std::nullopt;
  // XKB numbers keys from 8 above the kernel's codes. The key's first
  // symbol, whatever Shift or Num Lock make of it: Shift is read from the
  // state, and the keypad's arrows stay arrows.
  const xkb_keycode_t code = key + 8;
  const xkb_layout_index_t layout = xkb_state_key_get_layout(state_, code);
  const xkb_keysym_t* symbols = nullptr;
  // Level 0 is the unshifted symbol: Shift+Tab, kernel code 15, becomes XKB code 23, gives Tab
  // here and returns {Tab, true}.
  if (xkb_keymap_key_get_syms_by_level(keymap_, code, layout == XKB_LAYOUT_INVALID ? 0 : layout, 0,
                                       &symbols) < 1)
    return std::nullopt;
  const std::optional<Key> which = KeyOf(symbols[0]);
  if (!which) return std::nullopt;
  return KeyPress{*which, active(XKB_MOD_NAME_SHIFT)};
}

}  // namespace ui::wayland
