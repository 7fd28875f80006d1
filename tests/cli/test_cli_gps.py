"""tarnik-cli gps against a pseudo-terminal receiver replaying a real log
(natively, or under Wine through a COM port mapped in the registry) and
against gpsd run by gpsfake on a port of the test's own. What gpsd's decoder
makes of the same log is the oracle. The tests wait on the program's output,
never on a clock."""
import functools
import json
import os
import queue
import select
import signal
import socket
import subprocess
import tempfile
import termios
import threading
import time
import unittest

import gpsd_oracle
from receiver import Receiver, listed_ports, map_ports
from tarnik_session import REPO, Target

TARGET = os.environ.get("TARNIK_TARGET", "linux")
CLI = os.environ.get("TARNIK_CLI", "")
WINE_RUN = os.environ.get("TARNIK_WINE_RUN", "")
IS_WINDOWS = TARGET == "windows"
# A receiver that moves: five 10-character locators, one 6-character one.
MOVING_LOG = REPO / "tests" / "data" / "nmea" / "ntpsec-gpsd__humminbird-M37.log"
COM_PORT = 12
# Long enough for Wine's start; the program itself answers within seconds.
WAIT_S = 60
TIMED_OUT = object()
# A fix far from the log's: KO50FK55AA.
# Depth, water temperature, course and date: sentences with no position.
WITHOUT_POSITION = b"$INDPT,2.2,0.0*47\r\n$INMTW,17.9,C*1B\r\n$INVTG,77.5,T,93.3,M,5.2,N,9.7,K*5B\r\n" \
    b"$INZDA,194104,16,09,2006,-05,00*73\r\n"
ELSEWHERE = "$GPGGA,101530.00,5026.2500,N,03027.5000,E,1,07,1.0,135.4,M,,M,,*74\r\n"


@functools.lru_cache(maxsize=None)
def locator_of(lat, lon, chars):
    """The locator tarnik-cli gives a position (its own tests hold it against Hamlib)."""
    done = subprocess.run(cli_command("locator", repr(lat), repr(lon), "--chars", str(chars)),
                          capture_output=True, timeout=WAIT_S, check=True)
    return done.stdout.decode().strip()


def locator_changes(fixes, chars):
    changes = []
    for lat, lon in fixes:
        locator = locator_of(lat, lon, chars)
        if not changes or changes[-1] != locator:
            changes.append(locator)
    return changes


def cli_command(*args):
    return ([WINE_RUN, CLI] if IS_WINDOWS else [CLI]) + list(args)


def free_port():
    """A TCP port of this test's own on localhost (never gpsd's 2947)."""
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Run:
    """One run of tarnik-cli whose output lines are read as they come."""

    def __init__(self, *args, env=None):
        self.proc = subprocess.Popen(cli_command(*args), stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, env=env)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for raw in self.proc.stdout:
            self.lines.put(raw.decode("utf-8").rstrip("\r\n"))
        self.lines.put(None)

    def next_line(self, timeout=WAIT_S):
        """The next line; None at the end of the output."""
        try:
            return self.lines.get(timeout=timeout)
        except queue.Empty:
            return TIMED_OUT

    def lines_until(self, locator):
        """The lines up to the one that ends in `locator`, or all of them if it never comes."""
        seen = []
        while True:
            line = self.next_line()
            if line is None or line is TIMED_OUT:
                return seen
            seen.append(line)
            if line.split()[-1:] == [locator]:
                return seen

    def finish(self):
        """(exit code, remaining lines, error lines) once the program has ended."""
        rc = self.proc.wait(timeout=WAIT_S)
        rest = [line for line in iter(self.next_line, None) if line is not TIMED_OUT]
        err = [line for line in self.proc.stderr.read().decode("utf-8", "replace").splitlines() if line.strip()]
        return rc, rest, err

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
        self.proc.wait()


