"""The native window as a user meets it: typing, the tab order, access keys,
arrow keys in radio groups, the close button, the system menu and the About
box, which runs modally while the main dialog goes on reading the receiver."""
import os
import signal
import subprocess
import sys
import time
import unittest

from native_window import ENGLISH, PROGRAM, NativeTarnik, have_display, send_delete_window, xdotool

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from receiver import Receiver  # noqa: E402
from resource_ids import (  # noqa: E402
    IDC_COM_PORT, IDC_DIRECTION, IDC_DISTANCE, IDC_MY_EAST, IDC_MY_LAT_DEG, IDC_MY_LAT_MIN, IDC_MY_LAT_SEC,
    IDC_MY_LOCATOR, IDC_MY_LON_DEG, IDC_MY_LON_MIN, IDC_MY_LON_SEC, IDC_MY_NORTH, IDC_MY_SOUTH, IDC_MY_WEST,
    IDC_TARGET_EAST, IDC_TARGET_LAT_DEG, IDC_TARGET_LAT_MIN, IDC_TARGET_LAT_SEC, IDC_TARGET_LOCATOR,
    IDC_TARGET_LON_DEG, IDC_TARGET_LON_MIN, IDC_TARGET_LON_SEC, IDC_TARGET_NORTH, IDC_TARGET_SOUTH,
    IDC_TARGET_WEST, IDC_USE_GPS_TARGET)

MY_DMS = [IDC_MY_LON_DEG, IDC_MY_LON_MIN, IDC_MY_LON_SEC, IDC_MY_LAT_DEG, IDC_MY_LAT_MIN, IDC_MY_LAT_SEC]
TARGET_DMS = [IDC_TARGET_LON_DEG, IDC_TARGET_LON_MIN, IDC_TARGET_LON_SEC, IDC_TARGET_LAT_DEG, IDC_TARGET_LAT_MIN,
              IDC_TARGET_LAT_SEC]
RESULTS = [IDC_DISTANCE, IDC_DIRECTION]
RUSSIAN = "ru_RU.UTF-8"
# The template's tab stops in order; the My QTH radio buttons are among them
# once checked, as a checked radio button carries its group's tab stop.
# The target's groups, with nothing checked, at their first buttons.
TAB_ORDER = [IDC_MY_LON_DEG, IDC_MY_LON_MIN, IDC_MY_LON_SEC, IDC_MY_EAST, IDC_MY_LAT_DEG, IDC_MY_LAT_MIN,
             IDC_MY_LAT_SEC, IDC_MY_NORTH, IDC_TARGET_LOCATOR, IDC_TARGET_LON_DEG, IDC_TARGET_LON_MIN,
             IDC_TARGET_LON_SEC, IDC_TARGET_EAST, IDC_TARGET_LAT_DEG, IDC_TARGET_LAT_MIN, IDC_TARGET_LAT_SEC,
             IDC_TARGET_NORTH, IDC_DISTANCE, IDC_DIRECTION, IDC_COM_PORT, IDC_MY_LOCATOR]
