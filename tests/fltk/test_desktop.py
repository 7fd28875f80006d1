"""The native window on a desktop with a window manager (openbox) on a
display of the test's own: the keys and the click that open the program's
own system menu, and pasting through the X clipboard."""
import os
import shutil
import subprocess
import time
import unittest

from native_window import PROGRAM, NativeTarnik, xdotool

NOTICE = {"1": "Со следующего запуска", "0": "From the next start"}


class PrivateDesktop:
    """Xvfb on a free display number with openbox on it."""

    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten",
                                        "tcp"], pass_fds=(write,), stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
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

    def close(self):
        for process in (self.wm, self.server):
            process.terminate()
            process.wait()
        if self.saved is None:
            os.environ.pop("DISPLAY", None)
        else:
            os.environ["DISPLAY"] = self.saved


def set_clipboard(text):
    # xclip stays to serve the selection until another owner takes it.
    subprocess.Popen(["xclip", "-selection", "clipboard", "-i"], stdin=subprocess.PIPE,
                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).communicate(text.encode())


@unittest.skipUnless(PROGRAM and shutil.which("openbox") and shutil.which("Xvfb"), "needs openbox and Xvfb")
class DesktopTest(unittest.TestCase):
    def setUp(self):
        desktop = PrivateDesktop()
        self.addCleanup(desktop.close)

    def start(self):
        program = NativeTarnik()
        self.addCleanup(program.close)
        program.wait_for_focus(1002)
        return program

    def toggle_russian(self, t, open_menu, flag):
        """Opens the system menu and takes its second entry (Close, then
        Russian); the UTC line then names the start the new flag applies to."""
        open_menu(t)
        t.key("Down", "Down", "Return")
        flag = "1" if flag == "0" else "0"
        t.wait_for(lambda s: s.window("Tarnik")["controls"][1019]["text"] == NOTICE[flag], "the notice")
        return flag

    def test_shift_f10_menu_key_and_right_click_open_the_system_menu(self):
        def right_click(t):
            xdotool("mousemove", "--window", str(t.main["xid"]), "4", "4")
            xdotool("click", "3")

        ways = {"shift+F10": lambda t: t.key("shift+F10"), "Menu": lambda t: t.key("Menu"),
                "right click": right_click}
        t = self.start()
        flag = "0"
        for name, open_menu in ways.items():
            with self.subTest(way=name):
                flag = self.toggle_russian(t, open_menu, flag)
        t.key("Escape")
        self.assertEqual(t.wait_for_exit(), 0)
        self.assertEqual(t.profile()[("Interface", "Language")], flag)
        self.assertEqual(flag, "1")

    def test_paste_gives_what_typing_gives(self):
        t = self.start()
        for text in ("Б50ББ", "ko 50 fk", "  JO50AA"):
            with self.subTest(text=text):
                t.key("ctrl+a", "BackSpace")
                t.type(text)
                t.wait_for(lambda s: s.window("Tarnik")["controls"][1002]["text"] == text, "the typed text")
                t.key("ctrl+a", "BackSpace")
                t.wait_for(lambda s: s.window("Tarnik")["controls"][1002]["text"] == "", "an empty edit")
                set_clipboard(text)
                t.key("ctrl+v")
                t.wait_for(lambda s: s.window("Tarnik")["controls"][1002]["text"] == text, "the pasted text")
        t.key("Escape")
        self.assertEqual(t.wait_for_exit(), 0)


if __name__ == "__main__":
    unittest.main()
