#!/usr/bin/env python3
"""Two pseudo-terminals joined back to back, like a null-modem cable.

Prints the two slave paths, one a line, then copies bytes between the masters
until stdin closes or the process is told to stop.
"""
import os
import select
import signal
import sys
import tty


def main():
    masters, slaves = [], []
    for _ in range(2):
        master, slave = os.openpty()
        tty.setraw(slave)
        masters.append(master)
        slaves.append(slave)
    for slave in slaves:
        print(os.ttyname(slave))
    sys.stdout.flush()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))

    peer = {masters[0]: masters[1], masters[1]: masters[0]}
    stdin = sys.stdin.fileno()
    while True:
        ready, _, _ = select.select(masters + [stdin], [], [])
        for fd in ready:
            if fd == stdin:
                if not os.read(stdin, 4096):
                    return
                continue
            try:
                data = os.read(fd, 4096)
            except OSError:
                continue
            os.write(peer[fd], data)


if __name__ == "__main__":
    main()
