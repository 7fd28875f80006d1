"""Receivers as a Linux user has them, end to end: devices found under the
device folder in the port list, gpsd (the real daemon, run by gpsfake on a
port of the test's own), reasons when a port will not open, and a receiver
that vanishes and comes back."""
import fcntl
import math
import os
import pathlib
import signal
import socket
import subprocess
import tempfile
import termios
import time
import unittest

import gpsd_oracle
from receiver import Receiver, listed_ports, map_ports, port_index
from resource_ids import (
    IDC_COM_PORT, IDC_FIX_TEXT, IDC_MY_LAT_DEG, IDC_MY_LAT_MIN, IDC_MY_LAT_SEC, IDC_MY_LOCATOR, IDC_MY_LON_DEG,
    IDC_MY_LON_MIN, IDC_MY_LON_SEC)
from tarnik_session import REPO, TARGET, Session, Target

MY_DMS = [IDC_MY_LON_DEG, IDC_MY_LON_MIN, IDC_MY_LON_SEC, IDC_MY_LAT_DEG, IDC_MY_LAT_MIN, IDC_MY_LAT_SEC]
# A receiver with real fixes, all at one position to the second.
GPSD_LOG = REPO / "tests" / "data" / "nmea" / "ntpsec-gpsd__garmin48.log"
GGA = "$GPGGA,101530.00,5026.2500,N,03027.5000,E,1,07,1.0,135.4,M,,M,,*74\r\n"
GGA_DMS = ["30", "27", "30", "50", "26", "15"]
GGA_ELSEWHERE = "$GPGGA,101531.00,4807.0380,N,01131.0000,E,1,08,0.9,545.4,M,,M,,*76\r\n"
ELSEWHERE_DMS = ["11", "31", "0", "48", "7", "2"]
BY_ID = "usb-u-blox_AG_u-blox_7-if00"
NOBODY = 65534


def free_port():
    """A TCP port of this test's own on localhost (never gpsd's 2947)."""
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def dms_of(value):
    """Degrees, minutes and seconds as the dialog shows an arc-second value."""
    s = math.trunc(value + 0.5) if value >= 0 else math.trunc(value - 0.5)
    a = abs(s)
    return a // 3600, (a % 3600) // 60, a % 60


def expected_fix_of(log):
    lon, lat = gpsd_oracle.last_fix(log.read_bytes())
    return [str(v) for v in (*dms_of(lon), *dms_of(lat))]


@unittest.skipIf(TARGET == "windows", "devices, gpsd and permissions of the Linux build")
class PortsTest(unittest.TestCase):
    def setUp(self):
        self.target = Target()
        self.target.write_profile(None)
        self.tree = pathlib.Path(self.target.config_home) / "dev"
        (self.tree / "serial" / "by-id").mkdir(parents=True)
        self.env = {"TARNIK_DEVICE_ROOT": str(self.tree), "TARNIK_GPSD_PROBE_PORT": "1"}
        self.sessions, self.receivers, self.cleanups = [], [], []

    def tearDown(self):
        for s in self.sessions:
            s.kill()
        for r in self.receivers:
            r.close()
        for cleanup in reversed(self.cleanups):
            cleanup()
        self.target._tmp.cleanup()

    def start(self, as_nobody=False):
        s = Session(self.target, extra_env=self.env)
        if as_nobody and os.geteuid() == 0:
            s.kill()
            # Root passes every permission and TIOCEXCL: run as nobody.
            os.chmod(self.target.config_home, 0o777)
            command = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups",
                       *self.target.command()]
            env = self.target.env("C.UTF-8")
            env.update(self.env)
            s.proc = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                      stderr=subprocess.PIPE, env=env)
        self.sessions.append(s)
        return s

    def receiver(self):
        r = Receiver()
        self.receivers.append(r)
        return r

    def link(self, name, target):
        path = self.tree / name
        if path.is_symlink():
            path.unlink()
        path.symlink_to(target)
        return path

    def send(self, s, receiver, data):
        receiver.write(data)
        self.assertEqual(s.run(f"wait-bytes {len(data)}"), [])
        s.run("tick")

    def send_until_read(self, s, receiver, data):
        """Sends `data` until the reader has the device (what comes before is
        flushed by its open), then once more in full."""
        for _ in range(40):
            receiver.write(data)
            if s.run(f"wait-bytes {len(data)}") == []:
                break
        else:
            self.fail("the reader never opened the device")
        s.run("tick")
        self.send(s, receiver, data)

    def listening_gpsd_probe(self):
        """Something that accepts on a port of our own, as gpsd would."""
        server = socket.socket()
        server.bind(("127.0.0.1", 0))
        server.listen(8)
        self.cleanups.append(server.close)
        self.env["TARNIK_GPSD_PROBE_PORT"] = str(server.getsockname()[1])
        return server.getsockname()[1]

    def items(self, s):
        return s.ask(f"items {IDC_COM_PORT}").split("|")


