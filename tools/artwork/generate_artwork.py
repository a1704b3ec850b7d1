#!/usr/bin/python3
"""Renders the editor's PNG artwork (resources/images/*.png) from the vector sources beside it.

    /usr/bin/python3 tools/artwork/generate_artwork.py [--out DIR] [--font FILE]

Every icon is one SVG in icons/, drawn in `currentColor` on a view box of the image's own pixel
size, so that one unit is one pixel of the PNG. The IMAGES table below says which source each PNG
comes from, in which colour and with which mirror or rotation, so the states of a pair are the same
drawing and differ only in colour, and a mirrored icon is its source's exact mirror image. The title is the product name set in Inter bold, shaped by
HarfBuzz (hb-shape, for the kerning) and turned into outlines with fontTools at generation time.

Rasterising is done by rsvg-convert; only the alpha channel of its output is kept. Each PNG is then
written by this script with every pixel in the image's one colour and the rendered coverage as
alpha: exact colours even on the softest anti-aliased edge, no ancillary chunks, zlib at a fixed
level. The same sources therefore always give byte-identical files.

Needs Debian's librsvg2-bin, libharfbuzz-bin, python3-fonttools and fonts-inter-variable
(tools/setup.sh installs them).
"""

import argparse
import json
import re
import struct
import subprocess
import sys
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent
ICONS = HERE / "icons"
REPO = HERE.parent.parent

DARK = 0x191919
GREY = 0x646464
LIGHT_GREY = 0x969696
DISABLED = 0xAFAFAF
MINT = 0x81EACB

# (PNG name, source in icons/, transform, colour). Transforms: "" as drawn, "mirror" flips the
# rendered image left to right, "rotate" turns it a quarter clockwise.
IMAGES = [
    ("Title", "title", "", DARK),
    ("Undo", "undo", "", DARK),
    ("UndoPush", "undo", "", LIGHT_GREY),
    ("Redo", "undo", "mirror", DARK),
    ("RedoPush", "undo", "mirror", LIGHT_GREY),
    ("SoundOn", "sound", "", DARK),
    ("SoundOff", "sound", "", LIGHT_GREY),
    ("Randomize", "dice", "", DARK),
    ("RandomizePush", "dice", "", MINT),
    ("Right", "right", "", GREY),
    ("RightS", "right", "", DARK),
    ("Down", "right", "rotate", GREY),
    ("DownS", "right", "rotate", DARK),
    ("CW", "cw", "", GREY),
    ("CWS", "cw", "", DARK),
    ("CounterCW", "cw", "mirror", GREY),
    ("CounterCWS", "cw", "mirror", DARK),
    ("Reverse", "reverse", "", GREY),
    ("ReverseS", "reverse", "", DARK),
    ("SWback", "switchback", "", GREY),
    ("SWbackS", "switchback", "", DARK),
    ("MidiImport", "midi_import", "", DARK),
    ("MidiImportHover", "midi_import", "", GREY),
    ("MidiImportDisable", "midi_import", "", DISABLED),
    ("MidiExport", "midi_export", "", DARK),
    ("MidiExportPush", "midi_export", "", GREY),
    ("MidiExportDisable", "midi_export", "", DISABLED),
    ("Velvane", "velvane", "", GREY),
    ("VelvaneSelected", "velvane", "", DARK),
    ("Voicing", "voicing", "", GREY),
    ("VoicingSelected", "voicing", "", DARK),
]

# The title: the product's name as a wordmark, left-aligned, as wide as its box allows.
TITLE_TEXT = "ChordVelvanePlugin"
TITLE_SIZE = (738, 86)
TITLE_WEIGHT = 700
TITLE_TRACKING_EM = -0.02  # added to every advance but the last
TITLE_MARGIN = 1  # pixels kept free around the ink for its anti-aliased edge
FONT_CANDIDATES = [
    "/usr/share/fonts/truetype/inter-vf/Inter-roman.var.ttf",
    "/usr/share/fonts/opentype/inter/InterVariable.ttf",
    "/usr/share/fonts/truetype/inter/InterVariable.ttf",
]


# ---------------------------------------------------------------------------------------------
# Sources


def svg_size(svg):
    match = re.search(r'<svg[^>]*\swidth="(\d+)"[^>]*\sheight="(\d+)"', svg)
    if not match:
        raise ValueError("an icon's <svg> needs integer width and height attributes")
    return int(match.group(1)), int(match.group(2))


def transformed(alpha, size, transform):
    """The rendered coverage mirrored or turned pixel for pixel, so that a mirrored state is the
    exact mirror image of its source (a rasteriser is not quite symmetric)."""
    width, height = size
    rows = [alpha[y * width:(y + 1) * width] for y in range(height)]
    if transform == "":
        return alpha, size
    if transform == "mirror":
        return b"".join(row[::-1] for row in rows), size
    if transform == "rotate":  # a quarter clockwise: the left column becomes the top row
        return bytes(rows[height - 1 - x][y] for y in range(width) for x in range(height)), \
            (height, width)
    raise ValueError(f"unknown transform {transform!r}")


