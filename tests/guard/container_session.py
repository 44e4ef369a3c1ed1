#!/usr/bin/python3
"""Opens a logind session as an X display manager does, for the container test.

    container_session.py USER DISPLAY COMMAND [ARGUMENT...]

As root: a PAM session of the "login" service for USER, with DISPLAY as the
PAM X display and tty (logind's Display), type x11 and class user; then
COMMAND runs as USER in it (without a shell), and the session is closed when
COMMAND ends. This process stays the session's leader, as a display
manager's session worker does. Ends with COMMAND's status.
"""
import ctypes
import ctypes.util
import os
import pwd
import sys

PAM_SUCCESS = 0
PAM_CONV_ERR = 19
PAM_TTY = 3
PAM_XDISPLAY = 11


class PamConv(ctypes.Structure):
    pass


CONVERSE = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p,
                            ctypes.c_void_p)
PamConv._fields_ = [("conv", CONVERSE), ("appdata_ptr", ctypes.c_void_p)]


# Nothing is asked: opening a session needs no password.
@CONVERSE
def refuse_questions(count, messages, responses, data):
    return PAM_CONV_ERR


def main():
    if len(sys.argv) < 4:
        sys.exit("usage: container_session.py USER DISPLAY COMMAND [ARGUMENT...]")
    user, display, command = sys.argv[1], sys.argv[2], sys.argv[3:]
    account = pwd.getpwnam(user)
    pam = ctypes.CDLL(ctypes.util.find_library("pam"))
    pam.pam_strerror.restype = ctypes.c_char_p
    pam.pam_getenvlist.restype = ctypes.POINTER(ctypes.c_char_p)
    handle = ctypes.c_void_p()
    conversation = PamConv(refuse_questions, None)

    def check(what, status):
        if status != PAM_SUCCESS:
            sys.exit(f"{what}: {pam.pam_strerror(handle, status).decode()}")

    check("pam_start", pam.pam_start(b"login", user.encode(), ctypes.byref(conversation),
                                     ctypes.byref(handle)))
    check("PAM_TTY", pam.pam_set_item(handle, PAM_TTY, display.encode()))
    check("PAM_XDISPLAY", pam.pam_set_item(handle, PAM_XDISPLAY, display.encode()))
    for variable in (b"XDG_SESSION_TYPE=x11", b"XDG_SESSION_CLASS=user"):
        check("pam_putenv", pam.pam_putenv(handle, variable))
    check("pam_acct_mgmt", pam.pam_acct_mgmt(handle, 0))
    check("pam_open_session", pam.pam_open_session(handle, 0))

    environment = {"HOME": account.pw_dir, "USER": user, "LOGNAME": user,
                   "SHELL": account.pw_shell, "DISPLAY": display,
                   "PATH": "/usr/local/bin:/usr/bin:/bin"}
    listed = pam.pam_getenvlist(handle)
    index = 0
    while listed[index]:
        name, _, value = listed[index].decode().partition("=")
        environment[name] = value
        index += 1

    child = os.fork()
    if child == 0:
        try:
            os.initgroups(user, account.pw_gid)
            os.setgid(account.pw_gid)
            os.setuid(account.pw_uid)
            os.chdir(account.pw_dir)
            os.execvpe(command[0], command, environment)
        finally:
            os._exit(127)
    _, status = os.waitpid(child, 0)
    pam.pam_close_session(handle, 0)
    pam.pam_end(handle, PAM_SUCCESS)
    code = os.waitstatus_to_exitcode(status)
    sys.exit(code if code >= 0 else 128 - code)


if __name__ == "__main__":
    main()
