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
from desktop import PrivateDesktop, set_clipboard, visible_popups, wait_for_clipboard, wait_for_popup  # noqa: E402
from resource_ids import (  # noqa: E402
    IDC_COM_PORT, IDC_DIRECTION, IDC_DISTANCE, IDC_FIX_TEXT, IDC_MY_LOCATOR, IDC_TARGET_LAT_DEG,
    IDC_TARGET_LAT_MIN, IDC_TARGET_LAT_SEC, IDC_TARGET_LOCATOR, IDC_TARGET_LON_DEG, IDC_TARGET_LON_MIN,
    IDC_TARGET_LON_SEC, IDC_UTC_TEXT)

# The target locator, its DMS edits and the results.
TARGET_RESULTS = [IDC_TARGET_LOCATOR, IDC_TARGET_LON_DEG, IDC_TARGET_LON_MIN, IDC_TARGET_LON_SEC,
                  IDC_TARGET_LAT_DEG, IDC_TARGET_LAT_MIN, IDC_TARGET_LAT_SEC, IDC_DISTANCE, IDC_DIRECTION]
NOTICE = {"1": "Со следующего запуска", "0": "From the next start"}


@unittest.skipUnless(PROGRAM and shutil.which("openbox") and shutil.which("Xvfb"), "needs openbox and Xvfb")
class DesktopTest(unittest.TestCase):
    def setUp(self):
        self.desktop = PrivateDesktop()
        self.addCleanup(self.desktop.close)
        # Б on a key of its own for good: else xdotool maps a spare key to it for one press and back at
        # once, and a busy client that reads the press after that finds no character on the key.
        subprocess.run(["xmodmap", "-e", "keycode any = Cyrillic_BE"], check=True)

    def start(self):
        program = NativeTarnik()
        self.addCleanup(program.close)
        program.wait_for_focus(IDC_MY_LOCATOR)
        return program

    def toggle_russian(self, t, open_menu, flag):
        """Opens the system menu and takes its second entry (Close, then
        Russian); the UTC line then names the start the new flag applies to."""
        open_menu(t)
        wait_for_popup()
        t.key("Down", "Down", "Return")
        flag = "1" if flag == "0" else "0"
        t.wait_for(lambda s: s.window("Tarnik")["controls"][IDC_UTC_TEXT]["text"] == NOTICE[flag], "the notice")
        return flag

    def test_shift_f10_menu_key_and_right_click_open_the_system_menu(self):
        def right_click(t):
            xdotool("mousemove", "--window", str(t.main["xid"]), "4", "4")
            xdotool("click", "3")

        ways = {"shift+F10": lambda t: t.key("shift+F10"), "Menu": lambda t: t.key("Menu"),
                "right click": right_click}
        t = self.start()
        # On an edit the keys open the edit's menu; on the port list, the window's.
        t.tab_to(IDC_COM_PORT)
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
                    t.wait_for(lambda s: s.window("Tarnik")["controls"][IDC_MY_LOCATOR]["text"] == text[:typed],
                               "the typed text")
                t.key("ctrl+a", "BackSpace")
                t.wait_for(lambda s: s.window("Tarnik")["controls"][IDC_MY_LOCATOR]["text"] == "", "an empty edit")
                set_clipboard(text)
                t.key("ctrl+v")
                t.wait_for(lambda s: s.window("Tarnik")["controls"][IDC_MY_LOCATOR]["text"] == text, "the pasted text")
        t.key("Escape")
        self.assertEqual(t.wait_for_exit(), 0)

    def test_edit_menu_copies_to_the_clipboard_and_pastes_as_typing(self):
        def menu_on(t, control_id, key):
            """A right click on a control, then the menu entry with that access key."""
            before = visible_popups()
            box = t.control(control_id)["box"]
            xdotool("mousemove", "--window", str(t.main["xid"]), str(box[0] + box[2] // 2),
                    str(box[1] + box[3] // 2))
            xdotool("click", "3")
            popup = wait_for_popup(besides=before)
            t.key(key)
            t.wait_for(lambda s: popup not in visible_popups(), "the menu closed")

        t = self.start()
        t.type("JO50AA")
        t.tab_to(IDC_TARGET_LOCATOR)
        t.type("KO85UR")
        typed = t.wait_for(lambda s: s.window("Tarnik")["controls"][IDC_DISTANCE]["text"], "the results")
        distance = typed.window("Tarnik")["controls"][IDC_DISTANCE]["text"]
        by_typing = t.texts(*TARGET_RESULTS)

        # The read-only Distance field: Select All, then Copy, from its menu.
        menu_on(t, IDC_DISTANCE, "a")
        t.wait_for_focus(IDC_DISTANCE)
        menu_on(t, IDC_DISTANCE, "c")
        wait_for_clipboard(distance)

        # Select All and Delete empty the locator, Paste gives what typing gave.
        menu_on(t, IDC_TARGET_LOCATOR, "a")
        t.wait_for_focus(IDC_TARGET_LOCATOR)
        menu_on(t, IDC_TARGET_LOCATOR, "d")
        t.wait_for(lambda s: s.window("Tarnik")["controls"][IDC_DISTANCE]["text"] == "", "the results emptied")
        self.assertEqual(t.texts(IDC_TARGET_LOCATOR), [""])
        set_clipboard("KO85UR")
        menu_on(t, IDC_TARGET_LOCATOR, "p")
        t.wait_for(lambda s: [s.window("Tarnik")["controls"][i]["text"] for i in TARGET_RESULTS] == by_typing,
                   "the pasted locator's results")

        # By keyboard: Shift+F10 on the edit, then Undo takes the paste back.
        before = visible_popups()
        t.key("shift+F10")
        wait_for_popup(besides=before)
        t.key("u")
        t.wait_for(lambda s: s.window("Tarnik")["controls"][IDC_TARGET_LOCATOR]["text"] == "", "the paste undone")
        t.key("Escape")
        self.assertEqual(t.wait_for_exit(), 0)

    def test_a_lost_display_keeps_my_qth(self):
        """The first change of My QTH is written at the next tick, a second
        one within seconds waits; the display going away writes it."""
        t = self.start()
        t.type("JO50AA")
        t.wait_for(lambda s: t.profile_path.exists() and t.profile().get(("GPS", "MyLong")) == "36150",
                   "the first My QTH in the profile")
        t.key("ctrl+a", "BackSpace")
        t.type("KO50FK")
        t.wait_for(lambda s: s.window("Tarnik")["controls"][IDC_MY_LOCATOR]["text"] == "KO50FK", "the second locator")
        self.desktop.server.terminate()
        self.assertEqual(t.wait_for_exit(timeout=30), 1)
        self.assertEqual((t.profile()[("GPS", "MyLong")], t.profile()[("GPS", "MyLat")]), ("109650", "181575"))


@unittest.skipUnless(PROGRAM and shutil.which("openbox") and shutil.which("xrdb"), "needs openbox and xrdb")
class ScreenResolutionTest(unittest.TestCase):
    def test_the_window_follows_xft_dpi(self):
        """As a GTK or Qt program does: twice the resolution, twice the
        window and its text, every control in proportion."""
        boxes = {}
        for dpi in (None, 192):
            desktop = PrivateDesktop(resources=f"Xft.dpi: {dpi}\n" if dpi else None)
            try:
                t = NativeTarnik()
                try:
                    window = t.main
                    controls = t.screen().window("Tarnik")["controls"]
                    boxes[dpi] = (window, {i: c["box"] for i, c in controls.items()})
                finally:
                    t.close()
            finally:
                desktop.close()
        (low, low_controls), (high, high_controls) = boxes[None], boxes[192]
        self.assertEqual((low["dpi"], low["px"], high["dpi"], high["px"]), (96, 11, 192, 22))
        for side in (2, 3):
            self.assertAlmostEqual(high["box"][side] / low["box"][side], 2.0, delta=0.2)
        for control_id in (IDC_MY_LOCATOR, IDC_DISTANCE, IDC_COM_PORT, IDC_FIX_TEXT, IDC_UTC_TEXT):
            with self.subTest(control=control_id):
                self.assertAlmostEqual(high_controls[control_id][2] / low_controls[control_id][2], 2.0, delta=0.25)


if __name__ == "__main__":
    unittest.main()
