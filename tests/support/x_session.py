#!/usr/bin/env python3
"""An X session of a test's or a benchmark's own, and a person's hands on its keyboard.

The display is the one Xvfb takes for itself (-displayfd), never a fixed number that a server of
the user's may hold; with a cookie, it refuses a client that lacks it, as a desktop's server does.
Buses (a session bus, the accessibility bus) are started on request. Keys are pressed one after
another and a chord is held as a person holds it, the modifier first: sent at once, Qt's menu bar
takes it for the modifier alone. Only the processes started here are ended, by their ids.

From a shell script:
    x_session.py display                 starts a server; prints its DISPLAY and its process id
    x_session.py keys [--gap S] KEY...   presses keys and chords ("alt+p") on $DISPLAY, S seconds apart
"""
import os
import secrets
import signal
import struct
import subprocess
import sys
import time

MODIFIER_HOLD = 0.1  # seconds between a modifier going down, the key, and the modifier coming up


def server_command(size):
    """Xvfb on a display it takes for itself. Without -noreset it resets each time its last client
    leaves, and drops a client that connects meanwhile: a program that gtk-launch started, after
    gtk-launch left, could not open its window. A desktop's server, never without its window
    manager, does not reset so."""
    return ["Xvfb", "-displayfd", "FD", "-screen", "0", size, "-nolisten", "tcp", "-noreset"]


def _read_line_from(command, env):
    """Starts a process that writes one line (a display, a bus address) to a pipe of ours, which
    it finds as FD in its command; returns the process and the line."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen([part.replace("FD", str(write_end)) for part in command], env=env,
                               pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        line = pipe.readline().strip()
    if not line:
        end(process)
        raise RuntimeError(f"{command[0]} did not start")
    return process, line


def end(process):
    """Ends a process this module started, and its group, by its id."""
    if process.poll() is not None:
        return
    for sign in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, sign)
            process.wait(timeout=5)
            return
        except ProcessLookupError:
            return
        except subprocess.TimeoutExpired:
            continue


def write_cookie(path):
    """An X authority file holding one MIT-MAGIC-COOKIE-1 for any display on any host."""
    def field(data):
        return struct.pack(">H", len(data)) + data
    with open(path, "wb") as out:
        out.write(struct.pack(">H", 0xFFFF) + field(b"") + field(b"") + field(b"MIT-MAGIC-COOKIE-1")
                  + field(secrets.token_bytes(16)))


class Session:
    """An X server in WORK, with a session bus and the accessibility bus when asked for. env is the
    environment a client of this session runs with: base plus DISPLAY (and XAUTHORITY, the bus)."""

    def __init__(self, work, base=None, size="1024x768x24", cookie=False, buses=False):
        self.work, self.processes = work, []
        self.env = dict(base if base is not None else os.environ)
        command = server_command(size)
        if cookie:
            self.cookie = os.path.join(work, "cookie")
            write_cookie(self.cookie)
            command += ["-auth", self.cookie]
            self.env["XAUTHORITY"] = self.cookie
        try:
            server, number = _read_line_from(command, self.env)
            self.processes.append(server)
            self.display = ":" + number
            self.env["DISPLAY"] = self.display
            if buses:
                bus, address = _read_line_from(["dbus-daemon", "--session", "--nofork", "--print-address=FD"],
                                               self.env)
                self.processes.append(bus)
                self.env["DBUS_SESSION_BUS_ADDRESS"] = address
                self.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        except BaseException:
            self.close()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *problem):
        self.close()
        return False

    def spawn(self, command, env=None, **options):
        """Starts a process in this session, in a group of its own, to be ended with the session."""
        process = subprocess.Popen(command, env=env or self.env, start_new_session=True, **options)
        self.processes.append(process)
        return process

    def close(self):
        for process in reversed(self.processes):
            end(process)
        self.processes = []

    def xdotool(self, *arguments, timeout=30):
        return subprocess.run(["xdotool", *arguments], env=self.env, check=True, capture_output=True, text=True,
                              timeout=timeout).stdout

    def keys(self, *keys, gap=0.0):
        press(self.env, *keys, gap=gap)

    def window(self, title, timeout=20):
        """The id of the visible window of that title, once there is one; None after timeout. A
        window that goes while xdotool looks at it, as a closing prompt does, ends that search with
        an X error: the search begins again."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                found = self.xdotool("search", "--sync", "--onlyvisible", "--name", title,
                                     timeout=max(0.1, deadline - time.monotonic())).split()
                if found:
                    return found[0]
            except subprocess.TimeoutExpired:
                return None
            except subprocess.CalledProcessError:
                time.sleep(0.05)
        return None


def press(env, *keys, gap=0.0):
    """Presses keys one after another, gap seconds apart; a chord such as "alt+p" is held down as a
    person does."""
    def xdotool(*arguments):
        subprocess.run(["xdotool", *arguments], env=env, check=True, capture_output=True)
    for index, key in enumerate(keys):
        if index and gap:
            time.sleep(gap)
        *modifiers, last = key.split("+")
        for modifier in modifiers:
            xdotool("keydown", modifier)
            time.sleep(MODIFIER_HOLD)
        xdotool("key", last)
        for modifier in reversed(modifiers):
            time.sleep(MODIFIER_HOLD)
            xdotool("keyup", modifier)


if __name__ == "__main__":
    if len(sys.argv) == 2 and sys.argv[1] == "display":
        # The server outlives this process: the script that asked for it ends it by its id.
        server, number = _read_line_from(server_command("1024x768x24"), dict(os.environ))
        print(f":{number} {server.pid}")
    elif len(sys.argv) >= 5 and sys.argv[1:3] == ["keys", "--gap"]:
        press(dict(os.environ), *sys.argv[4:], gap=float(sys.argv[3]))
    elif len(sys.argv) >= 3 and sys.argv[1] == "keys":
        press(dict(os.environ), *sys.argv[2:])
    else:
        sys.exit(__doc__)
