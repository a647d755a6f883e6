/*
 * Feeds script text to the parser and checks the commands or the error that come back. Parse and
 * Load share one error type with file, line and reason; a refused script yields a false result and
 * a filled error. Accepted commands are kept in order of time, not of writing, so the tests index
 * them by when they run.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/host/InputScript.h"

namespace {

using engine::InputScript;
using Kind = InputScript::Kind;

// One sample of the accepted forms, with a comment and a blank line that must yield no command: 13
// lines give 11 commands.
TEST(InputScript, AcceptsTheDocumentedLines) {
  const char* text =
      "# a comment\n"
      "\n"
      "at 1.5 tap Canvas/Home/PlayButton\n"
      "at 2 tap 540,960\n"
      "at 3 drag 100,100 400,400 0.5\n"
      "at 4 swipe up\n"
      "at 4.5 swipe left 800,900\n"
      "at 5 key space\n"
      "at 5.5 hold 10,20 1\n"
      "at 5.7 type Nemo 2\n"
      "at 6 screenshot home.png\n"
      "at 7 quit\n"
      "at 0.25 tap Play Button\n";
  InputScript::Error err;
  auto s = InputScript::Parse(text, "run.txt", &err);
  ASSERT_TRUE(s) << err.message();
  const auto& c = s->commands();
  ASSERT_EQ(c.size(), 11u);
  // Sorted by time: the last line comes first.
  EXPECT_EQ(c[0].kind, Kind::TapPath);
  // The path is the rest of the line, so a name with a space needs no quotes.
  EXPECT_EQ(c[0].path, "Play Button");
  EXPECT_EQ(c[0].line, 13);
  EXPECT_EQ(c[1].path, "Canvas/Home/PlayButton");
  EXPECT_DOUBLE_EQ(c[1].at, 1.5);
  EXPECT_EQ(c[2].kind, Kind::TapPoint);
  EXPECT_EQ(c[2].from, engine::Vector2(540, 960));
  EXPECT_EQ(c[3].kind, Kind::Drag);
  EXPECT_EQ(c[3].to, engine::Vector2(400, 400));
  EXPECT_FLOAT_EQ(c[3].duration, 0.5f);
  EXPECT_EQ(c[4].direction, engine::SwipeDirection::Up);
  EXPECT_EQ(c[5].from, engine::Vector2(800, 900));
  EXPECT_EQ(c[6].kind, Kind::Key);
  EXPECT_EQ(c[6].key, engine::KeyCode::Space);
  EXPECT_EQ(c[7].kind, Kind::Hold);
  // The typed text also keeps its space and its number; the 2 is not read as a separate argument.
  EXPECT_EQ(c[8].path, "Nemo 2");
  EXPECT_EQ(c[9].kind, Kind::Screenshot);
  EXPECT_EQ(c[9].path, "home.png");
  EXPECT_EQ(c[10].kind, Kind::Quit);
}

TEST(InputScript, RefusesMalformedLinesWithLineAndReason) {
  struct Case {
    const char* text;
    int line;
    const char* reason;
  };
  const Case cases[] = {
      {"tap 1,2\n", 1, "expected 'at <seconds> <command>'"},
      {"at\n", 1, "missing time"},
      {"at soon tap A\n", 1, "bad time 'soon'"},
      {"at -1 quit\n", 1, "negative"},
      {"at 1 jump\n", 1, "unknown command 'jump'"},
      {"at 1\n", 1, "missing command"},
      {"# ok\nat 1 tap\n", 2, "tap needs"},
      {"at 1 tap 10,x\n", 1, "bad point"},
      {"at 1 drag 1,1\n", 1, "end point"},
      {"at 1 drag 1,1 2,2 0\n", 1, "bad duration"},
      {"at 1 swipe sideways\n", 1, "direction"},
      {"at 1 key warp\n", 1, "unknown key 'warp'"},
      {"at 1 screenshot shot.jpg\n", 1, "must end in .png"},
      {"at 1 screenshot ../../../x.png\n", 1, "inside the screenshot folder"},
      {"at 1 screenshot a/../../x.png\n", 1, "inside the screenshot folder"},
      {"at 1 screenshot /tmp/x.png\n", 1, "inside the screenshot folder"},
      {"at 1 quit now\n", 1, "unexpected 'now'"},
      {"at 1 quit\nat 2 key\n", 2, "key needs"},
  };
  for (const auto& c : cases) {
    InputScript::Error err;
    EXPECT_FALSE(InputScript::Parse(c.text, "bad.txt", &err)) << c.text;
    EXPECT_EQ(err.line, c.line) << c.text;
    EXPECT_NE(err.reason.find(c.reason), std::string::npos) << c.text << " -> " << err.reason;
    // rfind with position 0 can match at the start alone, so this checks that the message begins
    // with file and line, such as "bad.txt:2: ".
    EXPECT_EQ(err.message().rfind("bad.txt:" + std::to_string(c.line) + ": ", 0), 0u);
  }
}

TEST(InputScript, MissingFileIsRefused) {
  InputScript::Error err;
  EXPECT_FALSE(InputScript::Load("/nonexistent/script.txt", &err));
  EXPECT_EQ(err.file, "/nonexistent/script.txt");
  EXPECT_NE(err.reason.find("cannot read"), std::string::npos);
  // A folder opens as a stream on some systems and used to run as an empty script.
  const auto folder = std::filesystem::temp_directory_path();
  // The same error object is used again, so the second refusal must overwrite the file and reason
  // left by the first.
  EXPECT_FALSE(InputScript::Load(folder, &err));
  EXPECT_EQ(err.file, folder.string());
  EXPECT_NE(err.reason.find("is a folder"), std::string::npos);
  // Names that stay inside the folder are fine.
  EXPECT_TRUE(InputScript::Parse("at 1 screenshot a/b..c/x.png\n", "ok.txt", &err));
}

}  // namespace
