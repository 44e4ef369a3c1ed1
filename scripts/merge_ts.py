#!/usr/bin/env python3
"""Folds the texts lupdate found (every context) into one context, "Kestrix",
of a language's .ts file, keeping the translations it already holds.
Usage: merge_ts.py SOURCES.ts LANGUAGE.ts LANGUAGE"""
import os
import sys
import xml.etree.ElementTree as ET

sources_path, ts_path, language = sys.argv[1:4]


def text_of(element):
    """The text of a source or translation, with lupdate's <byte value="xd"/> for a CR."""
    if element is None:
        return None
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            parts.append(chr(int(child.get("value").lstrip("x"), 16)))
        parts.append(child.tail or "")
    return "".join(parts)


found = []
for message in ET.parse(sources_path).iter("message"):
    text = text_of(message.find("source")) or ""
    if text and text not in found:
        found.append(text)

kept = {}
if os.path.exists(ts_path):
    for message in ET.parse(ts_path).iter("message"):
        translation = message.find("translation")
        if translation is not None and text_of(translation):
            kept[text_of(message.find("source"))] = (text_of(translation), translation.get("type"))



def escaped(text):
    """XML text, with a CR written as lupdate writes it (a raw CR LF reads back as LF)."""
    text = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return text.replace("\r", '<byte value="xd"/>')


lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
         f'<TS version="2.1" language="{language}">', "<context>", "    <name>Kestrix</name>"]
done = 0
for text in found:
    lines.append("    <message>")
    lines.append(f"        <source>{escaped(text)}</source>")
    translation, state = kept.get(text, (None, "unfinished"))
    if translation is None:
        lines.append('        <translation type="unfinished"></translation>')
    else:
        attribute = f' type="{state}"' if state else ""
        lines.append(f"        <translation{attribute}>{escaped(translation)}</translation>")
        done += 0 if state else 1
    lines.append("    </message>")
lines += ["</context>", "</TS>", ""]
with open(ts_path, "w", encoding="utf-8") as out:
    out.write("\n".join(lines))
print(f"{ts_path}: {len(found)} texts, {done} translated")
