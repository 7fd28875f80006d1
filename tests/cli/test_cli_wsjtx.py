"""tarnik-cli gps --follow --wsjtx against the real WSJT-X: a pseudo-terminal
receiver replays a log, and WSJT-X's own Status (seen by the relay between
the two) must show the receiver's grid, again after the receiver crossed into
another square, and again after WSJT-X was started anew."""
import json
import os
import signal
import termios
import unittest

import wsjtx_peer
from receiver import Receiver, map_ports
from tarnik_session import Target
from test_cli_gps import COM_PORT, ELSEWHERE, IS_WINDOWS, MOVING_LOG, Run, TIMED_OUT

# The log's square, and the one ELSEWHERE lies in.
LOG_GRID = "FN44DK"
ELSEWHERE_GRID = "KO50FK"


@unittest.skipUnless(wsjtx_peer.available(), "WSJT-X is not installed")
class WsjtxTest(unittest.TestCase):
    """The receiver natively named by its path, under Wine as COM5."""

    @classmethod
    def setUpClass(cls):
        cls.display = wsjtx_peer.Display()
        cls.log = MOVING_LOG.read_bytes()
        cls.receiver = Receiver()
        cls.target = Target()
        if IS_WINDOWS:
            map_ports(cls.target, {COM_PORT: cls.receiver.path})

    @classmethod
    def tearDownClass(cls):
        if IS_WINDOWS:
            map_ports(cls.target, {COM_PORT: None})
        cls.receiver.close()
        cls.display.close()

    def setUp(self):
        termios.tcflush(self.receiver.master, termios.TCIOFLUSH)
        self.cli_port = wsjtx_peer.free_udp_port()
        self.relay = wsjtx_peer.Relay(("127.0.0.1", self.cli_port))
        self.addCleanup(self.relay.close)

    def start_wsjtx(self, name, **settings):
        wsjtx = wsjtx_peer.Wsjtx(self.display, name, self.relay.port, **settings)
        self.addCleanup(wsjtx.close, self.relay)
        wsjtx.start()
        return wsjtx

    def source(self):
        return ["--port", str(COM_PORT)] if IS_WINDOWS else ["--device", self.receiver.path]

    def start_cli(self, *args):
        run = Run("gps", *self.source(), "--follow", "--wsjtx", "127.0.0.1:%d" % self.cli_port, *args)
        self.addCleanup(run.kill)
        return run, self.first_fix(run)

    def first_fix(self, run):
        """Its first fix line: it listens and knows a grid."""
        while True:
            self.receiver.write(self.log)
            line = run.next_line(timeout=1)
            if line is not TIMED_OUT:
                return line
            self.assertIsNone(run.proc.poll(), "tarnik-cli ended without a line")

    def assert_stops(self, run):
        """Told to stop it ends with 0 (natively; under Wine the run is only killed)."""
        if IS_WINDOWS:
            return
        run.proc.send_signal(signal.SIGTERM)
        rc, _rest, err = run.finish()
        self.assertEqual((rc, err), (0, []))

    def lines_until(self, run, predicate):
        seen = []
        while True:
            line = run.next_line()
            self.assertNotIn(line, (None, TIMED_OUT), "no such line; saw %r" % seen)
            seen.append(line)
            if predicate(line):
                return seen

    def test_the_receivers_grid_reaches_wsjtx_at_start_at_a_crossing_and_after_a_restart(self):
        run, first = self.start_cli()
        self.assertTrue(first.endswith(" " + LOG_GRID), first)
        wsjtx = self.start_wsjtx("TARNIK1")
        rig = wsjtx.rig
        seen = self.relay.wait_for("status", rig, LOG_GRID)
        self.assertIn(("status", rig, "JO01"), seen, "WSJT-X starts with its settings' grid")
        lines = self.lines_until(run, lambda line: line == "wsjtx: %s took %s" % (rig, LOG_GRID))
        self.assertRegex(lines[0], r"^wsjtx: sent %s to %s at 127\.0\.0\.1:\d+$" % (LOG_GRID, rig))

        # Datagrams WSJT-X never sends, from WSJT-X's own address: none of
        # them is taken for a Status showing another grid, so none is answered.
        # WSJT-X's burst of Status at its start is over first (a late one
        # with its settings' grid is rightly answered).
        self.relay.drain(timeout=1)
        status = wsjtx_peer.encode(wsjtx_peer.STATUS, rig)
        for bad in (b"\xad\xbc", b"\x00" * 12 + status[12:], status[:20],
                    status[:12] + b"\xff\xff\xff\xf0" + status[16:],
                    wsjtx_peer.encode(wsjtx_peer.HEARTBEAT, rig, schema=9) + b"\x00" * 40,
                    status[:4] + b"\x00\x00\x00\x01" + status[8:] + b"\x00" * 120):
            self.relay.inject(rig, bad)
        self.assertNotIn("location", [event[0] for event in self.relay.drain(timeout=2)])

        # Across the line into another square.
        self.receiver.write(ELSEWHERE)
        self.relay.wait_for("status", rig, ELSEWHERE_GRID)
        self.lines_until(run, lambda line: line == "wsjtx: %s took %s" % (rig, ELSEWHERE_GRID))

        # Started anew (its datagrams from another port), WSJT-X has its
        # settings' grid until it is sent ours, which may come before its
        # first Status.
        # Statuses the old one sent before it ended may still be queued.
        before = self.relay.rigs[rig]
        wsjtx.stop(self.relay)
        wsjtx.start()
        for _ in range(100):
            self.relay.wait_for("status", rig, ELSEWHERE_GRID)
            if self.relay.rigs[rig] != before:
                break
        self.assertNotEqual(self.relay.rigs[rig], before)
        self.assert_stops(run)

    def test_four_characters_in_json(self):
        run, first = self.start_cli("--json", "--wsjtx-chars", "4")
        self.assertEqual(json.loads(first)["locator"], LOG_GRID)
        rig = self.start_wsjtx("TARNIK2").rig
        self.relay.wait_for("status", rig, LOG_GRID[:4])
        lines = self.lines_until(run, lambda line: json.loads(line).get("took") == LOG_GRID[:4])
        sent = json.loads(lines[0])
        self.assertEqual((sent["wsjtx"], sent["sent"]), (rig, LOG_GRID[:4]))
        self.assertRegex(sent["to"], r"^127\.0\.0\.1:\d+$")

    def test_a_multicast_group_is_joined_and_its_port_shared(self):
        group = "239.255.%d.%d" % (os.getpid() % 250 + 1, self.cli_port % 250 + 1)
        listener = wsjtx_peer.GroupListener(group, self.cli_port)
        self.addCleanup(listener.close)
        run = Run("gps", *self.source(), "--follow", "--wsjtx", "%s:%d" % (group, self.cli_port))
        self.addCleanup(run.kill)
        self.first_fix(run)
        wsjtx = wsjtx_peer.Wsjtx(self.display, "TARNIK4", self.cli_port, server=group)
        self.addCleanup(wsjtx.close, listener)
        wsjtx.start()
        listener.wait_for("status", wsjtx.rig, LOG_GRID)
        self.lines_until(run, lambda line: line == "wsjtx: %s took %s" % (wsjtx.rig, LOG_GRID))

    def test_without_accept_udp_requests_nothing_breaks(self):
        run, _first = self.start_cli()
        rig = self.start_wsjtx("TARNIK3", accept_udp=False).rig
        events = self.relay.wait_for("location", rig, LOG_GRID)
        # Its grid stays; tarnik-cli goes on with the receiver, sending anew
        # at a crossing, not at every Status.
        self.receiver.write(ELSEWHERE)
        self.lines_until(run, lambda line: line.endswith(" " + ELSEWHERE_GRID))
        events += self.relay.wait_for("location", rig, ELSEWHERE_GRID)
        events += self.relay.drain(timeout=2)
        self.assertEqual({event[2] for event in events if event[0] == "status"}, {"JO01"})
        self.assertLessEqual([event[0] for event in events].count("location"), 3, events)
        self.assert_stops(run)


if __name__ == "__main__":
    unittest.main()
