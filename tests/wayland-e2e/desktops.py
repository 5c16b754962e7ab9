"""Private desktops for the Wayland end-to-end tests: sway headless with a
seat pointer, and Xvfb as the X11 reference. Each stops exactly what it
started."""

import glob
import json
import os
import pwd
import shutil
import signal
import subprocess
import tempfile
import time

PATIENCE = 15.0  # seconds: these machines are shared and noisy


def wait_until(condition, timeout=PATIENCE, step=0.02):
    """Polls `condition` until it returns something true; that value, or None on timeout."""
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= end:
            return None
        time.sleep(step)


def read_ppm(data):
    """(width, height, rows of (r, g, b) tuples) of a binary PPM."""
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    at += 1
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError("not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at:at + width * height * 3]
    rows = []
    for y in range(height):
        row = pixels[y * width * 3:(y + 1) * width * 3]
        rows.append([tuple(row[x * 3:x * 3 + 3]) for x in range(width)])
    return width, height, rows


class Picture:
    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    @staticmethod
    def from_ppm(data):
        return Picture(*read_ppm(data))

    def crop(self, x, y, width, height):
        return Picture(width, height, [row[x:x + width] for row in self.rows[y:y + height]])

    def differing(self, other):
        """How many pixels differ from `other`'s (all of them when the sizes differ)."""
        if (self.width, self.height) != (other.width, other.height):
            return self.width * self.height
        return sum(a != b for mine, theirs in zip(self.rows, other.rows) for a, b in zip(mine, theirs))

    def count(self, predicate):
        return sum(1 for row in self.rows for pixel in row if predicate(pixel))

    def save_ppm(self, path):
        with open(path, "wb") as out:
            out.write(b"P6\n%d %d\n255\n" % (self.width, self.height))
            out.write(bytes(channel for row in self.rows for pixel in row for channel in pixel))


class Processes:
    """Programs started for one desktop, stopped in reverse order."""

    def __init__(self):
        self.started = []

    def start(self, args, env, **options):
        process = subprocess.Popen(args, env=env, start_new_session=True, **options)
        self.started.append(process)
        return process

    def stop_all(self):
        for process in reversed(self.started):
            stop(process)
        self.started.clear()


def stop(process):
    if process.poll() is None:
        try:
            os.killpg(process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
    for stream in (process.stdin, process.stdout, process.stderr):
        if stream:
            stream.close()


def unprivileged_user():
    """The account a compositor that refuses root runs as: $LAUNCHER_TEST_USER, else nobody."""
    return pwd.getpwnam(os.environ.get("LAUNCHER_TEST_USER", "nobody"))


class SwayDesktop:
    """sway on its headless back-end, drawing with pixman: one output of
    `width` x `height` (logical) at `scale`, no Xwayland, and a pointer on
    seat0 that `keeper` gives it and moves (sway's headless seat has none of its own)."""

    def __init__(self, keeper, width=1024, height=768, scale=1):
        self.processes = Processes()
        self.scratch = tempfile.mkdtemp(prefix="sway-desktop-")
        os.chmod(self.scratch, 0o755)
        self.runtime = os.path.join(self.scratch, "runtime")
        os.mkdir(self.runtime, 0o700)
        config = os.path.join(self.scratch, "config")
        with open(config, "w") as out:
            out.write("xwayland disable\n"
                      f"output HEADLESS-1 resolution {width * scale}x{height * scale} scale {scale}\n"
                      "output HEADLESS-1 background #404040 solid_color\n"
                      "seat seat0 hide_cursor 0\n"
                      "focus_follows_mouse no\n")
        os.chmod(config, 0o644)
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "XDG_RUNTIME_DIR": self.runtime,
               "WLR_BACKENDS": "headless", "WLR_RENDERER": "pixman", "WLR_LIBINPUT_NO_DEVICES": "1",
               "HOME": self.scratch}
        command = ["sway", "-c", config]
        if os.geteuid() == 0:
            # sway refuses root: it runs as an unprivileged user, whose runtime folder this is.
            user = unprivileged_user()
            os.chown(self.runtime, user.pw_uid, user.pw_gid)
            command = ["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}", "--clear-groups",
                       "--"] + command
        self.size = (width, height)
        self.log = open(os.path.join(self.scratch, "sway.log"), "w")
        try:
            self.sway = self.processes.start(command, env, stdout=self.log, stderr=subprocess.STDOUT)
            socket = wait_until(lambda: self._socket("wayland-*[0-9]"))
            self.ipc = wait_until(lambda: self._socket("sway-ipc.*.sock"))
            if not socket or not self.ipc:
                raise RuntimeError("sway did not start: " + self.sway_log())
            # Clients reach it by the socket's full path, whoever they run as.
            self.display = socket
            self.keeper = self.processes.start([keeper], self.client_environment(), stdin=subprocess.PIPE,
                                               stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            if self.keeper.stdout.readline().strip() != b"ready":
                raise RuntimeError("the virtual pointer did not come: " + self.keeper.stderr.read().decode())
            self.move_pointer(0, 0)
        except BaseException:
            self.close()
            raise

    def _socket(self, pattern):
        found = [path for path in glob.glob(os.path.join(self.runtime, pattern)) if not path.endswith(".lock")]
        return found[0] if found else None

    def sway_log(self):
        self.log.flush()
        with open(self.log.name) as log:
            return log.read()

    def client_environment(self, extra=None):
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "WAYLAND_DISPLAY": self.display,
               "XDG_RUNTIME_DIR": self.runtime, "LANG": "C.UTF-8"}
        env.update(extra or {})
        return env

    def start(self, args, extra_env=None, **options):
        """Starts a client of this desktop; stopped with it."""
        return self.processes.start(args, self.client_environment(extra_env), **options)

    def swaymsg(self, *args):
        result = subprocess.run(["swaymsg", "-s", self.ipc, *args], capture_output=True, text=True, timeout=PATIENCE)
        if result.returncode != 0:
            raise RuntimeError(f"swaymsg {' '.join(args)}: {result.stdout}{result.stderr}")
        return result.stdout

    def views(self):
        """Every window sway shows, as its tree's nodes."""
        found = []

        def walk(node):
            if node.get("type") in ("con", "floating_con") and node.get("pid"):
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(json.loads(self.swaymsg("-t", "get_tree", "-r")))
        return found

    def view_of(self, pid, timeout=PATIENCE):
        """The first window of process `pid`, once sway shows it."""
        return wait_until(lambda: next((v for v in self.views() if v["pid"] == pid), None), timeout)

    @staticmethod
    def content(view):
        """The window's own area in the output's logical coordinates: (x, y, width, height)."""
        rect, inner = view["rect"], view["window_rect"]
        return rect["x"] + inner["x"], rect["y"] + inner["y"], inner["width"], inner["height"]

    def screenshot(self, area=None):
        """What the output shows, in its pixels; `area` in logical coordinates."""
        args = ["grim", "-t", "ppm"]
        if area:
            args += ["-g", "%d,%d %dx%d" % area]
        result = subprocess.run(args + ["-"], env=self.client_environment(), capture_output=True,
                                timeout=PATIENCE)
        if result.returncode != 0:
            raise RuntimeError("grim: " + result.stderr.decode())
        return Picture.from_ppm(result.stdout)

    def _pointer(self, command):
        self.keeper.stdin.write(command.encode() + b"\n")
        self.keeper.stdin.flush()
        if self.keeper.stdout.readline().strip() != b"ok":
            raise RuntimeError("the virtual pointer did not take: " + command)

    def move_pointer(self, x, y):
        self._pointer("move %d %d %d %d" % (x, y, *self.size))

    def press(self, button=0x110):  # BTN_LEFT
        self._pointer("button %d 1" % button)

    def release(self, button=0x110):
        self._pointer("button %d 0" % button)

    def click(self):
        self.press()
        self.release()

    def key(self, *names):
        """Presses and releases each named key (xkb names: Tab, Return, space), through wtype.
        wtype's keyboard is new to the seat each time: it waits a moment for
        the clients to take it before typing."""
        args = ["wtype", "-s", "300"]
        for name in names:
            args += ["-k", name]
        subprocess.run(args, env=self.client_environment(), check=True, timeout=PATIENCE)

    def close(self):
        self.processes.stop_all()
        self.log.close() if hasattr(self, "log") else None
        shutil.rmtree(self.scratch, ignore_errors=True)


class XvfbDesktop:
    """Xvfb on a free display, without a window manager: the X11 reference's
    pixels, as the launcher draws them into its window."""

    def __init__(self, width=1024, height=768):
        self.processes = Processes()
        read_end, write_end = os.pipe()
        # -noreset: with no window manager holding a connection, the server
        # would reset as each short-lived client (xdotool, import) left, and
        # refuse the launcher that connects meanwhile.
        self.server = self.processes.start(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
             "-noreset"],
            dict(os.environ), pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            number = numbers.readline().strip()
        if not number:
            self.close()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        try:
            # Away from where the window opens: nothing lit in its first picture.
            self.run(["xdotool", "mousemove", "0", "0"])
        except BaseException:
            self.close()
            raise

    def environment(self, extra=None):
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": self.display, "LANG": "C.UTF-8"}
        env.update(extra or {})
        return env

    def start(self, args, extra_env=None, **options):
        return self.processes.start(args, self.environment(extra_env), **options)

    def run(self, args):
        return subprocess.run(args, env=self.environment(), capture_output=True, check=True, timeout=PATIENCE).stdout

    def window_of(self, pid):
        def found():
            result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                                    env=self.environment(), capture_output=True, text=True)
            return result.stdout.split()[0] if result.stdout.split() else None

        return wait_until(found)

    def window_picture(self, window):
        return Picture.from_ppm(self.run(["import", "-window", window, "-depth", "8", "ppm:-"]))

    def close(self):
        self.processes.stop_all()


