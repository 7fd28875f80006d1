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

MY_DMS = [1000, 1008, 1010, 1018, 1020, 1022]
TARGET_DMS = [1025, 1026, 1027, 1029, 1030, 1031]
RESULTS = [1003, 1004]
RUSSIAN = "ru_RU.UTF-8"
# The template's tab stops in order; the My QTH radio buttons are among them
# once checked, as a checked radio button carries its group's tab stop.
# The target's groups, with nothing checked, at their first buttons.
TAB_ORDER = [1000, 1008, 1010, 1005, 1018, 1020, 1022, 1007, 1028, 1025, 1026, 1027, 1011, 1029, 1030, 1031,
             1013, 1003, 1004, 1015, 1002]
# Every access key of the main dialog and the control it reaches (a label's
# key reaches the control after it), per language.
ACCESS_KEYS = {
    ENGLISH: [("l", 1002), ("m", 1000), ("a", 1005), ("t", 1006), ("o", 1007), ("h", 1009), ("c", 1028),
              ("u", 1017), ("r", 1025), ("e", 1011), ("w", 1012), ("n", 1013), ("s", 1014), ("i", 1003),
              ("d", 1004), ("g", 1015)],
    RUSSIAN: [("Cyrillic_el", 1002), ("Cyrillic_em", 1000), ("Cyrillic_o", 1005), ("Cyrillic_a", 1006),
              ("Cyrillic_ie", 1007), ("Cyrillic_zhe", 1009), ("Cyrillic_te", 1028), ("Cyrillic_tse", 1017),
              ("Cyrillic_ka", 1025), ("Cyrillic_ve", 1011), ("Cyrillic_ze", 1012), ("Cyrillic_es", 1013),
              ("Cyrillic_yu", 1014), ("Cyrillic_er", 1003), ("Cyrillic_i", 1004), ("g", 1015)],
}
RADIOS = [1005, 1006, 1007, 1009, 1011, 1012, 1013, 1014]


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
        t.wait_for_focus(1002)
        t.type("JO50AA")
        t.wait_for(lambda s: s.window("Tarnik")["controls"][1018]["text"] == "50", "My QTH from the locator")
        self.assertEqual(t.texts(1002, 1000, 1018), ["JO50AA", "10", "50"])
        self.assertEqual(self.checks(t, 1005, 1006, 1007, 1009), [1, 0, 1, 0])

        for expected in TAB_ORDER:
            t.key("Tab")
            t.wait_for_focus(expected)
        t.key("shift+Tab")
        t.wait_for_focus(1015)

        t.tab_to(1028)
        t.type("KO85UR")
        t.wait_for(lambda s: s.window("Tarnik")["controls"][1003]["text"] != "", "the results")
        self.assertEqual(t.texts(*RESULTS), ["1946 km (1209 miles)", "60 Deg"])
        self.assertEqual(t.texts(*TARGET_DMS), ["37", "42", "30", "55", "43", "45"])

        # Typing into a result does nothing.
        t.tab_to(1003)
        t.type("9")
        t.key("BackSpace")
        time.sleep(0.3)
        self.assertEqual(t.texts(1003), ["1946 km (1209 miles)"])

        t.key("Escape")
        self.assertEqual(t.wait_for_exit(), 0)
        profile = t.profile()
        self.assertEqual((profile[("GPS", "MyLong")], profile[("GPS", "MyLat")]), ("36150", "180075"))

    def test_access_keys_arrows_enter_and_the_close_button(self):
        t = self.start()
        t.wait_for_focus(1002)
        t.key("alt+e")
        t.wait_for_focus(1011)
        self.assertEqual(self.checks(t, 1011, 1012), [1, 0])
        t.key("Down")
        t.wait_for_focus(1012)
        self.assertEqual(self.checks(t, 1011, 1012), [0, 1])
        t.key("alt+n")
        t.wait_for_focus(1013)
        t.key("Right")
        t.wait_for_focus(1014)
        self.assertEqual(self.checks(t, 1013, 1014), [0, 1])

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
        t.wait_for_focus(1002)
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
                t.wait_for_focus(1002)
                t.type("JO50AA")
                t.wait_for(lambda s: t.profile_path.exists() and t.profile().get(("GPS", "MyLong")) == "36150",
                           "the first My QTH in the profile")
                t.key("ctrl+a", "BackSpace")
                t.type("KO50FK")
                t.wait_for(lambda s: s.window("Tarnik")["controls"][1002]["text"] == "KO50FK", "the second locator")
                t.process.send_signal(stop)
                self.assertEqual(t.wait_for_exit(timeout=30), -stop)
                self.assertEqual((t.profile()[("GPS", "MyLong")], t.profile()[("GPS", "MyLat")]),
                                 ("109650", "181575"))

    def test_about_box_is_modal_while_the_main_dialog_reads_the_receiver(self):
        receiver = Receiver()
        self.addCleanup(receiver.close)
        t = self.start(f"[GPS]\nCom=1\n[Ports]\nCOM1={receiver.path}\n")
        t.wait_for_focus(1002)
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

        fixed = t.wait_for(lambda s: s.window("Tarnik")["controls"][1002]["text"] == "KO50FK",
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
        t.wait_for_focus(1002)
        t.wait_for(lambda s: s.window("Tarnik")["controls"][1017]["enabled"], "the check box enabled")
        seen = []
        for _ in range(40):
            t.key("Tab")
            focus = seen[-1] if seen else 1002
            screen = t.wait_for(lambda s: s.focus() != focus, "the focus to move")
            seen.append(screen.focus())
            if seen[-1] == 1002:
                break
        # First start: My QTH 0 0 shows West and South, whose buttons carry the stops.
        self.assertEqual(seen, [1000, 1008, 1010, 1006, 1018, 1020, 1022, 1009, 1028, 1017, 1025, 1026, 1027,
                                1011, 1029, 1030, 1031, 1013, 1003, 1004, 1015, 1002])
        self.assertEqual([t.control(i)["check"] for i in (1011, 1012, 1013, 1014)], [0, 0, 0, 0])
        for key, control in ACCESS_KEYS[lang]:
            with self.subTest(key=key):
                t.key("alt+" + key)
                t.wait_for_focus(control)
                if control in RADIOS:
                    self.assertEqual(t.control(control)["check"], 1)
        # From none checked, the target's keys set its hemispheres: West and South came last.
        self.assertEqual([t.control(i)["check"] for i in (1011, 1012, 1013, 1014)], [0, 1, 0, 1])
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
