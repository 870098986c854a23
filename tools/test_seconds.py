#!/usr/bin/env python3
"""Writes tests/test_seconds.txt from a tree's CTest timings (CTest keeps each entry's average over the
tree's runs): each test binary's seconds
(its shards summed, rounded up), slowest first. A fresh tree orders its entries by them.

usage: tools/test_seconds.py [TREE]   (build-test by default)
"""
import math
import re
import sys
from pathlib import Path

tree = Path(sys.argv[1] if len(sys.argv) > 1 else "build-test")
costs = tree / "Testing" / "Temporary" / "CTestCostData.txt"
seconds = {}
for line in costs.read_text().splitlines():
    if line.strip() == "---":
        break  # the failed entries follow
    fields = line.split()
    if len(fields) != 3:
        continue
    name = re.sub(r"_[0-9]+of[0-9]+$", "", fields[0])
    seconds[name] = seconds.get(name, 0.0) + float(fields[2])

out = Path(__file__).resolve().parent.parent / "tests" / "test_seconds.txt"
lines = ["# Seconds of each test binary in a full run (tools/test_seconds.py writes it); CTest starts the slowest first."]
lines += [f"{name} {math.ceil(s)}" for name, s in sorted(seconds.items(), key=lambda item: (-item[1], item[0]))]
out.write_text("\n".join(lines) + "\n")
print(f"{out}: {len(seconds)} binaries")
