"""The words a label shows in every language the game ships: the English text and its
translations in assets/po/, so that a tag is sized for the longest of them."""

import functools
import pathlib
import re

CATALOGS = pathlib.Path(__file__).resolve().parents[3] / "assets" / "po"

_STRING = re.compile(r'"((?:[^"\\]|\\.)*)"')


def _unquote(s):
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), s)


def _entries(text):
    """(msgid, msgstr) of every entry that is neither fuzzy nor empty."""
    for block in text.split("\n\n"):
        if "#, fuzzy" in block:
            continue
        parts, key = {}, None
        for line in block.splitlines():
            word = line.split(" ", 1)[0]
            if word in ("msgid", "msgstr", "msgctxt"):
                key = word
                parts[key] = ""
            elif not line.startswith('"'):
                continue
            m = _STRING.search(line)
            if key and m:
                parts[key] += _unquote(m.group(1))
        if parts.get("msgid") and parts.get("msgstr"):
            yield parts["msgid"], parts["msgstr"]


@functools.lru_cache(maxsize=None)
def _translations():
    out = {}
    for po in sorted(CATALOGS.glob("*.po")):
        for msgid, msgstr in _entries(po.read_text(encoding="utf-8")):
            out.setdefault(msgid, []).append(msgstr)
    return out


def spoken(s):
    """`s` and every translation of it."""
    return [s] + _translations().get(s, [])
