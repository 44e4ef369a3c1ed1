/*
 * Translates a text by recursion, from the largest unit to the smallest. The whole text is looked
 * up first, then matched against the known patterns, then cut into lines, then into sentences; the
 * first step that yields something ends the search. Pattern parts and cut pieces go back through
 * the same steps one level deeper. The yes-or-no query follows the same order but is stricter
 * about pieces: one translated piece is enough to change a text, while the query wants all of
 * them.
 */
#include "model/translation.h"

#include <algorithm>
#include <vector>

#include "model/text.h"

namespace kestrix {

namespace {

// Deeper than any text nests (a pattern's part of a line of a message).
constexpr int kMaxDepth = 4;

class Translator {
 public:
  explicit Translator(const TranslationLookup& lookUp) : lookUp_(lookUp) {}

  std::string text(const std::string& english, int depth) const {
    // Calling an empty std::function would throw, so it is tested first. Depths 0 to 4 are
    // translated; at 5 the part comes back in English, which bounds the recursion.
    if (!lookUp_ || english.empty() || depth > kMaxDepth) return english;
    if (std::optional<std::string> whole = find(english)) return *whole;
    if (std::optional<std::string> filled = throughPatterns(english, depth)) return *filled;
    if (std::optional<std::string> lines = piecewise(english, "\r\n", depth)) return *lines;
    if (std::optional<std::string> sentences = piecewise(english, ". ", depth)) {
      return *sentences;
    }
    return english;
  }

  bool has(const std::string& english) const {
    if (!lookUp_) return false;
    // A translated pattern is enough here, even if the parts filled into it stay English.
    if (find(english) || throughPatterns(english, 0)) return true;
    for (const char* separator : {"\r\n", ". "}) {
      const std::vector<std::string> pieces = split(english, separator);
      // A text with line breaks is decided by its lines alone; the recursive call then splits each
      // line into sentences. Empty pieces, such as blank lines, count as translated.
      if (pieces.size() < 2) continue;
      return std::all_of(pieces.begin(), pieces.end(),
                         [this](const std::string& piece) { return piece.empty() || has(piece); });
    }
    return false;
  }

 private:
  std::optional<std::string> find(const std::string& english) const {
    if (english.empty()) return std::nullopt;
    std::optional<std::string> found = lookUp_(english);
    // Treating an empty result as none lets the later steps run instead of blanking the text.
    if (found && found->empty()) return std::nullopt;
    return found;
  }

  // A part is a word, a number or a path, never a sentence of its own: a
  // text of several sentences is translated sentence by sentence instead.
  static bool holdsSentences(const std::string& arg) {
    if (arg.find("\r\n") != std::string::npos) return true;
    for (std::size_t at = arg.find(". "); at != std::string::npos; at = arg.find(". ", at + 1)) {
      const char next = at + 2 < arg.size() ? arg[at + 2] : '\0';
      // A capital or digit after ". " marks a new sentence: "Done. Next" counts, "approx. five"
      // does not.
      if ((next >= 'A' && next <= 'Z') || (next >= '0' && next <= '9')) return true;
    }
    return false;
  }

  // The translation of a text made by fillText, when its pattern has one.
  std::optional<std::string> throughPatterns(const std::string& english, int depth) const {
    for (const std::string& pattern : textPatterns()) {
      const std::optional<std::string> translatedPattern = find(pattern);
      if (!translatedPattern) continue;
      std::vector<std::string> args;
      if (!matchPattern(pattern, english, args)) continue;
      // Such a match has swallowed neighbouring sentences, so the next pattern is tried, and
      // failing that the text is split.
      if (std::any_of(args.begin(), args.end(), holdsSentences)) continue;
      const std::string& from = *translatedPattern;
      std::string out;
      // Fills the translated pattern, which may use the parts in another order. With "%1 hrs"
      // translated as "%1 Std.", "timer II hrs" gives the part "timer II", itself translated,
      // followed by " Std.".
      for (std::size_t i = 0; i < from.size(); ++i) {
        const char c = from[i];
        if (c == '%' && i + 1 < from.size()) {
          const char next = from[i + 1];
          if (next == '%') {
            out += '%';
            ++i;
            continue;
          }
          if (next >= '1' && next <= '9') {
            const auto index = static_cast<std::size_t>(next - '1');
            // "%1" is index 0. A number beyond the matched parts adds nothing, yet its two
            // characters are still skipped.
            if (index < args.size()) out += text(args[index], depth + 1);
            ++i;
            continue;
          }
        }
        out += c;
      }
      return out;
    }
    return std::nullopt;
  }

  // The pieces of `english` between the separators; a sentence keeps its
  // full stop (". " splits sentences).
  static std::vector<std::string> split(const std::string& english, const std::string& separator) {
    const bool sentences = separator == ". ";
    std::vector<std::string> pieces;
    std::size_t at = 0;
    while (true) {
      const std::size_t next = english.find(separator, at);
      if (next == std::string::npos) {
        pieces.push_back(english.substr(at));
        return pieces;
      }
      // "Stop. Go." becomes "Stop." and "Go."; a separator at the very end leaves an empty last
      // piece.
      pieces.push_back(english.substr(at, next - at) + (sentences ? "." : ""));
      at = next + separator.size();
    }
  }

  // Splits at `separator` and translates each piece; nothing when no piece
  // has a translation.
  std::optional<std::string> piecewise(const std::string& english, const std::string& separator,
                                       int depth) const {
    const std::vector<std::string> pieces = split(english, separator);
    if (pieces.size() < 2) return std::nullopt;
    // The full stop stayed with its sentence, so only the space is put back.
    const std::string joint = separator == ". " ? std::string(" ") : separator;
    std::string out;
    bool any = false;
    for (const std::string& piece : pieces) {
      const std::string translated = text(piece, depth + 1);
      // A piece whose translation equals the English does not count as translated.
      any = any || translated != piece;
      // Compares addresses, so a later piece with the same text as the first still gets its joint.
      if (&piece != &pieces.front()) out += joint;
      out += translated;
    }
    if (!any) return std::nullopt;
    return out;
  }

  // Held by reference: the lookup must outlive the translator, which here lives for a single call.
  const TranslationLookup& lookUp_;
};

}  // namespace

std::string translateText(const std::string& english, const TranslationLookup& lookUp) {
  return Translator(lookUp).text(english, 0);
}

bool hasTranslation(const std::string& english, const TranslationLookup& lookUp) {
  return Translator(lookUp).has(english);
}

}  // namespace kestrix
