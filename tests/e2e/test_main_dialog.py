"""End-to-end tests of the main dialog: start, position entry, system menu."""
import unittest

import resource_script
from receiver import listed_ports
from resource_ids import (
    IDC_COM_PORT, IDC_DIRECTION, IDC_DISTANCE, IDC_MY_EAST, IDC_MY_LAT_DEG, IDC_MY_LAT_MIN, IDC_MY_LAT_SEC,
    IDC_MY_LOCATOR, IDC_MY_LON_DEG, IDC_MY_LON_MIN, IDC_MY_LON_SEC, IDC_MY_NORTH, IDC_MY_SOUTH, IDC_MY_WEST,
    IDC_TARGET_EAST, IDC_TARGET_LAT_DEG, IDC_TARGET_LAT_MIN, IDC_TARGET_LAT_SEC, IDC_TARGET_LOCATOR,
    IDC_TARGET_LON_DEG, IDC_TARGET_LON_MIN, IDC_TARGET_LON_SEC, IDC_TARGET_NORTH, IDC_TARGET_SOUTH,
    IDC_TARGET_WEST, IDC_USE_GPS_TARGET, IDC_UTC_TEXT, IDM_ABOUTBOX, IDM_LANGUAGE, IDM_WSJTX)
from tarnik_session import ENGLISH, RUSSIAN, Session, Target

MY_DMS = [IDC_MY_LON_DEG, IDC_MY_LON_MIN, IDC_MY_LON_SEC, IDC_MY_LAT_DEG, IDC_MY_LAT_MIN, IDC_MY_LAT_SEC]
TARGET_DMS = [IDC_TARGET_LON_DEG, IDC_TARGET_LON_MIN, IDC_TARGET_LON_SEC, IDC_TARGET_LAT_DEG, IDC_TARGET_LAT_MIN,
              IDC_TARGET_LAT_SEC]
MY_HEMI = [IDC_MY_EAST, IDC_MY_WEST, IDC_MY_NORTH, IDC_MY_SOUTH]
TARGET_HEMI = [IDC_TARGET_EAST, IDC_TARGET_WEST, IDC_TARGET_NORTH, IDC_TARGET_SOUTH]
RESULTS = [IDC_DISTANCE, IDC_DIRECTION]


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
        self.assertEqual(s.ask(f"text {IDC_MY_LOCATOR}"), "JJ00AA")
        self.assertEqual(s.texts(*RESULTS), ["", ""])
        self.assertEqual(s.ask(f"sel {IDC_COM_PORT}"), "0")
        self.assertEqual(s.ask(f"items {IDC_COM_PORT}"), "|".join(["None", *self.port_items()]))
        self.assertEqual(s.ask(f"enabled {IDC_USE_GPS_TARGET}"), "0")
        self.assertEqual(s.ask(f"checked {IDC_USE_GPS_TARGET}"), "0")
        self.assertTrue(s.ask("profile").lower().endswith("tarnik.ini"))
        if not self.target.is_windows:
            self.assertEqual(s.ask("profile"), str(self.target.profile_path))
        self.close(s)
        # Nothing was changed, so nothing is written.
        self.assertIsNone(self.target.read_profile())

    def test_russian_template_and_port_list(self):
        s = self.start("[Interface]\nLanguage=1\n", RUSSIAN)
        self.assertEqual(s.ask(f"items {IDC_COM_PORT}"), "|".join(["-", *self.port_items()]))
        self.assertEqual(s.ask(f"text {IDC_MY_EAST}"), "В&ост.")
        self.assertEqual(s.ask(f"text {IDC_USE_GPS_TARGET}"), "&Цель из GPS")
        self.close(s)

    def test_unknown_commands_and_ids_are_reported(self):
        s = self.start()
        out = s.run("frobnicate 1", "text 4242", "click", "", "# a comment")
        self.assertEqual(len(out), 3)
        self.assertTrue(all(line.startswith("error:") for line in out), out)
        self.assertEqual(s.ask(f"text {IDC_MY_LOCATOR}"), "JJ00AA")
        self.close(s)


