#!/usr/bin/env python3
"""Makes resources/fonts/InterRegular.ttf and InterBold.ttf, the static regular (weight 400) and
bold (weight 700) instances of the Inter variable font.

The editor draws with static faces only. JUCE 7 draws a variable font only at its default
instance, so bold text needs a face of its own; and Windows' text drawing (GDI, which JUCE uses
when built with MinGW) does not take the variable font's default instance as a plain upright
face, so the regular text gets a static face as well. The instances are cut from
resources/fonts/InterVariableFont_opszwght.ttf (a copy of Debian's fonts-inter-variable
Inter-roman.var.ttf, kept as the source and not embedded) with fontTools' instancer (Debian
package python3-fonttools). The output is byte-identical from run to run: the font's timestamps
are kept.

    /usr/bin/python3 tools/generate_static_fonts.py [--out-dir FOLDER]
"""

import argparse
import pathlib
import sys

from fontTools.ttLib import TTFont
from fontTools.varLib import instancer

ROOT = pathlib.Path(__file__).resolve().parent.parent
FONTS = ROOT / "resources" / "fonts"
SOURCE = FONTS / "InterVariableFont_opszwght.ttf"

# file name, weight, style name, whether it is the bold style
FACES = (
    ("InterRegular.ttf", 400, "Regular", False),
    ("InterBold.ttf", 700, "Bold", True),
)

FS_SELECTION_ITALIC = 0b1
FS_SELECTION_BOLD = 0b100000
FS_SELECTION_REGULAR = 0b1000000
MAC_STYLE_BOLD = 0b1
MAC_STYLE_ITALIC = 0b10


def set_names(font, style, weight, bold):
    """Names the instance "Inter <style>", so that it reports itself as that style of Inter."""
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (16, 17, 25):  # typographic family, subfamily, variations prefix
            names.removeNames(nameID=record.nameID)
    for platform in ((3, 1, 0x409), (1, 0, 0)):
        names.setName("Inter", 1, *platform)
        names.setName(style, 2, *platform)
        names.setName(f"Inter {style}", 4, *platform)
        names.setName(f"Inter-{style}", 6, *platform)

    os2 = font["OS/2"]
    os2.usWeightClass = weight
    selection = os2.fsSelection & ~(FS_SELECTION_ITALIC | FS_SELECTION_BOLD | FS_SELECTION_REGULAR)
    os2.fsSelection = selection | (FS_SELECTION_BOLD if bold else FS_SELECTION_REGULAR)
    mac_style = font["head"].macStyle & ~(MAC_STYLE_BOLD | MAC_STYLE_ITALIC)
    font["head"].macStyle = mac_style | (MAC_STYLE_BOLD if bold else 0)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out-dir", type=pathlib.Path, default=FONTS, help="where to write the faces")
    out_dir = parser.parse_args().out_dir

    for file_name, weight, style, bold in FACES:
        variable = TTFont(str(SOURCE), recalcTimestamp=False)
        face = instancer.instantiateVariableFont(variable, {"wght": weight}, inplace=False)
        set_names(face, style, weight, bold)
        face.recalcTimestamp = False
        target = out_dir / file_name
        face.save(str(target))
        print(f"wrote {target} ({target.stat().st_size} bytes)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
