"""The real WSJT-X as a peer: Debian's wsjtx run headless on an Xvfb display
of its own, with settings, lock file and shared memory in folders of its own,
reporting to a relay of the test's on a private port (never 2237). The relay
passes each datagram on to the program under test, from a socket per WSJT-X
(so a restarted one comes from another port, as it does without the relay),
and the answers back; on the way the test sees every Status and every
Location. A UDP Close ends WSJT-X cleanly: no jt9 and no shared memory stay."""
import os
import queue
import shutil
import signal
import socket
import struct
import subprocess
import tempfile
import threading

from desktop import start_xvfb

MAGIC = 0xADBCCBDA
HEARTBEAT, STATUS, CLOSE, LOCATION = 0, 1, 6, 11
WAIT_S = 30


def available():
    return shutil.which("wsjtx") is not None and shutil.which("Xvfb") is not None


def free_udp_port():
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def _text(data, at):
    (length,) = struct.unpack_from(">I", data, at)
    at += 4
    if length == 0xFFFFFFFF:
        return "", at
    if at + length > len(data):
        raise ValueError("text beyond the datagram")
    return data[at:at + length].decode("utf-8", "replace"), at + length


def decode(data):
    """(type, id, DE grid or None) of a datagram of WSJT-X's protocol, or None."""
    try:
        magic, _schema, kind = struct.unpack_from(">III", data)
        if magic != MAGIC:
            return None
        rig, at = _text(data, 12)
        if kind == STATUS:
            at += 8
            for _ in range(4):
                _, at = _text(data, at)
            at += 3 + 8
            _call, at = _text(data, at)
            grid, at = _text(data, at)
            return kind, rig, grid
        if kind == LOCATION:
            location, at = _text(data, at)
            return kind, rig, location
        return kind, rig, None
    except (struct.error, ValueError):
        return None


def encode(kind, rig, *texts, schema=2):
    out = struct.pack(">III", MAGIC, schema, kind)
    for text in (rig,) + texts:
        raw = text.encode("utf-8")
        out += struct.pack(">I", len(raw)) + raw
    return out


def _pids():
    return [int(name) for name in os.listdir("/proc") if name.isdigit()]


def _parent(pid):
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return int(stat.read().rsplit(")", 1)[1].split()[1])
    except (OSError, ValueError, IndexError):
        return None


class Display:
    """Xvfb on a free display number; WSJT-X needs no window manager."""

    def __init__(self):
        self.server, self.name = start_xvfb()

    def close(self):
        self.server.terminate()
        self.server.wait()


class Relay:
    """Listens where WSJT-X reports and passes everything on to `target`
    (host, port), recording what goes each way in `events`:
    ("status", rig, grid) from WSJT-X and ("location", rig, grid) to it."""

    def __init__(self, target):
        self.target = target
        self.inbound = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.inbound.bind(("127.0.0.1", 0))
        self.port = self.inbound.getsockname()[1]
        self.events = queue.Queue()
        self.peers = {}  # WSJT-X's address -> the relay's socket towards the target
        self.rigs = {}  # rig id -> WSJT-X's address
        self.lock = threading.Lock()
        self.closed = False
        threading.Thread(target=self._from_wsjtx, daemon=True).start()

    def _from_wsjtx(self):
        while True:
            try:
                data, source = self.inbound.recvfrom(65536)
            except OSError:
                return
            heard = decode(data)
            with self.lock:
                if heard:
                    self.rigs[heard[1]] = source
                peer = self.peers.get(source)
                if peer is None:
                    peer = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
                    peer.bind(("127.0.0.1", 0))
                    self.peers[source] = peer
                    threading.Thread(target=self._to_wsjtx, args=(peer, source), daemon=True).start()
            if self.target:
                peer.sendto(data, self.target)
            # Recorded once passed on: a test that has seen the event knows
            # the datagram waits at the target.
            if heard and heard[0] == STATUS:
                self.events.put(("status", heard[1], heard[2]))

    def _to_wsjtx(self, peer, wsjtx):
        while True:
            try:
                data = peer.recv(65536)
            except OSError:
                return
            heard = decode(data)
            self.inbound.sendto(data, wsjtx)
            self.events.put(("location", heard[1], heard[2]) if heard and heard[0] == LOCATION
                            else ("other", data))

    def inject(self, rig, data):
        """`data` to the target as if it came from WSJT-X `rig`."""
        with self.lock:
            peer = self.peers[self.rigs[rig]]
        peer.sendto(data, self.target)

    def send_to_wsjtx(self, rig, data):
        with self.lock:
            address = self.rigs[rig]
        self.inbound.sendto(data, address)

    def wait_for(self, kind, rig, grid=None, timeout=WAIT_S):
        """Events up to the first (kind, rig[, grid]); fails after `timeout`."""
        seen = []
        while True:
            try:
                event = self.events.get(timeout=timeout)
            except queue.Empty:
                raise AssertionError("no %s %s %s within %ss; saw %r" % (kind, rig, grid, timeout, seen))
            seen.append(event)
            if event[0] == kind and event[1] == rig and (grid is None or event[2] == grid):
                return seen

    def drain(self, timeout):
        """Every event of the next `timeout` seconds."""
        seen = []
        while True:
            try:
                seen.append(self.events.get(timeout=timeout))
            except queue.Empty:
                return seen

    def close(self):
        self.inbound.close()
        with self.lock:
            for peer in self.peers.values():
                peer.close()