class EntryTest(DialogTest):
    def test_lower_case_locator_is_kept_as_typed(self):
        s = self.start()
        s.run(f"type {IDC_MY_LOCATOR} ko50fk")
        self.assertEqual(s.texts(*MY_DMS), ["30", "27", "30", "50", "26", "15"])
        self.assertEqual(self.checks(s, MY_HEMI), ["1", "0", "1", "0"])
        self.assertEqual(s.ask(f"text {IDC_MY_LOCATOR}"), "ko50fk")
        s.run(f"type {IDC_MY_LOCATOR}  KO50FK ")
        self.assertEqual(s.texts(*MY_DMS), ["30", "27", "30", "50", "26", "15"])
        self.close(s)
        self.assertEqual(self.target.profile_value("GPS", "MyLong"), "109650")
        self.assertEqual(self.target.profile_value("GPS", "MyLat"), "181575")

    def test_incomplete_locator_clears_but_keeps_the_stored_position(self):
        s = self.start()
        s.run(f"type {IDC_MY_LOCATOR} KO50FK", f"type {IDC_MY_LOCATOR} KO5")
        self.assertEqual(s.texts(*MY_DMS), [""] * 6)
        self.assertEqual(self.checks(s, MY_HEMI), ["0"] * 4)
        self.assertEqual(s.texts(*RESULTS), ["", ""])
        self.assertEqual(s.ask(f"text {IDC_MY_LOCATOR}"), "KO5")
        self.close(s)
        self.assertEqual(self.target.profile_value("GPS", "MyLong"), "109650")
        self.assertEqual(self.target.profile_value("GPS", "MyLat"), "181575")

    def test_hand_edited_fraction_is_shown_and_stored_rounded(self):
        for sign, hemi in (("", ["1", "0"]), ("-", ["0", "1"])):
            with self.subTest(sign=sign):
                s = self.start(f"[GPS]\nMyLong={sign}123456.5\nMyLat=0\n")
                self.assertEqual(s.texts(IDC_MY_LON_DEG, IDC_MY_LON_MIN, IDC_MY_LON_SEC), ["34", "17", "37"])
                self.assertEqual(self.checks(s, [IDC_MY_EAST, IDC_MY_WEST]), hemi)
                self.close(s)
                self.assertEqual(self.target.profile_value("GPS", "MyLong"), f"{sign}123457")

    def test_no_latitude_hemisphere_counts_as_south(self):
        s = self.start()
        s.run(f"type {IDC_MY_LOCATOR} x", f"click {IDC_MY_EAST}")
        for edit, value in zip(MY_DMS, ["30", "0", "0", "50", "0", "0"]):
            s.run(f"type {edit} {value}")
        self.assertEqual(self.checks(s, MY_HEMI), ["1", "0", "0", "0"])
        self.assertEqual(s.ask(f"text {IDC_MY_LOCATOR}"), "KE50AA")
        self.close(s)

    def test_out_of_range_and_odd_numbers(self):
        s = self.start()
        s.run(f"type {IDC_MY_LOCATOR} KO50FK", f"type {IDC_TARGET_LOCATOR} JO50AA")
        self.assertNotEqual(s.ask(f"text {IDC_DISTANCE}"), "")
        cases = [
            (IDC_MY_LON_DEG, "180", ""), (IDC_MY_LON_DEG, "12abc", "JO60FK"), (IDC_MY_LON_DEG, "-5", ""),
            (IDC_MY_LON_DEG, "", "JO00FK"), (IDC_MY_LAT_DEG, "90", ""), (IDC_MY_LAT_SEC, "60", ""),
        ]
        for edit, typed, locator in cases:
            with self.subTest(edit=edit, typed=typed):
                s.run(f"type {IDC_MY_LOCATOR} KO50FK", f"type {edit} {typed}")
                self.assertEqual(s.ask(f"text {IDC_MY_LOCATOR}"), locator)
                self.assertEqual(s.ask(f"text {IDC_DISTANCE}") == "", locator == "")
        s.run(f"type {IDC_MY_LOCATOR} KO50FK", f"type {IDC_MY_LON_DEG} 180")
        self.close(s)
        self.assertEqual(self.target.profile_value("GPS", "MyLong"), "109650")

    def test_results_need_a_locator_in_the_other_locator_edit(self):
        s = self.start()
        s.run(f"type {IDC_MY_LON_DEG} 10", f"click {IDC_MY_EAST}", f"type {IDC_MY_LAT_DEG} 50", f"click {IDC_MY_NORTH}")
        self.assertEqual(s.ask(f"text {IDC_MY_LOCATOR}"), "JO50AA")
        self.assertEqual(s.texts(*RESULTS), ["", ""])
        s.run(f"type {IDC_MY_LOCATOR} JO50AA")
        s.run(f"type {IDC_TARGET_LOCATOR} KO85UR")
        self.assertEqual(s.texts(*RESULTS), ["1946 km (1209 miles)", "60 Deg"])
        self.assertEqual(s.texts(*TARGET_DMS), ["37", "42", "30", "55", "43", "45"])
        # Text that is not a locator in the target locator edit is not enough.
        s.run(f"type {IDC_TARGET_LOCATOR} K", f"type {IDC_MY_LON_DEG} 11")
        self.assertEqual(s.ask(f"text {IDC_MY_LOCATOR}"), "JO50MA")
        self.assertEqual(s.texts(*RESULTS), ["", ""])
        s.run(f"type {IDC_TARGET_LOCATOR}", f"type {IDC_MY_LON_DEG} 10")
        self.assertEqual(s.texts(*RESULTS), ["", ""])
        # A target DMS change needs a locator in the My QTH locator edit.
        s.run(f"type {IDC_TARGET_LON_DEG} 37", f"click {IDC_TARGET_EAST}", f"type {IDC_TARGET_LAT_DEG} 55",
              f"click {IDC_TARGET_NORTH}")
        self.assertNotEqual(s.ask(f"text {IDC_DISTANCE}"), "")
        s.run(f"type {IDC_MY_LOCATOR}", f"type {IDC_TARGET_LON_MIN} 40")
        self.assertEqual(s.texts(*RESULTS), ["", ""])
        self.close(s)

    def test_no_path_to_a_position_that_no_field_shows(self):
        # Each row: what is typed after both locators, then whether the path shows.
        cases = [
            # invalid target, then My DMS
            ([f"type {IDC_TARGET_LOCATOR} ZZ99ZZ", f"type {IDC_MY_LON_DEG} 31"], False),
            # invalid My locator, then target DMS
            ([f"type {IDC_MY_LOCATOR} ZZ99ZZ", f"type {IDC_TARGET_LAT_DEG} 51"], False),
            # incomplete target, then a My button
            ([f"type {IDC_TARGET_LOCATOR} KO5", f"click {IDC_MY_WEST}"], False),
            # incomplete My locator, then target DMS
            ([f"type {IDC_MY_LOCATOR} KO5", f"type {IDC_TARGET_LON_MIN} 10"], False),
            ([f"type {IDC_TARGET_LOCATOR} ZZ99ZZ", f"type {IDC_MY_LON_DEG} 31", f"type {IDC_TARGET_LOCATOR} jo50aa "],
             True),
            ([f"type {IDC_MY_LOCATOR} KO5", f"type {IDC_TARGET_LON_MIN} 10", f"type {IDC_MY_LOCATOR} KO50FK",
              f"type {IDC_TARGET_LON_MIN} 12"], True),
        ]
        s = self.start()
        for steps, shown in cases:
            with self.subTest(steps=steps):
                s.run(f"type {IDC_MY_LOCATOR} KO50FK", f"type {IDC_TARGET_LOCATOR} JO50AA", *steps)
                results = s.texts(*RESULTS)
                self.assertEqual(results != ["", ""], shown, results)
        self.close(s)

    def test_numbers_beyond_the_int_range_are_out_of_range(self):
        s = self.start()
        for edit in MY_DMS + TARGET_DMS:
            locator = IDC_MY_LOCATOR if edit in MY_DMS else IDC_TARGET_LOCATOR
            for number in ("4294967296", "2147483648", "99999999999"):
                with self.subTest(edit=edit, number=number):
                    s.run(f"type {IDC_MY_LOCATOR} KO50FK", f"type {IDC_TARGET_LOCATOR} JO50AA", f"type {edit} {number}")
                    self.assertEqual(s.ask(f"text {locator}"), "")
                    self.assertEqual(s.texts(*RESULTS), ["", ""])
        s.run(f"type {IDC_TARGET_LOCATOR} JO50AA", f"type {IDC_MY_LOCATOR} KO50FK")
        self.assertEqual(s.texts(*RESULTS), ["1447 km (899 miles)", "276 Deg"])
        self.close(s)
        self.assertEqual(self.target.profile_value("GPS", "MyLong"), "109650")

    def test_no_result_from_a_target_that_was_never_set(self):
        s = self.start()
        s.run(f"type {IDC_TARGET_LOCATOR} zz", f"type {IDC_MY_LON_DEG} 10")
        self.assertEqual(s.texts(*RESULTS), ["", ""])
        self.close(s)

    def test_clicking_the_selected_hemisphere_changes_nothing(self):
        s = self.start()
        s.run(f"type {IDC_MY_LOCATOR} KO50FK")
        before = s.texts(*MY_DMS, IDC_MY_LOCATOR)
        s.run(f"click {IDC_MY_EAST}", f"click {IDC_MY_NORTH}")
        self.assertEqual(s.texts(*MY_DMS, IDC_MY_LOCATOR), before)
        self.close(s)


