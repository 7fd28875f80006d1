"""The native window on a desktop with a window manager (openbox) on a
display of the test's own: the keys and the click that open the program's
own system menu, and pasting through the X clipboard."""
import os
import shutil
import subprocess
import sys
import unittest

from native_window import PROGRAM, NativeTarnik, xdotool

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from desktop import PrivateDesktop, set_clipboard, wait_for_popup  # noqa: E402

NOTICE = {"1": "Со следующего запуска", "0": "From the next start"}


@unittest.skipUnless(PROGRAM and shutil.which("openbox") and shutil.which("Xvfb"), "needs openbox and Xvfb")
class DesktopTest(unittest.TestCase):
    def setUp(self):
        desktop = PrivateDesktop()
        self.addCleanup(desktop.close)
        # Б on a key of its own for good: else xdotool maps a spare key to it for one press and back at
        # once, and a busy client that reads the press after that finds no character on the key.
        subprocess.run(["xmodmap", "-e", "keycode any = Cyrillic_BE"], check=True)

    def start(self):
        program = NativeTarnik()
        self.addCleanup(program.close)
        program.wait_for_focus(1002)
        return program

    def toggle_russian(self, t, open_menu, flag):
        """Opens the system menu and takes its second entry (Close, then
        Russian); the UTC line then names the start the new flag applies to."""
        open_menu(t)
        wait_for_popup()
        t.key("Down", "Down", "Return")
        flag = "1" if flag == "0" else "0"
        t.wait_for(lambda s: s.window("Tarnik")["controls"][1019]["text"] == NOTICE[flag], "the notice")
        return flag

    def test_shift_f10_menu_key_and_right_click_open_the_system_menu(self):
        def right_click(t):
            xdotool("mousemove", "--window", str(t.main["xid"]), "4", "4")
            xdotool("click", "3")

        ways = {"shift+F10": lambda t: t.key("shift+F10"), "Menu": lambda t: t.key("Menu"),
                "right click": right_click}
        t = self.start()
        flag = "0"
        for name, open_menu in ways.items():
            with self.subTest(way=name):
                flag = self.toggle_russian(t, open_menu, flag)
        t.key("Escape")
        self.assertEqual(t.wait_for_exit(), 0)
        self.assertEqual(t.profile()[("Interface", "Language")], flag)
        self.assertEqual(flag, "1")

    def test_paste_gives_what_typing_gives(self):
        t = self.start()
        for text in ("Б50ББ", "ko 50 fk", "  JO50AA"):
            with self.subTest(text=text):
                t.key("ctrl+a", "BackSpace")
                # One character at a time, each seen before the next.
                for typed in range(1, len(text) + 1):
                    t.type(text[typed - 1])
                    t.wait_for(lambda s: s.window("Tarnik")["controls"][1002]["text"] == text[:typed],
                               "the typed text")
                t.key("ctrl+a", "BackSpace")
                t.wait_for(lambda s: s.window("Tarnik")["controls"][1002]["text"] == "", "an empty edit")
                set_clipboard(text)
                t.key("ctrl+v")
                t.wait_for(lambda s: s.window("Tarnik")["controls"][1002]["text"] == text, "the pasted text")
        t.key("Escape")
        self.assertEqual(t.wait_for_exit(), 0)


if __name__ == "__main__":
    unittest.main()
