/*
 * Converts between key names and KeyCode values in both directions. Letters, digits and function
 * keys are computed from their offset in the enum, while other keys go through one shared table.
 * The arithmetic relies on A to Z, Alpha0 to Alpha9 and F1 to F12 each staying contiguous and in
 * order.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>

namespace engine {

namespace {
struct NamedKey {
  std::string_view name;
  KeyCode key;
};
// Order matters: KeyCodeName returns the first entry for a key, so "return" must stay before its
// alias "enter", and "escape" before "esc".
constexpr std::array kNamed{
    NamedKey{"space", KeyCode::Space},
    NamedKey{"return", KeyCode::Return},
    NamedKey{"enter", KeyCode::Return},
    NamedKey{"escape", KeyCode::Escape},
    NamedKey{"esc", KeyCode::Escape},
    NamedKey{"backspace", KeyCode::Backspace},
    NamedKey{"tab", KeyCode::Tab},
    NamedKey{"delete", KeyCode::Delete},
    NamedKey{"left", KeyCode::LeftArrow},
    NamedKey{"right", KeyCode::RightArrow},
    NamedKey{"up", KeyCode::UpArrow},
    NamedKey{"down", KeyCode::DownArrow},
    NamedKey{"leftshift", KeyCode::LeftShift},
    NamedKey{"rightshift", KeyCode::RightShift},
    NamedKey{"leftctrl", KeyCode::LeftControl},
    NamedKey{"rightctrl", KeyCode::RightControl},
    NamedKey{"leftalt", KeyCode::LeftAlt},
    NamedKey{"rightalt", KeyCode::RightAlt},
};

std::string Lower(std::string_view s) {
  std::string out(s);
  // std::tolower is undefined for negative values other than EOF, hence the cast for bytes above
  // 127.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  std::string n = Lower(name);
  if (n.size() == 1) {
    char c = n[0];
    if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
    if (c >= '0' && c <= '9')
      return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
    if (c == ' ') return KeyCode::Space;
  }
  // A lone "f" was already taken as the letter. "f12" gives 1 * 10 + 2 = 12, hence F1 + 11; "f0"
  // and "f13" give nothing. Two or three character names starting with f never reach the table.
  if (n.size() >= 2 && n.size() <= 3 && n[0] == 'f') {
    int number = 0;
    for (size_t i = 1; i < n.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(n[i]))) return std::nullopt;
      number = number * 10 + (n[i] - '0');
    }
    if (number >= 1 && number <= 12)
      return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + number - 1);
    return std::nullopt;
  }
  for (const auto& k : kNamed)
    if (k.name == n) return k.key;
  return std::nullopt;
}

std::string KeyCodeName(KeyCode key) {
  int v = static_cast<int>(key);
  if (key >= KeyCode::A && key <= KeyCode::Z)
    return std::string(1, static_cast<char>('a' + v - static_cast<int>(KeyCode::A)));
  if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
    return std::string(1, static_cast<char>('0' + v - static_cast<int>(KeyCode::Alpha0)));
  if (key >= KeyCode::F1 && key <= KeyCode::F12)
    return "f" + std::to_string(v - static_cast<int>(KeyCode::F1) + 1);
  for (const auto& k : kNamed)
    if (k.key == key) return std::string(k.name);
  // KeyCodeFromName does not accept "none", so this result does not convert back.
  return "none";
}

}  // namespace engine
