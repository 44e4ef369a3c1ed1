#pragma once

// How a renderer translates the core's English source texts (model/text.h),
// the same on every platform: a text's own translation, else the translation
// of the pattern it fills (its parts translated in turn: "timer II hrs" is
// "%1 hrs" of "timer %1" of "II"), else line by line (at "\r\n") and
// sentence by sentence (at ". "), else the English as it is. The platform
// gives the lookup of one whole text in the language in force (Qt's
// translator on Linux, the table made from translations/*.ts on Windows).

#include <functional>
#include <optional>
#include <string>

namespace kestrix {

// The translation of exactly `english` (UTF-8), or nothing; an empty
// translation counts as none.
using TranslationLookup = std::function<std::optional<std::string>(const std::string& english)>;

// `english` in the language of `lookUp`, or `english` itself where nothing
// of it is translated. An empty lookup translates nothing.
std::string translateText(const std::string& english, const TranslationLookup& lookUp);

// Whether `lookUp` translates `english` whole, through a pattern, or every
// line and sentence of it.
bool hasTranslation(const std::string& english, const TranslationLookup& lookUp);

}  // namespace kestrix
