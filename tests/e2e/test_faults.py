"""Fault cases end to end: a profile that cannot be read or written, a disk
that fills while it is written, a killed program, and receivers that
misbehave. Each runs the real dialog through tarnik-script."""
import fcntl
import os
import pathlib
import random
import resource
import signal
import subprocess
import time
import unittest

from receiver import Receiver, map_ports
from resource_ids import (
    IDC_COM_PORT, IDC_FIX_TEXT, IDC_MY_LAT_DEG, IDC_MY_LAT_MIN, IDC_MY_LAT_SEC, IDC_MY_LOCATOR, IDC_MY_LON_DEG,
    IDC_MY_LON_MIN, IDC_MY_LON_SEC)
from tarnik_session import ENGLISH, TARGET, Session, Target

MY_DMS = [IDC_MY_LON_DEG, IDC_MY_LON_MIN, IDC_MY_LON_SEC, IDC_MY_LAT_DEG, IDC_MY_LAT_MIN, IDC_MY_LAT_SEC]
GGA = "$GPGGA,101530.00,5026.2500,N,03027.5000,E,1,07,1.0,135.4,M,,M,,*74\r\n"
GGA_DMS = ["30", "27", "30", "50", "26", "15"]
# 30 30 0 E, 50 26 15 N as stored; 1.5 KB of comments make it larger than
# the file-size limit of the full-disk case.
OLD_PROFILE = ("[GPS]\nCom=0\nMyLong=109800\nMyLat=181575\n[Interface]\nLanguage=0\n"
               + "".join(f";{'padding ' * 9}{i}\n" for i in range(20)))
OLD_DMS = ["30", "30", "0", "50", "26", "15"]


IS_WINDOWS = TARGET == "windows"


def native_only(reason):
    return unittest.skipIf(IS_WINDOWS, reason)


class LimitedSession(Session):
    """A session whose process starts under limits set by preexec_fn."""

    def __init__(self, target, preexec_fn):
        self.target = target
        self.proc = subprocess.Popen(
            target.command(), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=subprocess.PIPE, env=target.env(ENGLISH), preexec_fn=preexec_fn)


def cpu_seconds(pid):
    fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def resident_kib(pid):
    for line in pathlib.Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1])
    raise AssertionError("no VmRSS")


class FaultTest(unittest.TestCase):
    def setUp(self):
        self.target = Target()
        self.target.write_profile(None)
        self.sessions = []

    def tearDown(self):
        for s in self.sessions:
            s.kill()
        profile = self.target.profile_path
        if not self.target.is_windows:
            profile.parent.chmod(0o700)
        if profile.is_dir():
            profile.rmdir()
        self.target.write_profile(None)
        if getattr(self.target, "_tmp", None) is not None:
            self.target._tmp.cleanup()

    def start(self, preexec_fn=None):
        s = Session(self.target) if preexec_fn is None else LimitedSession(self.target, preexec_fn)
        self.sessions.append(s)
        return s

    def leftovers(self):
        """Half-written copies of the profile left beside it (its name, hidden or
        with something added); other programs' profiles do not count."""
        directory = self.target.profile_path.parent
        name = self.target.profile_path.name.lower()
        return sorted(p.name for p in directory.iterdir()
                      if p != self.target.profile_path
                      and (p.name.lower().startswith("." + name) or p.name.lower().startswith(name)))

    def type_my_position(self, s):
        s.run(f"type {IDC_MY_LOCATOR} JN58TD")
        self.assertEqual(s.ask(f"text {IDC_MY_LON_DEG}"), "11")