class DiscoveryTest(PortsTest):
    def test_found_devices_in_order_and_the_chosen_one_stored_by_its_stable_name(self):
        gps, other = self.receiver(), self.receiver()
        self.listening_gpsd_probe()
        self.link("ttyACM0", gps.path)
        self.link(f"serial/by-id/{BY_ID}", "../../ttyACM0")
        self.link("ttyUSB0", other.path)
        (self.tree / "ttyS0").write_text("")  # a placeholder, not a port
        s = self.start()
        self.assertEqual(self.items(s), ["None", "Com1 gpsd", "Com2 u-blox AG u-blox 7 (ttyACM0)",
                                         "Com3 ttyUSB0"] + [f"Com{n}" for n in range(4, 10)])
        s.run(f"select {IDC_COM_PORT} 2")
        self.assertEqual(s.ask(f"sel {IDC_COM_PORT}"), "2")
        self.send(s, gps, "first\r\n" + GGA)
        self.assertEqual(s.texts(*MY_DMS), GGA_DMS)
        self.assertEqual(s.close()[0], 0)
        stable = str(self.tree / "serial" / "by-id" / BY_ID)
        self.assertEqual(self.target.profile_value("Ports", "COM2"), stable)
        self.assertIsNone(self.target.profile_value("Ports", "COM1"))
        self.assertIsNone(self.target.profile_value("Ports", "COM3"))

        # Replugged under another number: the stored port finds it by name.
        (self.tree / "ttyACM0").unlink()
        self.link("ttyACM1", gps.path)
        self.link(f"serial/by-id/{BY_ID}", "../../ttyACM1")
        s = self.start()
        self.assertEqual(s.ask(f"sel {IDC_COM_PORT}"), "2")
        self.assertEqual(self.items(s)[1:4], [
            "Com1 gpsd", "Com2 u-blox AG u-blox 7 (ttyACM1)", "Com3 ttyUSB0"])
        self.send(s, gps, "first\r\n" + GGA_ELSEWHERE)
        self.assertEqual(s.texts(*MY_DMS), ELSEWHERE_DMS)
        self.assertEqual(s.close()[0], 0)

    def test_user_entries_win_and_stay_as_written(self):
        mine, gps = self.receiver(), self.receiver()
        self.listening_gpsd_probe()
        self.link("ttyACM0", gps.path)
        self.link(f"serial/by-id/{BY_ID}", "../../ttyACM0")
        self.link("ttyUSB0", mine.path)
        # The user's COM3 is the device that ttyUSB0 also names: not offered twice.
        self.target.write_profile(f"[Ports]\nCOM1=/nonexistent/tty-of-mine\nCOM3={mine.path}\n")
        s = self.start()
        self.assertEqual(self.items(s)[1:6], [
            "Com1 /nonexistent/tty-of-mine", "Com2 gpsd", f"Com3 {mine.path}",
            "Com4 u-blox AG u-blox 7 (ttyACM0)", "Com5"])
        s.run(f"select {IDC_COM_PORT} 3")
        self.assertEqual(s.ask(f"sel {IDC_COM_PORT}"), "3")
        s.run(f"select {IDC_COM_PORT} 1")
        self.assertEqual(s.ask(f"sel {IDC_COM_PORT}"), "1")
        self.assertEqual(s.ask(f"text {IDC_FIX_TEXT}"), "No such device")
        self.assertEqual(s.close()[0], 0)
        self.assertEqual(self.target.profile_value("Ports", "COM1"), "/nonexistent/tty-of-mine")
        self.assertEqual(self.target.profile_value("Ports", "COM3"), mine.path)
        self.assertIsNone(self.target.profile_value("Ports", "COM4"))


