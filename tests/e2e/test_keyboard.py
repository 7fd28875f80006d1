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
from tarnik_session import ENGLISH, RUSSIAN, Session, Target

# Every access key of the main dialog and the control it reaches (a label's
# key reaches the control after it), per language.
ACCESS_KEYS = {
    ENGLISH: [("l", 1002), ("m", 1000), ("a", 1005), ("t", 1006), ("o", 1007), ("h", 1009), ("c", 1028),
              ("u", 1017), ("r", 1025), ("e", 1011), ("w", 1012), ("n", 1013), ("s", 1014), ("i", 1003),
              ("d", 1004), ("g", 1015)],
    RUSSIAN: [("л", 1002), ("М", 1000), ("о", 1005), ("а", 1006), ("е", 1007), ("ж", 1009), ("т", 1028),
              ("Ц", 1017), ("к", 1025), ("В", 1011), ("З", 1012), ("С", 1013), ("Ю", 1014), ("Р", 1003),
              ("и", 1004), ("g", 1015)],
}
RADIOS = [1005, 1006, 1007, 1009, 1011, 1012, 1013, 1014]
# First start: My QTH 0 0 shows West and South, whose buttons carry the
# stops; the target's groups, with nothing checked, stop at their first.
TAB_ORDER = [1000, 1008, 1010, 1006, 1018, 1020, 1022, 1009, 1028, 1017, 1025, 1026, 1027, 1011, 1029, 1030,
             1031, 1013, 1003, 1004, 1015, 1002]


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
        self.assertEqual(s.ask("enabled 1017"), "1")
        self.assertEqual(s.ask("focus"), "1002")
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tarnik$"],
                                check=True, capture_output=True, text=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False, capture_output=True)
        for control in TAB_ORDER:
            key("Tab")
            self.wait_for(s, "focus", str(control), "Tab")
        self.assertEqual([s.ask(f"checked {i}") for i in (1011, 1012, 1013, 1014)], ["0"] * 4)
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
        self.assertEqual([s.ask(f"checked {i}") for i in (1011, 1012, 1013, 1014)], ["0", "1", "0", "1"])
        self.assertEqual(s.close()[0], 0)

    def test_english(self):
        self.run_language(ENGLISH, 0)

    def test_russian(self):
        self.run_language(RUSSIAN, 1)


if __name__ == "__main__":
    unittest.main()
