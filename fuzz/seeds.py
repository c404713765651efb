#!/usr/bin/env python3
"""Makes the fuzz targets' seed corpora from the shipped files: small movies cut from the shipped
movies (one symbol as the root, with the symbols it places), the settings file, the opening
commands of each walkthrough, and for the play target each recipe's first byte. Found crashes
kept in the corpora are left alone.

    python3 fuzz/seeds.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"
MAX_MOVIE = 3000
RECIPES = sorted(p.parent.name for p in ROOT.glob("recipes/*/walkthrough"))


def closure(symbols, name, seen):
    if name in seen or name not in symbols:
        return
    seen.add(name)
    for child in symbols[name].get("children", []):
        closure(symbols, child.get("symbol"), seen)


def pictures_used(pictures, symbols):
    """The shared pictures that the cut symbols draw, and the pictures those draw."""
    def refs(shapes):
        return [s.split(" ")[0] for s in shapes if isinstance(s, str)]
    todo = [r for sym in symbols.values() for item in sym.get("art", []) for r in refs(item["shapes"])]
    used = {}
    while todo:
        name = todo.pop()
        if name in used or name not in pictures:
            continue
        used[name] = pictures[name]
        todo += refs(pictures[name])
    return {n: used[n] for n in sorted(used)}


def movie_seeds():
    out = {}
    for path in sorted((ROOT / "assets").glob("*.movie")):
        doc = json.loads(path.read_text())
        symbols = doc["symbols"]
        made = 0
        for name in sorted(symbols):
            used = set()
            closure(symbols, name, used)
            cut = dict(doc, root=name, symbols={n: symbols[n] for n in sorted(used)})
            if "pictures" in doc:
                cut["pictures"] = pictures_used(doc["pictures"], cut["symbols"])
            text = json.dumps(cut, separators=(",", ":"))
            if len(text) <= MAX_MOVIE and len(used) > 1 or (made == 0 and len(text) <= MAX_MOVIE):
                out[f"{path.stem}-{name}.movie"] = text
                made += 1
            if made == 2:
                break
    for fixture in ("small", "turned"):
        out[f"fixture-{fixture}.movie"] = (ROOT / f"tests/fixtures/movies/{fixture}.movie").read_text()
    return out


def script_seeds():
    out = {}
    for key in RECIPES:
        lines = (ROOT / "recipes" / key / "walkthrough").read_text().splitlines()
        out[f"{key}-opening"] = "\n".join(lines[:24]) + "\n"
    for path in sorted((ROOT / "tests/scripts").glob("*.script")):
        out[path.stem] = path.read_text()
    return out


def write(target, files):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("seed-*"):
        old.unlink()
    for name, data in files.items():
        mode = "wb" if isinstance(data, bytes) else "w"
        with open(folder / f"seed-{name}", mode) as f:
            f.write(data)


def main():
    write("movie", movie_seeds())
    write("settings", {"settings.json": (ROOT / "assets/settings.json").read_text()})
    write("script", script_seeds())
    # The play target: the recipe's byte, then a few taps on the first armed element (the title's play button).
    write("play", {key: bytes([i]) + bytes([3 | 8 | 16, 0, 0, 6, 40, 0]) * 4
                   for i, key in enumerate(RECIPES)})


if __name__ == "__main__":
    main()
