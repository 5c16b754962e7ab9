#!/usr/bin/env python3
"""The launcher's start and memory on Wayland against X11, side by side in
one run: the same program started in turns on sway headless and on Xvfb,
each start timed from the spawn to the display system's own word that the
window is up (sway's "new" window event, sent once its first buffer is on
the surface; X11's MapNotify on the root, without a window manager), and
its memory read once it is idle.

    bench/wayland/startup_and_memory.py LAUNCHER KEEPER [RUNS]

KEEPER is the tests' virtual-pointer-keeper. Prints the medians and the
ratio of Wayland's start to X11's.
"""
import os
import queue
import statistics
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "wayland-e2e"))
from desktops import SwayDesktop, XvfbDesktop  # noqa: E402


def memory_kb(pid):
    """Rss, Pss and Private_Dirty of a process, in kB."""
    found = {}
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        for line in rollup:
            name, value = line.split()[:2]
            if name in ("Rss:", "Pss:", "Private_Dirty:"):
                found[name[:-1]] = int(value)
    return found


class Lines:
    """The lines a watcher prints, each with when it came."""

    def __init__(self, process):
        self.lines = queue.Queue()
        threading.Thread(target=self._read, args=(process,), daemon=True).start()

    def _read(self, process):
        for line in process.stdout:
            self.lines.put((time.monotonic(), line))

    def drain(self):
        while not self.lines.empty():
            self.lines.get()

    def wait_for(self, predicate, timeout=15):
        while True:
            when, line = self.lines.get(timeout=timeout)
            if predicate(line):
                return when


def main():
    launcher, keeper = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    sway, x11 = SwayDesktop(keeper), XvfbDesktop()
    try:
        sway_events = sway.processes.start(["swaymsg", "-s", sway.ipc, "-t", "subscribe", "-m", '["window"]'],
                                           dict(os.environ), stdout=subprocess.PIPE, text=True)
        x11_events = x11.start(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"], stdout=subprocess.PIPE,
                               text=True)
        watchers = {"wayland": Lines(sway_events), "x11": Lines(x11_events)}
        time.sleep(0.5)
        starts = {"wayland": [], "x11": []}
        memory = {"wayland": [], "x11": []}
        for _ in range(runs):
            for kind in ("wayland", "x11"):
                watchers[kind].drain()
                began = time.monotonic()
                if kind == "wayland":
                    program = sway.start([launcher])
                    up = watchers[kind].wait_for(lambda line: '"change": "new"' in line)
                else:
                    program = x11.start([launcher], {"LAUNCHER_BACKEND": "x11"})
                    up = watchers[kind].wait_for(lambda line: line.startswith("MapNotify"))
                starts[kind].append((up - began) * 1000)
                time.sleep(0.7)
                memory[kind].append(memory_kb(program.pid))
                program.terminate()
                program.wait()
        for kind in ("wayland", "x11"):
            middle = lambda field: statistics.median(m[field] for m in memory[kind])  # noqa: E731
            print(f"{kind:8} up after {statistics.median(starts[kind]):6.1f} ms (median of {runs}), "
                  f"RSS {middle('Rss')} kB, PSS {middle('Pss')} kB, private dirty {middle('Private_Dirty')} kB")
        print(f"start, Wayland / X11: {statistics.median(starts['wayland']) / statistics.median(starts['x11']):.2f}")
    finally:
        sway.close()
        x11.close()


if __name__ == "__main__":
    main()
