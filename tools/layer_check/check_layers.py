#!/usr/bin/env python3
"""Fails when a file under src/ includes a folder that the layer order puts above it.

Usage: check_layers.py SRC_DIR   (the order is read from SRC_DIR/layers.txt)
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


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


def check(src):
    ranks = read_order(src / "layers.txt")
    problems = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        relative = path.relative_to(src).as_posix()
        own = folder_of(relative, ranks)
        own_rank = rank_of(own, ranks)
        if own_rank is None:
            problems.append(f"{relative}: folder '{own}' is not in layers.txt")
            continue
        for included in INCLUDE.findall(path.read_text(errors="replace")):
            if not (src / included).exists():
                continue  # a file of the same folder named without its path, or a generated one
            target = folder_of(included, ranks)
            if target == own:
                continue
            target_rank = rank_of(target, ranks)
            same_screens_line = own.startswith("screens/") and target.startswith("screens/")
            if target_rank is None or (target_rank >= own_rank and not same_screens_line):
                problems.append(f"{relative}: includes \"{included}\" from a layer at or above its own")
    return problems


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    problems = check(pathlib.Path(sys.argv[1]))
    for problem in problems:
        print(problem)
    print(f"layer check: {len(problems)} upward include(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