# Every access key of the main dialog and the control it reaches (a label's
# key reaches the control after it), per language.
ACCESS_KEYS = {
    ENGLISH: [("l", IDC_MY_LOCATOR), ("m", IDC_MY_LON_DEG), ("a", IDC_MY_EAST), ("t", IDC_MY_WEST), ("o", IDC_MY_NORTH),
              ("h", IDC_MY_SOUTH), ("c", IDC_TARGET_LOCATOR), ("u", IDC_USE_GPS_TARGET), ("r", IDC_TARGET_LON_DEG),
              ("e", IDC_TARGET_EAST), ("w", IDC_TARGET_WEST), ("n", IDC_TARGET_NORTH), ("s", IDC_TARGET_SOUTH),
              ("i", IDC_DISTANCE), ("d", IDC_DIRECTION), ("g", IDC_COM_PORT)],
    RUSSIAN: [("Cyrillic_el", IDC_MY_LOCATOR), ("Cyrillic_em", IDC_MY_LON_DEG), ("Cyrillic_o", IDC_MY_EAST),
              ("Cyrillic_a", IDC_MY_WEST), ("Cyrillic_ie", IDC_MY_NORTH), ("Cyrillic_zhe", IDC_MY_SOUTH),
              ("Cyrillic_te", IDC_TARGET_LOCATOR), ("Cyrillic_tse", IDC_USE_GPS_TARGET),
              ("Cyrillic_ka", IDC_TARGET_LON_DEG), ("Cyrillic_ve", IDC_TARGET_EAST),
              ("Cyrillic_ze", IDC_TARGET_WEST), ("Cyrillic_es", IDC_TARGET_NORTH),
              ("Cyrillic_yu", IDC_TARGET_SOUTH), ("Cyrillic_er", IDC_DISTANCE), ("Cyrillic_i", IDC_DIRECTION),
              ("g", IDC_COM_PORT)],
}
RADIOS = [IDC_MY_EAST, IDC_MY_WEST, IDC_MY_NORTH, IDC_MY_SOUTH, IDC_TARGET_EAST, IDC_TARGET_WEST, IDC_TARGET_NORTH,
          IDC_TARGET_SOUTH]


