"""End-to-end tests of the main dialog: start, position entry, system menu."""
import unittest

import resource_script
from receiver import listed_ports
from tarnik_session import ENGLISH, RUSSIAN, Session, Target

MY_DMS = ["1000", "1008", "1010", "1018", "1020", "1022"]
TARGET_DMS = ["1025", "1026", "1027", "1029", "1030", "1031"]
MY_HEMI = ["1005", "1006", "1007", "1009"]      # East, West, North, South
TARGET_HEMI = ["1011", "1012", "1013", "1014"]
RESULTS = ["1003", "1004"]                      # distance, direction


class DialogTest(unittest.TestCase):
    def setUp(self):
        self.target = Target()
        self.target.write_profile(None)
        self.sessions = []

    def tearDown(self):
        for s in self.sessions:
            s.kill()
        self.target.write_profile(None)

    def start(self, profile=None, lang=ENGLISH):
        if profile is not None:
            self.target.write_profile(profile)
        s = Session(self.target, lang)
        self.sessions.append(s)
        return s

    def close(self, s):
        rc, rest = s.close()
        self.assertEqual(rc, 0, rest)
        return rest

    def port_items(self):
        """Windows offers the COM ports present (this machine's, under Wine),
        else the template's Com1 to Com9."""
        listed = listed_ports() if self.target.is_windows else []
        return [f"Com{n} {name}" for n, name in enumerate(listed, 1)] or [f"Com{n}" for n in range(1, 10)]

    def checks(self, s, ids):
        return [s.ask(f"checked {i}") for i in ids]


class StartTest(DialogTest):
    def test_first_start_without_profile(self):
        s = self.start()
        self.assertEqual(s.texts(*MY_DMS), ["0"] * 6)
        self.assertEqual(self.checks(s, MY_HEMI), ["0", "1", "0", "1"])
        self.assertEqual(s.ask("text 1002"), "JJ00AA")
        self.assertEqual(s.texts(*RESULTS), ["", ""])
        self.assertEqual(s.ask("sel 1015"), "0")
        self.assertEqual(s.ask("items 1015"), "|".join(["None", *self.port_items()]))
        self.assertEqual(s.ask("enabled 1017"), "0")
        self.assertEqual(s.ask("checked 1017"), "0")
        self.assertTrue(s.ask("profile").lower().endswith("tarnik.ini"))
        if not self.target.is_windows:
            self.assertEqual(s.ask("profile"), str(self.target.profile_path))
        self.close(s)
        # Nothing was changed, so nothing is written.
        self.assertIsNone(self.target.read_profile())

    def test_russian_template_and_port_list(self):
        s = self.start("[Interface]\nLanguage=1\n", RUSSIAN)
        self.assertEqual(s.ask("items 1015"), "|".join(["-", *self.port_items()]))
        self.assertEqual(s.ask("text 1005"), "В&ост.")
        self.assertEqual(s.ask("text 1017"), "&Цель из GPS")
        self.close(s)

    def test_unknown_commands_and_ids_are_reported(self):
        s = self.start()
        out = s.run("frobnicate 1", "text 4242", "click", "", "# a comment")
        self.assertEqual(len(out), 3)
        self.assertTrue(all(line.startswith("error:") for line in out), out)
        self.assertEqual(s.ask("text 1002"), "JJ00AA")
        self.close(s)


