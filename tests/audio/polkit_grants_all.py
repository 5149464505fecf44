#!/usr/bin/python3
# Stands in for polkit's authority on a private system bus and grants every request: rtkit asks
# polkit whether the calling process may have real-time scheduling, and the real polkit grants it
# only to a process of a logged-in desktop session, which a test machine has none of.
# Prints "ready" once it holds its name on the bus named by DBUS_SYSTEM_BUS_ADDRESS.
import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

AUTHORITY = "org.freedesktop.PolicyKit1.Authority"


class Authority(dbus.service.Object):
    @dbus.service.method(AUTHORITY, in_signature="(sa{sv})sa{ss}us", out_signature="(bba{ss})")
    def CheckAuthorization(self, subject, action, details, flags, cancellation):
        # Authorized, no challenge, no details.
        return (True, False, dbus.Dictionary({}, signature="ss"))


dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.SystemBus()
name = dbus.service.BusName("org.freedesktop.PolicyKit1", bus)
Authority(bus, "/org/freedesktop/PolicyKit1/Authority")
print("ready", flush=True)
GLib.MainLoop().run()