class GroupListener:
    """Another listener on a multicast group's port, as a second program
    there would be: it sees WSJT-X's Status as the program under test does."""

    def __init__(self, group, port):
        self.sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEPORT, 1)
        self.sock.bind((group, port))
        request = socket.inet_aton(group) + socket.inet_aton("127.0.0.1")
        self.sock.setsockopt(socket.IPPROTO_IP, socket.IP_ADD_MEMBERSHIP, request)
        self.events = queue.Queue()
        self.rigs = {}
        threading.Thread(target=self._listen, daemon=True).start()

    def _listen(self):
        while True:
            try:
                data, source = self.sock.recvfrom(65536)
            except OSError:
                return
            heard = decode(data)
            if heard:
                self.rigs[heard[1]] = source
                if heard[0] == STATUS:
                    self.events.put(("status", heard[1], heard[2]))

    def send_to_wsjtx(self, rig, data):
        self.sock.sendto(data, self.rigs[rig])

    wait_for = Relay.wait_for

    def close(self):
        self.sock.close()


class Wsjtx:
    """One WSJT-X instance, id "WSJT-X - NAME", reporting to 127.0.0.1:port."""

    def __init__(self, display, name, port, my_grid="JO01", accept_udp=True, server="127.0.0.1"):
        self.display, self.name, self.port = display, name, port
        self.rig = "WSJT-X - " + name
        self.root = tempfile.mkdtemp(prefix="tarnik-wsjtx-")
        self.config = os.path.join(self.root, "config")
        self.tmp = os.path.join(self.root, "tmp")
        os.makedirs(self.config)
        os.makedirs(self.tmp)
        with open(os.path.join(self.config, "WSJT-X - %s.ini" % name), "w") as ini:
            ini.write("[Configuration]\nMyCall=R1ABC\nMyGrid=%s\nUDPServer=%s\nUDPServerPort=%d\n"
                      "AcceptUDPRequests=%s\nAutoGrid=true\n" % (my_grid, server, port, str(accept_udp).lower()))
            if not server.startswith("127."):
                # A group's datagrams leave by the interfaces named here.
                ini.write("UDPInterface=lo\n")
        self.accept_udp = accept_udp
        self.proc = None

    def start(self):
        env = dict(os.environ, XDG_CONFIG_HOME=self.config, XDG_DATA_HOME=self.root, TMPDIR=self.tmp,
                   QT_QPA_PLATFORM="xcb", DISPLAY=self.display.name)
        self.proc = subprocess.Popen(["wsjtx", "--rig-name=" + self.name], env=env, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def stop(self, relay):
        """Ends it with a UDP Close. Without "Accept UDP requests" it ignores
        that; then a signal ends it, and its jt9 and shared memory are
        cleared up after it."""
        if self.proc is None:
            return
        try:
            if self.accept_udp and self.rig in relay.rigs:
                relay.send_to_wsjtx(self.rig, encode(CLOSE, self.rig))
                try:
                    self.proc.wait(timeout=WAIT_S)
                    return
                except subprocess.TimeoutExpired:
                    self._end_by_signal()
                    raise AssertionError("WSJT-X did not end at a Close")
            self._end_by_signal()
        finally:
            self.proc = None

    def _end_by_signal(self):
        pid = self.proc.pid
        children = [child for child in _pids() if _parent(child) == pid]
        self.proc.terminate()
        try:
            self.proc.wait(timeout=WAIT_S)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        for child in children:
            try:
                os.kill(child, signal.SIGKILL)
            except ProcessLookupError:
                pass
        listing = subprocess.run(["ipcs", "-m", "-p"], capture_output=True, text=True).stdout
        for line in listing.splitlines():
            fields = line.split()
            if len(fields) >= 3 and fields[0].isdigit() and fields[2] == str(pid):
                subprocess.run(["ipcrm", "-m", fields[0]], capture_output=True)

    def close(self, relay):
        try:
            self.stop(relay)
        finally:
            shutil.rmtree(self.root, ignore_errors=True)
