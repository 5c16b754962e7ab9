#!/usr/bin/env python3
"""Buses that keep a program waiting, for the tests.

    silent-bus.py accept SOCKET
        Listens on the Unix socket SOCKET and never takes a connection in:
        the system takes it, and nobody ever reads or answers.
    silent-bus.py authenticate SOCKET
        Takes each connection in, goes through D-Bus's authentication with
        it, then reads what it says and never answers.
    silent-bus.py no-address
        On the session bus, stands for the accessibility bus's launcher: it
        says that accessibility is on and never answers GetAddress.

Prints "ready" once it serves.
"""
import os
import socket
import sys
import threading


def listen(path):
    if os.path.exists(path):
        os.unlink(path)
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(64)
    return server


def authenticate_then_say_nothing(connection):
    received = b""
    with connection:
        while True:
            data = connection.recv(4096)
            if not data:
                return
            received += data
            while b"\r\n" in received:
                line, received = received.split(b"\r\n", 1)
                line = line.lstrip(b"\0")
                if line.startswith(b"AUTH"):
                    connection.sendall(b"OK 0123456789abcdef0123456789abcdef\r\n")
                elif line.startswith(b"NEGOTIATE_UNIX_FD"):
                    connection.sendall(b"AGREE_UNIX_FD\r\n")
                elif line.startswith(b"BEGIN"):
                    # From here on messages come: read them, answer none.
                    while connection.recv(65536):
                        pass
                    return


def serve_no_address():
    import dbus
    import dbus.service
    from dbus.mainloop.glib import DBusGMainLoop
    from gi.repository import GLib

    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName("org.a11y.Bus", bus)

    class Launcher(dbus.service.Object):
        @dbus.service.method("org.freedesktop.DBus.Properties", in_signature="ss", out_signature="v")
        def Get(self, interface, prop):
            return dbus.Boolean(True)

        @dbus.service.method("org.a11y.Bus", out_signature="s", async_callbacks=("reply", "error"))
        def GetAddress(self, reply, error):
            pass  # never answered

    launcher = Launcher(name, "/org/a11y/bus")
    print("ready", flush=True)
    GLib.MainLoop().run()
    del launcher


def main():
    mode = sys.argv[1]
    if mode == "no-address":
        serve_no_address()
        return
    server = listen(sys.argv[2])
    print("ready", flush=True)
    if mode == "accept":
        threading.Event().wait()
    while True:
        connection, _ = server.accept()
        threading.Thread(target=authenticate_then_say_nothing, args=(connection,), daemon=True).start()


if __name__ == "__main__":
    main()
