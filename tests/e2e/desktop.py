"""A desktop of a test's own: Xvfb on a free display number with openbox on
it, made the display of the test's process while it lasts."""
import os
import select
import subprocess
import time


def start_xvfb():
    """Xvfb on a free display number: the server and the display's name."""
    # Xvfb picks a free number itself; when it still fails to start (two
    # servers taking the same number at once), it is started again.
    for _ in range(5):
        read, write = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
                                   "-nolisten", "tcp"], pass_fds=(write,), stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if number:
            return server, ":" + number
        server.wait()
    raise AssertionError("Xvfb did not start")


class PrivateDesktop:
    """Xvfb on a free display number with openbox on it; with resources,
    the X resources (as xrdb loads them) are set before anything starts."""

    def __init__(self, resources=None):
        self.server, self.display = start_xvfb()
        self.saved = os.environ.get("DISPLAY")
        os.environ["DISPLAY"] = self.display
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            self._wait_for_framing()
        except AssertionError:
            self.close()
            raise
        # Only now: the server forgets its resources when its last client
        # leaves, and openbox stays.
        if resources:
            subprocess.run(["xrdb", "-merge"], input=resources.encode(), check=True)

    def _wait_for_framing(self, timeout=60.0):
        """Returns once openbox frames new windows. It announces itself on the
        root window before the end of its start, and a window mapped in
        between is neither framed nor shown, ever; so probe windows (xev's)
        are mapped, a new one every few seconds, until openbox frames one."""
        deadline = time.monotonic() + timeout
        probes = {}
        try:
            while time.monotonic() < deadline:
                if self.wm.poll() is not None:
                    raise AssertionError(f"openbox ended at its start ({self.wm.returncode})")
                probe = subprocess.Popen(["xev", "-event", "structure"], stdout=subprocess.PIPE,
                                         stderr=subprocess.DEVNULL)
                probes[probe.stdout.fileno()] = [probe, b""]
                next_probe = min(deadline, time.monotonic() + 3)
                while time.monotonic() < next_probe:
                    ready, _, _ = select.select(list(probes), [], [], 0.2)
                    for fd in ready:
                        chunk = os.read(fd, 65536)
                        probes[fd][1] += chunk
                        if b"ReparentNotify" in probes[fd][1]:
                            return
                        if not chunk:
                            raise AssertionError(f"xev ended on {self.display}")
            raise AssertionError(f"openbox framed no window within {timeout} s")
        finally:
            for probe, _ in probes.values():
                probe.kill()
                probe.wait()
                probe.stdout.close()

    def close(self):
        for process in (self.wm, self.server):
            process.terminate()
            process.wait()
        if self.saved is None:
            os.environ.pop("DISPLAY", None)
        else:
            os.environ["DISPLAY"] = self.saved


def visible_popups():
    """The visible override-redirect windows (popup menus among them)."""
    listed = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", ""], capture_output=True, text=True)
    return {xid for xid in listed.stdout.split()
            if b"override redirect state: yes" in subprocess.run(["xwininfo", "-id", xid, "-all"],
                                                                 capture_output=True).stdout.lower()}


def wait_for_popup(timeout=20.0, besides=()):
    """Waits for a popup menu: a visible override-redirect window, other
    than those in besides."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        new = visible_popups() - set(besides)
        if new:
            return new.pop()
        time.sleep(0.05)
    raise AssertionError("no popup menu")


def set_clipboard(text):
    """Makes xclip own the clipboard with text, and waits until it does."""
    subprocess.Popen(["xclip", "-selection", "clipboard", "-i"], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                     stderr=subprocess.DEVNULL).communicate(text.encode())
    wait_for_clipboard(text, timeout=10)


def wait_for_clipboard(text, timeout=30.0):
    """Waits until the clipboard (the CLIPBOARD selection) holds text."""
    deadline = time.monotonic() + timeout
    held = b""
    while held != text.encode():
        if time.monotonic() > deadline:
            raise AssertionError(f"the clipboard holds {held!r}, not {text!r}")
        time.sleep(0.05)
        held = subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True,
                              timeout=timeout).stdout
