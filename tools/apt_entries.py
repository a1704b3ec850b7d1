#!/usr/bin/env python3
"""Reads this machine's binary apt entries (deb822 .sources files and one-line lists), so that
the project's scripts reach the same archive as the machine does without naming one.

    apt_entries.py --as deb        the entries as deb822 stanzas (for a clean root's apt)
    apt_entries.py --as deb-src    the same entries for the sources (apt-get source)
    apt_entries.py --mirror SUITE  the address of the first entry holding SUITE's main component

Reads /etc/apt/sources.list and /etc/apt/sources.list.d/ unless APT_ENTRIES_ROOT names another
root folder (tests). Disabled entries and source entries are left out.
"""

import argparse
import os
import sys
from pathlib import Path


def deb822_stanzas(text):
    """The stanzas of a deb822 file as dictionaries (field names as written)."""
    stanzas, fields, last = [], {}, None
    for line in text.splitlines() + [""]:
        if line.startswith("#"):
            continue
        if not line.strip():
            if fields:
                stanzas.append(fields)
            fields, last = {}, None
        elif line[0] in " \t" and last:
            fields[last] += "\n" + line.rstrip()
        elif ":" in line:
            last, value = line.split(":", 1)
            fields[last.strip()] = value.strip()
    return stanzas


def one_line_entries(text):
    """The entries of a one-line sources.list, as deb822 stanzas."""
    stanzas = []
    for line in text.splitlines():
        words = line.split("#", 1)[0].split()
        if len(words) < 4:
            continue
        options = {}
        kind, rest = words[0], words[1:]
        if rest[0].startswith("["):
            option_words = [rest.pop(0)]
            while not option_words[-1].endswith("]") and rest:
                option_words.append(rest.pop(0))
            for option in " ".join(option_words).strip("[] ").split():
                key, _, value = option.partition("=")
                options[key] = value
        fields = {"Types": kind, "URIs": rest[0], "Suites": rest[1], "Components": " ".join(rest[2:])}
        if "signed-by" in options:
            fields["Signed-By"] = options["signed-by"]
        if "arch" in options:
            fields["Architectures"] = options["arch"]
        stanzas.append(fields)
    return stanzas


def binary_entries(root):
    apt = root / "etc/apt"
    stanzas = []
    if (apt / "sources.list").is_file():
        stanzas += one_line_entries((apt / "sources.list").read_text(encoding="utf-8"))
    parts = apt / "sources.list.d"
    for path in sorted(parts.glob("*.list")) if parts.is_dir() else []:
        stanzas += one_line_entries(path.read_text(encoding="utf-8"))
    for path in sorted(parts.glob("*.sources")) if parts.is_dir() else []:
        stanzas += deb822_stanzas(path.read_text(encoding="utf-8"))
    field = lambda stanza, name: next((v for k, v in stanza.items() if k.lower() == name.lower()), "")
    return [s for s in stanzas
            if "deb" in field(s, "Types").split() and field(s, "Enabled").lower() != "no"], field


def main():
    parser = argparse.ArgumentParser(description="This machine's binary apt entries.")
    group = parser.add_mutually_exclusive_group(required=True)
    group.add_argument("--as", dest="kind", choices=["deb", "deb-src"])
    group.add_argument("--mirror", metavar="SUITE")
    arguments = parser.parse_args()

    entries, field = binary_entries(Path(os.environ.get("APT_ENTRIES_ROOT", "/")))
    if not entries:
        sys.exit("no binary apt entries on this machine")

    if arguments.mirror:
        for entry in entries:
            if arguments.mirror in field(entry, "Suites").split() and "main" in field(entry, "Components").split():
                print(field(entry, "URIs").split()[0])
                return
        sys.exit("no apt entry holds %s main" % arguments.mirror)

    stanzas = []
    for entry in entries:
        lines = ["Types: " + arguments.kind]
        lines += ["%s: %s" % (key, value) for key, value in entry.items() if key.lower() not in ("types", "enabled")]
        stanzas.append("\n".join(lines))
    print("\n\n".join(stanzas))


if __name__ == "__main__":
    main()
