"""Runs a command on a desktop of its own whose X resources give Xft.dpi,
as a high-resolution desktop does:  at_dpi.py DPI COMMAND [ARGUMENTS...]"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from desktop import PrivateDesktop  # noqa: E402


def main():
    dpi, command = sys.argv[1], sys.argv[2:]
    desktop = PrivateDesktop(resources=f"Xft.dpi: {dpi}\n")
    try:
        return subprocess.run(command, env=dict(os.environ, TARNIK_EXPECT_DPI=dpi)).returncode
    finally:
        desktop.close()


if __name__ == "__main__":
    sys.exit(main())