class ReasonTest(PortsTest):
    def test_tty_held_exclusively_by_another_program_is_in_use(self):
        gps = self.receiver()
        os.chmod(gps.path, 0o666)
        holder = os.open(gps.path, os.O_RDWR | os.O_NOCTTY)
        self.cleanups.append(lambda: os.close(holder))
        fcntl.ioctl(holder, termios.TIOCEXCL)
        self.target.write_profile(f"[Ports]\nCOM1={gps.path}\n")
        s = self.start(as_nobody=True)
        s.run(f"select {IDC_COM_PORT} 1")
        self.assertEqual(s.ask(f"sel {IDC_COM_PORT}"), "1")
        self.assertEqual(s.ask(f"text {IDC_FIX_TEXT}"), "In use: pick gpsd")
        s.close()

    def test_device_without_permission_names_dialout(self):
        gps = self.receiver()
        os.chmod(gps.path, 0o600)
        if os.geteuid() != 0:
            os.chmod(gps.path, 0o000)
        self.target.write_profile(f"[Ports]\nCOM1={gps.path}\n")
        s = self.start(as_nobody=True)
        s.run(f"select {IDC_COM_PORT} 1")
        self.assertEqual(s.ask(f"sel {IDC_COM_PORT}"), "1")
        self.assertEqual(s.ask(f"text {IDC_FIX_TEXT}"), "No access: dialout")
        s.close()

    def test_reason_in_russian(self):
        self.target.write_profile("[Interface]\nLanguage=1\n[Ports]\nCOM1=/nonexistent/tty-of-mine\n")
        s = self.start()
        s.run(f"select {IDC_COM_PORT} 1")
        self.assertEqual(s.ask(f"text {IDC_FIX_TEXT}"), "Нет устройства")
        s.close()


class HotPlugTest(PortsTest):
    def test_receiver_that_vanishes_and_returns_under_its_name_resumes(self):
        first = self.receiver()
        device = self.link("ttyACM0", first.path)
        self.target.write_profile(f"[Ports]\nCOM1={device}\n")
        s = self.start()
        s.run(f"select {IDC_COM_PORT} 1")
        self.send(s, first, "first\r\n" + GGA)
        self.assertEqual(s.texts(*MY_DMS), GGA_DMS)

        first.close()
        device.unlink()
        second = self.receiver()
        self.link("ttyACM0", second.path)
        # Bytes sent before the reader has the device again are flushed by
        # its open: send until some arrive.
        for _ in range(20):
            second.write(GGA_ELSEWHERE)
            if s.run(f"wait-bytes {len(GGA_ELSEWHERE)}") == []:
                break
        s.run("tick")
        self.send(s, second, GGA_ELSEWHERE)
        self.assertEqual(s.texts(*MY_DMS), ELSEWHERE_DMS)
        self.assertEqual(s.ask(f"sel {IDC_COM_PORT}"), "1")
        self.assertEqual(s.close()[0], 0)


