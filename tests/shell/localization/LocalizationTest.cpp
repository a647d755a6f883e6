/*
 * Follows a text from a table row to the screen: splitting a CSV line, choosing the language
 * column, reversing Arabic, and falling back to English or to the key itself. The property list,
 * the picture replacer and the fixed-language lookup are tested beside it. The run-based tests
 * share one pattern: write a table into a temporary assets folder, set folder and language, start
 * a run, read texts through the manager, end the run. The manager keeps its texts for as long as
 * the run lasts, so a changed table counts only after the next start.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "src/shell/localization/CSVLoader.h"
#include "src/shell/localization/LocalizationManager.h"
#include "src/shell/localization/LocalizationReplacer.h"
#include "src/shell/localization/LocalizationSystem.h"
#include "src/shell/localization/PlistReader.h"
#include "tests/shell/settings/ShellRun.h"

namespace {

using settingstest::LogLines;

// One raw line as the loader gets it, without its newline, and the fields it has to give.
struct SplitCase {
  std::string line;
  std::vector<std::string> fields;
};

// A comma splits only outside quotes, so "a, b, c" stays one field. The carriage return left by a
// \r\n line end is dropped, and so are spaces before an opening quote. An empty line gives one
// empty field, not an empty list.
TEST(CSVLoaderSplit, QuotesCommasSpacesAndCarriageReturns) {
  const std::vector<SplitCase> cases = {
      {R"("k","Hello, world")", {"k", "Hello, world"}},
      {R"("k","a, b, c","x")", {"k", "a, b, c", "x"}},
      {"k,plain,text\r", {"k", "plain", "text"}},
      {R"(  "k",  "spaced")", {"k", "spaced"}},
      {R"("k","")", {"k", ""}},
      {"", {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(CSVLoader::SplitFields(c.line), c.fields) << c.line;
}

// Both %@ become {0}: the index does not count up, so the two places name the same argument.
TEST(LocalizationText, PlaceholdersAndReversal) {
  EXPECT_EQ(LocalizationManager::getParseAbleString("%@ of %@"), "{0} of {0}");
  EXPECT_EQ(LocalizationManager::GetRTLString("abc"), "cba");
  // Characters, not bytes: a multi-byte character stays whole.
  EXPECT_EQ(LocalizationManager::GetRTLString("a\xC3\xA9z"),
            "z\xC3\xA9"
            "a");
  EXPECT_EQ(LocalizationManager::GetRTLString(""), "");
}

// Runs whose assets folder holds only a localization table written by the test.
class LocalizationRun : public settingstest::ShellRun {
 protected:
  // Folder and language have to be set before StartRun. An empty table writes no file at all,
  // which is how a test asks for a missing one; a file left by an earlier case then stays in
  // place. Binary mode keeps the \r\n line ends as the test spelled them.
  void StartWith(const std::string& table, const std::string& language) {
    if (!table.empty())
      std::ofstream(assets_.path() / "Localization.csv", std::ios::binary) << table;
    assetsDir = assets_.path();
    systemLanguage = language;
    StartRun();
  }
  // Asks for the manager on each call, so after a restart the text comes from the new run and not
  // from a reference kept from the old one.
  static std::string Text(const std::string& key) {
    return LocalizationManager::GetInstance().getLocalizedString(key);
  }
  // One folder for the whole test: a file written for one case is still there for the next unless
  // it is overwritten or removed.
  testsupport::TempDir assets_{"deepfin-localization-assets"};
};

const std::string kTable =
    "\"key\",\"english\",\"french\",\"arabic\"\r\n"
    "\"Play\",\"Play\",\"Jouer\",\"abc\"\r\n"
    "\"Greeting\",\"Hello, world\",\"Bonjour, le monde\",\"xyz\"\r\n"
    "\"Play\",\"Second play\",\"Second\",\"z\"\r\n"
    "\"Short\",\"Only english\"\r\n"
    "\n";

TEST_F(LocalizationRun, SystemLanguageColumnOrEnglish) {
  struct Case {
    std::string language;
    std::string play, greeting;
  };
  const std::vector<Case> cases = {
      {"English", "Play", "Hello, world"},
      {"French", "Jouer", "Bonjour, le monde"},
      {"Arabic", "cba", "zyx"},  // reversed
      {"Klingon", "Play", "Hello, world"},
  };
  for (const auto& c : cases) {
    StartWith(kTable, c.language);
    EXPECT_EQ(Text("Play"), c.play) << c.language;  // the first line of a key wins
    EXPECT_EQ(Text("Greeting"), c.greeting) << c.language;
    // The next case starts a run of its own; without this end the manager would keep answering
    // from the table and language already loaded.
    engine::Process::End();
  }
}

TEST_F(LocalizationRun, UnknownLanguageFallsBackToEnglishWithTheLogLine) {
  // Created before the run starts, so a line logged while the table loads is caught too.
  LogLines log;
  StartWith(kTable, "Klingon");
  EXPECT_EQ(LocalizationManager::GetInstance().localeLanguage, "english");
  EXPECT_EQ(log.Count("inside else, maybe I could not have found the language"), 1);
}

// The second lookup gives the same text but no second line, so a screen that keeps asking for a
// missing key does not fill the log.
TEST_F(LocalizationRun, MissingKeyShowsTheKeyAndLogsOnce) {
  LogLines log;
  StartWith(kTable, "English");
  EXPECT_EQ(Text("No Such Key"), "No Such Key");
  EXPECT_EQ(Text("No Such Key"), "No Such Key");
  EXPECT_EQ(log.Count("No Such Key"), 1);
}

// French is the third column and the row has 2 fields, so the key is left out of the French texts
// and the lookup falls back to the key. The English run reads the same row and finds its text in
// the second column.
TEST_F(LocalizationRun, ShortRowIsSkippedForTheColumnsItLacks) {
  LogLines log;
  StartWith(kTable, "French");
  EXPECT_EQ(Text("Short"), "Short");
  EXPECT_EQ(log.Count("line 5 has 2 fields"), 1);
  engine::Process::End();
  StartWith(kTable, "English");
  EXPECT_EQ(Text("Short"), "Only english");
}

// Whatever the state of the table, a lookup has to give a text: the one from the column if it can
// be found, the English one next, the key last.
TEST_F(LocalizationRun, DamagedTablesGiveKeysNotCrashes) {
  struct Case {
    std::string name, table, language, expected;
  };
  // The "empty file" case writes a file holding a single blank, while "missing file" passes an
  // empty string, for which StartWith writes nothing. The two take different ways into the loader
  // and must end alike, with the key.
  const std::vector<Case> cases = {
      // A header spelled with capitals is still found.
      {"capitals", "\"Key\",\"English\",\"French\"\n\"Play\",\"Play!\",\"Jouer\"\n", "French",
       "Jouer"},
      // A header without quotes reads like a quoted one.
      {"unquoted", "key,english,french\nPlay,Play!,Jouer\n", "French", "Jouer"},
      // No column for the language and none for English: every text is its key.
      {"no english", "\"key\",\"german\"\n\"Play\",\"Spielen\"\n", "French", "Play"},
      {"header only", "\"key\",\"english\"", "English", "Play"},
      {"empty file", " ", "English", "Play"},
      {"missing file", "", "English", "Play"},
      // A row cut short mid-quote keeps what it has.
      {"open quote", "\"key\",\"english\"\n\"Play\",\"Play, now\n", "English", "Play"},
      // An empty system language never picks the key column.
      {"no language", "\"key\",\"english\"\n\"Play\",\"Play!\"\n", "", "Play!"},
  };
  for (const auto& c : cases) {
    // Without this the "missing file" case would read the table written for the case before it.
    std::filesystem::remove(assets_.path() / "Localization.csv");
    StartWith(c.table, c.language);
    EXPECT_EQ(Text("Play"), c.expected) << c.name;
    engine::Process::End();
  }
}

TEST_F(LocalizationRun, LoadsOncePerRunAndAgainInTheNext) {
  StartWith(kTable, "French");
  EXPECT_EQ(Text("Play"), "Jouer");
  // The stream is a temporary, closed at the end of the statement, so the new table is whole on
  // disk before the next lookup. French is its second column where kTable has it third: the column
  // is found by its header, not by a fixed place.
  std::ofstream(assets_.path() / "Localization.csv") << "\"key\",\"french\"\n\"Play\",\"Lancer\"\n";
  EXPECT_EQ(Text("Play"), "Jouer");  // the table was read when the run first asked
  engine::Process::End();
  // StartRun and not StartWith, which would write its own table over the changed one. Folder and
  // language are still set from the first start.
  StartRun();
  EXPECT_EQ(Text("Play"), "Lancer");
}

// The sets are chosen by position: 0 is the default, 1 simplified and 2 traditional Chinese.
// kTable has no Chinese column, so texts fall back to English here while the picture still follows
// the system language.
TEST_F(LocalizationRun, ReplacerPicksTheLanguagePicture) {
  struct Case {
    std::string language;
    std::vector<LocalizationImageSet> sets;
    std::string sprite;
  };
  const std::vector<LocalizationImageSet> three = {
      {"en", "pic"}, {"hans", "pic-hans"}, {"hant", "pic-hant"}};
  const std::vector<Case> cases = {
      {"ChineseSimplified", three, "pic-hans"},
      {"ChineseTraditional", three, "pic-hant"},
      {"English", three, "pic"},
      {"ChineseSimplified", {{"en", "pic"}}, "pic"},  // no entry 1: entry 0
  };
  for (const auto& c : cases) {
    StartWith(kTable, c.language);
    engine::GameObject& obj = engine::GameObject::Create("Logo");
    auto& image = obj.AddComponent<engine::Image>();
    // The sets are filled in before the Step, because the replacer changes the Image on its own
    // object once frames run.
    obj.AddComponent<LocalizationReplacer>().localizationDatas = c.sets;
    Step();
    EXPECT_EQ(image.sprite(), c.sprite) << c.language << " " << c.sets.size();
    engine::Process::End();
  }
}

// The shipped table: quoted header, every row complete, the shell's keys in English.
TEST_F(LocalizationRun, ShippedTableCoversTheShellKeys) {
  LogLines log;
  // An empty assetsDir sends the run to the shipped assets instead of the test's folder.
  assetsDir.clear();
  systemLanguage = "English";
  StartRun();
  auto& manager = LocalizationManager::GetInstance();
  EXPECT_EQ(manager.localeLanguage, "english");
  for (const char* key : {"Snipe", "Brawl", "Settings", "Sound On", "Sound Off", "Vibration On",
                          "Vibration Off", "User Name", "Submit", "VIP", "Own the %d"})
    EXPECT_TRUE(manager.valueMap.count(key)) << key;
  EXPECT_EQ(log.Count("skipped"), 0);
  const std::size_t rows = manager.valueMap.size();
  // A row too short for a column is left out of that column's texts, so a size equal to the
  // English one means that no row lacks this language.
  for (const char* language : {"french", "japanese", "chinesesimplified", "chinesetraditional"})
    EXPECT_EQ(manager.csvLoader.GetDictionaryValues(language).size(), rows) << language;
}

// Only entries of the outer dictionary whose value is itself a dictionary count as languages:
// "note" is dropped and two remain. An empty dictionary is still a language, one with no texts,
// and an empty string is kept as a text.
TEST(PlistReaderParse, LanguagesPairsAndSkippedValues) {
  const auto languages = PlistReader::Parse(
      "<plist><dict>"
      "<key>english</key><dict>"
      "<key>A</key><string>x &lt;y&gt; &quot;z&quot;</string>"
      "<key>N</key><integer>3</integer>"  // not a text: skipped
      "<key>B</key><string></string>"
      "</dict>"
      "<key>french</key><dict/>"
      "<key>note</key><string>not a language</string>"
      "</dict></plist>");
  ASSERT_TRUE(languages.has_value());
  ASSERT_EQ(languages->size(), 2u);
  const auto& english = languages->at("english");
  EXPECT_EQ(english.at("A"), "x <y> \"z\"");
  EXPECT_EQ(english.at("B"), "");
  EXPECT_EQ(english.count("N"), 0u);
  EXPECT_TRUE(languages->at("french").empty());
  // A key without a value, a document cut short and a root that is not a plist: each gives no
  // result at all, not a partly filled one.
  for (const char* bad :
       {"<plist><dict><key>english</key></dict></plist>", "<plist><dict>", "<dict></dict>"})
    EXPECT_FALSE(PlistReader::Parse(bad).has_value()) << bad;
}

// The older property-list source, added to the loaded texts by PopulateValue.
const std::string kPlist =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"x\">\n"
    "<plist version=\"1.0\"><dict>\n"
    "  <key>english</key><dict>\n"
    "    <key>Plist</key><string>From the list &amp; more</string>\n"
    "    <key>Play</key><string>Overwritten?</string>\n"
    "    <key>Empty</key><string/>\n"
    "  </dict>\n"
    "  <key>french</key><dict><key>Plist</key><string>De la liste</string></dict>\n"
    "</dict></plist>\n";

class PlistRun : public LocalizationRun {
 protected:
  // The list has to be on disk before PopulateValue reads it, and the table has to be loaded
  // first, since the list only adds keys that the table does not hold.
  void StartWithPlist(const std::string& plist, const std::string& language) {
    std::ofstream(assets_.path() / "localization.plist", std::ios::binary) << plist;
    StartWith(kTable, language);
    LocalizationManager::GetInstance().PopulateValue();
  }
};

// For Arabic the list's English text is taken and reversed like a table text: "From the list &
// more" shows as "erom & tsil eht morF". "Play" is in both sources, and the table's text stays.
TEST_F(PlistRun, AddsTheLanguageOrEnglishAndKeepsLoadedTexts) {
  struct Case {
    std::string language, plist, play;
  };
  const std::vector<Case> cases = {
      {"French", "De la liste", "Jouer"},
      {"Arabic", "etsil al ed & morf", "cba"},  // no arabic in the list: its English texts
      {"English", "From the list & more", "Play"},
  };
  for (const auto& c : cases) {
    StartWithPlist(kPlist, c.language);
    SCOPED_TRACE(c.language);
    if (c.language == "Arabic") {
      EXPECT_EQ(Text("Plist"), "erom & tsil eht morF");
    } else {
      EXPECT_EQ(Text("Plist"), c.plist);
    }
    EXPECT_EQ(Text("Play"), c.play);  // a key the table holds keeps its text
    engine::Process::End();
  }
}

// A list that cannot be read leaves the table's texts as they were: "Plist" shows as its key and
// "Play" still comes from the table.
TEST_F(PlistRun, MalformedOrMissingListAddsNothing) {
  for (const std::string plist :
       {std::string("<plist><dict><key>english</key><dict><key>A</key>"),  // cut short
        std::string("<html><body/></html>"), std::string("")}) {
    LogLines logs;
    StartWithPlist(plist, "English");
    EXPECT_EQ(Text("Plist"), "Plist");
    EXPECT_EQ(Text("Play"), "Play");
    // The three inputs fail at different points, so either wording of the log line will do, as
    // long as one is written.
    EXPECT_GE(logs.Count("localization.plist") + logs.Count("malformed"), 1) << plist;
    engine::Process::End();
  }
}

TEST_F(PlistRun, ShippedListHoldsTheTableTexts) {
  assetsDir.clear();
  systemLanguage = "French";
  StartRun();
  auto& texts = LocalizationManager::GetInstance();
  const std::string fromTable = texts.getLocalizedString("Snipe");
  // Keys already held keep their text, so with the table still loaded the list would add nothing
  // for "Snipe" and the comparison would prove nothing.
  texts.valueMap.clear();
  texts.PopulateValue();
  EXPECT_EQ(texts.getLocalizedString("Snipe"), fromTable);
  EXPECT_EQ(fromTable, "Tir");
}

// This lookup starts on French although the system language is Japanese, so it does not follow the
// system. The first lookup does the loading, and isInit turns true with it. A missing key gives an
// empty string, where the manager would give the key.
TEST_F(LocalizationRun, FixedLanguageLookup) {
  StartWith(kTable, "Japanese");
  EXPECT_EQ(LocalizationSystem::language(), LocalizationSystem::Language::French);
  EXPECT_FALSE(LocalizationSystem::isInit());
  EXPECT_EQ(LocalizationSystem::GetLocalisedValue("Play"), "Jouer");
  EXPECT_TRUE(LocalizationSystem::isInit());
  EXPECT_EQ(LocalizationSystem::GetLocalisedValue("Missing"), "");
  // language() hands back a reference, so assigning to it switches the language of later lookups
  // without another init.
  LocalizationSystem::language() = LocalizationSystem::Language::English;
  EXPECT_EQ(LocalizationSystem::GetLocalisedValue("Greeting"), "Hello, world");
  LocalizationSystem::language() = LocalizationSystem::Language::Japanese;
  EXPECT_EQ(LocalizationSystem::GetLocalisedValue("Play"), "Play");
}

}  // namespace
