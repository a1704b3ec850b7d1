#!/usr/bin/env bash
# The documents the information window opens sit beside the plug-in binary of every built
# format, under the names it looks for: the user guide in English and Japanese and the licence
# notes of the third-party parts.
#
#   bundle_documents_test.sh <folder of a format's binary>...
set -uo pipefail

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

[ "$#" -gt 0 ] || fail "no folder given"

for folder in "$@"; do
    [ -d "$folder" ] || fail "$folder is missing"
    [ -s "$folder/THIRD_PARTY_LICENSES.txt" ] || fail "no licence file in $folder"

    for language in en ja; do
        page="$folder/User_Guide_$language.html"
        [ -s "$page" ] || fail "no $language user guide in $folder"

        # A whole page in its language that opens on the guide's first part.
        python3 - "$page" "$language" <<'PYTHON' || fail "$page is not the $language user guide"
import sys
from html.parser import HTMLParser

class Outline(HTMLParser):
    def __init__(self):
        super().__init__()
        self.language = None
        self.headings = []
        self.current = None
        self.open_elements = 0

    def handle_starttag(self, tag, attrs):
        if tag == "html":
            self.language = dict(attrs).get("lang")
        if tag in ("h1", "h2", "h3"):
            self.current = ""
        if tag in ("html", "body", "table", "ul"):
            self.open_elements += 1

    def handle_endtag(self, tag):
        if tag in ("h1", "h2", "h3") and self.current is not None:
            self.headings.append(self.current.strip())
            self.current = None
        if tag in ("html", "body", "table", "ul"):
            self.open_elements -= 1

    def handle_data(self, data):
        if self.current is not None:
            self.current += data

page, language = sys.argv[1], sys.argv[2]
outline = Outline()
outline.feed(open(page, encoding="utf-8").read())
expected_first = {"en": "Using the plug-in", "ja": "プラグインの使い方"}[language]
ok = (outline.language == language and outline.open_elements == 0 and len(outline.headings) >= 5
      and outline.headings[1] == expected_first)
print(language, outline.headings)
sys.exit(0 if ok else 1)
PYTHON
    done
    echo "$folder: guide and licence present"
done

echo "passed"