class AbsentDeviceTest(PortsTest):
    def test_receiver_absent_at_start_stays_chosen_and_is_opened_once_plugged_in(self):
        device = self.tree / "ttyACM0"
        self.target.write_profile(f"[GPS]\nCom=1\n[Ports]\nCOM1={device}\n")
        s = self.start()
        self.assertEqual(s.ask(f"sel {IDC_COM_PORT}"), "1")
        self.assertEqual(s.ask(f"text {IDC_FIX_TEXT}"), "No such device")
        s.run("tick 6")
        self.assertEqual(s.ask(f"text {IDC_FIX_TEXT}"), "No such device")
        gps = self.receiver()
        self.link("ttyACM0", gps.path)
        self.send_until_read(s, gps, GGA)
        self.assertEqual(s.texts(*MY_DMS), GGA_DMS)
        self.assertEqual(s.ask(f"text {IDC_FIX_TEXT}"), "h=135m   (7 sats)")
        self.assertEqual(s.close()[0], 0)
        self.assertEqual(self.target.profile_value("GPS", "Com"), "1")
        self.assertEqual(self.target.profile_value("Ports", "COM1"), str(device))

    def test_down_on_the_closed_list_passes_a_failing_port_to_the_next(self):
        gps = self.receiver()
        self.target.write_profile(f"[Ports]\nCOM1=/nonexistent/tty-of-mine\nCOM2={gps.path}\n")
        s = self.start()
        s.run(f"down {IDC_COM_PORT}")
        self.assertEqual(s.ask(f"sel {IDC_COM_PORT}"), "1")
        self.assertEqual(s.ask(f"text {IDC_FIX_TEXT}"), "No such device")
        s.run(f"down {IDC_COM_PORT}")
        self.assertEqual(s.ask(f"sel {IDC_COM_PORT}"), "2")
        self.send_until_read(s, gps, GGA)
        self.assertEqual(s.texts(*MY_DMS), GGA_DMS)
        reached = []
        for _ in range(8):
            s.run(f"down {IDC_COM_PORT}")
            reached.append(s.ask(f"sel {IDC_COM_PORT}"))
        self.assertEqual(reached, [str(n) for n in range(3, 10)] + ["9"])
        self.assertEqual(s.close()[0], 0)


