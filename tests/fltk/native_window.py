"""Runs the native program on the display and drives it as a user does, with
xdotool; what is on screen is read back from the view's dump (the window
manager's state of every window and control, and the view's rectangles)."""
import ctypes
import ctypes.util
import json
import os
import pathlib
import subprocess
import tempfile
import time

PROGRAM = os.environ.get("TARNIK_PROGRAM", "")
ENGLISH = "C.UTF-8"


def have_display():
    return bool(os.environ.get("DISPLAY")) and subprocess.run(
        ["xdpyinfo"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0


def xdotool(*args):
    # Without a window manager xdotool warns about the input focus: noise.
    subprocess.run(["xdotool", *args], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def send_delete_window(xid):
    """What a window manager sends when the user clicks the close button."""
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    display = x11.XOpenDisplay(None)
    event = Event()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = xid
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, xid, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


class Screen:
    """One reading of the dump: windows in creation order, each with its
    controls by id."""

    def __init__(self, text):
        self.windows = []
        for line in text.splitlines():
            item = json.loads(line)
            if item["type"] == "window":
                item["controls"] = {}
                self.windows.append(item)
            elif self.windows:
                self.windows[-1]["controls"][item["id"]] = item

    def window(self, title):
        return next((w for w in self.windows if w["text"] == title), None)

    def summary(self):
        """Titles, focus and the texts shown, for failure messages."""
        return [(w["text"], {i: c["text"] for i, c in w["controls"].items() if c["text"]}) for w in self.windows] + [
            ("focus", self.focus())]

    def focus(self):
        for w in self.windows:
            for c in w["controls"].values():
                if c["focused"]:
                    return c["id"]
        return None


class NativeTarnik:
    """The program running on the display with a profile of its own."""

    def __init__(self, profile=None, lang=ENGLISH):
        self._tmp = tempfile.TemporaryDirectory(prefix="tarnik-native-")
        self.home = pathlib.Path(self._tmp.name)
        self.dump = self.home / "dump.txt"
        self.profile_path = self.home / "tarnik.INI"
        if profile is not None:
            self.profile_path.write_text(profile)
        env = dict(os.environ, XDG_CONFIG_HOME=str(self.home), TARNIK_VIEW_DUMP=str(self.dump), LANG=lang,
                   LC_ALL=lang)
        self.process = subprocess.Popen([PROGRAM], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE)
        self.main = self.wait_for(lambda s: s.window("Tarnik") and s.window("Tarnik")["painted_ns"] > 0,
                                  "the painted main window").window("Tarnik")
        xdotool("windowfocus", "--sync", str(self.main["xid"]))

    def screen(self):
        try:
            return Screen(self.dump.read_text(encoding="utf-8", errors="replace"))
        except (FileNotFoundError, json.JSONDecodeError):
            return Screen("")

    def wait_for(self, condition, what, timeout=30.0, meanwhile=None):
        """Polls the screen until condition holds; meanwhile runs between looks."""
        deadline = time.monotonic() + timeout
        while True:
            screen = self.screen()
            if condition(screen):
                return screen
            if self.process.poll() is not None:
                raise AssertionError(f"the program ended ({self.process.returncode}) before {what}: "
                                     f"{self.process.stderr.read().decode(errors='replace')}")
            if time.monotonic() > deadline:
                raise AssertionError(f"no {what} within {timeout} s; last screen: {screen.summary()}")
            if meanwhile:
                meanwhile()
            time.sleep(0.05)

    def control(self, control_id, title="Tarnik"):
        return self.screen().window(title)["controls"][control_id]

    def texts(self, *ids):
        controls = self.screen().window("Tarnik")["controls"]
        return [controls[i]["text"] for i in ids]

    def key(self, *keys):
        xdotool("key", "--delay", "30", *keys)

    def type(self, text):
        xdotool("type", "--delay", "30", text)

    def tab_to(self, control_id, limit=30):
        for _ in range(limit):
            if self.screen().focus() == control_id:
                return
            focus = self.screen().focus()
            self.key("Tab")
            self.wait_for(lambda s: s.focus() != focus, "the focus to move")
        raise AssertionError(f"Tab does not reach {control_id}")

    def wait_for_focus(self, control_id):
        return self.wait_for(lambda s: s.focus() == control_id, f"focus on {control_id}")

    def wait_for_exit(self, timeout=10.0):
        return self.process.wait(timeout=timeout)

    def profile(self):
        values = {}
        section = None
        for line in self.profile_path.read_text().splitlines():
            if line.startswith("["):
                section = line.strip("[]")
            elif "=" in line:
                key, value = line.split("=", 1)
                values[(section, key)] = value
        return values

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.process.stderr.close()
        self._tmp.cleanup()
