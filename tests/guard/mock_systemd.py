'''systemd's manager on the system bus, as much of it as kestrix-guard uses:
transient scopes whose cgroups are real, made beneath a test folder of the
cgroup2 filesystem. A python3-dbusmock template:
  python3 -m dbusmock --system --template mock_systemd.py -p '{"cgroup_root": "/sys/fs/cgroup"}'
'''

import os

import dbus

BUS_NAME = 'org.freedesktop.systemd1'
MAIN_OBJ = '/org/freedesktop/systemd1'
MAIN_IFACE = 'org.freedesktop.systemd1.Manager'
SYSTEM_BUS = True

# The folder that stands for system.slice, beneath the cgroup2 mount.
SLICE = '/kestrix-test-system.slice'
root = ''
units = {}
delegated = {}


def unit_path(name):
    return '/org/freedesktop/systemd1/unit/' + ''.join(c if c.isalnum() else '_' for c in name)


def move(cgroup, pids):
    for pid in pids:
        with open(root + cgroup + '/cgroup.procs', 'w') as procs:
            procs.write(str(int(pid)))


def no_unit(name):
    return dbus.exceptions.DBusException('Unit %s not loaded.' % name,
                                         name='org.freedesktop.systemd1.NoSuchUnit')


def start_transient_unit(self, name, _mode, properties, _aux):
    pids = [value for key, value in properties if key == 'PIDs'][0]
    delegated[name] = any(key == 'Delegate' and bool(value) for key, value in properties)
    cgroup = SLICE + '/' + name
    os.makedirs(root + cgroup)
    move(cgroup, pids)
    self.AddObject(unit_path(name), 'org.freedesktop.systemd1.Scope',
                   {'ControlGroup': cgroup}, [])
    units[name] = cgroup
    return dbus.ObjectPath('/org/freedesktop/systemd1/job/1')


def attach_processes(self, name, _subcgroup, pids):
    if name not in units:
        raise no_unit(name)
    if not delegated.get(name):
        # As systemd answers for a scope started without Delegate=yes.
        raise dbus.exceptions.DBusException(
            'Process migration not available on non-delegated units.',
            name='org.freedesktop.DBus.Error.NotSupported')
    move(units[name], pids)


def collect(name):
    '''An empty scope goes, as systemd lets it go.'''
    cgroup = root + units[name]
    with open(cgroup + '/cgroup.events') as events:
        if 'populated 0' not in events.read():
            return False
    os.rmdir(cgroup)
    del units[name]
    return True


def get_unit(self, name):
    if name not in units or collect(name):
        raise no_unit(name)
    return dbus.ObjectPath(unit_path(name))


def kill_unit(self, name, _whom, _signal):
    if name not in units:
        raise no_unit(name)
    with open(root + units[name] + '/cgroup.kill', 'w') as kill:
        kill.write('1')


def load(mock, parameters):
    global root
    root = parameters['cgroup_root']
    os.makedirs(root + SLICE, exist_ok=True)
    mock.AddMethod(MAIN_IFACE, 'StartTransientUnit', 'ssa(sv)a(sa(sv))', 'o', start_transient_unit)
    mock.AddMethod(MAIN_IFACE, 'AttachProcessesToUnit', 'ssau', '', attach_processes)
    mock.AddMethod(MAIN_IFACE, 'GetUnit', 's', 'o', get_unit)
    mock.AddMethod(MAIN_IFACE, 'KillUnit', 'ssi', '', kill_unit)
