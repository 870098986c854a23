#!/usr/bin/env python3
"""Each library compiles against its include root: asks the compiler, for each
case "root|header|seen" given on the command line, whether the header is found
from that root, and fails on any answer other than the expected one."""
import subprocess
import sys
import tempfile
from pathlib import Path


def main() -> int:
    compiler, cases = sys.argv[1], sys.argv[2:]
    wrong = 0
    with tempfile.TemporaryDirectory() as scratch:
        probe = Path(scratch) / "probe.cpp"
        for case in cases:
            root, header, seen = case.split("|")
            want = "" if seen == "seen" else "!"
            probe.write_text(f'#if !{want}__has_include("{header}")\n#error wrong\n#endif\n')
            run = subprocess.run([compiler, "-std=c++20", "-fsyntax-only", "-I", root, str(probe)],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                wrong += 1
                print(f"{Path(root).name}: {header} should be {'seen' if want == '' else 'hidden'}")
    print(f"include roots: {len(cases) - wrong} of {len(cases)} cases as expected")
    return 1 if wrong or not cases else 0


if __name__ == "__main__":
    sys.exit(main())
