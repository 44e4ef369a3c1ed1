// The Windows program's languages: the tables made at build time hold what
// translations/*.ts say, the engine translates through them (a pattern
// filled with its parts), the language in force and its listeners, and the
// help document in the language's own page.

#include "platform/win32/translations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/languages.h"
#include "model/text.h"
#include "platform/win32/desktop.h"
#include "platform/win32/files.h"
#include "platform/win32/message_window.h"
#include "platform/win32/services.h"
#include "tests/win32/support.h"

namespace kestrix::win32 {
namespace {

const char* const kTranslated[] = {"de", "fr", "es", "ar", "zh_CN"};

// A .ts file of the source tree, through wine's drive Z:.
std::string tsFile(const std::string& code) {
  WinFiles files;
  const auto text =
      files.readAll(std::string(KESTRIX_SOURCE_TRANSLATION_DIR) + "\\kestrix_" + code + ".ts");
  EXPECT_TRUE(text.has_value()) << code;
  return text.value_or("");
}

std::string unescaped(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : entities) {
    for (std::size_t at = text.find(entity); at != std::string::npos;
         at = text.find(entity, at + 1)) {
      text.replace(at, std::string(entity).size(), plain);
    }
  }
  return text;
}

// What the .ts file says for a one-line text without markup.
std::string tsTranslation(const std::string& ts, const std::string& english) {
  const std::string source = "<source>" + english + "</source>";
  const std::size_t at = ts.find(source);
  if (at == std::string::npos) return "(no entry)";
  const std::size_t open = ts.find('>', ts.find("<translation", at)) + 1;
  return unescaped(ts.substr(open, ts.find("</translation>", open) - open));
}

// The entries lrelease takes: filled, and neither obsolete nor vanished.
std::size_t tsEntriesTaken(const std::string& ts) {
  std::size_t count = 0;
  for (std::size_t at = ts.find("<translation"); at != std::string::npos;
       at = ts.find("<translation", at + 1)) {
    const std::size_t close = ts.find('>', at);
    const std::string tag = ts.substr(at, close - at + 1);
    if (tag.find("obsolete") != std::string::npos || tag.find("vanished") != std::string::npos ||
        tag.back() == '/' || ts.compare(close + 1, 14, "</translation>") == 0) {
      continue;
    }
    ++count;
  }
  return count;
}

class Translations : public ::testing::TestWithParam<const char*> {
 protected:
  void TearDown() override { setLanguage("en"); }
};

TEST_P(Translations, TheTableHoldsWhatTheTsFileSays) {
  const std::string code = GetParam();
  const std::string ts = tsFile(code);
  const auto table = translationTable(code);
  EXPECT_EQ(table.size(), tsEntriesTaken(ts));
  EXPECT_TRUE(std::is_sorted(
      table.begin(), table.end(),
      [](const TranslationEntry& a, const TranslationEntry& b) { return a.english < b.english; }));
  for (const std::string english :
       {"close", "start", "Kestrix Help", "  Notice!", "There are 15 minutes remaining!"}) {
    EXPECT_EQ(lookUpTranslation(code, english), tsTranslation(ts, english)) << english;
  }
  EXPECT_EQ(lookUpTranslation(code, "no such text"), std::nullopt);
  // A line break kept in the .ts file as <byte value="xd"/> and a new line.
  const auto lines = lookUpTranslation(
      code,
      "  The *auto start* checkbox must be checked in\r\norder to use this feature.  Please "
      "refer to the Help\r\n section on *95/98 Security* for more information.");
  ASSERT_TRUE(lines.has_value());
  EXPECT_NE(lines->find("\r\n"), std::string::npos);
}

TEST_P(Translations, TheLanguageInForceTranslatesWholeTextsAndPatterns) {
  const std::string code = GetParam();
  const std::string ts = tsFile(code);
  int told = 0;
  const int listener = onLanguageChanged([&] { ++told; });
  EXPECT_EQ(setLanguage(code), code);
  EXPECT_EQ(currentLanguage(), code);
  EXPECT_EQ(told, 1);
  removeLanguageListener(listener);
  EXPECT_EQ(rightToLeft(), code == "ar");
  EXPECT_EQ(translatedText("close"), tsTranslation(ts, "close"));
  EXPECT_TRUE(hasTranslation("close"));
  // A pattern filled with a part: the pattern's translation, the part put in.
  const std::string filled = fillText(KX_TR("program %1"), {"VI"});
  std::string expected = tsTranslation(ts, "program %1");
  expected.replace(expected.find("%1"), 2, "VI");
  EXPECT_EQ(translatedText(filled), expected);
  // Line by line: each line its own translation.
  EXPECT_EQ(translatedText("close\r\nstart"),
            tsTranslation(ts, "close") + "\r\n" + tsTranslation(ts, "start"));
  EXPECT_EQ(translatedText("a text nobody translated"), "a text nobody translated");
  EXPECT_FALSE(hasTranslation("a text nobody translated"));
  setLanguage("en");
  EXPECT_EQ(translatedText("close"), "close");
  EXPECT_FALSE(rightToLeft());
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, Translations, ::testing::ValuesIn(kTranslated),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                           return name;
                         });

