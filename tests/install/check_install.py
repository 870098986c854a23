#!/usr/bin/env python3
"""Installs a built tree into a scratch prefix and checks what a desktop finds there.

check_install.py CMAKE BUILD_DIR APP_ID LIBDIR

`cmake --install BUILD_DIR --prefix SCRATCH`, then: every file lands in its XDG
place; the desktop entries start the installed programs and the app handles
its share scheme; desktop-file-validate and appstreamcli pass on what was
installed; the programs load the installed libraries, not the build tree's;
and the installed app starts offscreen to its first frame.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

ICON_SIZES = (48, 128, 256, 512)
SHARED_TYPES = ("image/png", "image/jpeg", "video/mp4", "application/pdf", "text/plain", "text/uri-list")
START_SECONDS = 90

failures = []


def fail(message):
    failures.append(message)


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


def entry_of(path):
    """The [Desktop Entry] group of a desktop file as a dict."""
    values = {}
    with open(path, encoding="utf-8") as file:
        for line in file:
            line = line.rstrip("\n")
            if "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                values[key] = value
    return values


def png_size(path):
    with open(path, "rb") as file:
        head = file.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def check_files(prefix, app_id, libdir):
    expected = [
        "bin/trelliq",
        "bin/trelliq-share",
        f"{libdir}/trelliq/libtrelliq_app.so",
        f"{libdir}/trelliq/libtrelliq_boost_json.so",
        f"share/applications/{app_id}.desktop",
        f"share/applications/{app_id}.share.desktop",
        f"share/metainfo/{app_id}.metainfo.xml",
    ] + [f"share/icons/hicolor/{size}x{size}/apps/{app_id}.png" for size in ICON_SIZES]
    for name in expected:
        if not os.path.isfile(os.path.join(prefix, name)):
            fail(f"not installed: {name}")
    for name in ("bin/trelliq", "bin/trelliq-share"):
        path = os.path.join(prefix, name)
        if os.path.isfile(path) and not os.access(path, os.X_OK):
            fail(f"not executable: {name}")
    for size in ICON_SIZES:
        path = os.path.join(prefix, f"share/icons/hicolor/{size}x{size}/apps/{app_id}.png")
        if os.path.isfile(path) and png_size(path) != (size, size):
            fail(f"the {size}x{size} icon is {png_size(path)}")


def check_entries(prefix, app_id):
    applications = os.path.join(prefix, "share/applications")
    app_path = os.path.join(applications, f"{app_id}.desktop")
    share_path = os.path.join(applications, f"{app_id}.share.desktop")
    if not (os.path.isfile(app_path) and os.path.isfile(share_path)):
        return
    app = entry_of(app_path)
    share = entry_of(share_path)
    expect = {
        ("app", "Exec"): (app.get("Exec"), f"{prefix}/bin/trelliq %U"),
        ("app", "Icon"): (app.get("Icon"), app_id),
        ("share", "Exec"): (share.get("Exec"), f"{prefix}/bin/trelliq-share --app-id {app_id} %U"),
        ("share", "Icon"): (share.get("Icon"), app_id),
        ("share", "NoDisplay"): (share.get("NoDisplay"), "true"),
    }
    for (kind, key), (found, wanted) in expect.items():
        if found != wanted:
            fail(f"the {kind} entry's {key} is {found!r}, not {wanted!r}")
    scheme = f"x-scheme-handler/sharemedia-{app_id.lower()}"
    if scheme not in app.get("MimeType", "").split(";"):
        fail(f"the app entry does not handle {scheme}: {app.get('MimeType')!r}")
    shared = share.get("MimeType", "").split(";")
    for kind in SHARED_TYPES:
        if kind not in shared:
            fail(f"the share entry does not take {kind}")
    for path in (app_path, share_path):
        result = run(["desktop-file-validate", path])
        if result.returncode != 0 or result.stdout.strip():
            fail(f"desktop-file-validate {os.path.basename(path)}:\n{result.stdout}{result.stderr}")


def check_metainfo(prefix, app_id):
    path = os.path.join(prefix, f"share/metainfo/{app_id}.metainfo.xml")
    if not os.path.isfile(path):
        return
    result = run(["appstreamcli", "validate", "--no-net", "--no-color", path])
    if result.returncode != 0:
        fail(f"appstreamcli validate:\n{result.stdout}{result.stderr}")
    root = ElementTree.parse(path).getroot()
    if root.findtext("id") != app_id:
        fail(f"the metainfo's id is {root.findtext('id')!r}")
    launchable = root.findtext("launchable[@type='desktop-id']")
    if not launchable or not os.path.isfile(os.path.join(prefix, "share/applications", launchable)):
        fail(f"the metainfo launches {launchable!r}, which is not installed")


def check_libraries(prefix):
    """Each program finds the app's libraries in the prefix (by its run path), not in the build tree."""
    for name in ("trelliq", "trelliq-share"):
        program = os.path.join(prefix, "bin", name)
        if not os.path.isfile(program):
            continue
        result = run(["ldd", program])
        for line in result.stdout.splitlines():
            library = line.split("=>")
            if len(library) != 2 or "libtrelliq" not in library[0]:
                continue
            where = library[1].split("(")[0].strip()
            if not where.startswith(prefix + os.sep):
                fail(f"{name} loads {library[0].strip()} from {where!r}, not from the prefix")
        if "not found" in result.stdout:
            fail(f"{name} misses libraries:\n{result.stdout}")


