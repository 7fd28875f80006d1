"""tarnik-cli as scripts use it, natively or under Wine (TARNIK_TARGET)."""
import json
import random
import os
import shutil
import subprocess
import unittest

from resource_ids import (
    IDC_DIRECTION, IDC_DISTANCE, IDC_MY_EAST, IDC_MY_LAT_DEG, IDC_MY_LAT_MIN, IDC_MY_LAT_SEC, IDC_MY_LOCATOR,
    IDC_MY_LON_DEG, IDC_MY_LON_MIN, IDC_MY_LON_SEC, IDC_MY_NORTH, IDC_MY_SOUTH, IDC_MY_WEST, IDC_TARGET_EAST,
    IDC_TARGET_LAT_DEG, IDC_TARGET_LAT_MIN, IDC_TARGET_LAT_SEC, IDC_TARGET_LOCATOR, IDC_TARGET_LON_DEG,
    IDC_TARGET_LON_MIN, IDC_TARGET_LON_SEC, IDC_TARGET_NORTH, IDC_TARGET_SOUTH, IDC_TARGET_WEST)
from tarnik_session import ENGLISH, Session, Target

TARGET = os.environ.get("TARNIK_TARGET", "linux")
CLI = os.environ.get("TARNIK_CLI", "")
WINE_RUN = os.environ.get("TARNIK_WINE_RUN", "")
VERSION = os.environ.get("TARNIK_VERSION", "")
IS_WINDOWS = TARGET == "windows"
MY_DMS = [IDC_MY_LON_DEG, IDC_MY_LON_MIN, IDC_MY_LON_SEC, IDC_MY_LAT_DEG, IDC_MY_LAT_MIN, IDC_MY_LAT_SEC]
TARGET_DMS = [IDC_TARGET_LON_DEG, IDC_TARGET_LON_MIN, IDC_TARGET_LON_SEC, IDC_TARGET_LAT_DEG, IDC_TARGET_LAT_MIN,
              IDC_TARGET_LAT_SEC]


def cli(*args):
    """(exit code, stdout lines, stderr lines) of one run."""
    command = ([WINE_RUN, CLI] if IS_WINDOWS else [CLI]) + list(args)
    done = subprocess.run(command, capture_output=True, timeout=120)
    out = done.stdout.decode("utf-8").splitlines()
    err = [line for line in done.stderr.decode("utf-8", errors="replace").splitlines() if line.strip()]
    return done.returncode, out, err


def ok(test, *args):
    rc, out, err = cli(*args)
    test.assertEqual((rc, err), (0, []), args)
    return out


