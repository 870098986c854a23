#!/usr/bin/env python3
"""Where a build's time went, from a finished tree's .ninja_log.

    tools/ci_time.py [BUILD_DIR] [--top N]

Sums the time of the last build's steps per kind of step (our sources, the
tests' sources, moc units, QML caches and type registrations, other generated
code, precompiled headers, archives and links, generators) and lists the
heaviest single steps. Times are each step's own wall time, so the sum is
CPU-seconds of work, not the build's elapsed time (which the last line gives).
"""

import argparse
import os
import re
import sys
from collections import defaultdict


def read_steps(log_path):
    """The newest run of each step in the log: one per edge (an edge with
    several outputs is logged once per output, with the same times)."""
    with open(log_path, encoding="utf-8") as log:
        header = log.readline()
        if not header.startswith("# ninja log v"):
            raise SystemExit(f"{log_path}: not a ninja log")
        lines = [line.rstrip("\n").split("\t") for line in log if line.strip()]
    # A step built again is logged again: its last line is the newest.
    newest = {}
    for fields in lines:
        if len(fields) == 5:
            newest[fields[3]] = (int(fields[0]), int(fields[1]), fields[4])
    edges = {}
    for output, (start, end, command_hash) in newest.items():
        key = (start, end, command_hash)
        # Keep the shortest name of an edge's outputs: the relative one.
        if key not in edges or len(output) < len(edges[key]):
            edges[key] = output
    return [(end - start, start, end, output) for (start, end, _), output in edges.items()]


KINDS = [
    ("moc units", re.compile(r"_autogen/mocs_compilation[^/]*\.o$")),
    ("QML type registrations", re.compile(r"_qmltyperegistrations\.cpp\.o$")),
    ("QML caches", re.compile(r"(/\.rcc/qmlcache/.*\.o|_qmlcache_loader\.cpp\.o)$")),
    ("resources", re.compile(r"(/\.rcc/qrc_.*\.o|/\.rcc/.*\.cpp\.o)$")),
    ("QML plugins and init", re.compile(r"plugin(_init)?(\.cpp|_autogen/.*)\.o$|plugin_init\.cpp\.o$")),
    ("precompiled headers", re.compile(r"\.(gch|pch)$")),
    ("test sources", re.compile(r"^(tests|tools)/.*\.o$")),
    ("benchmark sources", re.compile(r"^bench/.*\.o$")),
    ("third-party sources", re.compile(r"^third_party/.*\.o$")),
    ("src sources", re.compile(r"^src/.*\.o$")),
    ("other objects", re.compile(r"\.o$")),
    ("archives", re.compile(r"\.a$")),
    ("links", re.compile(r"(\.so(\.[0-9.]+)?$|^bin/)")),
    ("autogen (moc, uic, rcc runs)", re.compile(r"_autogen/timestamp$|_autogen$")),
    ("QML generators (qmltyperegistrar, qmlcachegen, rcc, qmllint)", re.compile(r"\.(cpp|qrc|qmltypes|json|qmlc)$|qmllint")),
]


def kind_of(output):
    for name, pattern in KINDS:
        if pattern.search(output):
            return name
    return "other steps"


def relative(output, build_dir):
    prefix = os.path.abspath(build_dir) + os.sep
    return output[len(prefix):] if output.startswith(prefix) else output


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build_dir", nargs="?", default="build-test")
    parser.add_argument("--top", type=int, default=20)
    args = parser.parse_args(argv)

    steps = read_steps(os.path.join(args.build_dir, ".ninja_log"))
    if not steps:
        raise SystemExit("the log holds no step")
    per_kind = defaultdict(lambda: [0, 0])
    for duration, _, _, output in steps:
        totals = per_kind[kind_of(relative(output, args.build_dir))]
        totals[0] += duration
        totals[1] += 1

    total = sum(duration for duration, *_ in steps)
    print(f"{'kind of step':<62} {'seconds':>9} {'steps':>6} {'share':>6}")
    for name, (duration, count) in sorted(per_kind.items(), key=lambda item: -item[1][0]):
        print(f"{name:<62} {duration / 1000:9.0f} {count:6d} {100 * duration / total:5.1f}%")
    print(f"{'all steps':<62} {total / 1000:9.0f} {len(steps):6d}")
    elapsed = max(end for *_, end, _ in steps) - min(start for _, start, *_ in steps)
    print(f"elapsed from the first step to the last: {elapsed / 1000:.0f} s (one run of ninja)")

    print(f"\nthe {args.top} heaviest steps:")
    for duration, _, _, output in sorted(steps, reverse=True)[: args.top]:
        print(f"{duration / 1000:8.1f} s  {relative(output, args.build_dir)}")


if __name__ == "__main__":
    main(sys.argv[1:])
