"""A desktop of a test's own: Xvfb on a free display number with openbox on
it, made the display of the test's process while it lasts."""
import os
import select
import subprocess
import time


class PrivateDesktop:
    """Xvfb on a free display number with openbox on it."""

    def __init__(self):
        # Xvfb picks a free number itself; when it still fails to start (two
        # servers taking the same number at once), it is started again.
        for _ in range(5):
            read, write = os.pipe()
            self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
                                            "-nolisten", "tcp"], pass_fds=(write,), stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL)
            os.close(write)
            with os.fdopen(read) as pipe:
                number = pipe.readline().strip()
            if number:
                break
            self.server.wait()
        else:
            raise AssertionError("Xvfb did not start")
        self.display = ":" + number
        self.saved = os.environ.get("DISPLAY")
        os.environ["DISPLAY"] = self.display
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            self._wait_for_framing()
        except AssertionError:
            self.close()
            raise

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


def wait_for_popup(timeout=20.0):
    """Waits for a popup menu: a visible override-redirect window."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        listed = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", ""], capture_output=True, text=True)
        for xid in listed.stdout.split():
            info = subprocess.run(["xwininfo", "-id", xid, "-all"], capture_output=True).stdout.lower()
            if b"override redirect state: yes" in info:
                return xid
        time.sleep(0.05)
    raise AssertionError("no popup menu")


def set_clipboard(text):
    """Makes xclip own the clipboard with text, and waits until it does."""
    subprocess.Popen(["xclip", "-selection", "clipboard", "-i"], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                     stderr=subprocess.DEVNULL).communicate(text.encode())
    deadline = time.monotonic() + 10
    while subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True).stdout != text.encode():
        if time.monotonic() > deadline:
            raise AssertionError("the clipboard does not hold the text")
        time.sleep(0.05)