class EntryTest(DialogTest):
    def test_lower_case_locator_is_kept_as_typed(self):
        s = self.start()
        s.run("type 1002 ko50fk")
        self.assertEqual(s.texts(*MY_DMS), ["30", "27", "30", "50", "26", "15"])
        self.assertEqual(self.checks(s, MY_HEMI), ["1", "0", "1", "0"])
        self.assertEqual(s.ask("text 1002"), "ko50fk")
        s.run("type 1002  KO50FK ")
        self.assertEqual(s.texts(*MY_DMS), ["30", "27", "30", "50", "26", "15"])
        self.close(s)
        self.assertEqual(self.target.profile_value("GPS", "MyLong"), "109650")
        self.assertEqual(self.target.profile_value("GPS", "MyLat"), "181575")

    def test_incomplete_locator_clears_but_keeps_the_stored_position(self):
        s = self.start()
        s.run("type 1002 KO50FK", "type 1002 KO5")
        self.assertEqual(s.texts(*MY_DMS), [""] * 6)
        self.assertEqual(self.checks(s, MY_HEMI), ["0"] * 4)
        self.assertEqual(s.texts(*RESULTS), ["", ""])
        self.assertEqual(s.ask("text 1002"), "KO5")
        self.close(s)
        self.assertEqual(self.target.profile_value("GPS", "MyLong"), "109650")
        self.assertEqual(self.target.profile_value("GPS", "MyLat"), "181575")

    def test_hand_edited_fraction_is_shown_and_stored_rounded(self):
        for sign, hemi in (("", ["1", "0"]), ("-", ["0", "1"])):
            with self.subTest(sign=sign):
                s = self.start(f"[GPS]\nMyLong={sign}123456.5\nMyLat=0\n")
                self.assertEqual(s.texts("1000", "1008", "1010"), ["34", "17", "37"])
                self.assertEqual(self.checks(s, ["1005", "1006"]), hemi)
                self.close(s)
                self.assertEqual(self.target.profile_value("GPS", "MyLong"), f"{sign}123457")

    def test_no_latitude_hemisphere_counts_as_south(self):
        s = self.start()
        s.run("type 1002 x", "click 1005")
        for edit, value in zip(MY_DMS, ["30", "0", "0", "50", "0", "0"]):
            s.run(f"type {edit} {value}")
        self.assertEqual(self.checks(s, MY_HEMI), ["1", "0", "0", "0"])
        self.assertEqual(s.ask("text 1002"), "KE50AA")
        self.close(s)

    def test_out_of_range_and_odd_numbers(self):
        s = self.start()
        s.run("type 1002 KO50FK", "type 1028 JO50AA")
        self.assertNotEqual(s.ask("text 1003"), "")
        cases = [
            ("1000", "180", ""), ("1000", "12abc", "JO60FK"), ("1000", "-5", ""),
            ("1000", "", "JO00FK"), ("1018", "90", ""), ("1022", "60", ""),
        ]
        for edit, typed, locator in cases:
            with self.subTest(edit=edit, typed=typed):
                s.run("type 1002 KO50FK", f"type {edit} {typed}")
                self.assertEqual(s.ask("text 1002"), locator)
                self.assertEqual(s.ask("text 1003") == "", locator == "")
        s.run("type 1002 KO50FK", "type 1000 180")
        self.close(s)
        self.assertEqual(self.target.profile_value("GPS", "MyLong"), "109650")

    def test_results_need_a_locator_in_the_other_locator_edit(self):
        s = self.start()
        s.run("type 1000 10", "click 1005", "type 1018 50", "click 1007")
        self.assertEqual(s.ask("text 1002"), "JO50AA")
        self.assertEqual(s.texts(*RESULTS), ["", ""])
        s.run("type 1002 JO50AA")
        s.run("type 1028 KO85UR")
        self.assertEqual(s.texts(*RESULTS), ["1946 km (1209 miles)", "60 Deg"])
        self.assertEqual(s.texts(*TARGET_DMS), ["37", "42", "30", "55", "43", "45"])
        # Text that is not a locator in the target locator edit is not enough.
        s.run("type 1028 K", "type 1000 11")
        self.assertEqual(s.ask("text 1002"), "JO50MA")
        self.assertEqual(s.texts(*RESULTS), ["", ""])
        s.run("type 1028", "type 1000 10")
        self.assertEqual(s.texts(*RESULTS), ["", ""])
        # A target DMS change needs a locator in the My QTH locator edit.
        s.run("type 1025 37", "click 1011", "type 1029 55", "click 1013")
        self.assertNotEqual(s.ask("text 1003"), "")
        s.run("type 1002", "type 1026 40")
        self.assertEqual(s.texts(*RESULTS), ["", ""])
        self.close(s)

    def test_no_path_to_a_position_that_no_field_shows(self):
        # Each row: what is typed after both locators, then whether the path shows.
        cases = [
            (["type 1028 ZZ99ZZ", "type 1000 31"], False),   # invalid target, then My DMS
            (["type 1002 ZZ99ZZ", "type 1029 51"], False),   # invalid My locator, then target DMS
            (["type 1028 KO5", "click 1006"], False),        # incomplete target, then a My button
            (["type 1002 KO5", "type 1026 10"], False),      # incomplete My locator, then target DMS
            (["type 1028 ZZ99ZZ", "type 1000 31", "type 1028 jo50aa "], True),
            (["type 1002 KO5", "type 1026 10", "type 1002 KO50FK", "type 1026 12"], True),
        ]
        s = self.start()
        for steps, shown in cases:
            with self.subTest(steps=steps):
                s.run("type 1002 KO50FK", "type 1028 JO50AA", *steps)
                results = s.texts(*RESULTS)
                self.assertEqual(results != ["", ""], shown, results)
        self.close(s)

    def test_numbers_beyond_the_int_range_are_out_of_range(self):
        s = self.start()
        for edit in MY_DMS + TARGET_DMS:
            locator = "1002" if edit in MY_DMS else "1028"
            for number in ("4294967296", "2147483648", "99999999999"):
                with self.subTest(edit=edit, number=number):
                    s.run("type 1002 KO50FK", "type 1028 JO50AA", f"type {edit} {number}")
                    self.assertEqual(s.ask(f"text {locator}"), "")
                    self.assertEqual(s.texts(*RESULTS), ["", ""])
        s.run("type 1028 JO50AA", "type 1002 KO50FK")
        self.assertEqual(s.texts(*RESULTS), ["1447 km (899 miles)", "276 Deg"])
        self.close(s)
        self.assertEqual(self.target.profile_value("GPS", "MyLong"), "109650")

    def test_no_result_from_a_target_that_was_never_set(self):
        s = self.start()
        s.run("type 1028 zz", "type 1000 10")
        self.assertEqual(s.texts(*RESULTS), ["", ""])
        self.close(s)

    def test_clicking_the_selected_hemisphere_changes_nothing(self):
        s = self.start()
        s.run("type 1002 KO50FK")
        before = s.texts(*MY_DMS, "1002")
        s.run("click 1005", "click 1007")
        self.assertEqual(s.texts(*MY_DMS, "1002"), before)
        self.close(s)


