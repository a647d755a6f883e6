#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The keys the game and the hosts use. Letters and digits are named by their character.
enum class KeyCode {
  None = 0,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Space,
  Return,
  Escape,
  Backspace,
  Tab,
  Delete,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count,
};

// "a", "R", "1", "space", "return"/"enter", "escape"/"esc", "backspace", "left", "up", "f1", ...
// (case-insensitive). Unknown names give nothing.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
// The canonical lower-case name ("a", "1", "space", "left", ...).
std::string KeyCodeName(KeyCode key);

}  // namespace engine
