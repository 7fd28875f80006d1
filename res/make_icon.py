#!/usr/bin/env python3
"""Draws the application icon: the top of the globe, sea and land, under a
yellow arc. Writes tarnik.ico with images of 16, 20, 24, 32, 48 and 256
pixels, each 32 bits with alpha (the 256-pixel one as PNG, as Windows keeps
large icons), edges smoothed by supersampling.

    make_icon.py [output.ico] [--preview DIR]

--preview also writes each image as a PNG on a light and on a dark
background, to look at the result.
"""
import math
import struct
import sys
import zlib

SIZES = (16, 20, 24, 32, 48, 256)
SEA, SEA_DARK = (0x1E, 0x5A, 0xE0), (0x10, 0x2C, 0x80)
LAND, LAND_DARK = (0x3C, 0xC8, 0x3C), (0x1A, 0x78, 0x1A)
ARC, ARC_DARK = (0xFF, 0xE0, 0x20), (0x90, 0x78, 0x00)

# Continents as (longitude, latitude, radius) blobs in radians on the sphere;
# longitude 0 faces the viewer.
LAND_BLOBS = [(-0.70, 0.50, 0.38), (-0.45, 0.85, 0.22), (0.55, 0.30, 0.30), (0.75, 0.70, 0.22)]


def is_land(lon, lat):
    for blob_lon, blob_lat, radius in LAND_BLOBS:
        c = (math.sin(lat) * math.sin(blob_lat)
             + math.cos(lat) * math.cos(blob_lat) * math.cos(lon - blob_lon))
        if math.acos(max(-1.0, min(1.0, c))) < radius:
            return True
    return False


def sample(px, py, size):
    """The colour at a point of the image, None where transparent."""
    s = size / 32.0
    cx, cy = 16.0 * s, 33.0 * s          # the globe's centre lies below the image
    radius = 22.5 * s
    arc_inner, arc_outer = radius + 2.5 * s, radius + 6.5 * s
    rim_width = max(1.0, s)              # a darker rim at least one pixel wide
    tilt = 0.45                          # the globe leans towards the viewer
    d = math.hypot(px - cx, py - cy)
    if d <= radius:
        nx, ny = (px - cx) / radius, (cy - py) / radius
        nz = math.sqrt(max(0.0, 1.0 - nx * nx - ny * ny))
        y3 = ny * math.cos(tilt) - nz * math.sin(tilt)
        z3 = ny * math.sin(tilt) + nz * math.cos(tilt)
        lat = math.asin(max(-1.0, min(1.0, y3)))
        lon = math.atan2(nx, z3)
        shaded = radius - d < rim_width or nz < 0.35
        if is_land(lon, lat):
            return LAND_DARK if shaded else LAND
        return SEA_DARK if shaded else SEA
    if arc_inner <= d < arc_outer:
        # The darker outer edge keeps the arc visible on light backgrounds.
        return ARC_DARK if d >= arc_outer - rim_width and size >= 32 else ARC
    return None


def draw(size):
    """Returns size rows of size (r, g, b, a) pixels."""
    n = 4 if size <= 48 else 3
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            total, acc = 0, [0, 0, 0]
            for sy in range(n):
                for sx in range(n):
                    colour = sample(x + (sx + 0.5) / n, y + (sy + 0.5) / n, size)
                    if colour:
                        total += 1
                        for i in range(3):
                            acc[i] += colour[i]
            if total:
                row.append(tuple(round(c / total) for c in acc) + (round(255 * total / (n * n)),))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def dib(pixels):
    """A 32-bit icon image: BITMAPINFOHEADER, BGRA rows and the AND mask."""
    size = len(pixels)
    and_stride = ((size + 31) // 32) * 4
    xor, mask = bytearray(), bytearray()
    for row in reversed(pixels):         # bottom-up
        line = bytearray(and_stride)
        for x, (r, g, b, a) in enumerate(row):
            xor += bytes((b, g, r, a))
            if a == 0:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    bits = bytes(xor) + bytes(mask)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(bits), 0, 0, 0, 0)
    return header + bits


def png(pixels, background=None):
    """PNG bytes: RGBA, or RGB over a background colour."""
    size = len(pixels)
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            if background is None:
                raw += bytes((r, g, b, a))
            else:
                raw += bytes(round((c * a + k * (255 - a)) / 255) for c, k in zip((r, g, b), background))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    colour_type = 6 if background is None else 2
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, colour_type, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def ico(images):
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, blobs = b"", b""
    for pixels in images:
        size = len(pixels)
        blob = png(pixels) if size >= 256 else dib(pixels)
        # A width or height of 256 is written as 0.
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(blob), offset)
        blobs += blob
        offset += len(blob)
    return header + entries + blobs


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
    images = [draw(size) for size in SIZES]
    with open(output, "wb") as out:
        out.write(ico(images))
    if preview:
        for pixels in images:
            n = len(pixels)
            for name, background in (("light", (0xF0, 0xF0, 0xF0)), ("dark", (0x30, 0x30, 0x30))):
                with open(f"{preview}/tarnik{n}_{name}.png", "wb") as out:
                    out.write(png(pixels, background))


if __name__ == "__main__":
    main(sys.argv[1:])
