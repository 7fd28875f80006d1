"""A desktop of a test's own: Xvfb on a free display number with openbox on
it, made the display of the test's process while it lasts."""
import os
import subprocess
import time


class PrivateDesktop:
    """Xvfb on a free display number with openbox on it; with resources,
    the X resources (as xrdb loads them) are set before anything starts."""

    def __init__(self, resources=None):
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
        # Ready once openbox has announced itself on the root window.
        deadline = time.monotonic() + 10
        while b"window id" not in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                                 capture_output=True).stdout:
            if self.wm.poll() is not None or time.monotonic() > deadline:
                raise AssertionError("openbox did not start")
            time.sleep(0.05)
        # Only now: the server forgets its resources when its last client
        # leaves, and openbox stays.
        if resources:
            subprocess.run(["xrdb", "-merge"], input=resources.encode(), check=True)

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