@unittest.skipUnless(have_display(), "needs an X display (the test script runs under Xvfb)")
class NativeWindowTest(unittest.TestCase):
    def start(self, profile=None):
        program = NativeTarnik(profile)
        self.addCleanup(program.close)
        return program

    def checks(self, program, *ids):
        controls = program.screen().window("Tarnik")["controls"]
        return [controls[i]["check"] for i in ids]

    def test_typed_locators_fill_the_fields_tab_walks_the_stops_and_escape_stores(self):
        t = self.start()
        t.wait_for_focus(IDC_MY_LOCATOR)
        t.type("JO50AA")
        t.wait_for(lambda s: s.window("Tarnik")["controls"][IDC_MY_LAT_DEG]["text"] == "50", "My QTH from the locator")
        self.assertEqual(t.texts(IDC_MY_LOCATOR, IDC_MY_LON_DEG, IDC_MY_LAT_DEG), ["JO50AA", "10", "50"])
        self.assertEqual(self.checks(t, IDC_MY_EAST, IDC_MY_WEST, IDC_MY_NORTH, IDC_MY_SOUTH), [1, 0, 1, 0])

        for expected in TAB_ORDER:
            t.key("Tab")
            t.wait_for_focus(expected)
        t.key("shift+Tab")
        t.wait_for_focus(IDC_COM_PORT)

        t.tab_to(IDC_TARGET_LOCATOR)
        t.type("KO85UR")
        t.wait_for(lambda s: s.window("Tarnik")["controls"][IDC_DISTANCE]["text"] != "", "the results")
        self.assertEqual(t.texts(*RESULTS), ["1946 km (1209 miles)", "60 Deg"])
        self.assertEqual(t.texts(*TARGET_DMS), ["37", "42", "30", "55", "43", "45"])

        # Typing into a result does nothing.
        t.tab_to(IDC_DISTANCE)
        t.type("9")
        t.key("BackSpace")
        time.sleep(0.3)
        self.assertEqual(t.texts(IDC_DISTANCE), ["1946 km (1209 miles)"])

        t.key("Escape")
        self.assertEqual(t.wait_for_exit(), 0)
        profile = t.profile()
        self.assertEqual((profile[("GPS", "MyLong")], profile[("GPS", "MyLat")]), ("36150", "180075"))

    def test_access_keys_arrows_enter_and_the_close_button(self):
        t = self.start()
        t.wait_for_focus(IDC_MY_LOCATOR)
        t.key("alt+e")
        t.wait_for_focus(IDC_TARGET_EAST)
        self.assertEqual(self.checks(t, IDC_TARGET_EAST, IDC_TARGET_WEST), [1, 0])
        t.key("Down")
        t.wait_for_focus(IDC_TARGET_WEST)
        self.assertEqual(self.checks(t, IDC_TARGET_EAST, IDC_TARGET_WEST), [0, 1])
        t.key("alt+n")
        t.wait_for_focus(IDC_TARGET_NORTH)
        t.key("Right")
        t.wait_for_focus(IDC_TARGET_SOUTH)
        self.assertEqual(self.checks(t, IDC_TARGET_NORTH, IDC_TARGET_SOUTH), [0, 1])

        # The default button is disabled: Enter does not end the dialog.
        t.key("Return")
        time.sleep(0.5)
        self.assertIsNone(t.process.poll())

        send_delete_window(t.main["xid"])
        self.assertEqual(t.wait_for_exit(), 0)
        # No setting changed, so none was written.
        self.assertFalse(t.profile_path.exists())

    def test_system_menu_toggles_russian(self):
        t = self.start()
        t.wait_for_focus(IDC_MY_LOCATOR)
        # Close, then Russian: the second entry.
        t.key("alt+space")
        time.sleep(0.3)
        t.key("Down", "Down", "Return")
        time.sleep(0.3)
        t.key("Escape")
        self.assertEqual(t.wait_for_exit(), 0)
        self.assertEqual(t.profile()[("Interface", "Language")], "1")

    def test_stop_signals_keep_a_pending_my_qth(self):
        """The first change of My QTH is written at the next tick, a second
        one within seconds waits; the signal, taken while the window waits
        for X events, writes it before the program ends by it."""
        for stop in (signal.SIGTERM, signal.SIGHUP):
            with self.subTest(signal=stop.name):
                t = self.start()
                t.wait_for_focus(IDC_MY_LOCATOR)
                t.type("JO50AA")
                t.wait_for(lambda s: t.profile_path.exists() and t.profile().get(("GPS", "MyLong")) == "36150",
                           "the first My QTH in the profile")
                t.key("ctrl+a", "BackSpace")
                t.type("KO50FK")
                t.wait_for(lambda s: s.window("Tarnik")["controls"][IDC_MY_LOCATOR]["text"] == "KO50FK",
                           "the second locator")
                t.process.send_signal(stop)
                self.assertEqual(t.wait_for_exit(timeout=30), -stop)
                self.assertEqual((t.profile()[("GPS", "MyLong")], t.profile()[("GPS", "MyLat")]),
                                 ("109650", "181575"))

    def test_about_box_is_modal_while_the_main_dialog_reads_the_receiver(self):
        receiver = Receiver()
        self.addCleanup(receiver.close)
        t = self.start(f"[GPS]\nCom=1\n[Ports]\nCOM1={receiver.path}\n")
        t.wait_for_focus(IDC_MY_LOCATOR)
        # A right click on the dialog's background opens the system menu;
        # its About entry has the access key A.
        xdotool("mousemove", "--window", str(t.main["xid"]), "4", "4")
        xdotool("click", "3")
        time.sleep(0.3)
        t.key("a")
        about = t.wait_for(lambda s: s.window("About Tarnik") and s.window("About Tarnik")["painted_ns"] > 0,
                           "the About box")
        self.assertFalse(about.window("Tarnik")["enabled"])
        self.assertEqual(about.focus(), 1)

        # The receiver sends its fix every half second, as receivers go on doing.
        last = [0.0]

        def send_fix():
            if time.monotonic() - last[0] > 0.5:
                last[0] = time.monotonic()
                receiver.write("$GPGGA,101530.00,5026.2500,N,03027.5000,E,1,07,1.0,135.4,M,,M,,*74\r\n")

        fixed = t.wait_for(lambda s: s.window("Tarnik")["controls"][IDC_MY_LOCATOR]["text"] == "KO50FK",
                           "the fix in the main dialog", meanwhile=send_fix)
        self.assertTrue(fixed.window("About Tarnik")["visible"])
        self.assertEqual(t.texts(*MY_DMS), ["30", "27", "30", "50", "26", "15"])

        t.key("Return")
        t.wait_for(lambda s: s.window("About Tarnik") is None and s.window("Tarnik")["enabled"],
                   "the About box closed")
        t.key("Escape")
        self.assertEqual(t.wait_for_exit(), 0)


