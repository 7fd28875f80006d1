"""End-to-end tests of the GPS flows: a pseudo-terminal as the receiver."""
import concurrent.futures
import queue
import threading
import unittest

import gpsd_oracle
import receiver_log
from receiver import Receiver, map_ports, port_index
from resource_ids import (
    IDC_COM_PORT, IDC_DISTANCE, IDC_FIX_TEXT, IDC_MY_LAT_DEG, IDC_MY_LAT_MIN, IDC_MY_LAT_SEC, IDC_MY_LOCATOR,
    IDC_MY_LON_DEG, IDC_MY_LON_MIN, IDC_MY_LON_SEC, IDC_TARGET_LAT_DEG, IDC_TARGET_LAT_MIN, IDC_TARGET_LAT_SEC,
    IDC_TARGET_LOCATOR, IDC_TARGET_LON_DEG, IDC_TARGET_LON_MIN, IDC_TARGET_LON_SEC, IDC_TARGET_NORTH,
    IDC_TARGET_WEST, IDC_USE_GPS_TARGET, IDC_UTC_TEXT)
from tarnik_session import REPO, Session, Target

NMEA_LOGS = REPO / "tests" / "data" / "nmea"
MY_DMS = [IDC_MY_LON_DEG, IDC_MY_LON_MIN, IDC_MY_LON_SEC, IDC_MY_LAT_DEG, IDC_MY_LAT_MIN, IDC_MY_LAT_SEC]
TARGET_DMS = [IDC_TARGET_LON_DEG, IDC_TARGET_LON_MIN, IDC_TARGET_LON_SEC, IDC_TARGET_LAT_DEG, IDC_TARGET_LAT_MIN,
              IDC_TARGET_LAT_SEC]
# At 4800 baud a receiver sends at most 480 bytes in each second's tick.
BYTES_PER_TICK = 480
MISSING_PORT = 8


class GpsTest(unittest.TestCase):
    ports = (1,)

    @classmethod
    def setUpClass(cls):
        cls.target = Target()
        cls.receivers = {n: Receiver() for n in cls.ports}
        cls.mapping = {n: r.path for n, r in cls.receivers.items()}
        # The missing port points nowhere; Wine lists it all the same.
        cls.mapping[MISSING_PORT] = "/nonexistent/tty-of-tarnik"
        if cls.target.is_windows:
            map_ports(cls.target, cls.mapping)

    @classmethod
    def tearDownClass(cls):
        for r in cls.receivers.values():
            r.close()
        if cls.target.is_windows:
            map_ports(cls.target, {n: None for n in cls.mapping})

    def setUp(self):
        self.reset_profile()
        self.sessions = []

    def reset_profile(self):
        """An empty profile; natively it holds the port mapping."""
        self.target.write_profile(None)
        if not self.target.is_windows:
            map_ports(self.target, self.mapping)

    def tearDown(self):
        for s in self.sessions:
            s.kill()
        self.target.write_profile(None)

    def start(self):
        s = Session(self.target)
        self.sessions.append(s)
        return s

    def send(self, s, data, port=1):
        """The receiver sends `data`; one tick drains each second's worth."""
        if isinstance(data, str):
            data = data.encode("latin-1")
        for start in range(0, len(data), BYTES_PER_TICK):
            chunk = data[start:start + BYTES_PER_TICK]
            self.receivers[port].write(chunk)
            self.assertEqual(s.run(f"wait-bytes {len(chunk)}"), [])
            s.run("tick")

    def open_port(self, s, port=1):
        s.run(f"select {IDC_COM_PORT} {port}")
        self.assertEqual(s.ask(f"sel {IDC_COM_PORT}"), str(port))
        self.assertEqual(s.ask(f"enabled {IDC_USE_GPS_TARGET}"), "1")