class ProfileFaultTest(FaultTest):
    @native_only("Wine needs its prefix writable")
    def test_read_only_configuration_directory(self):
        self.target.write_profile(OLD_PROFILE)
        before = self.target.profile_path.read_bytes()
        directory = self.target.profile_path.parent
        self.target.profile_path.chmod(0o444)
        directory.chmod(0o555)
        # Permissions do not bind root: the program then runs as nobody.
        as_nobody = None
        if os.geteuid() == 0:
            def as_nobody():
                os.setgid(65534)
                os.setuid(65534)
        s = self.start(as_nobody)
        self.assertEqual(s.texts(*MY_DMS), OLD_DMS)
        self.type_my_position(s)
        rc, _ = s.close()
        self.assertEqual(rc, 0)
        self.assertEqual(self.target.profile_path.read_bytes(), before)
        self.assertEqual(self.leftovers(), [])

    def test_profile_replaced_by_a_directory(self):
        self.target.profile_path.mkdir(parents=True)
        s = self.start()
        self.assertEqual(s.texts(*MY_DMS), ["0", "0", "0", "0", "0", "0"])
        self.assertEqual(s.ask(f"sel {IDC_COM_PORT}"), "0")
        self.type_my_position(s)
        rc, _ = s.close()
        self.assertEqual(rc, 0)
        self.assertTrue(self.target.profile_path.is_dir())
        self.assertEqual(list(self.target.profile_path.iterdir()), [])

    def test_ten_megabytes_of_garbage(self):
        garbage = random.Random(20240601).randbytes(10 * 1024 * 1024)
        self.target.profile_path.parent.mkdir(parents=True, exist_ok=True)
        self.target.profile_path.write_bytes(garbage)
        s = self.start()
        self.assertEqual(s.texts(*MY_DMS), ["0", "0", "0", "0", "0", "0"])
        self.type_my_position(s)
        rc, _ = s.close(timeout=300)
        self.assertEqual(rc, 0)
        after = self.target.profile_path.read_bytes()
        self.assertIn(f"\nMyLong={11 * 3600 + 37 * 60 + 30}\r\n".encode() if IS_WINDOWS
                      else f"\nMyLong={11 * 3600 + 37 * 60 + 30}\n".encode(), after)
        # Ours keeps the garbage as it was, the settings after it (Windows
        # rewrites the whole file in its own way).
        if not IS_WINDOWS:
            self.assertEqual(after[:len(garbage)], garbage)

    @native_only("the limit would bind Wine's own files too")
    def test_full_disk_while_the_profile_is_written(self):
        self.target.write_profile(OLD_PROFILE)
        before = self.target.profile_path.read_bytes()
        limit = len(before) // 2

        def small_files():
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        s = self.start(small_files)
        self.type_my_position(s)
        rc, _ = s.close()
        self.assertEqual(rc, 0)
        self.assertEqual(self.target.profile_path.read_bytes(), before)
        self.assertEqual(self.leftovers(), [])


