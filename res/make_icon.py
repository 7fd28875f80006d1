#!/usr/bin/env python3
"""Draws the application icon: the top of the globe, sea and land, under a
yellow arc. Writes tarnik.ico with a 32x32 and a 16x16 image, each 16 colours
(4 bits per pixel) with a transparency mask.

    make_icon.py [output.ico] [--preview DIR]

--preview also writes enlarged PNG renderings of both images on a light and
a dark background, to look at the result.
"""
import math
import struct
import sys
import zlib

# The standard 16-colour palette, as RGB.
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
OLIVE, NAVY, TEAL, GREEN, LIME, YELLOW, BLUE = 3, 4, 6, 2, 10, 11, 12
TRANSPARENT = None

# Continents as (longitude, latitude, radius) blobs in radians on the sphere;
# longitude 0 faces the viewer.
LAND = [(-0.70, 0.50, 0.38), (-0.45, 0.85, 0.22), (0.55, 0.30, 0.30),
        (0.75, 0.70, 0.22)]


def is_land(lon, lat):
    for blob_lon, blob_lat, radius in LAND:
        # Angular distance on the sphere.
        c = (math.sin(lat) * math.sin(blob_lat)
             + math.cos(lat) * math.cos(blob_lat) * math.cos(lon - blob_lon))
        if math.acos(max(-1.0, min(1.0, c))) < radius:
            return True
    return False


def draw(size):
    """Returns size rows of size palette indexes (None where transparent)."""
    s = size / 32.0
    cx, cy = 16.0 * s, 33.0 * s          # the globe's centre lies below the image
    radius = 22.5 * s
    arc_inner, arc_outer = radius + 2.5 * s, radius + 6.5 * s
    # The globe leans towards the viewer so that its top shows some land.
    tilt = 0.45
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            px, py = x + 0.5, y + 0.5
            d = math.hypot(px - cx, py - cy)
            if d <= radius:
                nx, ny = (px - cx) / radius, (cy - py) / radius
                nz = math.sqrt(max(0.0, 1.0 - nx * nx - ny * ny))
                # Undo the tilt about the x axis, then read the position.
                y3 = ny * math.cos(tilt) - nz * math.sin(tilt)
                z3 = ny * math.sin(tilt) + nz * math.cos(tilt)
                lat = math.asin(max(-1.0, min(1.0, y3)))
                lon = math.atan2(nx, z3)
                rim = radius - d < 1.0 * max(1.0, s)
                if is_land(lon, lat):
                    row.append(GREEN if rim or nz < 0.35 else LIME)
                else:
                    row.append(NAVY if rim or nz < 0.35 else BLUE)
            elif arc_inner <= d < arc_outer:
                # A darker rim keeps the arc visible on light backgrounds.
                edge = d >= arc_outer - 1.0 if size >= 32 else False
                row.append(OLIVE if edge else YELLOW)
            else:
                row.append(TRANSPARENT)
        pixels.append(row)
    return pixels


def dib(pixels):
    """The icon image: BITMAPINFOHEADER, palette, XOR bits, AND mask."""
    size = len(pixels)
    xor_stride = ((size * 4 + 31) // 32) * 4
    and_stride = ((size + 31) // 32) * 4
    xor_rows, and_rows = [], []
    for row in reversed(pixels):         # bottom-up
        xor = bytearray(xor_stride)
        mask = bytearray(and_stride)
        for x, index in enumerate(row):
            if index is None:
                mask[x // 8] |= 0x80 >> (x % 8)
                index = 0
            xor[x // 2] |= index << (4 if x % 2 == 0 else 0)
        xor_rows.append(bytes(xor))
        and_rows.append(bytes(mask))
    bits = b"".join(xor_rows) + b"".join(and_rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, len(bits), 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    return header + palette + bits


def ico(images):
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, blobs = b"", b""
    for pixels in images:
        blob = dib(pixels)
        size = len(pixels)
        entries += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(blob), offset)
        blobs += blob
        offset += len(blob)
    return header + entries + blobs


def png(path, pixels, background, scale):
    size = len(pixels) * scale
    raw = bytearray()
    for row in pixels:
        line = bytearray([0])
        for index in row:
            rgb = background if index is None else PALETTE[index]
            line += bytes(rgb) * scale
        raw += bytes(line) * scale

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(bytes(raw))))
        out.write(chunk(b"IEND", b""))


def main(argv):
    output = "tarnik.ico"
    preview = None
    args = list(argv)
    while args:
        arg = args.pop(0)
        if arg == "--preview":
            preview = args.pop(0)
        else:
            output = arg
    images = [draw(32), draw(16)]
    with open(output, "wb") as out:
        out.write(ico(images))
    if preview:
        for pixels in images:
            n = len(pixels)
            png(f"{preview}/tarnik{n}_light.png", pixels, (0xF0, 0xF0, 0xF0), 256 // n)
            png(f"{preview}/tarnik{n}_dark.png", pixels, (0x30, 0x30, 0x30), 256 // n)
            png(f"{preview}/tarnik{n}_actual.png", pixels, (0xD4, 0xD0, 0xC8), 1)


if __name__ == "__main__":
    main(sys.argv[1:])
