"""The built enterprise launcher on mutter headless: it maps its window at
its size on the virtual monitor and draws into it."""

import argparse
import os
import re
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktops import MutterDesktop, wait_until  # noqa: E402

ARGS = None


class MutterSmokeTest(unittest.TestCase):
    def test_the_window_maps_at_its_size_and_is_drawn(self):
        desktop = MutterDesktop()
        self.addCleanup(desktop.close)
        folder = tempfile.mkdtemp(prefix="mutter-smoke-")
        self.addCleanup(shutil.rmtree, folder, True)
        # libwayland's log of every message: what mutter configured and showed.
        trace = os.path.join(folder, "trace")
        with open(trace, "w") as out:
            launcher = desktop.start([ARGS.launcher], {"WAYLAND_DEBUG": "1"}, stderr=out)

        def seen(pattern):
            with open(trace, errors="replace") as log:
                return re.search(pattern, log.read())

        configured = wait_until(lambda: seen(r"xdg_toplevel@\d+\.configure\((\d+), (\d+),") and
                                seen(r"xdg_toplevel@\d+\.configure\([1-9]"))
        self.assertTrue(configured, "mutter never configured the window at a size")
        size = seen(r"xdg_toplevel@\d+\.configure\(([1-9]\d*), (\d+),")
        # The content and our own title bar above it: mutter draws no decorations.
        self.assertEqual((int(size.group(1)), int(size.group(2))), (657, 335 + 24))
        self.assertTrue(wait_until(lambda: seen(r"wl_surface@\d+\.enter\(wl_output")), "never on the monitor")
        self.assertTrue(seen(r"-> wl_surface@\d+\.attach\(wl_buffer"), "nothing drawn")
        self.assertIsNone(launcher.poll(), "the launcher ended")


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--launcher", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
