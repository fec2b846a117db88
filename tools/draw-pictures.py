#!/usr/bin/env python3
"""Draws the small pictures that the programs carry as resources (our own drawings, made at
build time): 256-colour bitmaps and icons with 32x32 and 16x16 images.

    draw-pictures.py OUTPUT_FOLDER SET      SET: halden, glimsy or mirelo
"""
import math
import os
import struct
import sys


def shape_mask(shape, size, x, y):
    """True where the shape covers pixel (x, y) of a size x size square."""
    c = (size - 1) / 2.0
    r = size * 0.42
    dx, dy = x - c, y - c
    if shape == "circle":
        return dx * dx + dy * dy <= r * r
    if shape == "ring":
        d = math.hypot(dx, dy)
        return r * 0.6 <= d <= r
    if shape == "square":
        return abs(dx) <= r * 0.85 and abs(dy) <= r * 0.85
    if shape == "frame":
        m = max(abs(dx), abs(dy))
        return r * 0.55 <= m <= r * 0.85
    if shape == "diamond":
        return abs(dx) + abs(dy) <= r
    if shape == "triangle":
        top, bottom = c - r, c + r * 0.8
        if not top <= y <= bottom:
            return False
        half = (y - top) / (bottom - top) * r
        return abs(dx) <= half
    if shape == "power":
        d = math.hypot(dx, dy)
        ring = r * 0.62 <= d <= r and not (dy < 0 and abs(dx) < r * 0.3)
        bar = abs(dx) <= size * 0.06 + 0.5 and -r * 1.05 <= dy <= 0
        return ring or bar
    raise ValueError(shape)


def icon_image(size, shape, rgb):
    """A 32-bit icon image (BITMAPINFOHEADER, BGRA rows bottom-up, AND mask)."""
    rows = []
    mask_rows = []
    mask_stride = ((size + 31) // 32) * 4
    for y in reversed(range(size)):
        row = bytearray()
        bits = bytearray(mask_stride)
        for x in range(size):
            if shape_mask(shape, size, x, y):
                shade = 0.75 + 0.25 * (1 - y / size)
                row += bytes((int(rgb[2] * shade), int(rgb[1] * shade), int(rgb[0] * shade), 255))
            else:
                row += b"\0\0\0\0"
                bits[x // 8] |= 0x80 >> (x % 8)
        rows.append(bytes(row))
        mask_rows.append(bytes(bits))
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    return header + b"".join(rows) + b"".join(mask_rows)


def write_icon(path, shape, rgb):
    images = [icon_image(s, shape, rgb) for s in (32, 16)]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip((32, 16), images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, "wb") as f:
        f.write(out + b"".join(images))


def write_bitmap(path, width, height, shape, rgb, background):
    """A 256-colour bitmap: the shape on a background, with a border."""
    palette = [background, rgb, (0, 0, 0)] + [(i, i, i) for i in range(253)]
    stride = (width + 3) // 4 * 4
    pixels = bytearray()
    size = min(width, height)
    ox, oy = (width - size) // 2, (height - size) // 2
    for y in reversed(range(height)):
        row = bytearray(stride)
        for x in range(width):
            if x in (0, width - 1) or y in (0, height - 1):
                row[x] = 2
            elif 0 <= x - ox < size and 0 <= y - oy < size and shape_mask(shape, size, x - ox, y - oy):
                row[x] = 1
        pixels += row
    pal = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(pixels), 2835, 2835, 256, 0)
    offset = 14 + len(info) + len(pal)
    with open(path, "wb") as f:
        f.write(struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset) + info + pal + pixels)


SETS = {
    "halden": lambda out: write_icon(os.path.join(out, "Halden.ico"), "power", (200, 30, 30)),
    "glimsy": lambda out: [
        write_icon(os.path.join(out, "Glimsy.ico"), "diamond", (40, 90, 200)),
        write_icon(os.path.join(out, "Glimsy0.ico"), "circle", (30, 160, 60)),
        write_icon(os.path.join(out, "Glimsy1.ico"), "square", (210, 120, 20)),
    ],
    "mirelo": lambda out: [
        [write_bitmap(os.path.join(out, f"Eintrag{k + 1}.bmp"), 70, 74, shape, rgb, (255, 255, 230))
         for k, (shape, rgb) in enumerate([("circle", (200, 40, 40)), ("square", (40, 140, 40)),
                                           ("triangle", (40, 60, 200)), ("diamond", (200, 150, 20))])],
        [write_icon(os.path.join(out, f"Marke{k}.ico"), shape, rgb)
         for k, (shape, rgb) in enumerate([("ring", (150, 150, 150)), ("circle", (30, 160, 60)),
                                           ("frame", (150, 150, 150)), ("square", (40, 60, 200)),
                                           ("triangle", (150, 150, 150)), ("diamond", (200, 40, 40))])],
        write_icon(os.path.join(out, "Mirelo.ico"), "diamond", (200, 150, 20)),
    ],
}

if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[2] not in SETS:
        sys.exit(__doc__)
    os.makedirs(sys.argv[1], exist_ok=True)
    SETS[sys.argv[2]](sys.argv[1])
