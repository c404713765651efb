#!/usr/bin/env python3
"""Writes the web game's served folder: the page's files, the game's data under assets/ (the texts'
catalogs in assets/po/), the list of data the page loads (files.json) and the service worker
stamped with this build's files."""
import argparse
import hashlib
import json
import pathlib
import shutil


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--page", nargs="*", default=[])
    ap.add_argument("--assets", nargs="*", default=[])
    ap.add_argument("--sounds", nargs="*", default=[])
    ap.add_argument("--po", nargs="*", default=[])
    args = ap.parse_args()
    out = pathlib.Path(args.out)
    for sub in ("sounds", "po"):
        (out / "assets" / sub).mkdir(parents=True, exist_ok=True)
    worker = None
    for f in map(pathlib.Path, args.page):
        if f.name == "sw.js":
            worker = f.read_text()
        else:
            shutil.copyfile(f, out / f.name)
    data = []
    for f in map(pathlib.Path, args.assets):
        shutil.copyfile(f, out / "assets" / f.name)
        data.append(f.name)
    for sub, files in (("sounds", args.sounds), ("po", args.po)):
        for f in map(pathlib.Path, files):
            shutil.copyfile(f, out / "assets" / sub / f.name)
            data.append(sub + "/" + f.name)
    # Files of an earlier build that this one no longer has are not served.
    wanted = {out / "assets" / d for d in data}
    for f in (out / "assets").rglob("*"):
        if f.is_file() and f not in wanted:
            f.unlink()
    (out / "files.json").write_text(json.dumps({"data": sorted(data)}, indent=1) + "\n")

    served = sorted(p.relative_to(out).as_posix() for p in out.rglob("*")
                    if p.is_file() and p.name != "sw.js")
    digest = hashlib.sha256()
    for name in served:
        digest.update(name.encode() + b"\0" + (out / name).read_bytes())
    text = worker.replace("@BUILD@", digest.hexdigest()[:16]).replace(
        "@FILES@", json.dumps(["./"] + served, indent=1))
    (out / "sw.js").write_text(text)


if __name__ == "__main__":
    main()