class GpsReceiverTest(unittest.TestCase):
    """A receiver on a pseudo-terminal: natively named by its path, under
    Wine as COM5."""

    @classmethod
    def setUpClass(cls):
        cls.target = Target()
        cls.receiver = Receiver()
        cls.log = MOVING_LOG.read_bytes()
        cls.fixes = gpsd_oracle.fixes(cls.log)
        if IS_WINDOWS:
            map_ports(cls.target, {COM_PORT: cls.receiver.path})
            # --port N counts the ports present, as the dialog's list does.
            cls.list_number = listed_ports().index(f"COM{COM_PORT}") + 1

    @classmethod
    def tearDownClass(cls):
        if IS_WINDOWS:
            map_ports(cls.target, {COM_PORT: None})
        cls.receiver.close()

    def setUp(self):
        self.runs = []
        # What an earlier run left unread stays out of this one: the queue to
        # flush is the program's end (a flush of the master leaves it full).
        termios.tcflush(self.receiver.slave, termios.TCIFLUSH)

    def tearDown(self):
        for run in self.runs:
            run.kill()

    def start(self, *args, source=None, env=None):
        if source is None:
            source = ["--port", str(self.list_number)] if IS_WINDOWS else ["--device", self.receiver.path]
        run = Run("gps", *source, *args, env=env)
        self.runs.append(run)
        return run

    def send_until_answered(self, run, data):
        """Sends `data` again and again, as a receiver does, until the program
        prints: what arrives before it has the port is flushed by its open."""
        while True:
            self.receiver.write(data)
            line = run.next_line(timeout=1)
            if line is not TIMED_OUT:
                return line
            self.assertIsNone(run.proc.poll(), "tarnik-cli ended without a line")

    def test_fix_prints_position_altitude_satellites_and_the_last_fixs_locator(self):
        expected = locator_of(*self.fixes[-1], 6)
        self.assertEqual(locator_changes(self.fixes, 6), [expected], "the log should stay in one square")
        # Under Wine the device by its name; the other tests give its number.
        if IS_WINDOWS:
            for name in (r"\\.\COM%d" % COM_PORT, "com%d" % COM_PORT):
                with self.subTest(device=name):
                    run = self.start(source=["--device", name])
                    self.assertTrue(self.send_until_answered(run, self.log).endswith(" " + expected))
                    self.assertEqual(run.finish()[0], 0)
        run = self.start("--json", source=["--device", "COM%d" % COM_PORT] if IS_WINDOWS else None)
        line = self.send_until_answered(run, self.log)
        rc, rest, err = run.finish()
        self.assertEqual((rc, rest, err), (0, [], []))
        fix = json.loads(line)
        self.assertEqual(set(fix), {"locator", "lat", "lon", "altitude", "sats", "utc"})
        self.assertEqual(fix["locator"], expected)
        self.assertEqual(locator_of(fix["lat"], fix["lon"], 6), expected)
        self.assertGreater(fix["sats"], 0)
        self.assertRegex(fix["utc"], r"^\d\d:\d\d:\d\d$")

    def test_follow_prints_one_line_per_change_of_locator(self):
        expected = locator_changes(self.fixes, 10)
        self.assertGreater(len(expected), 2, "the log should move across cells")
        run = self.start("--follow", "--chars", "10")
        # A fix far from the log's first, so that the log's first is a change.
        first = self.send_until_answered(run, "first\r\n" + ELSEWHERE)
        self.assertEqual(first, "50.4375000 30.4583333 135.4 m 7 sats KO50FK55AA")
        self.receiver.write(ELSEWHERE + ELSEWHERE)
        self.receiver.write(self.log)
        lines = run.lines_until(expected[-1])
        self.assertEqual([line.split()[-1] for line in lines], expected)
        for line in lines:
            lat, lon, _altitude, metres, _sats, word, locator = line.split()
            self.assertEqual((metres, word), ("m", "sats"), line)
            self.assertEqual(locator_of(float(lat), float(lon), 10), locator)
        if IS_WINDOWS:
            return
        # Told to stop, or its reader gone: it ends at once, with 0.
        run.proc.send_signal(signal.SIGTERM)
        self.assertEqual(run.finish(), (0, [], []))
        proc = subprocess.Popen(cli_command("gps", "--device", self.receiver.path, "--follow"),
                                stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.addCleanup(proc.kill)
        while not select.select([proc.stdout], [], [], 1)[0]:
            self.receiver.write("first\r\n" + ELSEWHERE)
        proc.stdout.close()
        self.assertEqual(proc.wait(timeout=WAIT_S), 0)

    def test_no_fix_within_the_timeout_exits_1(self):
        run = self.start("--timeout", "1.5")
        # Whether the program has the port yet or not, none of this is a fix.
        self.receiver.write(WITHOUT_POSITION)
        source = "COM%d" % COM_PORT if IS_WINDOWS else self.receiver.path
        self.assertEqual(run.finish(), (1, [], ["tarnik-cli: no fix from %s within 1.500 s" % source]))

    def test_altitude_and_satellites_only_once_a_sentence_gave_them(self):
        # RMC carries neither; the GGA after it both.
        rmc = "$GPRMC,101530.00,A,5026.2500,N,03027.5000,E,0.0,0.0,010125,,,A*5A\r\n"
        run = self.start("--follow", "--json")
        first = json.loads(self.send_until_answered(run, "first\r\n" + rmc))
        self.assertEqual((first["locator"], first["altitude"], first["sats"]), ("KO50FK", None, None))
        self.receiver.write(ELSEWHERE.encode() + self.log)
        later = json.loads(run.next_line())
        self.assertEqual(later["locator"], locator_of(*self.fixes[0], 6))
        self.assertIsNotNone(later["altitude"])
        self.assertGreater(later["sats"], 0)

    @unittest.skipIf(IS_WINDOWS, "found receivers are the Linux build's")
    def test_port_numbers_and_the_default_are_the_receivers_found(self):
        with tempfile.TemporaryDirectory(prefix="tarnik-cli-dev-") as root:
            env = dict(os.environ, TARNIK_DEVICE_ROOT=root, TARNIK_GPSD_PROBE_PORT="1")
            run = self.start(source=[], env=env)
            self.assertEqual(run.finish(), (1, [], [
                "tarnik-cli: no receiver found (name one with --device, --port or --gpsd)"]))
            os.symlink(self.receiver.path, os.path.join(root, "ttyACM0"))
            for source in ([], ["--port", "1"]):
                with self.subTest(source=source):
                    run = self.start(source=source, env=env)
                    self.assertTrue(self.send_until_answered(run, self.log).endswith(
                        " " + locator_of(*self.fixes[-1], 6)))
                    self.assertEqual(run.finish()[0], 0)
            run = self.start(source=["--device", os.path.join(root, "ttyACM9")], env=env)
            self.assertEqual(run.finish(), (1, [], [
                "tarnik-cli: cannot read %s/ttyACM9: no such device" % root]))


@unittest.skipIf(IS_WINDOWS, "the Windows build has no gpsd client")
class GpsdTest(unittest.TestCase):
    def start_gpsd(self, port, log):
        proc = subprocess.Popen(["gpsfake", "-q", "-P", str(port), "-c", "0.02", str(log)],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        self.addCleanup(self.stop_gpsd, proc)
        for _ in range(200):
            try:
                socket.create_connection(("127.0.0.1", port), timeout=1).close()
                return
            except OSError:
                self.assertIsNone(proc.poll(), "gpsfake ended at its start")
                # Nothing tells when gpsd listens: try again shortly.
                time.sleep(0.05)
        self.fail("gpsd did not listen")

    @staticmethod
    def stop_gpsd(proc):
        if proc.poll() is None:
            os.killpg(proc.pid, signal.SIGTERM)
            proc.wait(timeout=30)

    def test_fix_through_gpsd(self):
        port = free_port()
        expected = locator_of(*gpsd_oracle.fixes(MOVING_LOG.read_bytes())[-1], 6)
        self.start_gpsd(port, MOVING_LOG)
        rc, out, err = Run("gps", "--gpsd", "localhost:%d" % port, "--timeout", "30").finish()
        self.assertEqual((rc, err), (0, []))
        self.assertEqual(len(out), 1, out)
        self.assertEqual(out[0].split()[-1], expected)

    def test_no_line_claims_what_the_feed_did_not_say(self):
        """Ten runs, each starting wherever gpsd is in its replay: a line
        holds altitude and satellites that a GGA of the feed said, or none."""
        log = MOVING_LOG.read_bytes()
        said = set()
        for line in log.decode("latin-1").splitlines():
            fields = line.split(",")
            if line[3:6] == "GGA" and len(fields) > 9 and fields[7] and fields[9]:
                said.add((round(float(fields[9]), 1), int(fields[7])))
        port = free_port()
        self.start_gpsd(port, MOVING_LOG)
        for run in range(10):
            with self.subTest(run=run):
                rc, out, err = Run("gps", "--gpsd", "127.0.0.1:%d" % port, "--json", "--timeout", "30").finish()
                self.assertEqual((rc, err, len(out)), (0, [], 1), out)
                fix = json.loads(out[0])
                if fix["altitude"] is not None or fix["sats"] is not None:
                    self.assertIn((fix["altitude"], fix["sats"]), said)

    def test_no_gpsd_answering(self):
        port = free_port()
        self.assertEqual(Run("gps", "--gpsd", "127.0.0.1:%d" % port).finish(), (1, [], [
            "tarnik-cli: cannot read gpsd:127.0.0.1:%d: no gpsd answers" % port]))


@unittest.skipUnless(IS_WINDOWS, "only the Windows build is without a gpsd client")
class WindowsGpsdTest(unittest.TestCase):
    def test_gpsd_is_refused(self):
        self.assertEqual(Run("gps", "--gpsd").finish(), (2, [], [
            "tarnik-cli: --gpsd needs a gpsd client, which this build does not have (use --port or --device)"]))


if __name__ == "__main__":
    unittest.main()
