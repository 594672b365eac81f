#!/usr/bin/python3
"""A desktop notification service on the bus it is started on, under dbus-run-session.

It prints "ready BUS-ADDRESS" once it serves, then "notify SUMMARY|BODY|ICON|IMAGE" for every notification it is
asked to show and "close ID" for every one it is asked to take back. It ends when standard input closes.
"""

import os
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"


def say(line):
    print(line, flush=True)


class Notifications(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, "/org/freedesktop/Notifications")
        self.last = 0

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout):
        self.last += 1
        say("notify %s|%s|%s|%s" % (summary, body, icon, hints.get("image-path", "")))
        return dbus.UInt32(self.last)

    @dbus.service.method(NAME, in_signature="u", out_signature="")
    def CloseNotification(self, identity):
        say("close %d" % identity)


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName(NAME, bus)
    service = Notifications(bus)
    loop = GLib.MainLoop()
    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, lambda *_: bool(sys.stdin.readline()) or loop.quit())
    say("ready " + os.environ["DBUS_SESSION_BUS_ADDRESS"])
    loop.run()
    del name, service


main()
