#!/usr/bin/env python3
"""The user guide the "i" window opens is for musicians: it holds what a musician needs (the
voicing numbers, the filters, every scale's full name, playing, files, installing on Linux and
Windows) and no build or test instructions, which stay in the README's developer part.

    user_guide_test.py <source folder>
"""

import re
import subprocess
import sys
import tempfile
from html.parser import HTMLParser
from pathlib import Path


class Page(HTMLParser):
    """The page's headings, its table rows (cells as text) and all of its text."""

    def __init__(self):
        super().__init__()
        self.headings, self.rows, self.text = [], [], []
        self.heading = self.row = self.cell = None

    def handle_starttag(self, tag, attrs):
        if tag in ("h1", "h2", "h3"):
            self.heading = ""
        elif tag == "tr":
            self.row = []
        elif tag in ("td", "th"):
            self.cell = ""

    def handle_endtag(self, tag):
        if tag in ("h1", "h2", "h3"):
            self.headings.append(self.heading.strip())
            self.heading = None
        elif tag in ("td", "th") and self.row is not None:
            self.row.append(self.cell.strip())
            self.cell = None
        elif tag == "tr":
            self.rows.append(self.row)
            self.row = None

    def handle_data(self, data):
        self.text.append(data)
        if self.heading is not None:
            self.heading += data
        if self.cell is not None:
            self.cell += data


# What a musician needs, by language: headings and phrases the page must hold.
REQUIRED = {
    "en": {"headings": ["Reading the recommendations", "Keys and scales", "Playing it from a MIDI keyboard",
                        "Where your work is kept", "The Standalone app", "Installing on Linux", "Installing on Windows"],
           "phrases": ["[1]", "voicing", "bass note", "note-count filter", "Tempo"]},
    "ja": {"headings": ["レコメンドの読み方", "キーとスケール", "MIDI キーボードから演奏する", "作業が保存される場所",
                        "スタンドアロン・アプリ", "Linux へのインストール", "Windows へのインストール"],
           "phrases": ["[1]", "ボイシング", "ベース音", "音数のフィルター", "Tempo"]},
}

# Build and test instructions: none of these belongs in the guide.
DEVELOPER_WORDS = ["tools/", "tests/", "cmake", "ctest", "build-win", "build/", "setup.sh", ".ci/", "xvfb", "MinGW",
                   "Wine", "lintian", "debootstrap"]


def scale_names(source):
    text = (source / "src/keys/ScaleStateManager.cpp").read_text(encoding="utf-8")
    return re.findall(r'\{ "([^"]+)", \{', text)


def check(page_path, language, scales):
    page = Page()
    page.feed(page_path.read_text(encoding="utf-8"))
    text = "".join(page.text)
    problems = []
    for heading in REQUIRED[language]["headings"]:
        if heading not in page.headings:
            problems.append("no heading '%s'" % heading)
    for phrase in REQUIRED[language]["phrases"]:
        if phrase not in text:
            problems.append("nothing says '%s'" % phrase)
    for word in DEVELOPER_WORDS:
        if word.lower() in text.lower():
            problems.append("developer text '%s'" % word)
    full_names = {row[0]: row[1] for row in page.rows if len(row) >= 2}
    for scale in scales:
        if not full_names.get(scale) or full_names[scale] == scale:
            problems.append("scale '%s' is not written out" % scale)
    return problems


def main():
    source = Path(sys.argv[1])
    scales = scale_names(source)
    assert len(scales) > 20, "the scale table was not found"
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([sys.executable, str(source / "tools/make_user_guide.py"), str(source / "README.md"),
                        str(source / "docs/user-guide.ja.md"), folder], check=True)
        for language in ("en", "ja"):
            problems = check(Path(folder) / ("User_Guide_%s.html" % language), language, scales)
            for problem in problems:
                print("%s: %s" % (language, problem))
            failures += len(problems)
    print("passed" if failures == 0 else "%d problems" % failures)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
