"""The profile across runs: where it lives whatever the program is called,
what a run writes and when (so that a log-off, a stop signal or a second
copy loses nothing), and what the UTC line says when it cannot be written.
Under Wine the strict cases run in a copy of the test prefix made as strict
as Windows: its windows folder read-only, and Wine without root's
capabilities, so that file permissions hold for it as for a user."""
import os
import pathlib
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

from receiver import PORTS_KEY, Receiver, port_index
from resource_ids import IDC_COM_PORT, IDC_MY_LOCATOR, IDC_MY_LON_DEG, IDC_UTC_TEXT, IDM_LANGUAGE
from tarnik_session import ENGLISH, RUSSIAN, SCRIPT, TARGET, WINE_RUN, WINEPREFIX, Session, Target

IS_WINDOWS = TARGET == "windows"
# KO50FK's centre as stored, and the first items of the port list by language.
KO50FK = {"MyLong": "109650", "MyLat": "181575"}
FIRST_ITEM = {"0": "None", "1": "-"}
NO_CAPABILITIES = ["setpriv", "--bounding-set", "-all", "--inh-caps", "-all"]


class ProfileTest(unittest.TestCase):
    def setUp(self):
        self.target = self.make_target()
        self.target.write_profile(None)
        self.sessions = []

    def tearDown(self):
        for s in self.sessions:
            s.kill()
        self.target.write_profile(None)

    def make_target(self):
        return Target()

    def start(self, lang=ENGLISH, target=None):
        s = Session(target or self.target, lang)
        self.sessions.append(s)
        return s

    def close(self, s):
        rc, rest = s.close()
        self.assertEqual(rc, 0, rest)

    def stored(self, key):
        return self.target.profile_value("GPS", key)


class RunsTest(ProfileTest):
    """Both builds, the usual prefix under Wine."""

    def test_two_copies_keep_each_others_changes(self):
        b = self.start()
        a = self.start()
        a.run(f"type {IDC_MY_LOCATOR} KO50FK")
        self.close(a)
        b.run(f"syscmd {IDM_LANGUAGE}")
        self.close(b)
        s = self.start()
        self.assertEqual(s.ask(f"text {IDC_MY_LOCATOR}"), "KO50FK")
        self.assertEqual(s.ask(f"items {IDC_COM_PORT}").split("|")[0], FIRST_ITEM["1"])
        self.close(s)

    def test_a_renamed_program_keeps_the_same_profile(self):
        self.target.write_profile("[GPS]\nMyLong=108000\nMyLat=0\n")
        normal = self.start()
        path = normal.ask("profile")
        self.close(normal)
        script = pathlib.Path(SCRIPT)
        renamed = script.with_name("Tarnik (1)" + script.suffix)
        shutil.copy(script, renamed)
        self.addCleanup(renamed.unlink)
        target = self.target
        target.command = lambda: [WINE_RUN, str(renamed)] if target.is_windows else [str(renamed)]
        s = self.start()
        self.assertEqual(s.ask("profile"), path)
        self.assertEqual(s.ask(f"text {IDC_MY_LON_DEG}"), "30")
        self.close(s)

    @staticmethod
    def wait_for_end(s, timeout=60.0):
        """The exit status. The script reads its next command while the
        dialog's loop is idle, so it is given commands until the loop has
        seen the signal."""
        deadline = time.monotonic() + timeout
        while s.proc.poll() is None and time.monotonic() < deadline:
            try:
                s.proc.stdin.write(b"echo\n")
                s.proc.stdin.flush()
            except BrokenPipeError:
                break
            time.sleep(0.1)
        return s.proc.wait(timeout=timeout)

    @unittest.skipIf(IS_WINDOWS, "stop signals are the native build's; Wine's end of session is below")
    def test_stop_signals_keep_the_changes_of_the_run(self):
        for stop in (signal.SIGTERM, signal.SIGHUP):
            with self.subTest(signal=stop.name):
                self.target.write_profile(None)
                s = self.start()
                # My QTH waits for the next tick, which the script holds back.
                s.run(f"type {IDC_MY_LOCATOR} KO50FK", f"syscmd {IDM_LANGUAGE}")
                self.assertIsNone(self.stored("MyLong"))
                s.proc.send_signal(stop)
                self.assertEqual(self.wait_for_end(s), -stop)
                self.assertEqual({k: self.stored(k) for k in KO50FK}, KO50FK)
                self.assertEqual(self.target.profile_value("Interface", "Language"), "1")


