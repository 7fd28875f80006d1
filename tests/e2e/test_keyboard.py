"""The Windows build under Wine driven by the keyboard alone, in English and
Russian: real key presses (xdotool) into the dialog that tarnik-script runs,
its state read back through the script. The native window has the same
test in tests/fltk (its dump shows the focus).

Wine does not take a Cyrillic key that xdotool maps in for the moment (the
Alt alone then opens the system menu), so Alt with a Cyrillic letter comes
as the WM_SYSCHAR the keyboard gives on Windows, through the dialog's own
loop all the same. Wine also matches a Cyrillic access key only in the case
the label writes it (Windows folds the case), so the letter is sent so, as
Alt+Shift gives it; the native test sends lower case."""
import shutil
import subprocess
import time
import unittest

from receiver import Receiver, map_ports
from resource_ids import (
    IDC_COM_PORT, IDC_DIRECTION, IDC_DISTANCE, IDC_MY_EAST, IDC_MY_LAT_DEG, IDC_MY_LAT_MIN, IDC_MY_LAT_SEC,
    IDC_MY_LOCATOR, IDC_MY_LON_DEG, IDC_MY_LON_MIN, IDC_MY_LON_SEC, IDC_MY_NORTH, IDC_MY_SOUTH, IDC_MY_WEST,
    IDC_TARGET_EAST, IDC_TARGET_LAT_DEG, IDC_TARGET_LAT_MIN, IDC_TARGET_LAT_SEC, IDC_TARGET_LOCATOR,
    IDC_TARGET_LON_DEG, IDC_TARGET_LON_MIN, IDC_TARGET_LON_SEC, IDC_TARGET_NORTH, IDC_TARGET_SOUTH,
    IDC_TARGET_WEST, IDC_USE_GPS_TARGET)
from tarnik_session import ENGLISH, RUSSIAN, Session, Target

# Every access key of the main dialog and the control it reaches (a label's
# key reaches the control after it), per language.
ACCESS_KEYS = {
    ENGLISH: [("l", IDC_MY_LOCATOR), ("m", IDC_MY_LON_DEG), ("a", IDC_MY_EAST), ("t", IDC_MY_WEST), ("o", IDC_MY_NORTH),
              ("h", IDC_MY_SOUTH), ("c", IDC_TARGET_LOCATOR), ("u", IDC_USE_GPS_TARGET), ("r", IDC_TARGET_LON_DEG),
              ("e", IDC_TARGET_EAST), ("w", IDC_TARGET_WEST), ("n", IDC_TARGET_NORTH), ("s", IDC_TARGET_SOUTH),
              ("i", IDC_DISTANCE), ("d", IDC_DIRECTION), ("g", IDC_COM_PORT)],
    RUSSIAN: [("л", IDC_MY_LOCATOR), ("М", IDC_MY_LON_DEG), ("о", IDC_MY_EAST), ("а", IDC_MY_WEST), ("е", IDC_MY_NORTH),
              ("ж", IDC_MY_SOUTH), ("т", IDC_TARGET_LOCATOR), ("Ц", IDC_USE_GPS_TARGET), ("к", IDC_TARGET_LON_DEG),
              ("В", IDC_TARGET_EAST), ("З", IDC_TARGET_WEST), ("С", IDC_TARGET_NORTH), ("Ю", IDC_TARGET_SOUTH),
              ("Р", IDC_DISTANCE), ("и", IDC_DIRECTION), ("g", IDC_COM_PORT)],
}
RADIOS = [IDC_MY_EAST, IDC_MY_WEST, IDC_MY_NORTH, IDC_MY_SOUTH, IDC_TARGET_EAST, IDC_TARGET_WEST, IDC_TARGET_NORTH,
          IDC_TARGET_SOUTH]
# First start: My QTH 0 0 shows West and South, whose buttons carry the
# stops; the target's groups, with nothing checked, stop at their first.
TAB_ORDER = [IDC_MY_LON_DEG, IDC_MY_LON_MIN, IDC_MY_LON_SEC, IDC_MY_WEST, IDC_MY_LAT_DEG, IDC_MY_LAT_MIN,
             IDC_MY_LAT_SEC, IDC_MY_SOUTH, IDC_TARGET_LOCATOR, IDC_USE_GPS_TARGET, IDC_TARGET_LON_DEG,
             IDC_TARGET_LON_MIN, IDC_TARGET_LON_SEC, IDC_TARGET_EAST, IDC_TARGET_LAT_DEG, IDC_TARGET_LAT_MIN,
             IDC_TARGET_LAT_SEC, IDC_TARGET_NORTH, IDC_DISTANCE, IDC_DIRECTION, IDC_COM_PORT, IDC_MY_LOCATOR]


def key(name):
    subprocess.run(["xdotool", "key", name], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


@unittest.skipUnless(Target().is_windows and shutil.which("xdotool"), "the Windows build (the native one: tests/fltk)")
class KeyboardOnlyTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.target = Target()
        cls.receiver = Receiver()
        map_ports(cls.target, {1: cls.receiver.path})

    @classmethod
    def tearDownClass(cls):
        map_ports(cls.target, {1: None})
        cls.receiver.close()

    def tearDown(self):
        self.target.write_profile(None)

    def wait_for(self, s, command, expected, what):
        """Asks until the answer is `expected`; each question lets the dialog's loop run."""
        deadline = time.monotonic() + 30
        while True:
            answer = s.ask(command)
            if answer == expected:
                return
            if time.monotonic() > deadline:
                self.fail(f"{what}: {command!r} gives {answer!r}, not {expected!r}")
            time.sleep(0.05)

    def run_language(self, lang, flag):
        self.target.write_profile(f"[Interface]\nLanguage={flag}\n[GPS]\nCom=1\n")
        s = Session(self.target, lang)
        self.addCleanup(s.kill)
        self.assertEqual(s.ask(f"enabled {IDC_USE_GPS_TARGET}"), "1")
        self.assertEqual(s.ask("focus"), str(IDC_MY_LOCATOR))
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tarnik$"],
                                check=True, capture_output=True, text=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False, capture_output=True)
        for control in TAB_ORDER:
            key("Tab")
            self.wait_for(s, "focus", str(control), "Tab")
        self.assertEqual([s.ask(f"checked {i}") for i in (IDC_TARGET_EAST, IDC_TARGET_WEST, IDC_TARGET_NORTH,
                                                          IDC_TARGET_SOUTH)], ["0"] * 4)
        for name, control in ACCESS_KEYS[lang]:
            with self.subTest(key=name):
                if name.isascii():
                    key("alt+" + name)
                else:
                    s.run("syschar " + name)
                self.wait_for(s, "focus", str(control), "alt+" + name)
                if control in RADIOS:
                    self.assertEqual(s.ask(f"checked {control}"), "1")
        # From none checked, the target's keys set its hemispheres: West and South came last.
        self.assertEqual([s.ask(f"checked {i}") for i in (IDC_TARGET_EAST, IDC_TARGET_WEST, IDC_TARGET_NORTH,
                                                          IDC_TARGET_SOUTH)], ["0", "1", "0", "1"])
        self.assertEqual(s.close()[0], 0)

    def test_english(self):
        self.run_language(ENGLISH, 0)

    def test_russian(self):
        self.run_language(RUSSIAN, 1)


if __name__ == "__main__":
    unittest.main()
