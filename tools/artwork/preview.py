#!/usr/bin/python3
"""Contact sheet of the editor's artwork, for checking the drawings by eye.

    /usr/bin/python3 tools/artwork/preview.py [--images DIR] [--out FILE]

Top: every PNG at 1x and 2x on the background it is drawn on. Below: each image placed as the
editor places it (button, frame and drawn size) at the 1024-pixel window, then scaled 1.5x and 2x
as in the two larger windows. The placed images are resampled as JUCE's software renderer does it
(bilinear, no averaging when shrinking), so the sheet shows what the plug-in will show on Linux.
Writes a PNG (default /tmp/artwork-preview.png) through rsvg-convert.
"""

import argparse
import base64
import math
import struct
import subprocess
from pathlib import Path

from generate_artwork import decode_png, encode_png

REPO = Path(__file__).resolve().parent.parent.parent

PANEL, WHITE, MINT = "#eff1f4", "#ffffff", "#81eacb"


def png_size(path):
    with open(path, "rb") as file:
        header = file.read(24)
    return struct.unpack(">II", header[16:24])


def embedded(png):
    return "data:image/png;base64," + base64.b64encode(png).decode()


def resampled(png, x, y, w, h):
    """The image drawn into the device rectangle (x, y, w, h) the way JUCE's software renderer
    fills it: each device pixel centre is mapped back into the image and read bilinearly, and
    pixels on the rectangle's edge are covered in part. Returns the patch's origin and PNG."""
    width, height, channels, pixels = decode_png(png)
    alpha = pixels[channels - 1::channels]
    colour = (pixels[0] << 16) | (pixels[1] << 8) | pixels[2]

    def sample(sx, sy):
        sx = min(max(sx, 0.0), width - 1.0)
        sy = min(max(sy, 0.0), height - 1.0)
        x0, y0 = min(int(sx), width - 2), min(int(sy), height - 2)
        fx, fy = sx - x0, sy - y0
        top = alpha[y0 * width + x0] * (1 - fx) + alpha[y0 * width + x0 + 1] * fx
        bottom = alpha[(y0 + 1) * width + x0] * (1 - fx) + alpha[(y0 + 1) * width + x0 + 1] * fx
        return top * (1 - fy) + bottom * fy

    left, top = math.floor(x), math.floor(y)
    patch_w, patch_h = math.ceil(x + w) - left, math.ceil(y + h) - top
    patch = bytearray()
    for j in range(patch_h):
        device_y = top + j
        cover_y = min(device_y + 1, y + h) - max(device_y, y)
        for i in range(patch_w):
            device_x = left + i
            cover_x = min(device_x + 1, x + w) - max(device_x, x)
            value = sample((device_x + 0.5 - x) * width / w - 0.5,
                           (device_y + 0.5 - y) * height / h - 0.5)
            patch.append(round(value * max(cover_x, 0) * max(cover_y, 0)))
    return (left, top), (patch_w, patch_h), encode_png((patch_w, patch_h), colour, bytes(patch))


class Sheet:
    def __init__(self, images, zoom=None):
        """With a zoom, images are resampled for that device scale (see resampled)."""
        self.images = images
        self.zoom = zoom
        self.parts = []

    def image(self, name, x, y, w=None, h=None):
        path = self.images / f"{name}.png"
        iw, ih = png_size(path)
        w, h = (iw, ih) if w is None else (w, h)
        if self.zoom is None:
            href, rendering = embedded(path.read_bytes()), "auto"
        else:
            z = self.zoom
            (left, top), (pw, ph), png = resampled(path.read_bytes(), x * z, y * z, w * z, h * z)
            href, rendering = embedded(png), "optimizeSpeed"
            x, y, w, h = left / z, top / z, pw / z, ph / z
        self.parts.append(f'<image href="{href}" x="{x}" y="{y}" width="{w}" height="{h}" '
                          f'preserveAspectRatio="none" image-rendering="{rendering}"/>')

    def rect(self, x, y, w, h, fill, stroke="none", rx=0, width=1, dash=None):
        dash_attr = f' stroke-dasharray="{dash}"' if dash else ""
        self.parts.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" '
                          f'fill="{fill}" stroke="{stroke}" stroke-width="{width}"{dash_attr}/>')

    def circle(self, cx, cy, r, fill, stroke="none"):
        self.parts.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{stroke}"/>')

    def text(self, x, y, words, size=10):
        self.parts.append(f'<text x="{x}" y="{y}" font-family="Inter" font-size="{size}" '
                          f'fill="#191919">{words}</text>')

    def group(self, x, y, zoom):
        """The parts drawn so far, moved to (x, y) and scaled."""
        return (f'<g transform="translate({x} {y}) scale({zoom})">' + "".join(self.parts)
                + "</g>")