def title_svg(font_path):
    """The wordmark as outlines: HarfBuzz positions the glyphs, fontTools draws them."""
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen
    from fontTools.pens.boundsPen import BoundsPen
    from fontTools.ttLib import TTFont

    shaped = subprocess.run(
        ["hb-shape", f"--font-file={font_path}", f"--variations=wght={TITLE_WEIGHT}",
         "--output-format=json", "--no-clusters", TITLE_TEXT],
        check=True, capture_output=True, text=True).stdout
    glyphs = json.loads(shaped)

    font = TTFont(font_path)
    units_per_em = font["head"].unitsPerEm
    glyph_set = font.getGlyphSet(location={"wght": TITLE_WEIGHT})
    tracking = TITLE_TRACKING_EM * units_per_em

    # Ink bounds of the set line in font units (y up), then one scale to fit the box.
    placed, pen_x = [], 0.0
    bounds = BoundsPen(glyph_set)
    for index, glyph in enumerate(glyphs):
        origin = (pen_x + glyph["dx"], glyph["dy"])
        placed.append((glyph["g"], origin))
        glyph_set[glyph["g"]].draw(TransformPen(bounds, (1, 0, 0, 1) + origin))
        pen_x += glyph["ax"] + (tracking if index < len(glyphs) - 1 else 0)
    x_min, y_min, x_max, y_max = bounds.bounds

    width, height = TITLE_SIZE
    scale = min((width - 2 * TITLE_MARGIN) / (x_max - x_min),
                (height - 2 * TITLE_MARGIN) / (y_max - y_min))
    left = TITLE_MARGIN - x_min * scale
    top = (height - (y_max - y_min) * scale) / 2 + y_max * scale

    path = SVGPathPen(glyph_set, ntos=lambda value: f"{value:.3f}".rstrip("0").rstrip("."))
    for name, (x, y) in placed:
        matrix = (scale, 0, 0, -scale, left + x * scale, top - y * scale)
        glyph_set[name].draw(TransformPen(path, matrix))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">'
            f'<path fill="currentColor" d="{path.getCommands()}"/></svg>\n')


def find_font(explicit):
    if explicit:
        return explicit
    for candidate in FONT_CANDIDATES:
        if Path(candidate).is_file():
            return candidate
    sys.exit("Inter's variable font was not found; install fonts-inter-variable or pass --font")


# ---------------------------------------------------------------------------------------------
# Rasterising and PNG files


def render_alpha(svg, size):
    """Coverage of the drawing, one byte per pixel, rows top to bottom."""
    png = subprocess.run(["rsvg-convert", "--format=png", f"--width={size[0]}",
                          f"--height={size[1]}"],
                         input=svg.encode(), check=True, capture_output=True).stdout
    width, height, channels, pixels = decode_png(png)
    if (width, height) != size:
        raise ValueError(f"rsvg-convert gave {width} x {height}, expected {size[0]} x {size[1]}")
    return bytes(pixels[channels - 1::channels])


def decode_png(data):
    """Minimal reader for rsvg-convert's output: 8-bit RGB(A), not interlaced."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    position, compressed, header = 8, b"", None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        chunk = data[position + 8:position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", chunk)
        elif kind == b"IDAT":
            compressed += chunk
    width, height, depth, colour_type, _, _, interlace = header
    if depth != 8 or colour_type not in (2, 6) or interlace != 0:
        raise ValueError("unexpected PNG layout from rsvg-convert")
    channels = 4 if colour_type == 6 else 3
    raw = zlib.decompress(compressed)
    stride = width * channels
    pixels = bytearray(height * stride)
    previous = bytearray(stride)
    for row in range(height):
        start = row * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            upper_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                estimate = left + up - upper_left
                distances = (abs(estimate - left), abs(estimate - up), abs(estimate - upper_left))
                predictor = (left, up, upper_left)[distances.index(min(distances))]
                line[i] = (line[i] + predictor) & 0xFF
        pixels[row * stride:(row + 1) * stride] = line
        previous = line
    return width, height, channels, pixels


def encode_png(size, colour, alpha):
    """RGBA PNG: the colour everywhere, the coverage as alpha; IHDR, IDAT and IEND only."""
    width, height = size
    rgb = bytes(((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF))
    rows = bytearray()
    for row in range(height):
        rows.append(0)
        for value in alpha[row * width:(row + 1) * width]:
            rows += rgb + bytes((value,))

    def chunk(kind, payload):
        return (struct.pack(">I", len(payload)) + kind + payload
                + struct.pack(">I", zlib.crc32(kind + payload) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
            + chunk(b"IEND", b""))


# ---------------------------------------------------------------------------------------------


def source_svg(name, font_path):
    if name == "title":
        return title_svg(font_path)
    return (ICONS / f"{name}.svg").read_text()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=str(REPO / "resources" / "images"),
                        help="folder for the PNG files (default: resources/images)")
    parser.add_argument("--font", help="Inter variable font file (default: the Debian package's)")
    arguments = parser.parse_args()

    out = Path(arguments.out)
    out.mkdir(parents=True, exist_ok=True)
    font_path = find_font(arguments.font)
    rendered = {}
    for png_name, source, transform, colour in IMAGES:
        if source not in rendered:
            svg = source_svg(source, font_path)
            size = svg_size(svg)
            rendered[source] = render_alpha(svg, size), size
        alpha, size = transformed(*rendered[source], transform)
        (out / f"{png_name}.png").write_bytes(encode_png(size, colour, alpha))


if __name__ == "__main__":
    main()
