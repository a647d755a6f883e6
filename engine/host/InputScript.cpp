/*
 * Turns script text into a time-sorted list of commands, or into one error with file, line and
 * reason. Load reads a whole file and hands its text to Parse, which takes "at" and the time off
 * each line and gives the remainder to ParseCommand. The word helpers consume the string they
 * read, so the order of their calls is the grammar. One bad line rejects the whole script. Only
 * the form is checked here; whether a UI path exists shows when the command is played.
 */
#include "engine/host/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

// Returns its own copy, so a caller may assign the result back to the string it passed. Blank text
// gives "". The casts are needed because std::isspace is undefined for negative char values, such
// as UTF-8 bytes.
std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

// Splits off the first word of s; s keeps the rest (trimmed).
std::string NextWord(std::string& s) {
  s = Trim(s);
  // With s = "tap 10,20" this returns "tap" and leaves "10,20". An empty s gives an empty word,
  // which callers read as a missing argument.
  size_t end = 0;
  while (end < s.size() && !std::isspace(static_cast<unsigned char>(s[end]))) ++end;
  std::string word = s.substr(0, end);
  s = Trim(std::string_view(s).substr(end));
  return word;
}

// The whole text must be a number: "1.5s" fails because parsing stops before the end. from_chars
// takes no leading '+', so that is dropped first, and it does accept "inf" and "nan", which the
// isfinite test refuses.
std::optional<double> Number(std::string_view s) {
  double v = 0;
  if (s.empty()) return std::nullopt;
  if (s.front() == '+') s.remove_prefix(1);
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Splits at the first comma, so "1,2,3" fails on the y part "2,3". Blanks around the comma work
// only where the caller passes the full remainder, as tap does; drag passes single words, so "10,
// 20" arrives there as "10," and is refused.
std::optional<Vector2> Point(std::string_view s) {
  size_t comma = s.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  auto x = Number(Trim(s.substr(0, comma)));
  auto y = Number(Trim(s.substr(comma + 1)));
  if (!x || !y) return std::nullopt;
  return Vector2{static_cast<float>(*x), static_cast<float>(*y)};
}

std::optional<SwipeDirection> Direction(const std::string& w) {
  if (w == "up") return SwipeDirection::Up;
  if (w == "down") return SwipeDirection::Down;
  if (w == "left") return SwipeDirection::Left;
  if (w == "right") return SwipeDirection::Right;
  return std::nullopt;
}

// A name that is absolute or climbs out with ".." would write outside --screenshot-dir.
bool LeavesFolder(const std::string& name) {
  const std::filesystem::path path(name);
  // The root name test also catches a Windows path like "C:a.png", which names a drive without
  // being absolute.
  if (path.is_absolute() || path.has_root_name()) return true;
  // Compares whole path components: "a/../b.png" is refused, "a..b.png" passes.
  for (const auto& part : path)
    if (part == "..") return true;
  return false;
}

bool EndsWithPng(const std::string& s) {
  // Refuses a bare ".png" and keeps the substr start below from wrapping on shorter names.
  if (s.size() < 5) return false;
  std::string ext = s.substr(s.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return ext == ".png";
}

// Parses the command part of one line (after the time). Returns an error reason or "".
std::string ParseCommand(std::string rest, InputScript::Command& c) {
  using Kind = InputScript::Kind;
  // From here rest holds only the arguments. c may be partly filled when a reason is returned;
  // Parse then drops it.
  std::string name = NextWord(rest);
  if (name == "tap") {
    if (rest.empty()) return "tap needs a UI path or a point x,y";
    if (auto p = Point(rest)) {
      c.kind = Kind::TapPoint;
      c.from = *p;
    } else if (std::isdigit(static_cast<unsigned char>(rest[0])) || rest[0] == '-') {
      // Text that starts like a number is reported as a bad point now, rather than failing as an
      // unknown UI path during the run.
      return "bad point '" + rest + "' (expected x,y)";
    } else {
      c.kind = Kind::TapPath;
      // Takes the full remainder, so names in a UI path may contain spaces.
      c.path = rest;
    }
    return "";
  }
  if (name == "drag" || name == "hold") {
    std::string a = NextWord(rest);
    auto from = Point(a);
    if (!from) return name + " needs a start point x,y";
    c.from = *from;
    if (name == "drag") {
      auto to = Point(NextWord(rest));
      if (!to) return "drag needs an end point x,y";
      c.kind = Kind::Drag;
      c.to = *to;
      // Default length, replaced below when the line gives a duration.
      c.duration = 0.3f;
    } else {
      c.kind = Kind::Hold;
      c.duration = 0.5f;
    }
    if (!rest.empty()) {
      auto d = Number(NextWord(rest));
      // Accepts more than 0 and up to 600 seconds.
      if (!d || *d <= 0 || *d > 600) return "bad duration (expected seconds, more than 0)";
      c.duration = static_cast<float>(*d);
    }
    return rest.empty() ? "" : "unexpected '" + rest + "' after the " + name;
  }
  if (name == "swipe") {
    auto dir = Direction(NextWord(rest));
    if (!dir) return "swipe needs a direction: up, down, left or right";
    c.kind = Kind::Swipe;
    c.direction = *dir;
    // The negative x is a marker: ScriptPlayer::Run puts the screen's middle in its place, since
    // the screen size is not known while parsing.
    c.from = {-1, -1};  // the middle of the screen
    if (!rest.empty()) {
      auto p = Point(NextWord(rest));
      if (!p) return "bad swipe start point (expected x,y)";
      c.from = *p;
    }
    return rest.empty() ? "" : "unexpected '" + rest + "' after the swipe";
  }
  if (name == "key") {
    std::string k = NextWord(rest);
    if (k.empty()) return "key needs a key name";
    auto key = KeyCodeFromName(k);
    if (!key) return "unknown key '" + k + "'";
    c.kind = Kind::Key;
    c.key = *key;
    return rest.empty() ? "" : "unexpected '" + rest + "' after the key";
  }
  if (name == "type") {
    if (rest.empty()) return "type needs a text";
    c.kind = Kind::Type;
    // Blanks inside the text are kept; those at its ends were trimmed with the line.
    c.path = rest;
    return "";
  }
  if (name == "screenshot") {
    if (rest.empty()) return "screenshot needs a file name";
    if (!EndsWithPng(rest)) return "screenshot file '" + rest + "' must end in .png";
    if (LeavesFolder(rest))
      return "screenshot file '" + rest + "' must stay inside the screenshot folder";
    c.kind = Kind::Screenshot;
    c.path = rest;
    return "";
  }
  if (name == "quit") {
    c.kind = Kind::Quit;
    return rest.empty() ? "" : "unexpected '" + rest + "' after quit";
  }
  // A line such as "at 2" ends up here with an empty name.
  if (name.empty()) return "missing command after the time";
  return "unknown command '" + name + "'";
}

}  // namespace

std::string InputScript::Error::message() const {
  // A fault of the whole file (missing, a folder) has no line.
  if (line == 0) return file + ": " + reason;
  return file + ":" + std::to_string(line) + ": " + reason;
}

std::optional<InputScript> InputScript::Parse(const std::string& text, const std::string& file,
                                              Error* error) {
  InputScript script;
  script.file_ = file;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  // Captures lineNo by reference, so the error names the line being read at the time of the call.
  // A null error is allowed and drops the details.
  auto fail = [&](const std::string& reason) -> std::optional<InputScript> {
    if (error) *error = {file, lineNo, reason};
    return std::nullopt;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    // Trimming also removes the '\r' of Windows line ends, which stays in the text because Load
    // opens the file as binary. Skipped lines still count in lineNo.
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    if (NextWord(line) != "at") return fail("expected 'at <seconds> <command>'");
    std::string t = NextWord(line);
    auto at = Number(t);
    if (!at) return fail(t.empty() ? "missing time after 'at'" : "bad time '" + t + "'");
    if (*at < 0) return fail("time " + t + " is negative");
    Command c;
    c.at = *at;
    c.line = lineNo;
    std::string reason = ParseCommand(line, c);
    if (!reason.empty()) return fail(reason);
    script.commands_.push_back(c);
  }
  // ScriptPlayer walks the list with one index and stops at the first command not yet due, so an
  // unsorted list would hold back earlier times. The stable sort keeps a tap written before a
  // screenshot of the same time in front of it.
  std::stable_sort(script.commands_.begin(), script.commands_.end(),
                   [](const Command& a, const Command& b) { return a.at < b.at; });
  return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, Error* error) {
  std::error_code ec;
  // The error_code form does not throw; a missing file gives false and is reported by the open
  // below. Folders are caught first because on some platforms they open as a stream and would pass
  // for an empty script.
  if (std::filesystem::is_directory(file, ec)) {
    if (error) *error = {file.string(), 0, "is a folder, not a script file"};
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = {file.string(), 0, "cannot read the file"};
    return std::nullopt;
  }
  std::stringstream ss;
  // An empty file inserts nothing and yields a valid script without commands.
  ss << in.rdbuf();
  return Parse(ss.str(), file.string(), error);
}

}  // namespace engine
