"""The dialog's "Send grid to WSJT-X" against the real WSJT-X (natively and
Tarnik.exe under Wine): with the entry on, WSJT-X's Status shows My QTH's
grid, from the receiver and as typed, and again after WSJT-X started anew;
with it off nothing reaches the relay from the dialog."""
import queue
import socket
import unittest

import wsjtx_peer
from resource_ids import IDC_MY_LOCATOR, IDC_UTC_TEXT, IDM_WSJTX
from test_gps import GpsTest

ELSEWHERE = "$GPGGA,101530.00,5026.2500,N,03027.5000,E,1,07,1.0,135.4,M,,M,,*74\r\n"
TICKS = 60


@unittest.skipUnless(wsjtx_peer.available(), "WSJT-X is not installed")
class WsjtxDialogTest(GpsTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.display = wsjtx_peer.Display()

    @classmethod
    def tearDownClass(cls):
        cls.display.close()
        super().tearDownClass()

    def setUp(self):
        super().setUp()
        self.dialog_port = wsjtx_peer.free_udp_port()
        self.relay = wsjtx_peer.Relay(("127.0.0.1", self.dialog_port))
        self.addCleanup(self.relay.close)
        profile = self.target.profile_path.read_text() if self.target.profile_path.exists() else ""
        self.target.write_profile(profile + "\n[WSJT-X]\nAddress=127.0.0.1:%d\n" % self.dialog_port)

    def start_wsjtx(self, name):
        wsjtx = wsjtx_peer.Wsjtx(self.display, name, self.relay.port)
        self.addCleanup(wsjtx.close, self.relay)
        wsjtx.start()
        return wsjtx

    def tick_until(self, s, kind, rig, grid=None):
        """Ticks the dialog until the relay has seen (kind, rig[, grid]); the events up to it."""
        seen = []
        for _ in range(TICKS):
            s.run("tick")
            try:
                while True:
                    event = self.relay.events.get(timeout=0.25)
                    seen.append(event)
                    if event[0] == kind and event[1] == rig and (grid is None or event[2] == grid):
                        return seen
            except queue.Empty:
                pass
        self.fail("no %s %s %s; saw %r" % (kind, rig, grid, seen))

    def test_on_the_grid_reaches_wsjtx_from_the_receiver_as_typed_and_after_a_restart(self):
        s = self.start()
        self.open_port(s)
        self.send(s, "first\r\n" + ELSEWHERE)
        self.assertEqual(s.ask(f"text {IDC_MY_LOCATOR}"), "KO50FK")
        menu = s.run("menu")
        self.assertIn("%d\tSend grid to WSJT-X\t0" % IDM_WSJTX, menu)
        s.run("syscmd %d" % IDM_WSJTX)
        self.assertIn("%d\tSend grid to WSJT-X\t1" % IDM_WSJTX, s.run("menu"))
        self.assertEqual(self.target.profile_value("WSJT-X", "Send"), "1")

        wsjtx = self.start_wsjtx("TARNIK5")
        rig = wsjtx.rig
        self.tick_until(s, "status", rig, "KO50FK")
        s.run("tick")
        self.assertEqual(s.ask(f"text {IDC_UTC_TEXT}"), "%s took KO50FK" % rig)

        # Typed: the grid follows My QTH whichever way it came.
        s.run(f"type {IDC_MY_LOCATOR} KO50GK")
        self.tick_until(s, "status", rig, "KO50GK")

        # A new process (its datagrams from another port) starts with its own
        # grid; the dialog may answer its first datagram before its first
        # Status, so that Status may already carry KO50GK. Statuses the old
        # one sent before it ended may still be queued: they are passed over.
        before = self.relay.rigs[rig]
        wsjtx.stop(self.relay)
        wsjtx.start()
        for _ in range(TICKS):
            self.tick_until(s, "status", rig, "KO50GK")
            if self.relay.rigs[rig] != before:
                break
        self.assertNotEqual(self.relay.rigs[rig], before)
        rc, _ = s.close()
        self.assertEqual(rc, 0)
        self.assertEqual(self.target.profile_value("WSJT-X", "Send"), "1")

    def test_off_nothing_is_sent(self):
        s = self.start()
        s.run(f"type {IDC_MY_LOCATOR} KO50FK")
        # On and off again: off is what the profile keeps.
        s.run("syscmd %d" % IDM_WSJTX)
        s.run("syscmd %d" % IDM_WSJTX)
        self.assertIn("%d\tSend grid to WSJT-X\t0" % IDM_WSJTX, s.run("menu"))
        self.assertEqual(self.target.profile_value("WSJT-X", "Send"), "0")
        self.assertEqual(self.target.profile_value("WSJT-X", "Address"), "127.0.0.1:%d" % self.dialog_port)
        # Another program on the port: the entry stays off and says why.
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as other:
            other.bind(("127.0.0.1", self.dialog_port))
            s.run("syscmd %d" % IDM_WSJTX)
            self.assertIn("%d\tSend grid to WSJT-X\t0" % IDM_WSJTX, s.run("menu"))
            self.assertEqual(s.ask(f"text {IDC_UTC_TEXT}"), "WSJT-X port in use")
        rig = self.start_wsjtx("TARNIK6").rig
        seen = self.tick_until(s, "status", rig)
        for _ in range(3):
            s.run("tick")
        seen += self.relay.drain(timeout=1)
        self.assertEqual({event[0] for event in seen}, {"status"})
        rc, _ = s.close()
        self.assertEqual(rc, 0)


if __name__ == "__main__":
    unittest.main()
