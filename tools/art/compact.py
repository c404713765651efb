"""Writes a movie document compactly (docs/movie-format.md, "How the files are written").

Art that is drawn more than once, here or moved elsewhere, is kept once in the document's
`pictures` table and drawn by reference (`"NAME DX DY"`); values that a shape would take by
default are left out; paths are relative after their first point; runs of keys on consecutive
frames become key tracks; the JSON has no spaces, with one line per picture, per art item and per
placement, so that a change to one piece of art still reads as a small diff.

`dumps(doc)` takes the document with its numbers already in hundredths and its paths as text.
"""

import hashlib
import json
import re

from artlib.shapes import transformed

class Placed:
    """A picture drawn turned or scaled, as the document gives it: `source` (its entries), `pose`
    (x, y, rot, sx, sy) and `drawn` (the shapes it draws, numbers in hundredths)."""

    def __init__(self, source, pose, drawn):
        self.source, self.pose, self.drawn = source, pose, drawn


# Per-shape defaults that the loader supplies when a key is left out.
_SHAPE_DEFAULTS = {"width": 1, "size": 16, "bold": False, "align": "center", "r": 0}

# A run of shapes is drawn by reference only when writing it out would take more than this.
_WORTH = 28
# Earlier places of a shape that a match may start from: enough for every repeat in a movie, and
# bounded so that writing stays fast.
_CANDIDATES = 48


def _h(v):
    """A number in whole hundredths."""
    return int(round(v * 100))


def _text(h):
    """Hundredths as the shortest decimal text: 650 -> 6.5, -5 -> -0.05, 300 -> 3."""
    whole, part = divmod(abs(h), 100)
    out = ("-" if h < 0 else "") + str(whole)
    return out + ("." + ("%02d" % part).rstrip("0") if part else "")


class _Token:
    """A shape, or a picture drawn by reference, with its position split off: `origin` (hundredths,
    a shape's first point or corner, a picture's first) and `form`, what it draws at the origin,
    as text; two tokens of one form draw the same thing moved. `size` is its length as written."""

    def __init__(self, entry, origin):
        self.entry, self.origin = entry, origin
        self.form = _dumps(_moved(entry, -origin[0], -origin[1]))
        self.size = len(_dumps(entry))

    def at(self, origin):
        """The token moved so that its origin is `origin`."""
        return _Token(_moved(self.entry, origin[0] - self.origin[0], origin[1] - self.origin[1]),
                      origin)

    @staticmethod
    def of_entry(entry):
        if isinstance(entry, str):
            x, y = (entry + " 0 0").split()[1:3]
            return _Token(entry, (_h(float(x)), _h(float(y))))
        return _Token.of_shape(entry)

    @staticmethod
    def of_shape(shape):
        shape = {k: v for k, v in shape.items() if _SHAPE_DEFAULTS.get(k, ()) != v}
        if "path" in shape:
            tokens = shape["path"].split()
            shape["path"] = _path_text(tokens)
            origin = (_h(float(tokens[1])), _h(float(tokens[2])))
        else:
            key = next(k for k in ("rect", "ellipse", "box") if k in shape)
            origin = (_h(shape[key][0]), _h(shape[key][1]))
        return _Token(shape, origin)


def _path_text(tokens):
    """Path commands as short text: the first point absolute, every later command relative to the
    point before it (lower case), and only the spaces that part numbers: M10 20l5 -5z."""
    out, cur, start, at = "", (0, 0), (0, 0), 0
    while at < len(tokens):
        op, at = tokens[at], at + 1
        values = []
        while at < len(tokens) and not tokens[at].isalpha():
            values.append(_h(float(tokens[at])))
            at += 1
        if op == "Z":
            out += "z"
            cur = start
            continue
        base = (0, 0) if not out else cur
        out += op if not out else op.lower()
        out += " ".join(_text(v - base[k % 2]) for k, v in enumerate(values))
        cur = (values[-2], values[-1])
        if op == "M":
            start = cur
    return out


def _moved_path(text, dx, dy):
    """A path's text moved by (dx, dy) hundredths: only its first point is absolute."""
    x, rest = text[1:].split(" ", 1)
    cut = next((i for i, c in enumerate(rest) if c.isalpha()), len(rest))
    y, tail = rest[:cut], rest[cut:]
    return "M%s %s%s" % (_text(_h(float(x)) + dx), _text(_h(float(y)) + dy), tail)


def _use(name, dx, dy, rest=""):
    """A reference to a picture, moved by (dx, dy) hundredths and then by what `rest` gives (its
    turn and scale as text): "name", "name dx dy" or "name dx dy rest"."""
    if rest:
        return "%s %s %s %s" % (name, _text(dx), _text(dy), rest)
    return name if dx == 0 and dy == 0 else "%s %s %s" % (name, _text(dx), _text(dy))