TEST(Language, TheDesktopsOrEnglishForAnUnknownCode) {
  const std::string desktop = desktopLanguage();
  EXPECT_FALSE(knownLanguage(desktop).empty()) << desktop;
  EXPECT_EQ(setLanguage(""), desktop);
  EXPECT_EQ(setLanguage("xx"), "en");
  EXPECT_EQ(setLanguage("zh"), "en") << "a code of the program's, not a locale";
  EXPECT_TRUE(translationTable("en").empty());
  EXPECT_EQ(translatedText("close"), "close");
}

// The help in the language in force where it is translated, else English:
// the program's own copy of the page, as shipped in assets/help.
TEST(HelpDocument, TheLanguagesOwnPageElseTheEnglish) {
  WinFolders folders;
  WinFiles files;
  struct Case {
    std::string language;
    std::string page;
  };
  const Case cases[] = {
      {"de", "kestrix-help.de.html"},
      {"fr", "kestrix-help.fr.html"},
      {"es", "kestrix-help.es.html"},
      {"ar", "kestrix-help.ar.html"},
      {"zh_CN", "kestrix-help.zh_CN.html"},
      {"en", "kestrix-help.html"},
      {"", "kestrix-help.html"},
      {"xx", "kestrix-help.html"},
  };
  for (const Case& c : cases) {
    const std::string path = helpDocument(folders, c.language);
    ASSERT_FALSE(path.empty()) << c.language;
    EXPECT_EQ(path.substr(path.find_last_of('\\') + 1), c.page) << c.language;
    const auto shown = files.readAll(path);
    const auto shipped = files.readAll(std::string(KESTRIX_SOURCE_ASSET_DIR) + "\\help\\" + c.page);
    ASSERT_TRUE(shown.has_value() && shipped.has_value()) << c.page;
    EXPECT_EQ(*shown, *shipped) << c.page;
  }
  EXPECT_EQ(resourceName("help/kestrix-help.zh_CN.html"), L"HELP_KESTRIX_HELP_ZH_CN_HTML");
}

// A message box as a person sees it: its title and its text, read from the
// box while it is open (its own modal loop runs the timer), then closed.
struct ShownBox {
  std::wstring title;
  std::wstring text;
};

template <typename Show>
ShownBox readBox(MessageWindow& loop, Show show) {
  ShownBox seen;
  const platform::Timers::Id timer = loop.start(std::chrono::milliseconds(20), [&] {
    // Whatever its title, so that a wrong one fails the test, not hangs it.
    HWND box = ::FindWindowW(L"#32770", nullptr);
    if (box == nullptr) return;
    wchar_t title[256] = {};
    ::GetWindowTextW(box, title, 256);
    seen.title = title;
    for (HWND child = ::GetWindow(box, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
      wchar_t kind[32] = {};
      ::GetClassNameW(child, kind, 32);
      if (std::wstring(kind) != L"Static") continue;
      wchar_t text[2048] = {};
      ::GetWindowTextW(child, text, 2048);
      seen.text += text;
    }
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  });
  show();
  loop.stop(timer);
  return seen;
}

TEST_P(Translations, MessageBoxesAndTheHelpPopupSpeakTheLanguage) {
  const std::string code = GetParam();
  const std::string ts = tsFile(code);
  MessageWindow loop;
  WinFolders folders;
  WinDesktop desktop(loop, folders);
  setLanguage(code);
  const std::wstring notice = wide(tsTranslation(ts, "  Notice!"));
  const ShownBox box = readBox(loop, [&] {
    desktop.messageBox("There are 15 minutes remaining!", "  Notice!",
                       platform::MessageIcon::Information);
  });
  EXPECT_EQ(box.title, notice);
  EXPECT_EQ(box.text, wide(tsTranslation(ts, "There are 15 minutes remaining!")));
  // The help popup, line by line: its first line is the box's own caption.
  const ShownBox help = readBox(loop, [&] { desktop.showHelpPopup(WinDesktop::kAutoStartTopic); });
  EXPECT_EQ(help.title, wide(tsTranslation(ts, "  Help")));
  EXPECT_EQ(help.text.substr(0, help.text.find(L"\r\n")), wide(tsTranslation(ts, "auto start")));
  EXPECT_NE(help.text.find(L"HKEY_CURRENT_USER"), std::wstring::npos);
  setLanguage("en");
}

}  // namespace
}  // namespace kestrix::win32
