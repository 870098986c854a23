#!/usr/bin/env python3
"""check_links.py ROOT: every relative link of ROOT/README.md and ROOT/docs/*.md resolves.

A link or picture ([text](target), ![alt](target), [name]: target) that is not
a web or mail address must name a file or folder that exists, relative to the
page that holds it; a #fragment into a Markdown page must name one of its
headings (as GitHub makes their anchors). Code spans and blocks are not read.
Prints each broken link as PAGE:LINE: TARGET (why) and fails when there is one.
"""

import glob
import os
import re
import sys

INLINE = re.compile(r"!?\[(?:[^\]\\]|\\.)*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
REFERENCE = re.compile(r"^\s{0,3}\[[^\]]+\]:\s*<?(\S+?)>?(?:\s+\"[^\"]*\")?\s*$")
EXTERNAL = re.compile(r"^[a-zA-Z][a-zA-Z0-9+.-]*:")
FENCE = re.compile(r"^\s{0,3}(```|~~~)")
CODE_SPAN = re.compile(r"(`+)(?:(?!\1).)+?\1")


def readable_lines(path):
    """The page's lines with code blocks blanked and code spans removed, numbered from 1."""
    in_block = False
    with open(path, encoding="utf-8") as page:
        for number, line in enumerate(page, 1):
            if FENCE.match(line):
                in_block = not in_block
                continue
            if not in_block:
                yield number, CODE_SPAN.sub("", line)


def anchor_of(heading):
    """GitHub's anchor of a heading: lower case, punctuation dropped, spaces as hyphens."""
    text = re.sub(r"[`*_]", "", heading.strip().lower())
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors_in(path):
    anchors = set()
    seen = {}
    for _, line in readable_lines(path):
        match = re.match(r"^\s{0,3}#{1,6}\s+(.*?)\s*#*\s*$", line)
        if match:
            anchor = anchor_of(match.group(1))
            count = seen.get(anchor, 0)
            seen[anchor] = count + 1
            anchors.add(anchor if count == 0 else f"{anchor}-{count}")
    return anchors


def broken_links(page):
    for number, line in readable_lines(page):
        targets = [match.group(1) for match in INLINE.finditer(line)]
        reference = REFERENCE.match(line)
        if reference:
            targets.append(reference.group(1))
        for target in targets:
            if EXTERNAL.match(target):
                continue
            path, _, fragment = target.partition("#")
            resolved = os.path.normpath(os.path.join(os.path.dirname(page), path)) if path else page
            if not os.path.exists(resolved):
                yield number, target, "no such file"
            elif fragment and resolved.endswith(".md") and fragment not in anchors_in(resolved):
                yield number, target, "no such heading"


def main():
    root = sys.argv[1]
    pages = [os.path.join(root, "README.md")] + sorted(glob.glob(os.path.join(root, "docs", "*.md")))
    broken = 0
    for page in pages:
        if not os.path.isfile(page):
            print(f"{os.path.relpath(page, root)}: missing")
            broken += 1
            continue
        for number, target, why in broken_links(page):
            print(f"{os.path.relpath(page, root)}:{number}: {target} ({why})")
            broken += 1
    if broken:
        print(f"{broken} broken links")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