def _number(v):
    """A number as the shortest text that reads back as it: 0.75, -12.5, 3."""
    return str(int(v)) if v == int(v) else repr(float(v))


def _pose_text(pose):
    """What follows a use's x and y for a turn and scale: "ROT", "ROT S" or "ROT SX SY", or
    nothing."""
    _, _, rot, sx, sy = pose
    parts = [rot] + ([sx] if sx != 1 or sy != 1 else []) + ([sy] if sy != sx else [])
    return " ".join(_number(v) for v in parts) if parts != [0] else ""


def _moved(entry, dx, dy):
    """A shape or a reference moved by (dx, dy) hundredths."""
    if isinstance(entry, str):
        name, x, y, rest = _parse_use(entry)
        return _use(name, _h(x) + dx, _h(y) + dy, " ".join(rest))
    out = dict(entry)
    if "path" in out:
        out["path"] = _moved_path(out["path"], dx, dy)
    for key in ("rect", "ellipse", "box"):
        if key in out:
            v = out[key]
            out[key] = [_num(_h(v[0]) + dx), _num(_h(v[1]) + dy)] + list(v[2:])
    return out


def _parse_use(entry):
    """A use's picture name, x, y and the rest of its text (turn and scale) as words."""
    words = entry.split()
    if len(words) == 1:
        return words[0], 0.0, 0.0, []
    return words[0], float(words[1]), float(words[2]), words[3:]


def _num(h):
    return json.loads(_text(h))


def _dumps(v):
    return json.dumps(v, sort_keys=True, ensure_ascii=False, separators=(",", ":"))


def _matches(a, i, b, j, n):
    """Whether the n shapes from a[i] and from b[j] are the same run moved as one."""
    if i + n > len(a) or j + n > len(b):
        return False
    dx, dy = a[i].origin[0] - b[j].origin[0], a[i].origin[1] - b[j].origin[1]
    for k in range(n):
        p, q = a[i + k], b[j + k]
        if p.form != q.form or p.origin[0] - q.origin[0] != dx or p.origin[1] - q.origin[1] != dy:
            return False
    return True


def _match_length(a, i, b, j, stop):
    """How many shapes from a[i] and b[j] on form the same moved run (b's run ending before `stop`
    when a and b are one list)."""
    n = 0
    while i + n < len(a) and j + n < len(b) and j + n < stop and _matches(a, i, b, j, n + 1):
        n += 1
    return n


def _find_matches(lists):
    """Runs drawn before: a greedy pass that, at each place, takes the longest run seen earlier
    (in an earlier list or earlier in the same one). Each match is (list, at, source list, source
    at, length)."""
    seen = {}  # form -> [(list index, position)]
    matches = []
    for li, shapes in enumerate(lists):
        i = 0
        while i < len(shapes):
            best, source = 0, None
            for lj, j in seen.get(shapes[i].form, ()):
                n = _match_length(shapes, i, lists[lj], j, i if lj == li else len(lists[lj]))
                if n > best:
                    best, source = n, (lj, j)
            step = 1
            if source and sum(s.size for s in shapes[i:i + best]) > _WORTH:
                matches.append((li, i, source[0], source[1], best))
                step = best
            for k in range(i, i + step):
                places = seen.setdefault(shapes[k].form, [])
                places.append((li, k))
                del places[:-_CANDIDATES]
            i += step
    return matches


def _pieces(lists):
    """Each list cut into pieces such that a run and the run it repeats are cut alike: their
    pieces are then the same pictures moved."""
    cuts = [{0, len(shapes)} for shapes in lists]
    matches = _find_matches(lists)
    for li, i, lj, j, n in matches:
        cuts[li].update((i, i + n))
        cuts[lj].update((j, j + n))
    changed = True
    while changed:
        changed = False
        for li, i, lj, j, n in matches:
            for k in range(1, n):
                if ((i + k) in cuts[li]) != ((j + k) in cuts[lj]):
                    cuts[li].add(i + k)
                    cuts[lj].add(j + k)
                    changed = True
    out = []
    for shapes, at in zip(lists, cuts):
        at = sorted(at)
        out.append([shapes[a:b] for a, b in zip(at, at[1:])])
    return out


def _shape_of_run(run):
    """What a run draws, wherever it stands: its forms and their places relative to its first."""
    x, y = run[0].origin
    return tuple((s.form, s.origin[0] - x, s.origin[1] - y) for s in run)


def _base36(n):
    digits = ""
    while n:
        n, d = divmod(n, 36)
        digits += "0123456789abcdefghijklmnopqrstuvwxyz"[d]
    return digits or "0"


