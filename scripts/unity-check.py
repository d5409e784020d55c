#!/usr/bin/env python3
"""Finds every name clash a unity build could meet, not only those of today's batches.

A unity build (cmake/UnityBuild.cmake) compiles a target's files a few to a translation unit.
Which files share a unit shifts as files are added, so two file-local helpers of the same name
can clash later in a build that did not change either file. This compiles all batched files of
each target as one unit (syntax only) and names the files that do not compile that way: rename
their clashing helper, or list them in CROC_UNITY_APART with a set no file they clash with is in.
The sets themselves need no check: each is compiled as it is in every build.

    scripts/unity-check.py [BUILD_DIR]      (default build/test; configured with CROC_UNITY=ON)
"""
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor

INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)
ERROR = re.compile(r"^(/[^:]+):\d+:\d+: error:")


def targets(build):
    """Each target's batched source files and the compile command of one of its batches."""
    found = defaultdict(lambda: {"files": [], "command": None, "dir": None})
    with open(os.path.join(build, "compile_commands.json")) as f:
        for entry in json.load(f):
            src = entry["file"]
            m = re.search(r"CMakeFiles/([^/]+)\.dir/Unity/unity_batch\d+_cxx\.cxx$", src)
            if not m:
                continue
            t = found[m.group(1)]
            with open(src) as u:
                t["files"] += INCLUDE.findall(u.read())
            t["command"] = entry.get("command") or shlex.join(entry["arguments"])
            t["dir"] = entry["directory"]
    return found


def check(name, t, scratch):
    """The files of one target that do not compile together with all the others."""
    args = shlex.split(t["command"])
    i = args.index("-o")
    del args[i:i + 2]
    i = args.index("-c")
    del args[i:i + 2]
    args = [a for a in args if not a.startswith(("-O", "-g", "-M"))]
    bad = set()
    files = list(t["files"])
    # A clash is reported at its second definition; drop those files and try again, so a
    # clash that hides behind another still shows.
    while len(files) > 1:
        unit = os.path.join(scratch, name + ".cpp")
        with open(unit, "w") as f:
            f.writelines('#include "%s"\n' % s for s in files)
        r = subprocess.run(args + ["-fsyntax-only", unit], cwd=t["dir"], capture_output=True,
                           text=True)
        if r.returncode == 0:
            break
        now = {m.group(1) for m in map(ERROR.match, r.stderr.splitlines())
               if m and m.group(1) in files}
        if not now:
            sys.stderr.write(r.stderr)
            bad.add("(an error outside the target's files, printed above)")
            break
        bad |= now
        files = [s for s in files if s not in now]
    return name, sorted(bad)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/test"
    found = targets(build)
    if not found:
        sys.exit(f"unity-check: no unity batches in {build} (configure it with -DCROC_UNITY=ON)")
    clashes = 0
    jobs = min(4, os.cpu_count() or 1)
    with tempfile.TemporaryDirectory() as scratch, ThreadPoolExecutor(jobs) as pool:
        for name, bad in pool.map(lambda kv: check(kv[0], kv[1], scratch), found.items()):
            for s in bad:
                print(f"unity-check: {name}: {os.path.relpath(s)} clashes with another file")
            clashes += len(bad)
    print(f"unity-check: {len(found)} targets, {clashes} clashing files")
    sys.exit(1 if clashes else 0)


if __name__ == "__main__":
    main()