class MutterDesktop:
    """mutter headless on a private session bus: one virtual monitor of
    `width` x `height`, no X11. It offers no xdg-decoration and no command
    line to ask it what it shows: its clients' own protocol traffic tells."""

    def __init__(self, width=1024, height=768):
        self.processes = Processes()
        self.scratch = tempfile.mkdtemp(prefix="mutter-desktop-")
        self.runtime = os.path.join(self.scratch, "runtime")
        os.mkdir(self.runtime, 0o700)
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "XDG_RUNTIME_DIR": self.runtime,
               "HOME": self.scratch}
        self.log = open(os.path.join(self.scratch, "mutter.log"), "w")
        self.mutter = self.processes.start(
            ["dbus-run-session", "--", "mutter", "--headless", "--wayland", "--no-x11",
             "--virtual-monitor", f"{width}x{height}"], env, stdout=self.log, stderr=subprocess.STDOUT)
        socket = os.path.join(self.runtime, "wayland-0")
        if not wait_until(lambda: os.path.exists(socket)):
            self.close()
            raise RuntimeError("mutter did not start")
        self.display = socket

    def start(self, args, extra_env=None, **options):
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "WAYLAND_DISPLAY": self.display,
               "XDG_RUNTIME_DIR": self.runtime, "LANG": "C.UTF-8"}
        env.update(extra_env or {})
        return self.processes.start(args, env, **options)

    def close(self):
        self.processes.stop_all()
        self.log.close()
        shutil.rmtree(self.scratch, ignore_errors=True)