def _name_pictures(pieces, taken):
    """The pieces drawn more than once, each named by its content so that names stay put when
    other art changes, and unlike the names in `taken`: {what it draws: (name, its first run)}."""
    count, first = {}, {}
    for run in (r for item in pieces for r in item):
        key = _shape_of_run(run)
        count[key] = count.get(key, 0) + 1
        first.setdefault(key, run)
    names = {}
    for key, run in first.items():
        if count[key] < 2 or sum(s.size for s in run) <= _WORTH:
            continue
        names[key] = (_name(_dumps([t.entry for t in run]), taken), run)
    return names


def _tracks(keys):
    """Keys as tracks where they run on consecutive frames with the same poses given:
    {"from": F, "x": [...], ...} stands for keys on F, F+1, ..."""
    out, i = [], 0
    while i < len(keys):
        names = sorted(k for k in keys[i] if k != "frame")
        j = i + 1
        while (j < len(keys) and keys[j]["frame"] == keys[j - 1]["frame"] + 1
               and sorted(k for k in keys[j] if k != "frame") == names):
            j += 1
        if j - i >= 3 and names:
            track = {"from": keys[i]["frame"]}
            for name in names:
                track[name] = [k[name] for k in keys[i:j]]
            out.append(track)
        else:
            out.extend(keys[i:j])
        i = j
    return out


# Pictures made of pictures, at most this deep (the loader's own bound is wider).
_LEVELS = 6


def _explicit(shapes, table, taken):
    """An art item's or a picture's entries with each turned or scaled picture written into
    `table` (named by its content) and drawn by reference."""
    out = []
    for s in shapes:
        if not isinstance(s, Placed):
            out.append(s)
            continue
        body = _explicit(s.source, table, taken)
        key = _dumps(body)
        if key not in table:
            table[key] = _name(key, taken)
        name = table[key]
        out.append(_use(name, _h(s.pose[0]), _h(s.pose[1]), _pose_text(s.pose)))
    return out


def _name(content, taken):
    """A picture's name: the shortest start of its content's hash that no other picture has."""
    digest = _base36(int(hashlib.sha1(content.encode()).hexdigest(), 16))
    n = 4
    while digest[:n] in taken:
        n += 1
    taken.add(digest[:n])
    return digest[:n]


def dumps(doc):
    """The document as compact text (see the module's note)."""
    original = _canonical(doc)
    items = [item for sym in doc["symbols"].values() for item in sym.get("art", [])]
    placed, taken = {}, set()
    for item in items:
        item["shapes"] = _explicit(item["shapes"], placed, taken)
    doc = json.loads(json.dumps(doc))
    bodies = {name: json.loads(key) for key, name in placed.items()}
    items = [item for sym in doc["symbols"].values() for item in sym.get("art", [])]
    names = sorted(bodies)
    lists = [[_Token.of_entry(s) for s in shapes]
             for shapes in [item["shapes"] for item in items] + [bodies[n] for n in names]]
    table = {}
    for _ in range(_LEVELS):
        pieces = _pieces(lists)
        pictures = _name_pictures(pieces, taken)
        if not pictures:
            break
        lists = []
        for runs in pieces:
            tokens = []
            for run in runs:
                picture = pictures.get(_shape_of_run(run))
                if picture is None:
                    tokens.extend(run)
                    continue
                name, first = picture
                table[name] = [t.entry for t in first]
                tokens.append(_Token(name, first[0].origin).at(run[0].origin))
            lists.append(tokens)
    for item, tokens in zip(items, lists):
        item["shapes"] = [t.entry for t in tokens]
        if "keys" in item:
            item["keys"] = _tracks(item["keys"])
    for name, tokens in zip(names, lists[len(items):]):
        table[name] = [t.entry for t in tokens]

    head = {k: v for k, v in doc.items() if k not in ("symbols", "pictures")}
    lines = ["{" + _dumps(head)[1:-1] + ","]
    if table:
        lines.append('"pictures":{')
        lines.append(",\n".join("%s:%s" % (_dumps(n), _dumps(table[n])) for n in sorted(table)))
        lines.append("},")
    lines.append('"symbols":{')
    lines.append(",\n".join(_symbol(n, doc["symbols"][n]) for n in sorted(doc["symbols"])))
    lines.append("}}")
    text = "\n".join(lines) + "\n"
    # The writer checks itself: what it wrote, read back, must draw what it was given.
    written = _canonical(json.loads(text))
    for name in original:
        if not _same(written.get(name), original[name]):
            raise ValueError("compact form: symbol %s does not draw what it was given" % name)
    return text


def _same(a, b):
    """Whether two canonical forms are alike, numbers to a millionth: far closer than the
    hundredths that the file holds, and loose enough for the sums of reading paths back."""
    if isinstance(a, (int, float)) and isinstance(b, (int, float)) and not isinstance(a, bool):
        return abs(a - b) < 1e-6
    if isinstance(a, (list, tuple)) and isinstance(b, (list, tuple)):
        return len(a) == len(b) and all(_same(p, q) for p, q in zip(a, b))
    return a == b