class FixTest(GpsTest):
    def test_fix_shows_my_qth_and_status_lines_and_is_stored(self):
        s = self.start()
        self.open_port(s)
        self.send(s, "garbage before the first line end\r\n"
                     "$GPGGA,101530.00,5026.2500,N,03027.5000,E,1,07,1.0,135.4,M,,M,,*74\r\n")
        self.assertEqual(s.texts(*MY_DMS), ["30", "27", "30", "50", "26", "15"])
        self.assertEqual(s.ask(f"text {IDC_MY_LOCATOR}"), "KO50FK")
        self.assertEqual(s.ask(f"text {IDC_FIX_TEXT}"), "h=135m   (7 sats)")
        self.assertEqual(s.ask(f"text {IDC_UTC_TEXT}"), "UTC: 10:15:30")
        # A GLL gives no satellites: those in use stay the GGA's.
        gsv = "$GPGSV,1,1,04,05,40,083,30,07,40,083,31,09,40,083,,11,40,083,32*76\r\n"
        self.send(s, "$GPGLL,5026.2600,N,03027.5100,E,101531,A*2A\r\n" + gsv * 3)
        self.assertEqual(s.ask(f"text {IDC_FIX_TEXT}"), "h=135m   (7 sats)")
        # However many satellite sentences come, the fix stays fresh for four
        # more seconds; at the fifth the line tells of the satellites heard.
        for _ in range(4):
            self.send(s, gsv * 3)
            self.assertEqual(s.ask(f"text {IDC_FIX_TEXT}"), "h=135m   (7 sats)")
        s.run("tick")
        self.assertEqual(s.ask(f"text {IDC_FIX_TEXT}"), "only 3 sats")
        self.assertEqual(s.ask(f"text {IDC_UTC_TEXT}"), "UTC: 10:15:31")
        rc, _ = s.close()
        self.assertEqual(rc, 0)
        self.assertEqual(self.target.profile_value("GPS", "Com"), "1")
        self.assertEqual(self.target.profile_value("GPS", "MyLong"), f"{30 * 3600 + 27 * 60 + 31}")
        self.assertEqual(self.target.profile_value("GPS", "MyLat"), f"{50 * 3600 + 26 * 60 + 16}")

    def test_rmb_fills_the_target_while_use_gps_target_is_on(self):
        s = self.start()
        self.open_port(s)
        rmb = "$GPRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,001.3,052.5,000.5,V*20\r\n"
        self.send(s, "first\r\n" + rmb)
        self.assertEqual(s.texts(*TARGET_DMS), [""] * 6)
        s.run(f"click {IDC_USE_GPS_TARGET}")
        self.assertEqual(s.ask(f"checked {IDC_USE_GPS_TARGET}"), "1")
        self.send(s, rmb)
        self.assertEqual(s.texts(*TARGET_DMS), ["123", "9", "34", "49", "17", "14"])
        self.assertEqual([s.ask(f"checked {IDC_TARGET_WEST}"), s.ask(f"checked {IDC_TARGET_NORTH}")], ["1", "1"])
        self.assertEqual(s.ask(f"text {IDC_TARGET_LOCATOR}"), "CN89KG")
        self.assertNotEqual(s.ask(f"text {IDC_DISTANCE}"), "")
        s.close()

    def test_port_that_will_not_open_stays_chosen_and_says_why(self):
        s = self.start()
        missing = port_index(self.target, s.ask(f"items {IDC_COM_PORT}").split("|"), MISSING_PORT)
        s.run(f"select {IDC_COM_PORT} {missing}")
        self.assertEqual(s.ask(f"sel {IDC_COM_PORT}"), str(missing))
        self.assertEqual(s.texts(IDC_FIX_TEXT, IDC_UTC_TEXT), ["No such device", ""])
        # Tried again and again, it says why, never "No data".
        s.run("tick 6")
        self.assertEqual(s.ask(f"text {IDC_FIX_TEXT}"), "No such device")
        rc, _ = s.close()
        self.assertEqual(rc, 0)
        self.assertEqual(self.target.profile_value("GPS", "Com"), str(missing))

    def test_silent_port_says_no_data_until_bytes_come(self):
        s = self.start()
        self.open_port(s)
        s.run("tick 4")
        self.assertEqual(s.ask(f"text {IDC_FIX_TEXT}"), "")
        s.run("tick")
        self.assertEqual(s.ask(f"text {IDC_FIX_TEXT}"), "No data")
        self.send(s, "first\r\n$GPGGA,101530.00,5026.2500,N,03027.5000,E,1,07,1.0,135.4,M,,M,,*74\r\n")
        self.assertEqual(s.ask(f"text {IDC_FIX_TEXT}"), "h=135m   (7 sats)")
        s.close()

    def test_stored_port_opens_at_start_and_entry_zero_closes_it(self):
        s = self.start()
        self.open_port(s)
        s.close()
        s = self.start()
        self.assertEqual(s.ask(f"sel {IDC_COM_PORT}"), "1")
        self.assertEqual(s.ask(f"enabled {IDC_USE_GPS_TARGET}"), "1")
        s.run(f"select {IDC_COM_PORT} 0")
        self.assertEqual(s.ask(f"enabled {IDC_USE_GPS_TARGET}"), "0")
        self.assertEqual(s.texts(IDC_FIX_TEXT, IDC_UTC_TEXT), ["", ""])
        s.close()
        self.assertEqual(self.target.profile_value("GPS", "Com"), "0")