def check_start(prefix, home):
    """The installed app, offscreen in a fresh home, reaches its first frame and leaves with 0."""
    program = os.path.join(prefix, "bin/trelliq")
    if not os.path.isfile(program):
        return
    environment = dict(os.environ)
    for variable in ("LD_LIBRARY_PATH", "QML_IMPORT_PATH", "QML2_IMPORT_PATH", "QT_PLUGIN_PATH"):
        environment.pop(variable, None)
    for variable, folder in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                             ("XDG_CACHE_HOME", "cache"), ("XDG_RUNTIME_DIR", "runtime")):
        path = os.path.join(home, folder)
        os.makedirs(path, mode=0o700, exist_ok=True)
        environment[variable] = path
    environment["QT_QPA_PLATFORM"] = "offscreen"
    # A sanitizer tree's app leaves while its start's requests are still out;
    # what it leaks then is not this check's question.
    environment["ASAN_OPTIONS"] = ":".join(filter(None, [environment.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    try:
        result = run([program, "--quit-after-first-frame"], env=environment, cwd=home, timeout=START_SECONDS)
    except subprocess.TimeoutExpired as expired:
        fail(f"the installed app did not reach its first frame within {START_SECONDS} s:\n{expired.stderr or ''}")
        return
    if result.returncode != 0:
        fail(f"the installed app ended with {result.returncode}:\n{result.stderr[-4000:]}")


def main():
    cmake, build, app_id, libdir = sys.argv[1], os.path.realpath(sys.argv[2]), sys.argv[3], sys.argv[4]
    with tempfile.TemporaryDirectory(prefix="install-check-", dir=build) as scratch:
        prefix = os.path.join(scratch, "prefix")
        result = run([cmake, "--install", build, "--prefix", prefix])
        if result.returncode != 0:
            print(f"cmake --install failed:\n{result.stdout}{result.stderr}")
            return 1
        check_files(prefix, app_id, libdir)
        check_entries(prefix, app_id)
        check_metainfo(prefix, app_id)
        check_libraries(prefix)
        check_start(prefix, os.path.join(scratch, "home"))
    for message in failures:
        print(f"FAIL: {message}")
    return 1 if failures else 0


if __name__ == "__main__":
    if not shutil.which("desktop-file-validate") or not shutil.which("appstreamcli"):
        print("FAIL: desktop-file-validate and appstreamcli are needed (./dev setup installs them)")
        sys.exit(1)
    sys.exit(main())
