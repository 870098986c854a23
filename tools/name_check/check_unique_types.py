#!/usr/bin/env python3
"""Fails when two files under a folder define a class, struct or enum of one fully
qualified name.

Usage: check_unique_types.py SRC_DIR

Every library of the app links into one program, so two types of one name (a
screen's `SelectBoard` event beside another screen's) break the one-definition
rule silently: their inline members merge and one runs on the other's object.
Types inside an anonymous namespace or inside a function are each file's own
and are not counted; a type defined twice in one file (behind #if) is one.
"""
import pathlib
import re
import sys
from collections import defaultdict

COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.DOTALL)
STRING = re.compile(r'R"(?P<d>[^(]*)\(.*?\)(?P=d)"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.DOTALL)
PREPROCESSOR = re.compile(r'^\s*#(?:[^\n]*\\\n)*[^\n]*', re.MULTILINE)
TOKEN = re.compile(r'[{};]|\bnamespace\b|\b(?:class|struct|union|enum)\b|[A-Za-z_]\w*(?:::[A-Za-z_]\w*)*|<|>|\(|\)|=|:|,')


def blank(match):
    return re.sub(r'[^\n]', ' ', match.group(0))


def tokens(text):
    text = COMMENT.sub(blank, text)
    text = STRING.sub(blank, text)
    text = PREPROCESSOR.sub(blank, text)
    return TOKEN.findall(text)


def defined_types(text):
    """The qualified names of the types the text defines at namespace scope."""
    found = []
    # Each open brace's scope: a namespace name, None for an anonymous namespace,
    # or False for anything else (a class body, a function, an initializer).
    scopes = []
    toks = tokens(text)
    i = 0
    pending = None  # what the next "{" opens
    while i < len(toks):
        tok = toks[i]
        if tok == 'namespace':
            j = i + 1
            name = toks[j] if j < len(toks) and toks[j] not in '{;=' else None
            if name is not None:
                j += 1
            if j < len(toks) and toks[j] == '{':
                pending = ('namespace', name)
                i = j
                continue
            i = j
            continue
        if tok in ('class', 'struct', 'union', 'enum') and all(s is not False for s in scopes):
            j = i + 1
            if tok == 'enum' and j < len(toks) and toks[j] in ('class', 'struct'):
                j += 1
            name = toks[j] if j < len(toks) and re.match(r'[A-Za-z_]', toks[j]) else None
            if name is not None and name not in ('final',):
                k = j + 1
                while k < len(toks) and toks[k] == 'final':
                    k += 1
                # "struct X {" or "struct X : Base {" defines; "struct X;" or "struct X x" does not.
                # An argument list (a specialization) or a template default is skipped.
                if k < len(toks) and toks[k] in ('{', ':') and '::' not in name:
                    if toks[k] == ':':
                        depth = 0
                        while k < len(toks) and not (toks[k] == '{' and depth == 0) and toks[k] != ';':
                            depth += {'<': 1, '>': -1, '(': 1, ')': -1}.get(toks[k], 0)
                            k += 1
                    if k < len(toks) and toks[k] == '{':
                        if all(s is not None for s in scopes):
                            found.append('::'.join([s for s in scopes] + [name]))
                        pending = ('other', None)
                        i = k
                        continue
        if tok == '{':
            if pending and pending[0] == 'namespace':
                scopes.append(pending[1])
            else:
                scopes.append(False)
            pending = None
        elif tok == '}':
            if scopes:
                scopes.pop()
            pending = None
        elif tok == ';':
            pending = None
        i += 1
    return found


def main():
    root = pathlib.Path(sys.argv[1])
    where = defaultdict(set)
    for path in sorted(root.rglob('*')):
        if path.suffix not in ('.h', '.hpp', '.cpp') or not path.is_file():
            continue
        for name in set(defined_types(path.read_text(errors='replace'))):
            where[name].add(path.relative_to(root).as_posix())
    clashes = {name: files for name, files in where.items() if len(files) > 1}
    for name in sorted(clashes):
        print(f"{name}: defined in {', '.join(sorted(clashes[name]))}")
    print(f"type check: {len(clashes)} name(s) defined in more than one file")
    return 1 if clashes else 0


if __name__ == '__main__':
    sys.exit(main())
