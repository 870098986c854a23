#!/usr/bin/env python3
"""Fails when a file under src/ includes what the layer order keeps from it.

Usage: check_layers.py SRC_DIR   (the order is read from SRC_DIR/layers.txt)

An include is held to the order whatever its spelling: "network/x.h",
<network/x.h> and "../network/x.h" all name src/network/x.h. Three things fail:
a folder including one on its own line or above it; a folder that layers.txt
does not place; a screen feature reaching into another feature's sub-folders
(only the headers at the top of a feature's folder are its public ones).
"""
import pathlib
import posixpath
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def read_order(path):
    ranks = {}
    for rank, line in enumerate(l for l in path.read_text().splitlines() if l.strip() and not l.startswith("#")):
        for folder in line.split():
            ranks[folder] = rank
    return ranks


def folder_of(relative_path, ranks):
    """The longest leading folder path that layers.txt names ("app/analytics"
    before "app"); else the first part, or screens/<feature>."""
    parts = relative_path.split("/")
    for depth in range(len(parts) - 1, 1, -1):
        prefix = "/".join(parts[:depth])
        if prefix in ranks:
            return prefix
    return "screens/" + parts[1] if parts[0] == "screens" and len(parts) > 2 else parts[0]


def rank_of(folder, ranks):
    return ranks.get("screens" if folder.startswith("screens/") else folder)


def resolve(files, relative, bracket, included):
    """The included file as a path under src/, or None for a file from
    elsewhere (Qt, the system, generated code). A quoted include is looked
    up beside the including file first, as the compiler does."""
    bases = [""] if bracket == "<" else [posixpath.dirname(relative), ""]
    for base in bases:
        candidate = posixpath.normpath(posixpath.join(base, included))
        if candidate in files:
            return candidate
    return None


def problem_with(own, target, included, ranks):
    if target == own:
        return None
    if own.startswith("screens/") and target.startswith("screens/"):
        if included.count("/") > 2:
            return f"reaches into {target}'s internals; include one of its public headers"
        return None
    own_rank, target_rank = rank_of(own, ranks), rank_of(target, ranks)
    if target_rank is None:
        return f"is in folder '{target}', which layers.txt does not place"
    if target_rank >= own_rank:
        return "is in a layer at or above its own"
    return None


def check(src):
    src = src.resolve()
    ranks = read_order(src / "layers.txt")
    problems = []
    sources = sorted(p for p in src.rglob("*") if p.suffix in (".h", ".cpp") and p.is_file())
    files = {p.relative_to(src).as_posix() for p in sources}
    for path in sources:
        relative = path.relative_to(src).as_posix()
        own = folder_of(relative, ranks)
        if rank_of(own, ranks) is None:
            problems.append(f"{relative}: folder '{own}' is not in layers.txt")
            continue
        for bracket, spelled in INCLUDE.findall(path.read_text(errors="replace")):
            included = resolve(files, relative, bracket, spelled)
            if included is None:
                continue
            problem = problem_with(own, folder_of(included, ranks), included, ranks)
            if problem:
                problems.append(f"{relative}: includes \"{spelled}\" ({included}), which {problem}")
    return problems


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    problems = check(pathlib.Path(sys.argv[1]))
    for problem in problems:
        print(problem)
    print(f"layer check: {len(problems)} bad include(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