class MenuTest(DialogTest):
    def test_toggle_and_about_box_keep_the_language_of_the_start(self):
        s = self.start()
        self.assertEqual(s.run("menu"), ["separator", "32\tRussian\t0", "separator", "48\tSend grid to WSJT-X\t0",
                                         "separator", "16\t&About Tarnik...\t0"])
        s.run("syscmd 32")
        self.assertEqual(s.run("menu")[1], "32\tRussian\t1")
        self.assertEqual(s.ask("text 1005"), "E&ast")
        # Said once, in the language chosen, where the UTC time stands (the
        # driver reads texts in the ANSI code page: no Cyrillic in an English
        # one on Windows).
        if not self.target.is_windows:
            self.assertEqual(s.ask("text 1019"), "Со следующего запуска")
        s.run("syscmd 32")
        self.assertEqual(s.ask("text 1019"), "From the next start")
        s.run("syscmd 32")
        self.assertEqual(s.run("syscmd 16"), ["about About Tarnik"])
        self.close(s)
        self.assertEqual(self.target.profile_value("Interface", "Language"), "1")
        s = self.start(lang=RUSSIAN)
        self.assertEqual(s.run("menu"), ["separator", "32\tРусский\t1", "separator",
                                         "48\tПередавать локатор в WSJT-X\t0", "separator",
                                         "16\tО программе Tarnik...\t0"])
        self.assertEqual(s.run("syscmd 16"), ["about О программе"])
        # The system's Close too, in the dialog's language.
        self.assertIn("61536\t&Закрыть\tAlt+F4\t0", s.run("menu all"))
        self.close(s)

    def test_language_five_toggles_to_zero_then_one(self):
        s = self.start("[Interface]\nLanguage=5\n", RUSSIAN)
        self.assertEqual(s.run("menu")[1], "32\tРусский\t1")
        s.run("syscmd 32")
        self.assertEqual(s.run("menu")[1], "32\tРусский\t0")
        # Back to the user's own language, which is Russian here.
        self.assertEqual(s.ask("text 1019"), "Со следующего запуска")
        s.run("syscmd 32")
        self.assertEqual(s.run("menu")[1], "32\tРусский\t1")
        self.close(s)
        self.assertEqual(self.target.profile_value("Interface", "Language"), "1")

    def test_close_command_of_the_system_menu_ends_the_dialog(self):
        s = self.start()
        s.run("type 1002 KO50FK")
        s.proc.stdin.write(b"syscmd 61536\n")  # SC_CLOSE
        s.proc.stdin.close()
        self.assertEqual(s.proc.wait(timeout=60), 0)
        self.assertEqual(self.target.profile_value("GPS", "MyLong"), "109650")


class ResourceTextTest(DialogTest):
    """Every text of both dialogs and of the system menu reads back as the resource script has
    it, also where the system's code page has no Cyrillic (the C locale: 1252 under Wine)."""

    CASES = [("1", "C", resource_script.RUSSIAN), ("1", RUSSIAN, resource_script.RUSSIAN),
             ("0", "C", resource_script.ENGLISH)]

    def assert_dialog(self, lines, section, name):
        caption, texts = resource_script.dialog(section, name)
        shown = [line.split("\t", 1)[1] for line in lines]
        self.assertEqual(len(shown), 1 + len(texts), lines)
        self.assertEqual(shown[0], caption)
        self.assertEqual([(n, text) for n, text in enumerate(shown[1:]) if texts[n] is not None],
                         [(n, text) for n, text in enumerate(texts) if text is not None])

    def test_dialogs_menu_and_about_box_read_as_the_script_has_them(self):
        for flag, lang, section in self.CASES:
            with self.subTest(language=flag, locale=lang):
                s = self.start(f"[Interface]\nLanguage={flag}\n", lang)
                self.assert_dialog(s.run("controls"), section, "IDD_TARNIK_DIALOG")
                about = s.run("about-controls")
                self.assertEqual(about[0], "about " + resource_script.dialog(section, "IDD_ABOUTBOX")[0])
                self.assert_dialog(about[1:], section, "IDD_ABOUTBOX")
                table = resource_script.strings(section)
                self.assertEqual(s.run("menu"), [
                    "separator", f"32\t{table['IDS_RUSSIAN']}\t{flag}",
                    "separator", f"48\t{table['IDS_WSJTX']}\t0",
                    "separator", f"16\t{table['IDS_ABOUTBOX']}\t0"])
                self.close(s)


if __name__ == "__main__":
    unittest.main()
