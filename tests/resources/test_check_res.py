"""check_res.py reads the icon's images back from the compiled resources (a
.res file or Tarnik.exe, named by TARNIK_RESOURCES) and names every image
that is not as the icon must be."""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "res"))
import check_res  # noqa: E402


def load():
    with open(os.environ["TARNIK_RESOURCES"], "rb") as f:
        data = f.read()
    return check_res.parse_pe(data) if data[:2] == b"MZ" else check_res.parse_res(data)


class IconReadBack(unittest.TestCase):
    def test_images_and_sizes(self):
        resources = load()
        self.assertEqual([row[1:] for row in check_res.icon_images(resources)],
                         [(16, 16, 32, "DIB"), (20, 20, 32, "DIB"), (24, 24, 32, "DIB"),
                          (32, 32, 32, "DIB"), (48, 48, 32, "DIB"), (256, 256, 32, "PNG")])
        self.assertEqual(check_res.check(resources), [])

    def test_damaged_icons_are_named(self):
        group_key = (check_res.RT_GROUP_ICON, 128, check_res.EN)
        ids = {row[1]: row[0] for row in check_res.icon_images(load())}
        cases = {
            # The 48 px image as an old 4-bit one.
            "4 bits": lambda r: r.__setitem__(
                (check_res.RT_ICON, ids[48], check_res.EN),
                struct.pack("<IiiHH", 40, 48, 96, 1, 4) + r[(check_res.RT_ICON, ids[48], check_res.EN)][16:]),
            # The group without its last (256 px) entry.
            "no 256": lambda r: r.__setitem__(
                group_key, r[group_key][:4] + struct.pack("<H", 5) + r[group_key][6:6 + 14 * 5]),
        }
        for name, damage in cases.items():
            with self.subTest(name):
                resources = load()
                damage(resources)
                errors = [e for e in check_res.check(resources) if e.startswith("icon")]
                self.assertTrue(errors, "no icon difference reported")


if __name__ == "__main__":
    unittest.main()