@unittest.skipUnless(IS_WINDOWS, "the Windows build under Wine")
class StrictWineTest(ProfileTest):
    """A copy of the test prefix with a server of its own, both without
    root's capabilities."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory(prefix="tarnik-strict-")
        cls.prefix = pathlib.Path(cls.tmp.name) / "prefix"
        shutil.copytree(WINEPREFIX, cls.prefix, symlinks=True)
        cls.windows = cls.prefix / "drive_c" / "windows"
        cls.windows.chmod(0o555)
        cls.env = dict(os.environ, WINEPREFIX=str(cls.prefix), WINEARCH="win32", WINEDEBUG="-all",
                       WINEDLLOVERRIDES="mscoree,mshtml=")
        quiet = dict(env=cls.env, check=False, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                     stderr=subprocess.DEVNULL)
        # COM5 is a receiver of the class's own. Wine lists a port as present
        # once its server starts with the mapping, so the server starts again.
        cls.receiver = Receiver()
        subprocess.run(NO_CAPABILITIES + ["wineserver", "-p600"], **quiet)
        subprocess.run(NO_CAPABILITIES + ["wine", "reg", "add", PORTS_KEY, "/v", "COM5", "/t", "REG_SZ", "/d",
                                          cls.receiver.path, "/f"], **quiet)
        subprocess.run(NO_CAPABILITIES + ["wineserver", "-k"], **quiet)
        subprocess.run(NO_CAPABILITIES + ["wineserver", "-w"], **quiet)
        for link in (cls.prefix / "dosdevices").glob("com*"):
            link.unlink()
        subprocess.run(NO_CAPABILITIES + ["wineserver", "-p600"], **quiet)
        subprocess.run(NO_CAPABILITIES + ["wine", "cmd", "/c", "exit"], **quiet)

    @classmethod
    def tearDownClass(cls):
        subprocess.run(["wineserver", "-k"], env=cls.env, check=False)
        subprocess.run(["wineserver", "-w"], env=cls.env, check=False)
        cls.windows.chmod(0o755)
        cls.receiver.close()
        cls.tmp.cleanup()

    def make_target(self):
        target = Target(self.prefix)
        plain = target.command
        target.command = lambda: NO_CAPABILITIES + plain()
        return target

    def old_places(self):
        local = self.target.user_folder() / "AppData" / "Local"
        return {"windows": self.windows / "Tarnik.INI",
                "virtualstore": local / "VirtualStore" / "Windows" / "Tarnik.INI",
                "new": self.target.profile_path}

    def test_wine_refuses_the_windows_folder_as_windows_does(self):
        s = self.start()
        self.assertEqual(s.ask(r"write-probe C:\windows\probe.ini"), "error 5")
        self.close(s)
        self.assertFalse((self.windows / "probe.ini").exists())

    def test_my_qth_port_and_language_of_one_run_are_there_at_the_next_start(self):
        s = self.start()
        com5 = str(port_index(self.target, s.ask(f"items {IDC_COM_PORT}").split("|"), 5))
        s.run(f"type {IDC_MY_LOCATOR} KO50FK", f"select {IDC_COM_PORT} {com5}", f"syscmd {IDM_LANGUAGE}")
        self.assertEqual(s.ask(f"sel {IDC_COM_PORT}"), com5)
        self.close(s)
        self.assertFalse((self.windows / "Tarnik.INI").exists())
        s = self.start()
        self.assertEqual(s.ask(f"text {IDC_MY_LOCATOR}"), "KO50FK")
        self.assertEqual(s.ask(f"sel {IDC_COM_PORT}"), com5)
        self.assertEqual(s.ask(f"items {IDC_COM_PORT}").split("|")[0], FIRST_ITEM["1"])
        self.close(s)

    def test_a_read_only_profile_folder_is_said_in_the_utc_line(self):
        folder = self.target.profile_path.parent
        roaming = folder.parent
        cases = [(ENGLISH, "0", "Not saved: no access"), (RUSSIAN, "1", "Не сохр.: нет доступа")]
        for lang, flag, notice in cases:
            with self.subTest(flag=flag):
                self.target.write_profile(f"[Interface]\nLanguage={flag}\n")
                before = self.target.profile_path.read_bytes()
                read_only = ((self.target.profile_path, 0o444), (folder, 0o555), (roaming, 0o555))
                for path, mode in read_only:
                    path.chmod(mode)
                try:
                    s = self.start(lang)
                    s.run(f"syscmd {IDM_LANGUAGE}")
                    self.assertEqual(s.ask(f"text {IDC_UTC_TEXT}"), notice)
                    # The program goes on: entries, the receiver's ticks and the end.
                    s.run(f"type {IDC_MY_LOCATOR} KO50FK", "tick", "tick")
                    self.assertEqual(s.ask(f"text {IDC_MY_LON_DEG}"), "30")
                    self.close(s)
                finally:
                    for path, mode in read_only:
                        path.chmod(mode | 0o200)
                self.assertEqual(self.target.profile_path.read_bytes(), before)

    def test_a_first_start_takes_over_an_older_builds_profile(self):
        places = self.old_places()
        # Each place its own My QTH longitude (10, 20 or 30 degrees east).
        degrees = {"windows": "10", "virtualstore": "20", "new": "30"}
        cases = [({"windows"}, "windows"), ({"virtualstore"}, "virtualstore"),
                 ({"windows", "virtualstore"}, "virtualstore"), ({"windows", "virtualstore", "new"}, "new")]
        for present, winner in cases:
            with self.subTest(present=sorted(present)):
                texts = {}
                for name in present:
                    places[name].parent.mkdir(parents=True, exist_ok=True)
                    texts[name] = f"[GPS]\r\nMyLong={int(degrees[name]) * 3600}\r\nMyLat=0\r\n".encode()
                    places[name].write_bytes(texts[name])
                s = self.start()
                self.assertEqual(s.ask(f"text {IDC_MY_LON_DEG}"), degrees[winner])
                self.close(s)
                for name in present:
                    self.assertEqual(places[name].read_bytes(), texts[name])
                self.assertEqual(places["new"].read_bytes(), texts[winner])
                for path in places.values():
                    path.unlink(missing_ok=True)

    def test_end_of_session_keeps_a_pending_my_qth_and_the_language(self):
        s = self.start()
        # My QTH waits for the next tick, which the script holds back.
        s.run(f"type {IDC_MY_LOCATOR} KO50FK", f"syscmd {IDM_LANGUAGE}")
        self.assertIsNone(self.stored("MyLong"))
        wineboot = subprocess.Popen(NO_CAPABILITIES + ["wineboot", "-e", "-s"], env=self.env,
                                    stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(wineboot.wait)
        self.addCleanup(wineboot.kill)
        # The script reads its next command while the dialog's loop is idle:
        # commands keep the loop turning until the session has ended.
        deadline = time.monotonic() + 120
        while wineboot.poll() is None and s.proc.poll() is None and time.monotonic() < deadline:
            try:
                s.run("echo")
            except (RuntimeError, BrokenPipeError):
                break
            time.sleep(0.1)
        self.assertEqual({k: self.stored(k) for k in KO50FK}, KO50FK)
        self.assertEqual(self.target.profile_value("Interface", "Language"), "1")


if __name__ == "__main__":
    unittest.main()
