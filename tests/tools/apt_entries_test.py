#!/usr/bin/env python3
"""tools/apt_entries.py reads a machine's binary apt entries, in both formats, and leaves out
source and disabled entries: the clean root of the package test and setup's deb-src entry take
exactly the archives the machine uses.

    apt_entries_test.py <source folder>
"""

import os
import subprocess
import sys
import tempfile
from pathlib import Path

ONE_LINE = """# the release
deb [arch=amd64 signed-by=/usr/share/keyrings/a.gpg] http://archive.example/debian bookworm main contrib
deb-src http://archive.example/debian bookworm main
deb http://security.example/debian-security bookworm-security main # updates
"""

DEB822 = """Types: deb deb-src
URIs: http://mirror.example/debian
Suites: bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/b.gpg

# switched off
Types: deb
URIs: http://old.example/debian
Suites: bullseye
Components: main
Enabled: no
"""

CASES = [
    # (arguments, expected output lines)
    (["--mirror", "bookworm"], ["http://archive.example/debian"]),
    (["--mirror", "bookworm-security"], ["http://security.example/debian-security"]),
    (["--as", "deb-src"], [
        "Types: deb-src", "URIs: http://archive.example/debian", "Suites: bookworm", "Components: main contrib",
        "Signed-By: /usr/share/keyrings/a.gpg", "Architectures: amd64", "",
        "Types: deb-src", "URIs: http://security.example/debian-security", "Suites: bookworm-security", "Components: main", "",
        "Types: deb-src", "URIs: http://mirror.example/debian", "Suites: bookworm-updates", "Components: main",
        "Signed-By: /usr/share/keyrings/b.gpg"]),
]


def main():
    script = Path(sys.argv[1]) / "tools/apt_entries.py"
    failures = 0
    with tempfile.TemporaryDirectory() as root:
        parts = Path(root) / "etc/apt/sources.list.d"
        parts.mkdir(parents=True)
        (Path(root) / "etc/apt/sources.list").write_text(ONE_LINE, encoding="utf-8")
        (parts / "more.sources").write_text(DEB822, encoding="utf-8")
        environment = dict(os.environ, APT_ENTRIES_ROOT=root)
        for arguments, expected in CASES:
            result = subprocess.run([sys.executable, str(script)] + arguments, env=environment, capture_output=True, text=True)
            if result.returncode != 0 or result.stdout.splitlines() != expected:
                print("FAIL %s:\n%s%s" % (" ".join(arguments), result.stdout, result.stderr))
                failures += 1
        # A suite no entry holds is an error with a message, not an empty address.
        result = subprocess.run([sys.executable, str(script), "--mirror", "trixie"], env=environment, capture_output=True, text=True)
        if result.returncode == 0 or "trixie" not in result.stderr:
            print("FAIL --mirror trixie: %r %r" % (result.stdout, result.stderr))
            failures += 1
    print("passed" if failures == 0 else "%d failed" % failures)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