class MenuTest(DialogTest):
    def test_toggle_and_about_box_keep_the_language_of_the_start(self):
        s = self.start()
        self.assertEqual(s.run("menu"), ["separator", f"{IDM_LANGUAGE}\tRussian\t0", "separator",
                                         f"{IDM_WSJTX}\tSend grid to WSJT-X\t0", "separator",
                                         f"{IDM_ABOUTBOX}\t&About Tarnik...\t0"])
        s.run(f"syscmd {IDM_LANGUAGE}")
        self.assertEqual(s.run("menu")[1], f"{IDM_LANGUAGE}\tRussian\t1")
        self.assertEqual(s.ask(f"text {IDC_MY_EAST}"), "E&ast")
        # Said once, in the language chosen, where the UTC time stands (the
        # driver reads texts in the ANSI code page: no Cyrillic in an English
        # one on Windows).
        if not self.target.is_windows:
            self.assertEqual(s.ask(f"text {IDC_UTC_TEXT}"), "Со следующего запуска")
        s.run(f"syscmd {IDM_LANGUAGE}")
        self.assertEqual(s.ask(f"text {IDC_UTC_TEXT}"), "From the next start")
        s.run(f"syscmd {IDM_LANGUAGE}")
        self.assertEqual(s.run(f"syscmd {IDM_ABOUTBOX}"), ["about About Tarnik"])
        self.close(s)
        self.assertEqual(self.target.profile_value("Interface", "Language"), "1")
        s = self.start(lang=RUSSIAN)
        self.assertEqual(s.run("menu"), ["separator", f"{IDM_LANGUAGE}\tРусский\t1", "separator",
                                         f"{IDM_WSJTX}\tПередавать локатор в WSJT-X\t0", "separator",
                                         f"{IDM_ABOUTBOX}\tО программе Tarnik...\t0"])
        self.assertEqual(s.run(f"syscmd {IDM_ABOUTBOX}"), ["about О программе"])
        # The system's Close too, in the dialog's language.
        self.assertIn("61536\t&Закрыть\tAlt+F4\t0", s.run("menu all"))
        self.close(s)

    def test_language_five_toggles_to_zero_then_one(self):
        s = self.start("[Interface]\nLanguage=5\n", RUSSIAN)
        self.assertEqual(s.run("menu")[1], f"{IDM_LANGUAGE}\tРусский\t1")
        s.run(f"syscmd {IDM_LANGUAGE}")
        self.assertEqual(s.run("menu")[1], f"{IDM_LANGUAGE}\tРусский\t0")
        # Back to the user's own language, which is Russian here.
        self.assertEqual(s.ask(f"text {IDC_UTC_TEXT}"), "Со следующего запуска")
        s.run(f"syscmd {IDM_LANGUAGE}")
        self.assertEqual(s.run("menu")[1], f"{IDM_LANGUAGE}\tРусский\t1")
        self.close(s)
        self.assertEqual(self.target.profile_value("Interface", "Language"), "1")

    def test_close_command_of_the_system_menu_ends_the_dialog(self):
        s = self.start()
        s.run(f"type {IDC_MY_LOCATOR} KO50FK")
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
                    "separator", f"{IDM_LANGUAGE}\t{table['IDS_RUSSIAN']}\t{flag}",
                    "separator", f"{IDM_WSJTX}\t{table['IDS_WSJTX']}\t0",
                    "separator", f"{IDM_ABOUTBOX}\t{table['IDS_ABOUTBOX']}\t0"])
                self.close(s)


if __name__ == "__main__":
    unittest.main()
