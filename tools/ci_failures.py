#!/usr/bin/env python3
"""Repeats, at the end of a CI log, which test entries failed and why.

CTest prints a failed entry's output where the entry ends, among the others;
a log cut to its end then shows only the summary. This prints, for each failed
entry, its output's end and then the lines that say what failed.

Usage: ci_failures.py LOG
"""
import re
import sys

RESULT = re.compile(r"^\s*\d+/\d+ Test\s+#\d+: (\S+) \.+")
FAILED_LIST = re.compile(r"^\s*\d+ - (\S+) \((.+)\)\s*$")
# GoogleTest's closing list names the failed tests again; the lines above it say why.
SUMMARY = re.compile(r"^\s*(\[  FAILED  \] (\d+ tests?, listed below|.*, where GetParam)|\d+ FAILED TESTS?)")
TELLING = re.compile(r"Failure|FAILED|Expected|Which is|Value of|Actual|Sanitizer|runtime error|Timeout|Exception|QML|qrc:|Segmentation")


def entry_outputs(lines):
    """Each entry's output: the lines after its result line up to the next entry's."""
    outputs, name = {}, None
    for line in lines:
        match = RESULT.match(line)
        if match:
            name = match.group(1)
            outputs[name] = []
        elif name is not None:
            outputs[name].append(line)
    return outputs


def main(path):
    with open(path, errors="replace") as log:
        lines = log.read().splitlines()
    failed = [m.groups() for m in map(FAILED_LIST.match, lines) if m]
    if not failed:
        print("ci: no failed test entries in", path)
        return
    outputs = entry_outputs(lines)
    print(f"ci: {len(failed)} test entries failed:")
    for name, why in failed:
        print(f"ci: == {name} ({why})")
        output = outputs.get(name, [])
        print("    ... the end of its output:")
        for line in output[-15:]:
            print("   ", line)
        # What failed goes last, so that a log cut to its end keeps it.
        telling = [line for line in output if TELLING.search(line) and not SUMMARY.match(line)][:15]
        print("    ... the lines of its output that say what failed:")
        for line in telling:
            print("   ", line)


if __name__ == "__main__":
    main(sys.argv[1])
