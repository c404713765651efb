#!/usr/bin/env python3
"""Writes the movie files from their scripts in this folder (every script but the library).

    python3 tools/art/build.py [--out DIR] [name ...]

Each script's build() returns a movielib.Movie, written to DIR/<key>.movie (DIR defaults to the
project's assets/). The output depends on the scripts and on the catalogs in assets/po/ (a name's
tag holds its longest translation) alone, byte for byte.
"""

import argparse
import importlib
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
NOT_MOVIES = {"movielib", "compact", "build"}


def scripts():
    return sorted(p.stem for p in HERE.glob("*.py") if p.stem not in NOT_MOVIES)


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=str(HERE.parent.parent / "assets"), help="folder to write to")
    ap.add_argument("names", nargs="*", help="scripts to run (all by default)")
    args = ap.parse_args(argv)
    known = scripts()
    unknown = [n for n in args.names if n not in known]
    if unknown:
        ap.error("no script for %s (have: %s)" % (", ".join(unknown), ", ".join(known)))
    sys.dont_write_bytecode = True
    sys.path.insert(0, str(HERE))
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    for name in args.names or known:
        movie = importlib.import_module(name).build()
        target = out / (movie.key + ".movie")
        target.write_bytes(movie.dumps().encode("utf-8"))
        print("wrote", target)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