# What a receiver without a fix sends each second.
NO_FIX = b"$GPGGA,,,,,,0,00,99.99,,,,,,*48\r\n"


class ReplayTest(GpsTest):
    """Real receivers' logs through the tty, one epoch per tick, each run
    ending with the position that gpsd's decoder gives for the same log.

    Natively the logs run side by side, one port and one profile each. Under
    Wine they share the prefix's profile, which a run writes while it runs
    (My QTH every few ticks), so there they run one after the other, each
    from an empty profile."""
    ports = (1, 2, 3, 4, 5, 6, 7, 9)
    profile_lock = threading.Lock()
    # After a log's last fix: the fix turns stale at the fifth tick without one.
    STALE_WITHIN = 6
    TOLERANCE = 1.0  # arc-seconds

    def tick(self, s, *before):
        """One tick after `before`; the fix line it leaves."""
        lines = s.run(*before, "tick", f"text {IDC_FIX_TEXT}")
        self.assertEqual(len(lines), 1, lines)
        return lines[0]

    def replay(self, log, port):
        """The fix line after each tick and the profile's My QTH at the end."""
        target = self.target if self.target.is_windows else Target()
        with self.profile_lock:
            if target.is_windows:
                target.write_profile(None)
            else:
                map_ports(target, self.mapping)
            s = Session(target)
            self.sessions.append(s)
            # Once it answers, the run has read the profile.
            self.open_port(s, port)
        problems = []
        since_fix = None
        for number, (epoch, has_fix) in enumerate(receiver_log.epochs(log.read_bytes())):
            self.receivers[port].write(epoch)
            fix_line = self.tick(s, f"wait-bytes {len(epoch)}")
            since_fix = 0 if has_fix else None if since_fix is None else since_fix + 1
            if has_fix and fix_line.startswith("only"):
                problems.append(f"epoch {number} brought a fix, the fix line says {fix_line!r}")
            if since_fix == self.STALE_WITHIN and not fix_line.startswith("only"):
                problems.append(f"{since_fix} epochs after the fix of epoch {number - since_fix}: {fix_line!r}")
        # The receiver loses its fix but goes on talking: the fix must turn
        # stale all the same. (A receiver that falls silent says "No data".)
        while since_fix is not None and since_fix < self.STALE_WITHIN:
            self.receivers[port].write(NO_FIX)
            fix_line = self.tick(s, f"wait-bytes {len(NO_FIX)}")
            since_fix += 1
        if since_fix is not None and not fix_line.startswith("only"):
            problems.append(f"{since_fix} ticks after the last fix: {fix_line!r}")
        with self.profile_lock:
            rc, _ = s.close()
            # A log without a fix leaves My QTH at 0, which is then not written.
            stored = tuple(float(target.profile_value("GPS", key) or 0) for key in ("MyLong", "MyLat"))
        self.assertEqual(rc, 0)
        return stored, problems

    def test_logs_end_on_gpsds_last_fix(self):
        # The longest first, so that the side-by-side runs end together.
        logs = sorted(NMEA_LOGS.glob("*.log"), key=lambda p: -p.stat().st_size)
        self.assertTrue(logs, f"no logs in {NMEA_LOGS}")
        free = queue.Queue()
        for port in self.ports:
            free.put(port)

        def run(log):
            port = free.get()
            try:
                return self.replay(log, port)
            finally:
                free.put(port)

        with concurrent.futures.ThreadPoolExecutor(1 if self.target.is_windows else free.qsize()) as pool:
            results = dict(zip(logs, pool.map(run, logs)))
        for log, (stored, problems) in results.items():
            with self.subTest(log=log.name):
                # Without a fix nothing moves My QTH from the empty profile's 0.
                expected = gpsd_oracle.last_fix(log.read_bytes()) or (0.0, 0.0)
                self.assertLessEqual(abs(stored[0] - expected[0]), self.TOLERANCE, (stored, expected))
                self.assertLessEqual(abs(stored[1] - expected[1]), self.TOLERANCE, (stored, expected))
                self.assertEqual(problems, [])


if __name__ == "__main__":
    unittest.main()
