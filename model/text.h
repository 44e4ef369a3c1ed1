#pragma once

// Texts a person reads leave the core in English, as source texts. Each is
// written where it stands inside KX_TR("..."), which changes nothing here
// and which the translators' tool (lupdate, told that KX_TR spells
// QT_TR_NOOP) collects into translations/*.ts, all in the one context
// "Kestrix" (scripts/translations.sh). A renderer translates each caption,
// tip, accessible name, read-only text and message box as it draws it.
//
// A text built from parts is written as a pattern with %1..%9 and filled
// with fillText: fillText(KX_TR("timer %1"), slotLabel(slot)). The core
// still holds plain English ("timer II"); the pattern is remembered, so a
// renderer that finds no translation for the whole text matches it against
// the patterns used so far, translates the pattern and puts the parts
// (themselves translated when they are texts) back in.
//
// Making a new text translatable: wrap its literal in KX_TR, or write it as
// a pattern with fillText, then run scripts/translations.sh to add it to
// the .ts files.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#define KX_TR(text) text

namespace kestrix {

// The pattern with %1..%9 replaced by the arguments in order; "%%" is a
// percent sign. The pattern is added to textPatterns().
std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> args);

// Every pattern fillText has filled so far, each once, in first-use order.
std::vector<std::string> textPatterns();

// Splits `text` against `pattern`: the arguments that fill the pattern to
// give the text, or nothing when it does not fit. The literal parts are
// matched from the left, each argument as short as lets the rest fit.
bool matchPattern(std::string_view pattern, std::string_view text, std::vector<std::string>& args);

}  // namespace kestrix