class BadInputTest(unittest.TestCase):
    def test_each_bad_argument_exits_2_with_one_line_naming_it(self):
        cases = [
            ((), "no command given"),
            (("where",), "unknown command 'where'"),
            (("locator",), "expected LAT and LON"),
            (("locator", "50"), "expected LAT and LON"),
            (("locator", "91", "10"), "bad latitude '91': latitude beyond 90 degrees"),
            (("locator", "50", "180.5"), "bad longitude '180.5': longitude beyond 180 degrees"),
            (("locator", "50 60 0 N", "10"), "minutes must be below 60"),
            (("locator", "50 26 15", "10"), "degrees and minutes need a hemisphere (N or S)"),
            (("locator", "50E", "10"), "hemisphere E is not one of N, S"),
            (("locator", "-50S", "10"), "both a sign and a hemisphere"),
            (("locator", "50.5 30 N", "10"), "only the last number may have decimals"),
            (("locator", "50x", "10"), "unexpected 'x'"),
            (("locator", "50", "10", "--chars", "7"), "--chars must be 4, 6, 8 or 10, not '7'"),
            (("locator", "50", "10", "--chars"), "option '--chars' needs a value"),
            (("locator", "50", "10", "--ellipsoid"), "unknown option '--ellipsoid'"),
            (("locator", "50 26 30 27"), "cannot read '50 26 30 27' as LAT LON"),
            (("centre",), "centre takes one LOCATOR"),
            (("centre", "JO50A"), "'JO50A' is not a locator of 2 to 10 characters"),
            (("centre", "JO50AA00AA00"), "'JO50AA00AA00' is not a locator of 2 to 10 characters"),
            (("centre", "SO50"), "'SO50' is not a locator"),
            (("path", "JO50AA"), "path takes FROM and TO"),
            (("path", "JO50AA", "XX00"), "'XX00' is neither a locator (2 to 10 characters) nor LAT,LON"),
            (("path", "JO50AA", "50,10,1"), "more than one comma"),
            (("path", "JO50AA", "95,10"), "bad latitude in '95,10'"),
            (("path", "JO50AA", "50,10 N"), "bad longitude in '50,10 N': hemisphere N is not one of E, W"),
            (("path", "JO50AA", "KO85", "--chars=6"), "unknown option '--chars'"),
            (("gps", "--timeout"), "option '--timeout' needs a value"),
            (("gps", "--follow=yes"), "option '--follow' takes no value"),
            (("gps", "--port", "0"), "--port must be a number from 1 to 255, not '0'"),
            (("gps", "--port", "2", "--gpsd"), "give only one of --port, --device and --gpsd"),
            (("gps", "--timeout", "-1"), "--timeout must be a number of seconds above 0, not '-1'"),
            (("gps", "COM1"), "gps takes no operands"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                rc, out, err = cli(*args)
                self.assertEqual(rc, 2)
                self.assertEqual(out, [])
                self.assertEqual(len(err), 1, err)
                self.assertTrue(err[0].startswith("tarnik-cli: "), err[0])
                self.assertIn(message, err[0])


class LocatorTest(unittest.TestCase):
    def test_position_forms_give_the_same_locator(self):
        forms = [
            ("50.4375", "30.458334"),
            ("50°26'15\"N", "030°27'30\"E"),
            ("50°26′15″N", "30°27′30″E"),
            ("50 26 15 N", "030 27 30 E"),
            ("50d26m15sN", "030d27m30sE"),
            ("n50 26.25", "e30 27.5"),
            ("50 26 15 N 030 27 30 E",),
            ("50", "26", "15", "N", "30", "27", "30", "E"),
        ]
        for words in forms:
            with self.subTest(words=words):
                self.assertEqual(ok(self, "locator", *words, "--chars", "10"), ["KO50FK55AA"])

    def test_lengths_hemispheres_and_json(self):
        self.assertEqual(ok(self, "locator", "-33.8678", "151.2083"), ["QF56OD"])
        self.assertEqual(ok(self, "locator", "51 28 40 N", "0 7 30 W", "--chars=4"), ["IO91"])
        self.assertEqual(ok(self, "--json", "locator", "-33.8678", "151.2083", "--chars", "8"),
                         ['{"locator":"QF56OD41","lat":-33.8678000,"lon":151.2083000}'])

    def test_centre_in_degrees_and_dms(self):
        self.assertEqual(ok(self, "centre", "jo50aa"), ["50.0208333 10.0416667 50°01'15\"N 010°02'30\"E"])
        self.assertEqual(ok(self, "centre", "AA00AA00AA"),
                         ["-89.9999132 -179.9998264 89°59'59.6875\"S 179°59'59.375\"W"])
        line, = ok(self, "centre", "KO85", "--json")
        self.assertEqual(json.loads(line), {"locator": "KO85", "lat": 55.5, "lon": 37.0,
                                            "lat_dms": "55°30'00\"N", "lon_dms": "037°00'00\"E"})

    def test_help_and_version(self):
        out = ok(self, "--help")
        self.assertTrue(out[0].startswith("Usage: tarnik-cli COMMAND"))
        for command in ("locator", "centre", "path", "gps"):
            self.assertTrue(any(line.startswith("  " + command + " ") for line in out), command)
        self.assertEqual(ok(self, "--version"), ["tarnik-cli " + VERSION])


class PathTest(unittest.TestCase):
    def test_short_and_long_path(self):
        self.assertEqual(ok(self, "path", "JO50AA", "KO85UR"),
                         ["short path: 1946 km (1209 miles), 60 Deg", "long path: 38058 km (23648 miles), 240 Deg"])
        self.assertEqual(ok(self, "path", "JO50AA", "jo50aa"),
                         ["short path: 0.000 km (0.000 miles)", "long path: 40003 km (24857 miles)"])
        line, = ok(self, "--json", "path", "0,0", "0,1")
        data = json.loads(line)
        self.assertEqual(data["short"]["distance"], "111 km (69 miles)")
        self.assertEqual(data["short"]["direction"], "90 Deg")
        self.assertAlmostEqual(data["short"]["km"], 111.12, places=3)
        self.assertAlmostEqual(data["long"]["km"], 40003.2 - 111.12, places=3)
        self.assertEqual(data["long"]["bearing"], 270.0)

    def test_miles_are_the_kilometres_in_statute_miles(self):
        """Over random pairs, both ways round: the JSON miles are the km over
        1.609344, and the texts' miles are those km so converted, in the km's format."""
        rng = random.Random(1609344)
        for _ in range(25):
            a = f"{rng.uniform(-89.9, 89.9):.5f},{rng.uniform(-179.9, 179.9):.5f}"
            near = rng.random() < 0.4
            b = (f"{float(a.split(',')[0]) + rng.uniform(-0.2, 0.2):.5f},{a.split(',')[1]}" if near else
                 f"{rng.uniform(-89.9, 89.9):.5f},{rng.uniform(-179.9, 179.9):.5f}")
            line, = ok(self, "--json", "path", a, b)
            data = json.loads(line)
            for way in ("short", "long"):
                km, miles, text = data[way]["km"], data[way]["miles"], data[way]["distance"]
                self.assertAlmostEqual(miles, km / 1.609344, delta=0.0011, msg=(a, b, way))
                number, unit = text.split(" km (")
                decimals = len(number.split(".")[1]) if "." in number else 0
                exact = km / 1.609344 * 10 ** decimals
                # The JSON's km has three decimals: checked wherever that cannot tip the rounding.
                if abs(exact - int(exact) - 0.5) > 0.01:
                    self.assertEqual(unit, f"{km / 1.609344:.{decimals}f} miles)", (a, b, way))
            short, long = ok(self, "path", a, b)
            self.assertTrue(short.startswith("short path: " + data["short"]["distance"]), short)
            self.assertTrue(long.startswith("long path: " + data["long"]["distance"]), long)

    def test_paths_are_the_dialogs_texts(self):
        """The dialog, driven through tarnik-script, against tarnik-cli."""
        locator_pairs = [("JO50AA", "KO85UR"), ("KO85UR", "JO50AA"), ("JO50AA", "JO50BA"), ("JO50AA", "JO50CC"),
                         ("QF56OD", "FN20XR"), ("RR00AA", "AR00AA"), ("JO50AA", "JO50AA")]
        # (lon d m s, east, lat d m s, north) for the dialog, and the same as LAT,LON.
        dms_pairs = [
            (((30, 27, 30), True, (50, 26, 15), True), ((0, 7, 30), False, (51, 28, 40), True)),
            (((151, 12, 30), True, (33, 52, 4), False), ((179, 59, 59), False, (0, 0, 1), True)),
        ]
        target = Target()
        target.write_profile(None)
        session = Session(target, ENGLISH)
        try:
            for mine, theirs in locator_pairs:
                session.run(f"type {IDC_MY_LOCATOR} " + mine, f"type {IDC_TARGET_LOCATOR} " + theirs)
                with self.subTest(path=(mine, theirs)):
                    self.assertEqual(ok(self, "path", mine, theirs)[0],
                                     self.dialog_line(session.texts(IDC_DISTANCE, IDC_DIRECTION)))
            for mine, theirs in dms_pairs:
                self.type_dms(session, MY_DMS, IDC_MY_EAST, IDC_MY_WEST, IDC_MY_NORTH, IDC_MY_SOUTH, mine)
                self.type_dms(session, TARGET_DMS, IDC_TARGET_EAST, IDC_TARGET_WEST, IDC_TARGET_NORTH, IDC_TARGET_SOUTH,
                              theirs)
                with self.subTest(path=(mine, theirs)):
                    self.assertEqual(ok(self, "path", self.place(mine), self.place(theirs))[0],
                                     self.dialog_line(session.texts(IDC_DISTANCE, IDC_DIRECTION)))
            rc, rest = session.close()
            self.assertEqual(rc, 0, rest)
        finally:
            session.kill()
            target.write_profile(None)

    @staticmethod
    def dialog_line(texts):
        distance, direction = texts
        return "short path: " + distance + (", " + direction if direction else "")

    @staticmethod
    def type_dms(session, ids, east, west, north, south, position):
        (lon, is_east, lat, is_north) = position
        numbers = list(lon) + list(lat)
        session.run(*["type %s %d" % (i, n) for i, n in zip(ids, numbers)],
                    f"click {east if is_east else west}", f"click {north if is_north else south}")

    @staticmethod
    def place(position):
        (lon, is_east, lat, is_north) = position
        return "%d %d %d %s,%d %d %d %s" % (lat + ("N" if is_north else "S",) + lon + ("E" if is_east else "W",))


class EllipsoidTest(unittest.TestCase):
    PAIRS = [("50.0208333,10.0416667", "55.7291667,37.7083333"),
             ("0,0", "0.5,179.5"),                       # near-antipodal
             ("-33.8678,151.2083", "33.8,-28.9"),       # near-antipodal
             ("89.5,0", "-89.5,180"),
             ("51.4778,-0.0014", "51.4778,-0.0014")]

    @unittest.skipIf(IS_WINDOWS, "the Windows build has no GeographicLib")
    def test_ellipsoid_equals_geodsolve(self):
        geodsolve = shutil.which("GeodSolve")
        self.assertIsNotNone(geodsolve, "GeodSolve (geographiclib-tools) is missing")
        for a, b in self.PAIRS:
            with self.subTest(path=(a, b)):
                line, = ok(self, "--json", "path", a, b, "--ellipsoid")
                ours = json.loads(line)["ellipsoid"]
                query = a.replace(",", " ") + " " + b.replace(",", " ") + "\n"
                answer = subprocess.run([geodsolve, "-i", "-p", "9"], input=query.encode(), capture_output=True,
                                        check=True).stdout.decode().split()
                azimuth, metres = float(answer[0]) % 360, float(answer[2])
                self.assertAlmostEqual(ours["km"], metres / 1000, places=6)
                if metres > 0:
                    self.assertAlmostEqual((ours["bearing"] - azimuth + 180) % 360 - 180, 0, places=5)
                text = ok(self, "path", a, b, "--ellipsoid")[2]
                self.assertEqual(text.split(" km")[0], "ellipsoid: %.3f" % (metres / 1000))

    @unittest.skipUnless(IS_WINDOWS, "only the Windows build is without GeographicLib")
    def test_ellipsoid_without_geographiclib_is_refused(self):
        rc, out, err = cli("path", "JO50AA", "KO85UR", "--ellipsoid")
        self.assertEqual((rc, out), (2, []))
        self.assertEqual(err, ["tarnik-cli: --ellipsoid needs GeographicLib, which this build does not have"])


if __name__ == "__main__":
    unittest.main()