class GpsdTest(PortsTest):
    def start_gpsd(self, port):
        """gpsd under gpsfake on `port`, replaying a log for as long as it runs;
        returns once gpsd accepts connections."""
        proc = subprocess.Popen(["gpsfake", "-q", "-P", str(port), "-c", "0.05", str(GPSD_LOG)],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        self.cleanups.append(lambda: self.stop_gpsd(proc))
        for _ in range(200):
            try:
                socket.create_connection(("127.0.0.1", port), timeout=1).close()
                return proc
            except OSError:
                if proc.poll() is not None:
                    self.fail("gpsfake ended at its start")
                # Nothing tells when gpsd listens: try again shortly.
                time.sleep(0.05)
        self.fail("gpsd did not listen")

    def stop_gpsd(self, proc):
        if proc.poll() is None:
            os.killpg(proc.pid, signal.SIGTERM)
            proc.wait(timeout=30)

    def wait_for_fix(self, s, expected):
        for _ in range(30):
            s.run("wait-bytes 400", "tick")
            if s.texts(*MY_DMS) == expected:
                return
        # What the dialog says of the port, for a run where the fix never comes.
        self.fail(f"no fix through gpsd: {s.texts(*MY_DMS)}, fix line {s.ask(f'text {IDC_FIX_TEXT}')!r}")

    def test_fix_through_gpsd_and_back_after_gpsd_restarts(self):
        port = free_port()
        expected = expected_fix_of(GPSD_LOG)
        gpsd = self.start_gpsd(port)
        self.env["TARNIK_GPSD_PROBE_PORT"] = str(port)
        s = self.start()
        self.assertEqual(self.items(s)[1], "Com1 gpsd")
        s.run(f"select {IDC_COM_PORT} 1")
        self.assertEqual(s.ask(f"sel {IDC_COM_PORT}"), "1")
        self.wait_for_fix(s, expected)

        self.stop_gpsd(gpsd)
        s.run(f"type {IDC_MY_LOCATOR} JN58TD")
        self.assertNotEqual(s.texts(*MY_DMS), expected)
        self.start_gpsd(port)
        self.wait_for_fix(s, expected)
        self.assertEqual(s.close()[0], 0)
        self.assertEqual(self.target.profile_value("Ports", "COM1"), f"gpsd:localhost:{port}")


@unittest.skipIf(TARGET != "windows", "the Windows build's COM port under Wine")
class WindowsHotPlugTest(unittest.TestCase):
    """COM3 is a link that the test points at one terminal, then another:
    the receiver unplugged and plugged in again."""
    PORT = 3

    @classmethod
    def setUpClass(cls):
        cls.target = Target()
        cls.folder = tempfile.TemporaryDirectory(prefix="tarnik-com-")
        cls.device = pathlib.Path(cls.folder.name) / "ttyGPS"
        cls.first, cls.second = Receiver(), Receiver()
        cls.device.symlink_to(cls.first.path)
        map_ports(cls.target, {cls.PORT: str(cls.device)})

    @classmethod
    def tearDownClass(cls):
        map_ports(cls.target, {cls.PORT: None})
        cls.first.close()
        cls.second.close()
        cls.folder.cleanup()

    def test_receiver_that_vanishes_and_returns_resumes(self):
        self.target.write_profile(None)
        s = Session(self.target)
        try:
            index = port_index(self.target, s.ask(f"items {IDC_COM_PORT}").split("|"), self.PORT)
            s.run(f"select {IDC_COM_PORT} {index}")
            self.assertEqual(s.ask(f"sel {IDC_COM_PORT}"), str(index))
            data = "first\r\n" + GGA
            self.first.write(data)
            self.assertEqual(s.run(f"wait-bytes {len(data)}"), [])
            s.run("tick")
            self.assertEqual(s.texts(*MY_DMS), GGA_DMS)

            self.first.close()
            self.device.unlink()
            self.device.symlink_to(self.second.path)
            for _ in range(20):
                self.second.write(GGA_ELSEWHERE)
                if s.run(f"wait-bytes {len(GGA_ELSEWHERE)}") == []:
                    break
            s.run("tick")
            self.assertEqual(s.texts(*MY_DMS), ELSEWHERE_DMS)
            self.assertEqual(s.close()[0], 0)
        finally:
            s.kill()
            self.target.write_profile(None)


@unittest.skipIf(TARGET != "windows", "the Windows build's COM ports under Wine")
class WindowsComPortsTest(unittest.TestCase):
    """COM3 and COM12 mapped in Wine's registry to links that the test points
    at terminals or takes away: receivers plugged in and pulled out."""
    PORTS = (3, 12)

    @classmethod
    def setUpClass(cls):
        cls.target = Target()
        cls.folder = tempfile.TemporaryDirectory(prefix="tarnik-com-")
        cls.links = {n: pathlib.Path(cls.folder.name) / f"ttyCOM{n}" for n in cls.PORTS}
        cls.receivers = {n: Receiver() for n in cls.PORTS}
        map_ports(cls.target, {n: str(link) for n, link in cls.links.items()})
        cls.listed = listed_ports()

    @classmethod
    def tearDownClass(cls):
        map_ports(cls.target, {n: None for n in cls.PORTS})
        for r in cls.receivers.values():
            r.close()
        cls.folder.cleanup()

    def setUp(self):
        self.target.write_profile(None)
        self.sessions = []
        for n in self.PORTS:
            self.plug(n)

    def tearDown(self):
        for s in self.sessions:
            s.kill()
        self.target.write_profile(None)

    def plug(self, n, present=True):
        link = self.links[n]
        if link.is_symlink():
            link.unlink()
        if present:
            link.symlink_to(self.receivers[n].path)

    def start(self):
        s = Session(self.target)
        self.sessions.append(s)
        return s

    def index_of(self, name):
        return self.listed.index(name) + 1

    def fix_from(self, s, n, data=GGA, dms=GGA_DMS):
        """COMn's receiver sends until the dialog has the port, then a fix."""
        receiver = self.receivers[n]
        for _ in range(40):
            receiver.write(data)
            if s.run(f"wait-bytes {len(data)}") == []:
                break
        else:
            self.fail(f"COM{n} never opened")
        s.run("tick")
        receiver.write(data)
        self.assertEqual(s.run(f"wait-bytes {len(data)}"), [])
        s.run("tick")
        self.assertEqual(s.texts(*MY_DMS), dms)

    def test_list_offers_the_ports_present_and_com12_is_kept_by_name(self):
        self.assertIn("COM3", self.listed)
        self.assertIn("COM12", self.listed)
        s = self.start()
        self.assertEqual(s.ask(f"items {IDC_COM_PORT}").split("|"),
                         ["None"] + [f"Com{i} {name}" for i, name in enumerate(self.listed, 1)])
        com12 = self.index_of("COM12")
        s.run(f"select {IDC_COM_PORT} {com12}")
        self.fix_from(s, 12)
        self.assertEqual(s.close()[0], 0)
        self.assertEqual(self.target.profile_value("GPS", "Com"), str(com12))
        self.assertEqual(self.target.profile_value("Ports", f"COM{com12}"), "COM12")

        s = self.start()
        self.assertEqual(s.ask(f"sel {IDC_COM_PORT}"), str(com12))
        self.fix_from(s, 12, GGA_ELSEWHERE, ELSEWHERE_DMS)
        self.assertEqual(s.close()[0], 0)

    def test_com12_absent_at_start_stays_chosen_and_opens_once_plugged_in(self):
        com12 = self.index_of("COM12")
        self.target.write_profile(f"[GPS]\nCom={com12}\n[Ports]\nCOM{com12}=COM12\n")
        self.plug(12, present=False)
        s = self.start()
        self.assertEqual(s.ask(f"sel {IDC_COM_PORT}"), str(com12))
        self.assertEqual(s.ask(f"text {IDC_FIX_TEXT}"), "No such device")
        s.run("tick 6")
        self.assertEqual(s.ask(f"text {IDC_FIX_TEXT}"), "No such device")
        self.plug(12)
        self.fix_from(s, 12)
        self.assertEqual(s.close()[0], 0)
        self.assertEqual(self.target.profile_value("GPS", "Com"), str(com12))

    def test_stored_number_without_an_entry_still_opens_that_com_port(self):
        # As an earlier build stored COM3; the ports present take the other numbers.
        self.target.write_profile("[GPS]\nCom=3\n")
        s = self.start()
        self.assertEqual(s.ask(f"sel {IDC_COM_PORT}"), "3")
        items = s.ask(f"items {IDC_COM_PORT}").split("|")
        self.assertEqual(items[3], "Com3 COM3")
        self.assertEqual(sorted(item.split()[1] for item in items[1:]), sorted(self.listed))
        self.fix_from(s, 3)
        self.assertEqual(s.close()[0], 0)

    def test_down_on_the_closed_list_reaches_every_port_while_com3_fails(self):
        self.plug(3, present=False)
        s = self.start()
        reached = []
        for _ in range(len(self.listed)):
            s.run(f"down {IDC_COM_PORT}")
            reached.append(int(s.ask(f"sel {IDC_COM_PORT}")))
            if reached[-1] == self.index_of("COM3"):
                self.assertEqual(s.ask(f"text {IDC_FIX_TEXT}"), "No such device")
        self.assertEqual(reached, list(range(1, len(self.listed) + 1)))
        # The highest number comes last: COM12, reached past COM3, reads.
        self.assertEqual(reached[-1], self.index_of("COM12"))
        self.fix_from(s, 12)
        self.assertEqual(s.close()[0], 0)


if __name__ == "__main__":
    unittest.main()