def background_of(name):
    """The fill of the control behind each image in the state that shows it."""
    for prefix, colour in [("UndoPush", "#323232"), ("RedoPush", "#323232"), ("SoundOn", MINT),
                           ("RandomizePush", "#969696"), ("Title", PANEL), ("Velvane.", PANEL),
                           ("Voicing.", PANEL)]:
        if (name + ".").startswith(prefix):
            return colour
    if name.split("S")[0] in ("Right", "Down", "CW", "CounterCW", "Reverse", "SWback"):
        return "#c8c8c8"
    return WHITE


def icon_in_box(sheet, name, box_x, box_y, box_w, box_h):
    """The image scaled to fit the box with its proportions kept, centred (as drawImageWithin)."""
    iw, ih = png_size(sheet.images / f"{name}.png")
    scale = min(box_w / iw, box_h / ih)
    w, h = iw * scale, ih * scale
    sheet.image(name, box_x + (box_w - w) / 2, box_y + (box_h - h) / 2, w, h)


def widgets(sheet, x0, y0):
    """Each image where the editor draws it, in design pixels of the 1024-wide window."""
    # Top bar strip with the title.
    sheet.rect(x0, y0, 300, 50, PANEL)
    sheet.image("Title", x0 + 31, y0 + 16, 21.5 * 738 / 86, 21.5)
    y = y0 + 60
    # Undo group: 24-pixel round buttons, the icon half the button high.
    for i, (name, fill, outline) in enumerate([("Undo", WHITE, "#323232"),
                                               ("UndoPush", "#323232", "#323232"),
                                               ("Redo", WHITE, "#323232"),
                                               ("RedoPush", "#323232", "#323232")]):
        x = x0 + i * 30
        sheet.rect(x - 3, y - 3, 30, 30, PANEL)
        sheet.circle(x + 12, y + 12, 11.5, fill, outline)
        icon_in_box(sheet, name, x, y + 6, 24, 12)
    # Sound button: 28-pixel circle, icon 14 high; off white with the grey icon, on mint.
    for i, (name, fill) in enumerate([("SoundOff", WHITE), ("SoundOn", MINT)]):
        x = x0 + 130 + i * 36
        sheet.rect(x - 4, y - 4, 36, 36, PANEL)
        sheet.circle(x + 14, y + 14, 13.5, fill)
        icon_in_box(sheet, name, x, y + 7, 28, 14)
    # Chordset randomize button, 30 x 30.
    for i, (name, fill, outline) in enumerate([("Randomize", WHITE, "#323232"),
                                               ("RandomizePush", "#969696", MINT)]):
        x = x0 + 210 + i * 38
        sheet.rect(x + 0.5, y + 0.5, 29, 29, fill, outline, rx=6)
        sheet.image(name, x, y, 30, 30)
    y += 44
    # Direction buttons, 26 x 26: frame, 4 x 4 grid, icon in its box plus offset.
    boxes = [("Right", 18, 10, 1, 0), ("Down", 10, 18, 0, 0), ("CW", 21, 18, 0, 1),
             ("CounterCW", 21, 18, 1, 1), ("Reverse", 19, 14, 0, 0), ("SWback", 22, 10, 0, 0)]
    for row, on in enumerate([False, True]):
        for i, (name, bw, bh, dx, dy) in enumerate(boxes):
            x, yy = x0 + i * 32, y + row * 32
            sheet.rect(x + 0.5, yy + 0.5, 25, 25, "#c8c8c8", MINT if on else "#e1e1e1", rx=2)
            for gx in range(4):
                for gy in range(4):
                    sheet.rect(x + 2 + gx * 6, yy + 2 + gy * 6, 4, 4, MINT if on else "#e1e1e1")
            icon_in_box(sheet, name + ("S" if on else ""), x + (26 - bw) / 2 + dx,
                        yy + (26 - bh) / 2 + dy, bw, bh)
    # Filter-mode buttons: pill, 30-pixel circles, icon half the button high.
    for i, on in enumerate([False, True]):
        x = x0 + 200 + i * 44
        sheet.rect(x + 1, y + 13 - 16, 36, 70, PANEL, rx=18)
        sheet.circle(x + 4 + 15, y + 16 - 16 + 15, 15, WHITE if on else PANEL)
        sheet.circle(x + 4 + 15, y + 50 - 16 + 15, 15, PANEL if on else WHITE)
        icon_in_box(sheet, "VelvaneSelected" if on else "Velvane", x + 4, y + 7.5, 30, 15)
        icon_in_box(sheet, "Voicing" if on else "VoicingSelected", x + 4, y + 41.5, 30, 15)
    y += 74
    # MIDI import and export areas, 90 x 42: icon at (34.5, 4.5), label below it.
    for i, (name, hovered) in enumerate([("MidiImport", False), ("MidiImportHover", True),
                                         ("MidiImportDisable", False)]):
        x = x0 + i * 98
        sheet.rect(x + 1, y + 1, 88, 40, WHITE, MINT if hovered else "#323232", width=2,
                   dash="4 4")
        icon_in_box(sheet, name, x + 34.5, y + 4.5, 29, 19)
        sheet.text(x + 14, y + 35, "MIDI Import", 11)
    y += 50
    for i, (name, pressed) in enumerate([("MidiExport", False), ("MidiExportPush", True),
                                         ("MidiExportDisable", False)]):
        x = x0 + i * 98
        sheet.rect(x + 1, y + 1, 88, 40, WHITE, MINT if pressed else "#323232", rx=2,
                   width=2 if pressed else 1)
        icon_in_box(sheet, name, x + 34.5, y + 4.5, 27, 19)
        sheet.text(x + 14, y + 35, "MIDI Export", 11)
    return y + 50 - y0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--images", default=str(REPO / "resources" / "images"))
    parser.add_argument("--out", default="/tmp/artwork-preview.png")
    arguments = parser.parse_args()
    images = Path(arguments.images)

    # Every image at 1x and 2x on the colour it is drawn on.
    raw = Sheet(images)
    x, y, row_height, width = 8, 8, 0, 1000
    for name in sorted(p.stem for p in images.glob("*.png")):
        iw, ih = png_size(images / f"{name}.png")
        if x + iw * 3 + 16 > width:
            x, y, row_height = 8, y + row_height + 8, 0
        raw.rect(x - 4, y - 4, iw * 3 + 12, ih * 2 + 8, background_of(name))
        raw.image(name, x, y)
        raw.image(name, x + iw + 4, y, iw * 2, ih * 2)
        x += iw * 3 + 20
        row_height = max(row_height, ih * 2 + 8)
    raw_height = y + row_height + 8

    groups, x, height = [raw.group(0, 0, 1)], 0, raw_height
    for zoom in (1, 1.5, 2):
        placed = Sheet(images, zoom)
        placed_height = widgets(placed, 8, 8)
        groups.append(placed.group(x, raw_height, zoom))
        x += 310 * zoom
        height = max(height, raw_height + (placed_height + 8) * zoom)
    width = max(width, x)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
           f'<rect width="{width}" height="{height}" fill="#ebebeb"/>' + "".join(groups)
           + "</svg>")
    subprocess.run(["rsvg-convert", "--format=png", "-o", arguments.out], input=svg.encode(),
                   check=True)


if __name__ == "__main__":
    main()
