"""The desktop icons built from the icon resource are valid PNG files of the
right size, transparent outside the picture, with smoothed edges."""
import os
import re
import struct
import unittest
import zlib


def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "no PNG signature"
    at, chunks = 8, {}
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        crc, = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        assert zlib.crc32(kind + body) == crc, f"bad CRC in {kind}"
        chunks[kind] = chunks.get(kind, b"") + body
        at += 12 + length
    width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    raw = zlib.decompress(chunks[b"IDAT"])
    assert (depth, colour) == (8, 6) and len(raw) == height * (1 + width * 4)
    rows = [raw[y * (1 + width * 4) + 1:(y + 1) * (1 + width * 4)] for y in range(height)]
    return width, height, rows


class IconPngTest(unittest.TestCase):
    def test_icons(self):
        paths = os.environ["TARNIK_ICONS"].split(";")
        sizes = [int(re.search(r"tarnik-(\d+)\.png$", path).group(1)) for path in paths]
        self.assertEqual(sizes, [16, 22, 24, 32, 48, 64, 128, 256])
        for size, path in zip(sizes, paths):
            with self.subTest(size=size):
                width, height, rows = read_png(path)
                self.assertEqual((width, height), (size, size))
                alpha = [row[x * 4 + 3] for row in rows for x in range(width)]
                self.assertEqual(alpha[0], 0)  # the corner above the arc is transparent
                self.assertEqual(alpha[(size - 1) * size + size // 2], 255)  # the globe is opaque
                self.assertTrue(any(0 < a < 255 for a in alpha), "no partly transparent edge")

if __name__ == "__main__":
    unittest.main()
