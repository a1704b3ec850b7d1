#!/usr/bin/env python3
"""Makes resources/fonts/InterBold.ttf, the static bold (weight 700) instance of the embedded
Inter variable font.

JUCE 7 draws a variable font only at its default instance (weight 400), so bold text needs a
face of its own. The instance is cut from resources/fonts/InterVariableFont_opszwght.ttf (a copy
of Debian's fonts-inter-variable Inter-roman.var.ttf) with fontTools' instancer (Debian package
python3-fonttools). The output is byte-identical from run to run: the font's timestamps are kept.

    /usr/bin/python3 tools/generate_bold_font.py [--out FILE]
"""

import argparse
import pathlib
import sys

from fontTools.ttLib import TTFont
from fontTools.varLib import instancer

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE = ROOT / "resources" / "fonts" / "InterVariableFont_opszwght.ttf"
TARGET = ROOT / "resources" / "fonts" / "InterBold.ttf"
WEIGHT = 700


def set_bold_names(font):
    """Names the instance Inter Bold, so that it reports itself as the bold style."""
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (16, 17, 25):  # typographic family, subfamily, variations prefix
            names.removeNames(nameID=record.nameID)
    for platform in ((3, 1, 0x409), (1, 0, 0)):
        names.setName("Inter", 1, *platform)
        names.setName("Bold", 2, *platform)
        names.setName("Inter Bold", 4, *platform)
        names.setName("Inter-Bold", 6, *platform)
    font["OS/2"].usWeightClass = WEIGHT
    font["OS/2"].fsSelection = (font["OS/2"].fsSelection & ~0b1000000) | 0b100000  # bold, not regular
    font["head"].macStyle |= 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path, default=TARGET, help="where to write the bold face")
    target = parser.parse_args().out

    variable = TTFont(str(SOURCE), recalcTimestamp=False)
    bold = instancer.instantiateVariableFont(variable, {"wght": WEIGHT}, inplace=False)
    set_bold_names(bold)
    bold.recalcTimestamp = False
    bold.save(str(target))
    print(f"wrote {target} ({target.stat().st_size} bytes)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
