"""A GPS receiver for the end-to-end tests: a pseudo-terminal whose slave
end is the program's serial port and whose master end the test writes NMEA
into. Natively the port is mapped in the profile's [Ports] section; under
Wine in the registry (HKLM\\Software\\Wine\\Ports), which Wine reads when its
server starts."""
import os
import pathlib
import subprocess
import tty

from tarnik_session import WINEPREFIX

PORTS_KEY = r"HKLM\Software\Wine\Ports"
SERIALCOMM_KEY = r"HKLM\HARDWARE\DEVICEMAP\SERIALCOMM"


class Receiver:
    def __init__(self):
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)
        self.path = os.ttyname(self.slave)

    def write(self, data):
        if isinstance(data, str):
            data = data.encode("latin-1")
        view = memoryview(data)
        while view:
            written = os.write(self.master, view)
            view = view[written:]

    def close(self):
        for fd in (self.master, self.slave):
            try:
                os.close(fd)
            except OSError:
                pass


def _wine(*args, capture=False):
    env = dict(os.environ, WINEPREFIX=WINEPREFIX, WINEARCH="win32", WINEDEBUG="-all")
    done = subprocess.run(["wine", *args], env=env, check=False, stdin=subprocess.DEVNULL,
                          stdout=subprocess.PIPE if capture else subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    return done.stdout.decode("latin-1") if capture else env


def listed_ports():
    """The COM ports Wine lists as present (SERIALCOMM), in number order."""
    names = {line.split()[-1].upper() for line in _wine("reg", "query", SERIALCOMM_KEY, capture=True)
             .splitlines() if "REG_SZ" in line}
    return sorted(names, key=lambda name: int(name[3:]))


def port_index(target, items, n):
    """The list index that opens COMn: n natively, under Wine the entry that
    names COMn (the list offers only the ports present)."""
    if not target.is_windows:
        return n
    return next(i for i, item in enumerate(items) if item.split()[1:2] == [f"COM{n}"])


def map_ports(target, ports):
    """Points COMn at each path of `ports` ({n: path}); None removes a mapping."""
    if not target.is_windows:
        lines = ["[Ports]"] + [f"COM{n}={p}" for n, p in sorted(ports.items()) if p]
        existing = target.profile_path.read_text() if target.profile_path.exists() else ""
        target.write_profile(existing + "\n" + "\n".join(lines) + "\n")
        return
    for n, path in ports.items():
        if path:
            env = _wine("reg", "add", PORTS_KEY, "/v", f"COM{n}", "/t", "REG_SZ", "/d", path, "/f")
        else:
            env = _wine("reg", "delete", PORTS_KEY, "/v", f"COM{n}", "/f")
    # The mapping takes effect when the server starts again, with the stale
    # COM links of dosdevices gone.
    subprocess.run(["wineserver", "-k"], env=env, check=False)
    subprocess.run(["wineserver", "-w"], env=env, check=False)
    for link in (pathlib.Path(WINEPREFIX) / "dosdevices").glob("com*"):
        link.unlink()
    # A persistent server again, so that each run starts quickly.
    quiet = dict(env=env, check=False, stdin=subprocess.DEVNULL,
                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["wineserver", "-p600"], **quiet)
    # Wine's services start here, not inside a test's run with its pipes.
    subprocess.run(["wine", "cmd", "/c", "exit"], **quiet)
