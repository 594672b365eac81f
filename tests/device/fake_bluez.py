#!/usr/bin/python3
"""A stand-in for BlueZ on the bus it is started on: one adapter, and one heart-rate belt that a discovery finds.

Started under dbus-run-session. It prints "ready BUS-ADDRESS" once it serves, then a line for each thing that the
central did ("connected", "notifying", "disconnected"). Lines on standard input steer it:
    notify HEX     the belt sends a Heart Rate Measurement (only while notifications are on)
    gone           the belt goes away: its connection drops
It ends when standard input closes. With --no-adapter it serves no adapter at all.
"""

import os
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

BLUEZ = "org.bluez"
PROPERTIES = "org.freedesktop.DBus.Properties"
OBJECT_MANAGER = "org.freedesktop.DBus.ObjectManager"
ADAPTER_PATH = "/org/bluez/hci0"
BELT_ADDRESS = "C0:4B:E1:7A:00:01"
BELT_PATH = ADAPTER_PATH + "/dev_" + BELT_ADDRESS.replace(":", "_")
HEART_RATE = "0000180d-0000-1000-8000-00805f9b34fb"
MEASUREMENT = "00002a37-0000-1000-8000-00805f9b34fb"
CONFIGURATION = "00002902-0000-1000-8000-00805f9b34fb"


def say(line):
    print(line, flush=True)


class Object(dbus.service.Object):
    """An object with properties of one interface, which it announces when they change."""

    def __init__(self, bus, path, interface, properties):
        super().__init__(bus, path)
        self.path = path
        self.interface = interface
        self.properties = properties

    def managed(self):
        return {self.interface: self.properties}

    def set(self, **changes):
        self.properties.update(changes)
        self.PropertiesChanged(self.interface, changes, [])

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.properties[name]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return self.properties if interface == self.interface else {}

    @dbus.service.method(PROPERTIES, in_signature="ssv")
    def Set(self, interface, name, value):
        self.set(**{name: value})

    @dbus.service.signal(PROPERTIES, signature="sa{sv}as")
    def PropertiesChanged(self, interface, changed, invalidated):
        pass


class Root(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, "/")
        self.objects = []

    def add(self, thing):
        self.objects.append(thing)
        self.InterfacesAdded(thing.path, thing.managed())

    def remove(self, thing):
        if thing in self.objects:
            self.objects.remove(thing)
            self.InterfacesRemoved(thing.path, [thing.interface])
            thing.remove_from_connection()

    @dbus.service.method(OBJECT_MANAGER, out_signature="a{oa{sa{sv}}}")
    def GetManagedObjects(self):
        return {thing.path: thing.managed() for thing in self.objects}

    @dbus.service.signal(OBJECT_MANAGER, signature="oa{sa{sv}}")
    def InterfacesAdded(self, path, interfaces):
        pass

    @dbus.service.signal(OBJECT_MANAGER, signature="oas")
    def InterfacesRemoved(self, path, interfaces):
        pass


class Adapter(Object):
    def __init__(self, bus, root):
        super().__init__(bus, ADAPTER_PATH, BLUEZ + ".Adapter1", {
            "Address": "00:1A:7D:DA:71:13", "AddressType": "public", "Name": "fake", "Alias": "fake",
            "Class": dbus.UInt32(0), "Powered": True, "Discoverable": False, "Pairable": True,
            "DiscoverableTimeout": dbus.UInt32(0), "PairableTimeout": dbus.UInt32(0), "Discovering": False,
            "UUIDs": dbus.Array([], signature="s"), "Modalias": "usb:v1D6Bp0246d0540"})
        self.root = root
        self.belt = None

    @dbus.service.method(BLUEZ + ".Adapter1", in_signature="a{sv}")
    def SetDiscoveryFilter(self, filter):
        pass

    @dbus.service.method(BLUEZ + ".Adapter1", out_signature="as")
    def GetDiscoveryFilters(self):
        return ["UUIDs", "RSSI", "Transport", "DuplicateData"]

    @dbus.service.method(BLUEZ + ".Adapter1")
    def StartDiscovery(self):
        self.set(Discovering=True)
        if self.belt is None:
            self.belt = Belt(self._connection, self.root)
            self.root.add(self.belt)

    @dbus.service.method(BLUEZ + ".Adapter1")
    def StopDiscovery(self):
        self.set(Discovering=False)

    @dbus.service.method(BLUEZ + ".Adapter1", in_signature="o")
    def RemoveDevice(self, path):
        if self.belt is not None and self.belt.path == path:
            self.belt.drop()
            self.root.remove(self.belt)
            self.belt = None


