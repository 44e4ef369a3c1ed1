#!/usr/bin/env python3
"""Writes the Windows program's translations as C++ source, from the same
translations/kestrix_<code>.ts files that lrelease compiles for Linux.

Usage: translation_table.py OUTPUT.cpp CODE=FILE.ts [CODE=FILE.ts ...]

An entry is taken as lrelease takes it: finished and unfinished entries
whose translation is filled; obsolete and vanished ones are left out. A
control character that the .ts file keeps as <byte value="xd"/> is that
character again. Each language's entries are sorted by their English text
(UTF-8, byte by byte), as platform/win32/translations.cpp looks them up.
"""

import sys
import xml.etree.ElementTree as ElementTree


def element_text(element):
    """The text of <source> or <translation>, with its <byte/> characters."""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            number = int(value[1:], 16) if value.startswith("x") else int(value)
            parts.append(chr(number))
        parts.append(child.tail or "")
    return "".join(parts)


def entries(ts_file):
    """(english, translation) pairs of the context Kestrix, as UTF-8 bytes."""
    found = {}
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        if context.findtext("name") != "Kestrix":
            continue
        for message in context.iter("message"):
            if message.get("numerus") == "yes":
                continue  # the program has no plural forms
            source = message.find("source")
            translation = message.find("translation")
            if source is None or translation is None:
                continue
            if translation.get("type") in ("obsolete", "vanished"):
                continue
            english = element_text(source).encode("utf-8")
            translated = element_text(translation).encode("utf-8")
            if english and translated and english not in found:
                found[english] = translated
    return sorted(found.items())


def literal(data):
    """A C++ string literal of UTF-8 bytes: octal escapes outside printable ASCII."""
    out = ['"']
    for byte in data:
        char = chr(byte)
        if char in '"\\':
            out.append("\\" + char)
        elif 0x20 <= byte < 0x7F and char != "?":
            out.append(char)
        else:
            out.append("\\%03o" % byte)
    out.append('"')
    return "".join(out)


def main(arguments):
    if len(arguments) < 2 or any("=" not in pair for pair in arguments[1:]):
        sys.stderr.write(__doc__)
        return 2
    output = arguments[0]
    lines = [
        "// Made by scripts/translation_table.py from translations/*.ts: do not edit.",
        '#include "platform/win32/translations.h"',
        "",
        "namespace kestrix::win32 {",
        "",
        "namespace {",
        "",
    ]
    languages = []
    for pair in arguments[1:]:
        code, ts_file = pair.split("=", 1)
        name = "k" + code.replace("_", "")
        try:
            table = entries(ts_file)
        except (OSError, ElementTree.ParseError) as error:
            sys.stderr.write("translation_table.py: %s: %s\n" % (ts_file, error))
            return 1
        lines.append("const TranslationEntry %s[] = {" % name)
        for english, translated in table:
            lines.append("    {%s, %s}," % (literal(english), literal(translated)))
        if not table:
            lines.append('    {"", ""},')
        lines.append("};")
        lines.append("")
        languages.append((code, name, len(table)))
    lines.append("}  // namespace")
    lines.append("")
    lines.append("std::span<const TranslationEntry> translationTable(std::string_view code) {")
    for code, name, count in languages:
        lines.append('  if (code == "%s") return {%s, %d};' % (code, name, count))
    lines.append("  return {};")
    lines.append("}")
    lines.append("")
    lines.append("}  // namespace kestrix::win32")
    text = "\n".join(lines) + "\n"
    try:
        with open(output, encoding="utf-8") as existing:
            if existing.read() == text:
                return 0
    except OSError:
        pass
    with open(output, "w", encoding="utf-8") as made:
        made.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
