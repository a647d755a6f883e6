/*
 * Builds one static HTML page from the lists of pictures written and pictures that could not be
 * taken, then saves it. Html assembles the text in memory, calling Group once per section, and
 * Write puts that text into a file. Nothing is kept between calls.
 */
#include "tools/screens/ContactSheet.h"

#include <fstream>

namespace screens {

namespace {
// One pass over the characters, so the ampersands that the replacements add are not escaped again.
// Quotes are replaced too because the result also goes inside the href and src attributes.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Both lists are filtered by an exact match on the group name and keep their recorded order. The
// heading and row are written even when nothing matches.
void Group(std::string& html, const std::string& group,
           const std::vector<ScreenShooter::Shot>& shots,
           const std::vector<ScreenShooter::Shot>& missing) {
  html += "<h2>" + Escaped(group) + "</h2>\n<div class=\"row\">\n";
  for (const auto& s : shots) {
    if (s.group != group) continue;
    html += "<figure><a href=\"" + Escaped(s.file) + "\"><img src=\"" + Escaped(s.file) +
            "\"></a><figcaption>" + Escaped(s.caption) + "</figcaption></figure>\n";
  }
  html += "</div>\n";
  for (const auto& m : missing)
    if (m.group == group) html += "<p class=\"missing\">" + Escaped(m.caption) + "</p>\n";
}
}  // namespace

std::string ContactSheet::Html(const std::vector<ScreenShooter::Shot>& shots,
                               const std::vector<ScreenShooter::Shot>& missing) {
  std::string html =
      "<!doctype html>\n<html><head><meta charset=\"utf-8\"><title>Deepfin screens</title>\n"
      "<style>body{background:#122;color:#eee;font-family:sans-serif}"
      ".row{display:flex;flex-wrap:wrap;gap:12px}figure{margin:0;width:272px}"
      "img{width:270px;border:1px solid #456}.missing{color:#f99}</style></head><body>\n"
      "<h1>Deepfin screens</h1>\n";
  // The order here is the order of the sections on the page.
  for (const char* group : {"Screens", "Panels", "Modes", "Creatures"})
    Group(html, group, shots, missing);
  html += "</body></html>\n";
  return html;
}

bool ContactSheet::Write(const std::filesystem::path& file,
                         const std::vector<ScreenShooter::Shot>& shots,
                         const std::vector<ScreenShooter::Shot>& missing) {
  // The output folder must exist already: a stream does not create folders, and a failed open
  // makes the function return false.
  std::ofstream out(file);
  out << Html(shots, missing);
  return static_cast<bool>(out);
}

}  // namespace screens