def _canonical(doc):
    """What a document draws, with every shorthand written out: pictures drawn in place (turned
    and scaled ones as the loader computes them), paths absolute, tracks as keys, shapes' defaults
    given; shapes' numbers as read, keys' in hundredths. Two documents that draw the same thing
    have canonical forms that are `_same`."""
    pictures = doc.get("pictures", {})

    def shapes(entries):
        out = []
        for e in _drawn(entries, pictures):
            c = dict(_SHAPE_DEFAULTS, **e)
            if "path" in c:
                c["path"] = [(cmd[0], tuple(float(v) for v in cmd[1:])) for cmd in c["path"]]
            for key in ("rect", "ellipse", "box"):
                if key in c:
                    c[key] = tuple(float(n) for n in c[key])
            for key in ("width", "r", "size"):
                c[key] = float(c[key])
            out.append(sorted(c.items()))
        return out

    def keys(entries):
        out = []
        for k in entries:
            if "from" in k:
                fields = [f for f in k if f != "from"]
                out.extend(sorted([("frame", k["from"] + i)] + [(f, _h(k[f][i])) for f in fields])
                           for i in range(len(k[fields[0]])))
            else:
                out.append(sorted((f, v if f == "frame" else _h(v)) for f, v in k.items()))
        return out

    return {name: [(item.get("frames"), shapes(item["shapes"]), keys(item.get("keys", [])))
                   for item in sym.get("art", [])]
            for name, sym in doc["symbols"].items()}


def _points(text):
    """A path's text as absolute commands: [("M", x, y), ("Q", x1, y1, x, y), ("Z",)]."""
    out, cur, start, op, values = [], (0, 0), (0, 0), None, []
    for t in _path_tokens(text) + [None]:
        if t is not None and not t.isalpha():
            values.append(float(t))
            continue
        if op is not None:
            big = op.upper()
            if op.islower() and big != "Z":
                values = [v + cur[k % 2] for k, v in enumerate(values)]
            out.append((big, *values))
            cur = start if big == "Z" else (values[-2], values[-1])
            if big == "M":
                start = cur
        op, values = t, []
    return out


def _drawn(entries, pictures):
    """The shapes that a list of entries draws, in the art scripts' form (paths as absolute
    commands, defaults that a turn or scale changes given), numbers as read."""
    out = []
    for e in entries:
        if isinstance(e, Placed):
            out.extend(_drawn(e.drawn, pictures))
            continue
        if isinstance(e, str):
            name, x, y, rest = _parse_use(e)
            rot, sx = (float(v) for v in (rest + ["0", "1"][len(rest):])[:2])
            sy = float(rest[2]) if len(rest) > 2 else sx
            out.extend(transformed(_drawn(pictures[name], pictures), x, y, sx, sy, rot))
            continue
        c = dict(e)
        if isinstance(c.get("path"), str):
            c["path"] = _points(c["path"])
        if "text" in c:
            c.setdefault("size", _SHAPE_DEFAULTS["size"])
        if "stroke" in c:
            c.setdefault("width", _SHAPE_DEFAULTS["width"])
        out.append(c)
    return out


def _path_tokens(text):
    """The letters and numbers of a path's text, with or without spaces about its letters."""
    return re.findall(r"[A-Za-z]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?", text)


def _symbol(name, sym):
    """One symbol: its short keys on its first line, then an art item or a placement a line."""
    short = {k: v for k, v in sym.items() if k not in ("art", "children")}
    parts = [_dumps(short)[1:-1]] if short else []
    for key in ("art", "children"):
        if sym.get(key):
            parts.append('%s:[\n%s]' % (_dumps(key), ",\n".join(_dumps(x) for x in sym[key])))
    return "%s:{%s}" % (_dumps(name), ",".join(parts))


def written_out(text):
    """A movie's text with every picture drawn in place and every path absolute, numbers as
    computed: what the loader reads from `text`, written out in full (for tests of the loader)."""
    doc = json.loads(text)
    pictures = doc.pop("pictures", {})

    def entry(c):
        c = dict(c)
        if "path" in c:
            c["path"] = " ".join(" ".join([cmd[0]] + [repr(float(v)) for v in cmd[1:]]) for cmd in c["path"])
        return c

    for sym in doc["symbols"].values():
        for item in sym.get("art", []):
            item["shapes"] = [entry(c) for c in _drawn(item["shapes"], pictures)]
    return json.dumps(doc, indent=None, separators=(",", ":")) + "\n"


if __name__ == "__main__":
    import sys

    if len(sys.argv) != 2:
        sys.exit("usage: compact.py MOVIE  (prints it with every picture drawn in place)")
    with open(sys.argv[1], encoding="utf-8") as f:
        sys.stdout.write(written_out(f.read()))
