"""The built enterprise launcher on sway headless, without Xwayland: its
window, its pixels against the same launcher's on Xvfb, pointer, hint,
keys, clicks, the error box and closing; and at scale 2."""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktops import PATIENCE, SwayDesktop, XvfbDesktop, wait_until  # noqa: E402

ARGS = None
TITLE = "Orvane Lanceur d'installation de la Suite Entreprise"
CLIENT = (657, 335)

# (left, top, width, height) in the window at scale 1, the hint, the installer.
SPOTS = {
    "Orvane": ((110, 104, 107, 28), "INSTALL/Setup.exe"),
    "Trovel": ((94, 138, 145, 29), "Trovel/trovel.exe"),
    "Ferrox": ((84, 176, 165, 24), "Ferrox5/Ferrox/Setup.exe"),
}
BARE = (640, 15)  # bare picture: no hot spot, no hint


def is_highlight_yellow(pixel):
    red, green, blue = pixel
    return red >= 0xC0 and green >= 0xC0 and blue <= 0x40


def is_hint_background(pixel):
    return pixel == (0xFF, 0xFF, 0xE1)


def unanswered_configures(trace):
    """From libwayland's trace of a client's messages: the surfaces with an
    acknowledged configure no commit has followed yet, and how many
    configures were acknowledged after a surface's first."""
    surface_of, acknowledged, waiting, later = {}, {}, set(), 0
    for line in trace[:trace.rfind("\n") + 1].splitlines():
        created = re.search(r"-> xdg_wm_base@\d+\.get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)\)", line)
        acked = re.search(r"-> xdg_surface@(\d+)\.ack_configure\(", line)
        answered = re.search(r"-> wl_surface@(\d+)\.(commit|destroy)\(\)", line)
        if created:
            surface_of[created[1]] = created[2]
            acknowledged[created[2]] = 0
        elif acked:
            surface = surface_of[acked[1]]
            acknowledged[surface] += 1
            later += acknowledged[surface] > 1
            waiting.add(surface)
        elif answered:
            waiting.discard(answered[1])
    return waiting, later


class DiscCopy:
    """The demo disc in a folder of its own, the launcher at its root, its
    installers recording each start."""

    def __init__(self, removed=()):
        self.folder = tempfile.mkdtemp(prefix="wayland-disc-")
        self.root = os.path.join(self.folder, "disc")
        shutil.copytree(ARGS.disc, self.root, symlinks=True)
        for folder in removed:
            shutil.rmtree(os.path.join(self.root, folder))
        self.launcher = os.path.join(self.root, "Install")
        shutil.copy(ARGS.launcher, self.launcher)
        self.log = os.path.join(self.folder, "starts.log")

    def environment(self):
        return {"LAUNCHER_DEMO_LOG": self.log, "LAUNCHER_DEMO_QUIET": "1"}

    def starts(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log) as log:
            return [line.split("\t")[0] for line in log.read().splitlines()]

    def path(self, relative):
        return os.path.join(self.root, relative)

    def close(self):
        shutil.rmtree(self.folder, ignore_errors=True)