class Belt(Object):
    def __init__(self, bus, root):
        super().__init__(bus, BELT_PATH, BLUEZ + ".Device1", {
            "Address": BELT_ADDRESS, "AddressType": "random", "Name": "Fake Belt", "Alias": "Fake Belt",
            "Adapter": dbus.ObjectPath(ADAPTER_PATH), "Paired": False, "Trusted": False, "Blocked": False,
            "LegacyPairing": False, "Connected": False, "ServicesResolved": False, "RSSI": dbus.Int16(-50),
            "UUIDs": dbus.Array([HEART_RATE], signature="s")})
        self.root = root
        self.gatt = []

    @dbus.service.method(BLUEZ + ".Device1")
    def Connect(self):
        service = Object(self._connection, self.path + "/service000a", BLUEZ + ".GattService1", {
            "UUID": HEART_RATE, "Device": dbus.ObjectPath(self.path), "Primary": True,
            "Includes": dbus.Array([], signature="o"), "Handle": dbus.UInt16(10)})
        measurement = Measurement(self._connection, service.path + "/char000b", service.path)
        descriptor = Descriptor(self._connection, measurement.path + "/desc000d", measurement.path)
        self.gatt = [service, measurement, descriptor]
        self.set(Connected=True)
        for thing in self.gatt:
            self.root.add(thing)
        self.set(ServicesResolved=True)
        say("connected")

    @dbus.service.method(BLUEZ + ".Device1")
    def Disconnect(self):
        self.drop()

    def drop(self):
        if not self.properties["Connected"]:
            return
        for thing in reversed(self.gatt):
            self.root.remove(thing)
        self.gatt = []
        self.set(ServicesResolved=False)
        self.set(Connected=False)
        say("disconnected")

    def measurement(self):
        return next((thing for thing in self.gatt if isinstance(thing, Measurement)), None)


class Measurement(Object):
    def __init__(self, bus, path, service):
        super().__init__(bus, path, BLUEZ + ".GattCharacteristic1", {
            "UUID": MEASUREMENT, "Service": dbus.ObjectPath(service), "Value": dbus.Array([], signature="y"),
            "Notifying": False, "Flags": dbus.Array(["notify"], signature="s"), "Handle": dbus.UInt16(11)})

    @dbus.service.method(BLUEZ + ".GattCharacteristic1")
    def StartNotify(self):
        self.set(Notifying=True)
        say("notifying")

    @dbus.service.method(BLUEZ + ".GattCharacteristic1")
    def StopNotify(self):
        self.set(Notifying=False)

    @dbus.service.method(BLUEZ + ".GattCharacteristic1", in_signature="a{sv}", out_signature="ay")
    def ReadValue(self, options):
        return self.properties["Value"]

    def send(self, value):
        if self.properties["Notifying"]:
            self.set(Value=dbus.Array(value, signature="y"))


class Descriptor(Object):
    def __init__(self, bus, path, characteristic):
        super().__init__(bus, path, BLUEZ + ".GattDescriptor1", {
            "UUID": CONFIGURATION, "Characteristic": dbus.ObjectPath(characteristic),
            "Value": dbus.Array([0, 0], signature="y"), "Flags": dbus.Array(["read", "write"], signature="s"),
            "Handle": dbus.UInt16(13)})

    @dbus.service.method(BLUEZ + ".GattDescriptor1", in_signature="a{sv}", out_signature="ay")
    def ReadValue(self, options):
        return self.properties["Value"]

    @dbus.service.method(BLUEZ + ".GattDescriptor1", in_signature="aya{sv}")
    def WriteValue(self, value, options):
        self.properties["Value"] = value


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName(BLUEZ, bus)
    root = Root(bus)
    adapter = None
    if "--no-adapter" not in sys.argv:
        adapter = Adapter(bus, root)
        root.objects.append(adapter)
    loop = GLib.MainLoop()

    def command(source, condition):
        line = sys.stdin.readline()
        if not line:
            loop.quit()
            return False
        words = line.split()
        belt = adapter.belt if adapter else None
        if words[:1] == ["notify"] and belt and belt.measurement():
            belt.measurement().send(bytes.fromhex(words[1]))
        elif words[:1] == ["gone"] and belt:
            belt.drop()
        return True

    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, command)
    say("ready " + os.environ["DBUS_SESSION_BUS_ADDRESS"])
    loop.run()


if __name__ == "__main__":
    main()