@unittest.skipUnless(have_display(), "needs an X display (the test script runs under Xvfb)")
class KeyboardOnlyTest(unittest.TestCase):
    """With an open port (so the check box is enabled), in both languages:
    Tab reaches every edit, group, the check box and the port list; each
    access key reaches its control, and the target's hemisphere is set from
    none."""

    def run_language(self, lang, flag):
        receiver = Receiver()
        self.addCleanup(receiver.close)
        t = NativeTarnik(f"[Interface]\nLanguage={flag}\n[GPS]\nCom=1\n[Ports]\nCOM1={receiver.path}\n", lang)
        self.addCleanup(t.close)
        t.wait_for_focus(IDC_MY_LOCATOR)
        t.wait_for(lambda s: s.window("Tarnik")["controls"][IDC_USE_GPS_TARGET]["enabled"], "the check box enabled")
        seen = []
        for _ in range(40):
            t.key("Tab")
            focus = seen[-1] if seen else IDC_MY_LOCATOR
            screen = t.wait_for(lambda s: s.focus() != focus, "the focus to move")
            seen.append(screen.focus())
            if seen[-1] == IDC_MY_LOCATOR:
                break
        # First start: My QTH 0 0 shows West and South, whose buttons carry the stops.
        self.assertEqual(seen, [IDC_MY_LON_DEG, IDC_MY_LON_MIN, IDC_MY_LON_SEC, IDC_MY_WEST, IDC_MY_LAT_DEG,
                                IDC_MY_LAT_MIN, IDC_MY_LAT_SEC, IDC_MY_SOUTH, IDC_TARGET_LOCATOR,
                                IDC_USE_GPS_TARGET, IDC_TARGET_LON_DEG, IDC_TARGET_LON_MIN, IDC_TARGET_LON_SEC,
                                IDC_TARGET_EAST, IDC_TARGET_LAT_DEG, IDC_TARGET_LAT_MIN, IDC_TARGET_LAT_SEC,
                                IDC_TARGET_NORTH, IDC_DISTANCE, IDC_DIRECTION, IDC_COM_PORT, IDC_MY_LOCATOR])
        self.assertEqual([t.control(i)["check"] for i in (IDC_TARGET_EAST, IDC_TARGET_WEST, IDC_TARGET_NORTH,
                                                          IDC_TARGET_SOUTH)], [0, 0, 0, 0])
        for key, control in ACCESS_KEYS[lang]:
            with self.subTest(key=key):
                t.key("alt+" + key)
                t.wait_for_focus(control)
                if control in RADIOS:
                    self.assertEqual(t.control(control)["check"], 1)
        # From none checked, the target's keys set its hemispheres: West and South came last.
        self.assertEqual([t.control(i)["check"] for i in (IDC_TARGET_EAST, IDC_TARGET_WEST, IDC_TARGET_NORTH,
                                                          IDC_TARGET_SOUTH)], [0, 1, 0, 1])
        t.key("Escape")
        self.assertEqual(t.wait_for_exit(), 0)

    def test_english(self):
        self.run_language(ENGLISH, 0)

    def test_russian(self):
        self.run_language(RUSSIAN, 1)


class NoDisplayTest(unittest.TestCase):
    def test_without_a_display_the_program_says_so_and_fails(self):
        for display in (None, ":9999"):
            with self.subTest(display=display):
                env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
                if display:
                    env["DISPLAY"] = display
                result = subprocess.run([PROGRAM], env=env, stdin=subprocess.DEVNULL, capture_output=True,
                                        timeout=10)
                self.assertEqual(result.returncode, 1)
                self.assertIn(b"xvfb-run -a", result.stderr)


if __name__ == "__main__":
    unittest.main()