class SwayLauncherTest(unittest.TestCase):
    scale = 1

    def setUp(self):
        self.desktop = SwayDesktop(ARGS.keeper, scale=self.scale)
        self.addCleanup(self.desktop.close)
        self.disc = None

    def start_launcher(self, removed=(), extra_env=None, **options):
        self.disc = DiscCopy(removed)
        self.addCleanup(self.disc.close)
        env = self.disc.environment()
        env.update(extra_env or {})
        self.launcher = self.desktop.start([self.disc.launcher], env, cwd=self.disc.folder, **options)
        self.assertIsNotNone(self.desktop.view_of(self.launcher.pid), "no window came up")
        # Framed once sway took the server-side decorations asked for.
        self.view = wait_until(lambda: next((v for v in self.desktop.views()
                                             if v["pid"] == self.launcher.pid and v["border"] == "normal"), None))
        self.assertIsNotNone(self.view, "sway drew no title bar")
        self.client = self.desktop.content(self.view)
        # The first buffer is on screen once the window shows anything but black.
        self.assertTrue(wait_until(lambda: self.window_picture().count(lambda p: p != (0, 0, 0)) > 1000))

    def window_picture(self):
        return self.desktop.screenshot(self.client)

    def on_screen(self, area):
        left, top, width, height = area
        return self.client[0] + left, self.client[1] + top, width, height

    def point_at(self, name):
        x, y, width, height = self.on_screen(SPOTS[name][0])
        self.desktop.move_pointer(x + width // 2, y + height // 2)

    def rest_on_picture(self):
        self.desktop.move_pointer(self.client[0] + BARE[0], self.client[1] + BARE[1])

    def lit(self, name):
        return self.desktop.screenshot(self.on_screen(SPOTS[name][0])).count(is_highlight_yellow) > 0

    def hint_below(self, x, y):
        """Whether a hint shows in the band below the pointer at (x, y)."""
        band = (max(0, x - 40), y + 8, 80, 40)
        return self.desktop.screenshot(band).count(is_hint_background) > 100


class SwayWindowTest(SwayLauncherTest):
    def test_window_title_size_and_pixels_match_x11(self):
        self.start_launcher()
        self.assertEqual(self.view["name"], TITLE)
        self.assertEqual(self.view["app_id"], "Install")
        self.assertEqual(self.view.get("shell"), "xdg_shell")
        self.assertEqual(self.client[2:], CLIENT)
        wayland = self.window_picture()

        x11 = XvfbDesktop()
        self.addCleanup(x11.close)
        reference = x11.start([self.disc.launcher], {"LAUNCHER_BACKEND": "x11"}, cwd=self.disc.folder)
        window = x11.window_of(reference.pid)
        self.assertIsNotNone(window)
        time.sleep(0.5)
        x11_picture = x11.window_picture(window)
        differing = wayland.differing(x11_picture)
        print(f"pixels differing from the X11 window: {differing} of {CLIENT[0] * CLIENT[1]}", file=sys.stderr)
        self.assertEqual(differing, 0)

    def test_pointer_lights_hints_and_clicks_start_once(self):
        self.start_launcher()
        self.rest_on_picture()
        self.assertFalse(self.lit("Orvane"))
        self.point_at("Orvane")
        shown_at = time.monotonic()
        self.assertTrue(wait_until(lambda: self.lit("Orvane")), "not lit")
        x, y, width, height = self.on_screen(SPOTS["Orvane"][0])
        pointer = (x + width // 2, y + height // 2)
        self.assertTrue(wait_until(lambda: self.hint_below(*pointer)), "no hint")
        appeared = time.monotonic() - shown_at
        self.assertGreaterEqual(appeared, 0.45)
        self.assertTrue(wait_until(lambda: not self.hint_below(*pointer), timeout=6), "hint never hid")
        hidden = time.monotonic() - shown_at
        # Seen late on a busy machine, never early: 500 ms to show, 2500 ms more to hide.
        self.assertGreaterEqual(hidden, 2.9)
        print(f"hint after {appeared:.2f} s, hidden {hidden - appeared:.2f} s later", file=sys.stderr)

        # A click and a double click each start once.
        self.desktop.click()
        self.assertTrue(wait_until(lambda: len(self.disc.starts()) == 1))
        self.point_at("Trovel")
        self.desktop.click()
        self.desktop.click()
        self.assertTrue(wait_until(lambda: len(self.disc.starts()) >= 2))
        time.sleep(0.5)
        self.assertEqual(self.disc.starts(), [self.disc.path(SPOTS["Orvane"][1]), self.disc.path(SPOTS["Trovel"][1])])

        # Pressed inside, released outside: nothing.
        self.point_at("Ferrox")
        self.desktop.press()
        self.rest_on_picture()
        self.desktop.release()
        time.sleep(0.5)
        self.assertEqual(len(self.disc.starts()), 2)
        self.assertFalse(self.lit("Ferrox"))

    def test_tab_and_return_start_orvane(self):
        self.start_launcher()
        self.rest_on_picture()
        self.desktop.key("Tab")
        self.assertTrue(wait_until(lambda: self.lit("Orvane")), "Tab lit nothing")
        self.desktop.key("Return")
        self.assertTrue(wait_until(lambda: self.disc.starts() == [self.disc.path(SPOTS["Orvane"][1])]))

    def test_a_started_program_gets_an_activation_token(self):
        self.start_launcher()
        seen = os.path.join(self.disc.folder, "token")
        installer = self.disc.path(SPOTS["Orvane"][1])
        with open(installer, "w") as out:
            out.write('#!/bin/sh\nprintf "%s %s" "${XDG_ACTIVATION_TOKEN-unset}" "${DESKTOP_STARTUP_ID-unset}" >"$0.part"\n'
                      f'mv "$0.part" "{seen}"\n')
        self.point_at("Orvane")
        self.desktop.click()
        self.assertTrue(wait_until(lambda: os.path.exists(seen)))
        with open(seen) as record:
            token, startup_id = record.read().split(" ")
        self.assertNotIn(token, ("", "unset"))
        self.assertEqual(startup_id, token)

    def test_error_box_is_modal_and_return_dismisses_it(self):
        self.start_launcher(removed=["Trovel"])
        self.point_at("Trovel")
        self.desktop.click()
        box = wait_until(lambda: next((v for v in self.desktop.views()
                                      if v["pid"] == self.launcher.pid and v["name"] == "Install"), None))
        self.assertIsNotNone(box, "no error box")
        self.assertGreaterEqual(self.desktop.content(box)[2], 160)
        # The main window takes no input meanwhile.
        self.point_at("Orvane")
        self.desktop.click()
        time.sleep(0.5)
        self.assertEqual(self.disc.starts(), [])
        self.assertFalse(self.lit("Orvane"))
        self.desktop.key("Return")
        self.assertTrue(wait_until(lambda: len([v for v in self.desktop.views() if v["pid"] == self.launcher.pid]) == 1))
        # The pointer lights what it is over at once, and clicks start again.
        self.assertTrue(wait_until(lambda: self.lit("Orvane")))
        self.desktop.click()
        self.assertTrue(wait_until(lambda: self.disc.starts() == [self.disc.path(SPOTS["Orvane"][1])]))

        # Its OK button dismisses it too.
        self.point_at("Trovel")
        self.desktop.click()
        box = self.placed_error_box()
        self.assertIsNotNone(box, "no error box the second time")
        x, y, width, height = self.desktop.content(box)
        # The button: centred at the bottom, 23 pixels high above a 12-pixel margin.
        self.desktop.move_pointer(x + width // 2, y + height - 12 - 11)
        self.desktop.click()
        self.assertTrue(wait_until(lambda: len([v for v in self.desktop.views() if v["pid"] == self.launcher.pid]) == 1),
                        "OK left the box up")

    def test_every_acknowledged_configure_is_committed(self):
        # sway lays a window out anew only once a commit follows the
        # acknowledgement: until then, up to 200 ms, it draws the error box,
        # and the pointer meets it, where it was before.
        folder = tempfile.mkdtemp(prefix="wayland-trace-")
        self.addCleanup(shutil.rmtree, folder, True)
        trace = os.path.join(folder, "trace")
        with open(trace, "w") as out:
            self.start_launcher(removed=["Trovel"], extra_env={"WAYLAND_DEBUG": "1"}, stderr=out)
        self.point_at("Trovel")
        self.desktop.click()
        self.assertIsNotNone(self.placed_error_box(), "no error box")

        def answers():
            with open(trace, errors="replace") as log:
                return unanswered_configures(log.read())

        # Opening the box configures it again and its owner too.
        self.assertTrue(wait_until(lambda: answers()[1] > 0 and not answers()[0]),
                        f"surfaces that acknowledged and never committed: {answers()}")

    def test_screen_readers_read_the_choices_and_press_one(self):
        # The launcher and the screen reader on one private session bus,
        # where the accessibility bus starts on demand.
        script = """
            /usr/bin/python3 "$SCREEN_READER" accessibility on
            "$LAUNCHER" & launcher=$!
            /usr/bin/python3 "$SCREEN_READER" read "$CAPTION" && /usr/bin/python3 "$SCREEN_READER" press "$CAPTION" Orvane
            status=$?
            sleep 0.5
            kill $launcher
            exit $status
        """
        self.disc = DiscCopy()
        self.addCleanup(self.disc.close)
        env = dict(self.disc.environment(), SCREEN_READER=ARGS.screen_reader, LAUNCHER=self.disc.launcher,
                   CAPTION=TITLE, GSETTINGS_BACKEND="memory")
        reader = self.desktop.start(["dbus-run-session", "--", "sh", "-c", script], env, cwd=self.disc.folder,
                                    stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        out, err = reader.communicate(timeout=60)
        self.assertEqual(reader.returncode, 0, err)
        self.assertIn("Orvane\tpush button\tNécessite 275 Mo d'espace disque pour l'installation complète\tclick",
                      out)
        self.assertEqual(len([line for line in out.splitlines() if "\tpush button\t" in line]), 8, out)
        self.assertEqual(self.disc.starts(), [self.disc.path(SPOTS["Orvane"][1])])

    def placed_error_box(self):
        """The error box's view once sway has placed it: framed, and in the same place twice running.
        sway shows it for a moment without its title bar first, its content as much higher."""
        seen = []

        def settled():
            box = next((v for v in self.desktop.views() if v["pid"] == self.launcher.pid and v["name"] == "Install"
                        and v.get("visible") and v["border"] == "normal"), None)
            seen.append(box and self.desktop.content(box))
            return box if box and len(seen) > 1 and seen[-1] == seen[-2] else None

        return wait_until(settled, step=0.1)

    def test_closing_ends_with_zero(self):
        self.start_launcher()
        self.desktop.swaymsg(f"[pid={self.launcher.pid}]", "kill")
        self.assertEqual(self.launcher.wait(PATIENCE), 0)


class SwayScaleTwoTest(SwayLauncherTest):
    scale = 2

    def test_drawn_at_twice_the_pixels_as_x11_draws_them(self):
        self.start_launcher()
        self.assertEqual(self.client[2:], CLIENT)  # in the compositor's units
        wayland = self.window_picture()
        self.assertEqual((wayland.width, wayland.height), (2 * CLIENT[0], 2 * CLIENT[1]))

        x11 = XvfbDesktop(2048, 1536)
        self.addCleanup(x11.close)
        reference = x11.start([self.disc.launcher], {"LAUNCHER_BACKEND": "x11", "GDK_SCALE": "2"},
                              cwd=self.disc.folder)
        window = x11.window_of(reference.pid)
        self.assertIsNotNone(window)
        time.sleep(0.5)
        differing = wayland.differing(x11.window_picture(window))
        print(f"pixels differing from the X11 window at scale 2: {differing}", file=sys.stderr)
        self.assertEqual(differing, 0)


class DisplayChoiceTest(unittest.TestCase):
    """The entry's choice where no compositor lives."""

    def test_a_dead_wayland_display_leaves_the_x_server(self):
        x11 = XvfbDesktop()
        self.addCleanup(x11.close)
        gone = tempfile.mkdtemp(prefix="no-compositor-")
        self.addCleanup(shutil.rmtree, gone, True)
        launcher = x11.start([ARGS.launcher], {"WAYLAND_DISPLAY": os.path.join(gone, "wayland-0")})
        self.assertIsNotNone(x11.window_of(launcher.pid))

    def test_wayland_forced_without_a_compositor_fails_with_a_message(self):
        result = subprocess.run([ARGS.launcher], env={"PATH": os.environ["PATH"], "LAUNCHER_BACKEND": "wayland",
                                                      "WAYLAND_DISPLAY": "", "DISPLAY": ""},
                                capture_output=True, text=True, timeout=PATIENCE)
        self.assertEqual(result.returncode, 1)
        self.assertIn("impossible d'ouvrir l'écran", result.stderr)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--launcher", required=True)
    parser.add_argument("--disc", required=True)
    parser.add_argument("--keeper", required=True)
    parser.add_argument("--screen-reader", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
