"""Drives tarnik-script, natively or under Wine, the way a user drives the dialog.

The target comes from the environment, so the same tests run on both builds:
  TARNIK_TARGET   linux | windows
  TARNIK_SCRIPT   path of tarnik-script (or tarnik-script.exe)
  TARNIK_WINE_RUN path of scripts/wine-run.sh (windows only)
  TARNIK_WINEPREFIX the Wine prefix (windows only)
"""
import os
import pathlib
import pwd
import subprocess
import tempfile
import uuid

TARGET = os.environ.get("TARNIK_TARGET", "linux")
SCRIPT = os.environ.get("TARNIK_SCRIPT", "")
WINE_RUN = os.environ.get("TARNIK_WINE_RUN", "")
REPO = pathlib.Path(os.environ.get("TARNIK_REPO", pathlib.Path(__file__).resolve().parents[2]))
WINEPREFIX = os.environ.get("TARNIK_WINEPREFIX", str(REPO / "build" / "windows" / "wineprefix"))

ENGLISH = "C.UTF-8"
RUSSIAN = "ru_RU.UTF-8"


class Target:
    """Where the program keeps its profile and how it is started."""

    def __init__(self, wineprefix=WINEPREFIX):
        self.is_windows = TARGET == "windows"
        if self.is_windows:
            self.config_home = None
            self.wineprefix = pathlib.Path(wineprefix)
            self.profile_path = self.user_folder() / "AppData" / "Roaming" / "Tarnik" / "Tarnik.INI"
        else:
            self._tmp = tempfile.TemporaryDirectory(prefix="tarnik-e2e-")
            self.config_home = pathlib.Path(self._tmp.name)
            self.profile_path = self.config_home / "tarnik.INI"

    def user_folder(self):
        """Wine's folder of the user who runs it."""
        return self.wineprefix / "drive_c" / "users" / pwd.getpwuid(os.getuid()).pw_name

    def command(self):
        return [WINE_RUN, SCRIPT] if self.is_windows else [SCRIPT]

    def env(self, lang):
        env = dict(os.environ)
        env["LANG"] = lang
        env["LC_ALL"] = lang
        if self.is_windows:
            env["TARNIK_WINEPREFIX"] = str(self.wineprefix)
        if self.config_home is not None:
            env["XDG_CONFIG_HOME"] = str(self.config_home)
            # No receiver of this machine in the port list: an empty device
            # folder, and gpsd looked for where none listens.
            devices = self.config_home / "no-devices"
            devices.mkdir(exist_ok=True)
            env.setdefault("TARNIK_DEVICE_ROOT", str(devices))
            env.setdefault("TARNIK_GPSD_PROBE_PORT", "1")
        return env

    def write_profile(self, text):
        """Replaces the profile with `text` (None removes it)."""
        if text is None:
            self.profile_path.unlink(missing_ok=True)
            return
        newline = "\r\n" if self.is_windows else "\n"
        self.profile_path.parent.mkdir(parents=True, exist_ok=True)
        self.profile_path.write_bytes(text.strip("\n").replace("\n", newline).encode() + newline.encode())

    def read_profile(self):
        """The profile as (section, key, value) triples in file order."""
        if not self.profile_path.exists():
            return None
        entries, section = [], None
        for raw in self.profile_path.read_bytes().decode("latin-1").splitlines():
            line = raw.strip()
            if line.startswith("[") and line.endswith("]"):
                section = line[1:-1]
            elif "=" in line:
                key, value = line.split("=", 1)
                entries.append((section, key.strip(), value.strip()))
        return entries

    def profile_value(self, section, key):
        for s, k, v in self.read_profile() or []:
            if s.lower() == section.lower() and k.lower() == key.lower():
                return v
        return None


class Session:
    """One run of tarnik-script: commands in, answers out, line by line."""

    def __init__(self, target, lang=ENGLISH, extra_env=None):
        env = target.env(lang)
        env.update(extra_env or {})
        self.target = target
        self.proc = subprocess.Popen(
            target.command(), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=subprocess.PIPE, env=env)

    def _send(self, line):
        self.proc.stdin.write(line.encode("utf-8") + b"\n")
        self.proc.stdin.flush()

    def _read_line(self):
        line = self.proc.stdout.readline()
        if not line:
            raise RuntimeError("tarnik-script ended early: " + self.proc.stderr.read().decode(errors="replace"))
        return line.decode("utf-8").rstrip("\r\n")

    def run(self, *commands):
        """Runs commands and returns every line they printed."""
        fence = "fence-" + uuid.uuid4().hex
        for command in commands:
            self._send(command)
        self._send("echo " + fence)
        out = []
        while True:
            line = self._read_line()
            if line == fence:
                return out
            out.append(line)

    def ask(self, command):
        lines = self.run(command)
        if len(lines) != 1:
            raise AssertionError(f"{command!r} printed {lines!r}")
        return lines[0]

    def texts(self, *ids):
        return [self.ask(f"text {i}") for i in ids]

    def close(self, timeout=60):
        self._send("close")
        self.proc.stdin.close()
        rest = self.proc.stdout.read().decode("utf-8")
        rc = self.proc.wait(timeout=timeout)
        self._release()
        return rc, rest

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self._release()

    def _release(self):
        for pipe in (self.proc.stdin, self.proc.stdout, self.proc.stderr):
            if pipe and not pipe.closed:
                pipe.close()
