#!/usr/bin/env python3
"""Adds each kind of bad include to a scratch copy of src/ and expects the
layer check to fail on it, and to pass on the copy as it is.

Usage: probe_bad_includes.py CHECKER SRC_DIR
"""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

UPWARD = "which is in a layer at or above its own"

# (folder of the including file, file it includes, how the include is spelled, what the check says)
CASES = [
    ("model", "network/app_service/api_service.h", "angle", UPWARD),
    ("model", "network/app_service/api_service.h", "relative", UPWARD),
    ("local_data", "network/app_service/api_service.h", "quoted", UPWARD),
    ("screens/accounts", "screens/login/validate_url/validate_url_bloc.h", "quoted", "reaches into screens/login's internals"),
    ("screens/accounts", "screens/login/validate_url/validate_url_bloc.h", "relative", "reaches into screens/login's internals"),
    ("core/clock", "core/navigation/navigator.h", "quoted", UPWARD),
    ("core/bloc", "core/clock/clock.h", "angle", UPWARD),
    ("core/injections", "core/bloc_adapter/bloc_adapter.h", "quoted", UPWARD),
    ("core_widgets/fields", "core_widgets/core_widget_services.h", "quoted", UPWARD),
    ("core_widgets/fields", "core_widgets/core_widget_services.h", "relative", UPWARD),
    ("core_widgets/rich_text", "core_widgets/fields/skeletons/field_enums.h", "angle", UPWARD),
]


def spelled(including, included, spelling):
    if spelling == "angle":
        return f"<{included}>"
    if spelling == "relative":
        return '"' + os.path.relpath(included, including.parent.as_posix()) + '"'
    return f'"{included}"'


def run_check(checker, src):
    result = subprocess.run([sys.executable, str(checker), str(src)], capture_output=True, text=True)
    return result.returncode, result.stdout


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    checker, real_src = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        src = pathlib.Path(scratch) / "src"
        shutil.copytree(real_src, src, ignore=shutil.ignore_patterns("*.qml", "*.png", "*.svg", "*.json", "*.ttf"))
        code, output = run_check(checker, src)
        if code != 0:
            failures.append(f"the copy as it is fails the check:\n{output}")
        for folder, included, spelling, expected in CASES:
            if not (src / included).is_file():
                failures.append(f"{included} is gone; pick another file for this case")
                continue
            including = min((src / folder).rglob("*.h"))
            relative = including.relative_to(src)
            line = f"#include {spelled(relative, included, spelling)}"
            original = including.read_text()
            including.write_text(original + line + "\n")
            code, output = run_check(checker, src)
            including.write_text(original)
            if code == 0 or f"{relative.as_posix()}: includes" not in output or expected not in output:
                failures.append(f"{relative}: `{line}` was not caught ({expected}):\n{output}")
            else:
                print(f"caught: {relative}: {line}")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
