#!/usr/bin/env python3
"""What a screen reader finds of a program through AT-SPI, for the tests.

    screen-reader.py accessibility on|off
        Sets the session's accessibility status (org.a11y.Status IsEnabled),
        as a desktop's accessibility setting does.
    screen-reader.py read CAPTION
        Waits for a frame named CAPTION and prints one line for it, then one
        per child: name, role, description, actions (joined by ","), whether
        it is focused ("focused" or "-"), separated by tabs.
    screen-reader.py action CAPTION NAME
        Prints the application's name, the child's locale, and its first
        action's localised name, description and key binding, one a line.
    screen-reader.py places CAPTION
        Prints each push button's name and place on the screen (x, y,
        width, height), separated by tabs, one a line.
    screen-reader.py press CAPTION NAME
        Performs the first action of the child named NAME.
    screen-reader.py focus CAPTION NAME
        Asks for the child named NAME to take the focus.
    screen-reader.py focused CAPTION
        Prints the name of each focused child, one a line.
    screen-reader.py listen CAPTION
        Prints "ready" once it listens, then "focus NAME" each time a child
        of the frame tells that it gained the focus, until it is stopped.

Exits with status 1 and a line on stderr when the frame or child is missing.
"""
import subprocess
import sys
import time

PATIENCE_SECONDS = 15


def set_accessibility(on):
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                    "variant:boolean:" + ("true" if on else "false")], check=True, stdout=subprocess.DEVNULL)


def find_frame(pyatspi, caption):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while True:
        for application in pyatspi.Registry.getDesktop(0):
            for window in application or []:
                if window is not None and window.getRole() == pyatspi.ROLE_FRAME and window.name == caption:
                    return window
        if time.monotonic() > deadline:
            sys.exit("screen-reader: no frame named %r on the accessibility bus" % caption)
        time.sleep(0.1)


def child_named(frame, name):
    for child in frame:
        if child.name == name:
            return child
    sys.exit("screen-reader: no child named %r in %r" % (name, frame.name))


def describe(pyatspi, child):
    try:
        action = child.queryAction()
        actions = ",".join(action.getName(i) for i in range(action.nActions))
    except NotImplementedError:
        actions = ""
    focused = "focused" if child.getState().contains(pyatspi.STATE_FOCUSED) else "-"
    return "\t".join([child.name, child.getRoleName(), child.description, actions, focused])


def listen(pyatspi, frame):
    def focus_changed(event):
        if event.detail1 == 1 and event.source.parent == frame:
            print("focus " + event.source.name, flush=True)
    pyatspi.Registry.registerEventListener(focus_changed, "object:state-changed:focused")
    print("ready", flush=True)
    pyatspi.Registry.start()


def main(args):
    if len(args) == 2 and args[0] == "accessibility":
        set_accessibility(args[1] == "on")
        return
    import pyatspi
    if len(args) == 2 and args[0] == "read":
        frame = find_frame(pyatspi, args[1])
        print(describe(pyatspi, frame))
        for child in frame:
            print(describe(pyatspi, child))
    elif len(args) == 2 and args[0] == "places":
        for child in find_frame(pyatspi, args[1]):
            if child.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                box = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                print("\t".join([child.name] + [str(v) for v in (box.x, box.y, box.width, box.height)]))
    elif len(args) == 3 and args[0] == "action":
        child = child_named(find_frame(pyatspi, args[1]), args[2])
        action = child.queryAction()
        print(child.getApplication().name)
        print(child.get_object_locale())
        print(action.getLocalizedName(0))
        print(action.getDescription(0))
        print(action.getKeyBinding(0))
    elif len(args) == 3 and args[0] == "press":
        child_named(find_frame(pyatspi, args[1]), args[2]).queryAction().doAction(0)
    elif len(args) == 2 and args[0] == "focused":
        for child in find_frame(pyatspi, args[1]):
            if child.getState().contains(pyatspi.STATE_FOCUSED):
                print(child.name)
    elif len(args) == 2 and args[0] == "listen":
        listen(pyatspi, find_frame(pyatspi, args[1]))
    elif len(args) == 3 and args[0] == "focus":
        child_named(find_frame(pyatspi, args[1]), args[2]).queryComponent().grabFocus()
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
