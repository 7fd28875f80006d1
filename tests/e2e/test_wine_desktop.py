"""The Windows build as `scripts/run.sh windows` starts it, on a desktop with
a window manager (openbox): Wine draws the window's frame itself, so its
title bar carries the program's icon, which opens the program's own system
menu, and "Russian" there toggles the language."""
import os
import shutil
import subprocess
import time
import unittest

from desktop import PrivateDesktop, wait_for_popup
from tarnik_session import REPO, TARGET, WINE_RUN, Target

PROGRAM = REPO / "build" / "windows" / "app" / "Tarnik.exe"
# A managed prefix of its own, made on first use, as run.sh's is.
PREFIX = REPO / "build" / "windows" / "wineprefix-desktop"


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


@unittest.skipUnless(TARGET == "windows" and shutil.which("openbox") and PROGRAM.exists(),
                     "the Windows build with openbox")
class WineDesktopTest(unittest.TestCase):
    def setUp(self):
        desktop = PrivateDesktop()
        self.addCleanup(desktop.close)
        self.env = dict(os.environ, TARNIK_WINEPREFIX=str(PREFIX), TARNIK_WINE_MANAGED="1", LANG="C.UTF-8",
                        LC_ALL="C.UTF-8")
        self.profile = Target(PREFIX).profile_path
        self.profile.unlink(missing_ok=True)

    def start(self):
        process = subprocess.Popen([WINE_RUN, str(PROGRAM)], env=self.env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: process.poll() is None and (process.kill(), process.wait()))
        # xdotool's search ends with an X error when a window it looks at goes
        # away meanwhile, as Wine's first windows in a new prefix do: search again.
        deadline = time.monotonic() + 120
        while True:
            found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tarnik$"],
                                   capture_output=True, text=True)
            if found.returncode == 0 and found.stdout.split():
                return process, found.stdout.split()[0]
            self.assertIsNone(process.poll(), "Tarnik.exe ended before its window showed")
            self.assertLess(time.monotonic(), deadline, "no Tarnik window: " + found.stderr)

    def test_title_bar_icon_opens_the_program_system_menu_and_russian_toggles(self):
        process, xid = self.start()
        # No frame from the window manager: Wine draws it, with the system menu.
        hints = subprocess.run(["xprop", "-id", xid, "_MOTIF_WM_HINTS"], capture_output=True, text=True).stdout
        self.assertRegex(hints, r"= 0x[0-9a-f]+, 0x[0-9a-f]+, 0x0\b", hints)

        xdotool("windowactivate", "--sync", xid)
        xdotool("mousemove", "--window", xid, "9", "10", "click", "1")
        wait_for_popup()
        # From the top, Up wraps to the last entry, "About Tarnik...", then
        # "Send grid to WSJT-X", then "Russian".
        xdotool("key", "--delay", "100", "Up", "Up", "Up", "Return")
        # Closed as the window manager's close button does.
        xdotool("key", "Escape")
        self.assertEqual(process.wait(timeout=60), 0)
        text = self.profile.read_bytes().decode()
        self.assertIn("Language=1", text)


if __name__ == "__main__":
    unittest.main()
