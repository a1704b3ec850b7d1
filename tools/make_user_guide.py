#!/usr/bin/env python3
"""Writes the user guide that ships beside the plug-in as one HTML page per language.

    make_user_guide.py <README.md> <user-guide.ja.md> <output folder>

The English guide is the README's "Using the plug-in" part up to "Layout" (the developers' part
starts there); the Japanese guide is its own Markdown file. Only the Markdown the two use is
understood: headings, paragraphs, lists, tables, code blocks, bold, code and links. Images are
left out (the page travels alone). The output depends only on the inputs, byte for byte.
"""

import html
import re
import sys
from pathlib import Path

TITLE = {"en": "ChordVelvanePlugin User Guide", "ja": "ChordVelvanePlugin ユーザーガイド"}

STYLE = """body { font-family: sans-serif; max-width: 60em; margin: 2em auto; padding: 0 1em; line-height: 1.5; color: #222; }
table { border-collapse: collapse; margin: 1em 0; }
th, td { border: 1px solid #bbb; padding: 0.3em 0.6em; text-align: left; vertical-align: top; }
code, pre { background: #f2f2f2; font-family: monospace; }
pre { padding: 0.6em; overflow-x: auto; }"""


def english_part(readme_text):
    """The README from "## Using the plug-in" up to "## Layout"."""
    start = readme_text.index("## Using the plug-in")
    end = readme_text.index("\n## Layout", start)
    return readme_text[start:end]


def inline(text):
    """Escapes the text and turns **bold**, `code` and [links](address) into HTML."""
    parts = re.split(r"(`[^`]*`)", text)
    out = []
    for part in parts:
        if part.startswith("`") and part.endswith("`") and len(part) >= 2:
            out.append("<code>" + html.escape(part[1:-1]) + "</code>")
            continue
        escaped = html.escape(part, quote=False)
        escaped = re.sub(r"\*\*(.+?)\*\*", r"<strong>\1</strong>", escaped)
        escaped = re.sub(r"\[([^\]]+)\]\(([^)\s]+)\)", lambda m: link(m.group(1), m.group(2)), escaped)
        out.append(escaped)
    return "".join(out)


def link(text, address):
    if re.match(r"^https?://", address):
        return '<a href="' + html.escape(address) + '">' + text + "</a>"
    return text  # a path inside the repository means nothing beside the plug-in


def table_cells(line):
    return [cell.strip() for cell in line.strip().strip("|").split("|")]


def join_lines(lines):
    """Joins wrapped lines; Japanese text is written without spaces, so none goes between two
    lines that meet in it."""
    text = ""
    for line in lines:
        if text and not (ord(text[-1]) > 0x2e7f and ord(line[0]) > 0x2e7f):
            text += " "
        text += line
    return text


def starts_block(line):
    stripped = line.strip()
    return line.startswith("    ") or stripped.startswith(("#", "|", "- ", "!["))


def convert(markdown):
    """The Markdown as HTML body elements, one per line."""
    lines = markdown.splitlines()
    out = []
    i = 0
    while i < len(lines):
        line = lines[i]
        stripped = line.strip()
        if not stripped or stripped.startswith("!["):
            i += 1
        elif stripped.startswith("#"):
            level = len(stripped) - len(stripped.lstrip("#"))
            out.append("<h%d>%s</h%d>" % (level, inline(stripped[level:].strip()), level))
            i += 1
        elif line.startswith("    "):
            block = []
            while i < len(lines) and (lines[i].startswith("    ") or not lines[i].strip()):
                block.append(lines[i][4:])
                i += 1
            out.append("<pre>" + html.escape("\n".join(block).strip("\n")) + "</pre>")
        elif stripped.startswith("|"):
            rows = []
            while i < len(lines) and lines[i].strip().startswith("|"):
                rows.append(table_cells(lines[i]))
                i += 1
            out.append("<table>")
            out.append("<tr>" + "".join("<th>%s</th>" % inline(c) for c in rows[0]) + "</tr>")
            for row in rows[2:]:
                out.append("<tr>" + "".join("<td>%s</td>" % inline(c) for c in row) + "</tr>")
            out.append("</table>")
        elif stripped.startswith("- "):
            out.append("<ul>")
            while i < len(lines) and lines[i].strip().startswith("- "):
                item = [lines[i].strip()[2:]]
                i += 1
                while i < len(lines) and lines[i].startswith("  ") and not lines[i].strip().startswith("- "):
                    item.append(lines[i].strip())
                    i += 1
                out.append("<li>" + inline(join_lines(item)) + "</li>")
            out.append("</ul>")
        else:
            paragraph = [stripped]
            i += 1
            while i < len(lines) and lines[i].strip() and not starts_block(lines[i]):
                paragraph.append(lines[i].strip())
                i += 1
            out.append("<p>" + inline(join_lines(paragraph)) + "</p>")
    return out


def page(language, markdown):
    body = "\n".join(convert(markdown))
    return ("<!DOCTYPE html>\n"
            '<html lang="%s">\n<head>\n<meta charset="utf-8">\n<title>%s</title>\n<style>\n%s\n</style>\n</head>\n'
            "<body>\n<h1>%s</h1>\n%s\n</body>\n</html>\n") % (language, TITLE[language], STYLE, TITLE[language], body)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    readme, japanese, folder = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    folder.mkdir(parents=True, exist_ok=True)
    guides = {"en": english_part(readme.read_text(encoding="utf-8")),
              "ja": japanese.read_text(encoding="utf-8")}
    for language, markdown in guides.items():
        target = folder / ("User_Guide_%s.html" % language)
        text = page(language, markdown)
        # Rewritten only when it changes, so an unchanged guide copies nothing anew.
        if not target.exists() or target.read_text(encoding="utf-8") != text:
            target.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
