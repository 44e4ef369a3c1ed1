// The one way both renderers translate the core's English texts, with a
// lookup of a few made-up translations: whole texts, patterns filled with
// translated parts, lines and sentences one by one, the English kept where
// nothing is translated; and the desktop's language from its locale names.

#include "model/translation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/languages.h"
#include "model/text.h"

namespace kestrix {
namespace {

// Built on first use and kept for the whole run. The entries cover an exchanged order of parts, a
// doubled percent sign that stands for a literal one, and a translation that exists but is empty.
const std::map<std::string, std::string>& dictionary() {
  static const std::map<std::string, std::string> words = {
      {"close", "schließen"},
      {"II", "zwei"},
      {"lane %1", "Bahn %1"},
      {"%1 left", "noch %1"},
      {"%1%% used", "zu %1%% belegt"},
      {"%1 of %2", "%2: %1"},
      {"Save it.", "Speichern."},
      {"Then close.", "Dann schließen."},
      {"first line", "erste Zeile"},
      {"second line", "zweite Zeile"},
      {"empty", ""},
  };
  return words;
}

// An unknown text gives nullopt, while "empty" gives an empty string, so the engine has to tell a
// missing translation from a blank one itself.
std::optional<std::string> fakeLookUp(const std::string& english) {
  const auto found = dictionary().find(english);
  if (found == dictionary().end()) return std::nullopt;
  return found->second;
}

class TranslationEngine : public ::testing::Test {
 protected:
  // The results are thrown away, as the calls matter for the patterns they leave behind. The cases
  // use other values than these, such as lane 7 after lane I, so a match must come from the
  // pattern and not from a remembered text.
  void SetUp() override {
    // The patterns the "core" has filled, as fillText remembers them.
    fillText("lane %1", {"I"});
    fillText("%1 left", {"1 min"});
    fillText("%1%% used", {"5"});
    fillText("%1 of %2", {"a", "b"});
  }
};

TEST_F(TranslationEngine, TranslatesAsTheRulesSay) {
  struct Case {
    const char* what;
    std::string english;
    std::string expected;
  };
  // In "40% used left" the outer pattern takes "40% used" as its part, which a second pattern
  // turns into "zu 40% belegt", giving "noch zu 40% belegt". In the case that ends in "left" the
  // part is made of whole sentences, so the pattern is passed over and the leftover word stays
  // English.
  const Case cases[] = {
      {"a whole text", "close", "schließen"},
      {"a pattern, its part translated", "lane II", "Bahn zwei"},
      {"a pattern, its part kept", "lane 7", "Bahn 7"},
      {"a pattern inside a pattern", "40% used left", "noch zu 40% belegt"},
      {"a pattern's parts in their new order", "II of 3", "3: zwei"},
      {"a percent sign in the pattern", "40% used", "zu 40% belegt"},
      {"line by line", "first line\r\nsecond line", "erste Zeile\r\nzweite Zeile"},
      {"a line without translation stays", "first line\r\nthird line", "erste Zeile\r\nthird line"},
      {"sentence by sentence", "Save it. Then close.", "Speichern. Dann schließen."},
      {"sentences inside lines", "Save it. Then close.\r\nclose",
       "Speichern. Dann schließen.\r\nschließen"},
      {"a part that is a sentence of its own goes sentence by sentence",
       "Save it. Then close. left", "Speichern. Dann schließen. left"},
      {"nothing translated stays English", "open", "open"},
      {"an empty translation is none", "empty", "empty"},
      {"an empty text", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(translateText(c.english, fakeLookUp), c.expected) << c.what;
  }
}

// A default-constructed lookup has nothing to ask, and must give back the text unchanged even for
// patterns that have been remembered.
TEST_F(TranslationEngine, WithoutALookupEverythingStaysEnglish) {
  for (const std::string english : {"close", "lane II", "first line\r\nsecond line"}) {
    EXPECT_EQ(translateText(english, TranslationLookup()), english);
    EXPECT_FALSE(hasTranslation(english, TranslationLookup())) << english;
  }
}

// Stricter than translateText(): one untranslated line or sentence makes the whole text count as
// untranslated. A pattern's part is exempt, so lane 7 counts although 7 has no entry.
TEST_F(TranslationEngine, KnowsWhatItCanTranslateWhole) {
  struct Case {
    std::string english;
    bool translated;
  };
  const Case cases[] = {
      {"close", true},
      {"lane 7", true},
      {"first line\r\nsecond line", true},
      {"first line\r\nthird line", false},
      {"Save it. Then close.", true},
      {"Save it. Then go.", false},
      {"empty", false},
      {"open", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hasTranslation(c.english, fakeLookUp), c.translated) << c.english;
  }
}

// The locales are tried in order, and the first known language wins, with its region and encoding
// ignored. Chinese is the exception: zh-TW is passed over for fr, since the program has the
// simplified script alone. "dee" shows that the language must match whole and not by its first
// letters.
TEST(DesktopLanguage, TheFirstLocaleTheProgramSpeaks) {
  struct Case {
    std::vector<std::string> locales;
    std::string_view expected;
  };
  const Case cases[] = {
      {{"de-DE"}, "de"},
      {{"de_AT.UTF-8"}, "de"},
      {{"fr"}, "fr"},
      {{"es-419"}, "es"},
      {{"ar-EG"}, "ar"},
      {{"zh"}, "zh_CN"},
      {{"zh-CN"}, "zh_CN"},
      {{"zh-SG"}, "zh_CN"},
      {{"zh-Hans-HK"}, "zh_CN"},
      {{"zh-TW", "fr-FR"}, "fr"},
      {{"pt-BR", "es-ES", "de-DE"}, "es"},
      {{"dee"}, "en"},
      {{"ja-JP"}, "en"},
      {{}, "en"},
  };
  for (const Case& c : cases) {
    // The message checks for an empty list first, because front() on an empty vector is undefined.
    EXPECT_EQ(desktopLanguageOf(c.locales), c.expected)
        << (c.locales.empty() ? std::string("none") : c.locales.front());
  }
}

}  // namespace
}  // namespace kestrix
