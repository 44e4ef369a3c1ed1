#!/usr/bin/python3
'''A stand-in for Kestrix on the system bus, for the desk's protocol rows:
it registers with the guard as the calling user, reports runs of a child
process it starts, and answers the guard's desk calls, writing each to a file.
Lines on standard input drive it:
  run SLOT SECONDS|open [TITLE...] | end SLOT | lockout 0|1
As Kestrix, it asks the guard to end its session on the desk's
"next-patron".
  fake_kestrix.py APPLIED_FILE
'''

import os
import subprocess
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

GUARD = 'org.kestrix.Guard1'

dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.SystemBus()
guard = dbus.Interface(bus.get_object(GUARD, '/org/kestrix/Guard1', introspect=False), GUARD)
applied_file = sys.argv[1]
runs = {}
deadlines = {}


class Desk(dbus.service.Object):
    @dbus.service.method('org.kestrix.Kestrix1.Desk', in_signature='siiss', out_signature='s',
                         sender_keyword='sender')
    def Apply(self, action, slot, minutes, text, by, sender=None):
        with open(applied_file, 'a') as out:
            out.write('%s slot=%d minutes=%d by=%s sender_is_guard=%s text=%s\n' % (
                action, slot, minutes, by, bus.get_name_owner(GUARD) == sender, text))
        if action == 'next-patron':
            guard.NextPatron()
        if action == 'add-minutes' and slot in deadlines:
            deadlines[slot] += minutes * 60
            guard.RunDeadline(dbus.Int32(slot), dbus.Int64(deadlines[slot]))
        return ''


Desk(bus, '/org/kestrix/Kestrix1/Desk')
guard.Register()


def alive():
    # As Kestrix says it is alive while it has a run or the lockout.
    guard.Alive(reply_handler=lambda: None, error_handler=lambda _error: None)
    return True


GLib.timeout_add_seconds(2, alive)


pending = b''


def lines(_source, _condition):
    global pending
    chunk = os.read(0, 4096)
    if not chunk:
        loop.quit()
        return False
    pending += chunk
    while b'\n' in pending:
        text, pending = pending.split(b'\n', 1)
        if text.strip():
            line(text.decode())
    return True


def line(text):
    words = text.split()
    if words[0] == 'run':
        slot = int(words[1])
        child = subprocess.Popen(['sleep', '3600'])
        runs[slot] = child
        guard.RunStarted(dbus.Int32(slot), dbus.UInt32(child.pid))
        if len(words) > 3:
            guard.RunTitle(dbus.Int32(slot), text.split(None, 3)[3])
        seconds = -1 if words[2] == 'open' else int(words[2])
        deadlines[slot] = seconds
        guard.RunDeadline(dbus.Int32(slot), dbus.Int64(seconds))
    elif words[0] == 'end':
        slot = int(words[1])
        guard.RunEnded(dbus.Int32(slot))
        runs.pop(slot).kill()
    elif words[0] == 'lockout':
        guard.SetLockout(words[1] == '1')
    print('done', text.strip(), flush=True)


GLib.io_add_watch(0, GLib.IO_IN | GLib.IO_HUP, lines)
loop = GLib.MainLoop()
loop.run()
for child in runs.values():
    child.kill()