class ReceiverFaultTest(FaultTest):
    """Pseudo-terminals as COM1, and as COM2 one that the test of a
    vanishing tty takes away (under Wine mapped once for the class)."""

    @classmethod
    def setUpClass(cls):
        cls.receiver = Receiver()
        cls.vanishing = Receiver()
        cls.ports = {1: cls.receiver.path, 2: cls.vanishing.path}
        if IS_WINDOWS:
            map_ports(Target(), cls.ports)

    @classmethod
    def tearDownClass(cls):
        cls.receiver.close()
        cls.vanishing.close()
        if IS_WINDOWS:
            map_ports(Target(), {n: None for n in cls.ports})

    def setUp(self):
        super().setUp()
        self.write_profile(OLD_PROFILE)

    def write_profile(self, text):
        # The ports named by the user, so that choosing one writes nothing.
        names = {n: f"COM{n}" if self.target.is_windows else p for n, p in self.ports.items()}
        self.target.write_profile(text + "[Ports]\n" + "".join(f"COM{n}={p}\n" for n, p in names.items()))

    def open_port(self, s, port=1):
        s.run(f"select {IDC_COM_PORT} {port}")
        self.assertEqual(s.ask(f"sel {IDC_COM_PORT}"), str(port))

    def send(self, s, data, per_tick=480, receiver=None):
        if isinstance(data, str):
            data = data.encode("latin-1")
        for at in range(0, len(data), per_tick):
            chunk = data[at:at + per_tick]
            (receiver or self.receiver).write(chunk)
            self.assertEqual(s.run(f"wait-bytes {len(chunk)}"), [])
            s.run("tick")

    def test_killed_while_bytes_stream_in(self):
        before = self.target.profile_path.read_bytes()
        s = self.start()
        self.open_port(s)
        self.send(s, "first\r\n" + GGA * 20)
        self.assertEqual(s.texts(*MY_DMS), GGA_DMS)
        self.receiver.write(GGA * 5)
        s.proc.send_signal(signal.SIGKILL)
        s.proc.wait(timeout=30)
        # Whole, with the port written when chosen and My QTH within a tick
        # of the first fix; nothing else touched.
        self.assertEqual(self.target.profile_path.read_bytes(),
                         before.replace(b"Com=0", b"Com=1").replace(b"MyLong=109800", b"MyLong=109650"))
        self.assertEqual(self.leftovers(), [])

    def test_a_megabyte_without_a_line_end(self):
        s = self.start()
        self.open_port(s)
        self.send(s, "first\r\n")
        if not self.target.is_windows:
            resident = resident_kib(s.proc.pid)
        self.send(s, b"A" * (1024 * 1024), per_tick=8000)
        if not self.target.is_windows:
            self.assertLess(resident_kib(s.proc.pid) - resident, 16 * 1024)
        self.send(s, "\r\n" + GGA)
        self.assertEqual(s.texts(*MY_DMS), GGA_DMS)
        rc, _ = s.close()
        self.assertEqual(rc, 0)

    def test_tty_vanishes_mid_line(self):
        s = self.start()
        self.open_port(s, 2)
        self.send(s, "first\r\n" + GGA + GGA[:30], receiver=self.vanishing)
        self.vanishing.close()
        s.run("tick 3")
        used = cpu_seconds(s.proc.pid)
        time.sleep(2)
        self.assertLess(cpu_seconds(s.proc.pid) - used, 0.5, "the reader spins")
        self.assertEqual(s.texts(*MY_DMS), GGA_DMS)
        self.type_my_position(s)
        rc, _ = s.close(timeout=30)
        self.assertEqual(rc, 0)
        self.assertEqual(self.target.profile_value("GPS", "Com"), "2")

    @unittest.skipIf(IS_WINDOWS, "Wine lets two of its processes open one serial port")
    def test_port_held_by_another_program_stays_chosen_until_it_is_free(self):
        holder = self.start()
        self.open_port(holder)
        s = self.start()
        s.run(f"select {IDC_COM_PORT} 1")
        self.assertEqual(s.ask(f"sel {IDC_COM_PORT}"), "1")
        self.assertEqual(s.ask(f"text {IDC_FIX_TEXT}"), "In use: pick gpsd")
        rc, _ = s.close()
        self.assertEqual(rc, 0)
        self.assertEqual(self.target.profile_value("GPS", "Com"), "1")
        # At the next start too; once the holder lets go, the port opens.
        s = self.start()
        self.assertEqual(s.ask(f"sel {IDC_COM_PORT}"), "1")
        self.assertEqual(s.ask(f"text {IDC_FIX_TEXT}"), "In use: pick gpsd")
        holder.kill()
        for _ in range(40):
            self.receiver.write(GGA)
            if s.run(f"wait-bytes {len(GGA)}") == []:
                break
        s.run("tick")
        self.send(s, GGA)
        self.assertEqual(s.texts(*MY_DMS), GGA_DMS)
        rc, _ = s.close()
        self.assertEqual(rc, 0)
        self.assertEqual(self.target.profile_value("GPS", "Com"), "1")


if __name__ == "__main__":
    unittest.main()
