# The stack a blind player's desktop runs, started privately for one program: an X server, a
# session bus, the accessibility bus and Orca, which logs every phrase it would speak. The program
# is driven with the keyboard alone, as such a player drives it, and every wait is for something
# Orca said, never for a fixed time. Only the processes started here are ended, by their ids.
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

# One phrase Orca would speak: "SPEECH OUTPUT: 'text'" followed by its voice. Key and character
# echoes carry a space before the voice and are left out.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '([^\n]*)'(?: voice=\w+)?(?:\{|\[\{)")
# Isolate marks around names draw nothing and are not spoken.
MARKS = dict.fromkeys(map(ord, "\u2066\u2067\u2068\u2069"))

ORCA_SETTINGS = """{
    "general": {"enableSpeech": true, "speechServerFactory": "silent_speech"},
    "profiles": {"default": {"profile": ["Default", "default"], "enableSpeech": true,
                             "speechServerFactory": "silent_speech"}},
    "pronunciations": {}, "keybindings": {}
}
"""


def normalised(phrase):
    # Orca ends some phrases with a full stop of its own.
    return phrase.translate(MARKS).strip().rstrip(".")


class SpeechTimeout(AssertionError):
    pass


class Stack:
    def __init__(self, name, timeout=20.0):
        self.name = name
        self.timeout = timeout
        self.work = tempfile.mkdtemp(prefix=f"zarvo-orca-{name}-")
        self.processes = []
        self.log_path = os.path.join(self.work, "orca.log")
        self.log_text = ""
        self.log_offset = 0
        self.heard = []  # every utterance so far
        self.mark = 0  # utterances before it belong to earlier steps
        self.program = None
        self.env = {}

    # ---- the stack

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, kind, value, trace):
        self.close(keep=kind is not None)
        return False

    def _spawn(self, command, env, **kwargs):
        process = subprocess.Popen(command, env=env, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def _read_line_from(self, command, env):
        """Starts a process that writes one line (a display, a bus address) to a pipe of ours."""
        read_end, write_end = os.pipe()
        process = self._spawn([part.replace("FD", str(write_end)) for part in command], env,
                              pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            line = pipe.readline().strip()
        if not line:
            raise RuntimeError(f"{command[0]} did not start")
        return process, line

    def _start(self):
        home = os.path.join(self.work, "home")
        runtime = os.path.join(self.work, "runtime")
        os.makedirs(os.path.join(home, ".local", "share", "orca"))
        os.makedirs(runtime, mode=0o700)
        with open(os.path.join(home, ".local", "share", "orca", "user-settings.conf"), "w") as out:
            out.write(ORCA_SETTINGS)
        base = {key: os.environ[key] for key in ("PATH", "LANG") if key in os.environ}
        base.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                    XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                    XDG_CACHE_HOME=os.path.join(home, ".cache"))

        _, display = self._read_line_from(
            ["Xvfb", "-displayfd", "FD", "-screen", "0", "1024x768x24", "-nolisten", "tcp"], base)
        base["DISPLAY"] = ":" + display
        _, bus = self._read_line_from(
            ["dbus-daemon", "--session", "--nofork", "--print-address=FD"], base)
        base["DBUS_SESSION_BUS_ADDRESS"] = bus
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], base,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        here = os.path.dirname(os.path.abspath(__file__))
        orca_env = dict(base, PYTHONPATH=here)
        self._spawn(["orca", "--debug-file", self.log_path], orca_env,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env = base
        self.expect("Screen reader on")

    def launch(self, program):
        env = dict(self.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.program = self._spawn([program], env, stdout=subprocess.DEVNULL,
                                   stderr=open(os.path.join(self.work, "program.err"), "w"))

    def close(self, keep=False):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                    process.wait(timeout=5)
                except (ProcessLookupError, subprocess.TimeoutExpired):
                    try:
                        os.killpg(process.pid, signal.SIGKILL)
                        process.wait(timeout=5)
                    except (ProcessLookupError, subprocess.TimeoutExpired):
                        pass
        self.processes = []
        if keep or os.environ.get("ZARVO_KEEP_ORCA_LOG"):
            print(f"Orca's log and the program's errors are kept in {self.work}", flush=True)
        else:
            shutil.rmtree(self.work, ignore_errors=True)

    # ---- what Orca said

    def _read_log(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                log.seek(self.log_offset)
                more = log.read()
                self.log_offset = log.tell()
        except FileNotFoundError:
            return
        self.log_text += more
        # Only whole lines: a phrase may still be half written.
        complete = self.log_text.rfind("\n") + 1
        for match in UTTERANCE.finditer(self.log_text, 0, complete):
            self.heard.append(match.group(1))
        self.log_text = self.log_text[complete:]

    def said_since_mark(self):
        self._read_log()
        return self.heard[self.mark:]

    def expect(self, *phrases, timeout=None):
        """Waits until Orca has said the phrases, in this order, since the last step; each is the
        whole of one utterance, but for a full stop Orca may add."""
        deadline = time.monotonic() + (timeout or self.timeout)
        wanted = [normalised(phrase) for phrase in phrases]
        while True:
            self._read_log()
            found = 0
            position = self.mark
            while found < len(wanted) and position < len(self.heard):
                if normalised(self.heard[position]) == wanted[found]:
                    found += 1
                position += 1
            if found == len(wanted):
                said = self.heard[self.mark:position]
                self.mark = position
                return said
            if time.monotonic() > deadline:
                raise SpeechTimeout(
                    f"{self.name}: Orca did not say {phrases[found]!r} (of {list(phrases)});"
                    f" since the last step it said {self.heard[self.mark:]!r}")
            time.sleep(0.05)

    def quiet(self, seconds=0.6):
        """Lets Orca finish what a step made it say, and counts that as the step's."""
        time.sleep(seconds)
        said = self.said_since_mark()
        self.mark = len(self.heard)
        return said

    # ---- the keyboard and the window system

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=self.env, check=True,
                              capture_output=True, text=True).stdout

    def key(self, *keys):
        """Presses keys one after another; a chord such as "alt+p" is held down as a person does,
        the modifier first: sent at once, Qt's menu bar takes it for the modifier alone."""
        for key in keys:
            *modifiers, last = key.split("+")
            for modifier in modifiers:
                self.xdotool("keydown", modifier)
                time.sleep(0.1)
            self.xdotool("key", last)
            for modifier in reversed(modifiers):
                time.sleep(0.1)
                self.xdotool("keyup", modifier)

    def type(self, text):
        self.xdotool("type", "--delay", "40", text)

    def focus_window(self, title):
        """Gives the named window the keyboard, as a window manager would."""
        window = self.xdotool("search", "--sync", "--onlyvisible", "--name", title).split()[0]
        self.xdotool("windowfocus", "--sync", window)

    def program_ended(self, timeout=10.0):
        try:
            return self.program.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None
