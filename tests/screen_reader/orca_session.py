# The stack a blind player's desktop runs, started privately for one program: an X server, a
# session bus and the accessibility bus (x_session.py), and Orca, which logs every phrase it would
# speak. The program is driven with the keyboard alone, as such a player drives it, and every wait
# is for something Orca said, never for a fixed time. Only the processes started here are ended,
# by their ids.
import json
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "support"))
import x_session  # noqa: E402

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


# Orca refuses to start beside another Orca of the same user, and its --replace and its clean-up
# end every Orca of the user they can see: the test's own runs in a PID namespace of its own,
# where it sees only itself, and never meets the user's screen reader. As root the namespace needs
# nothing more; a user makes it inside a user namespace that keeps the user's own id. Where no
# namespace can be made, the test's Orca runs beside the user's processes only while no Orca of
# the user runs.
NAMESPACES = (["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"],
              ["unshare", "--map-current-user", "--pid", "--fork", "--mount-proc", "--kill-child"])
NO_NAMESPACE = 77  # the exit status that tells the test runner the game was skipped


def private_pid_namespace():
    """The command that runs another in a PID namespace of its own, or None where none can be made."""
    for command in NAMESPACES:
        if subprocess.run(command + ["true"], capture_output=True).returncode == 0:
            return command
    return None


def users_orcas():
    """The ids of the Orcas this user runs, as Orca itself finds them: by their process name."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/comm") as comm:
                name = comm.read().strip()
            owner = os.stat(f"/proc/{entry}").st_uid
        except OSError:
            continue  # ended meanwhile
        if name == "orca" and owner == os.getuid():
            found.append(entry)
    return found


class Stack:
    """The stack in WORK, which keeps Orca's log and output and the program's errors."""

    def __init__(self, name, work, timeout=20.0, orca=True):
        self.name = name
        self.with_orca = orca  # Orca from the start; else only once start_orca() is called
        self.timeout = timeout
        self.work = work
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(work)
        self.session = None
        self.log_path = os.path.join(self.work, "orca.log")
        self.log_text = ""
        self.log_offset = 0
        self.heard = []  # every utterance so far
        self.mark = 0  # utterances before it belong to earlier steps
        self.program = None
        self.orca = None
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
        self.close()
        return False

    def _start(self):
        self.namespace = private_pid_namespace()
        if self.namespace is None:
            running = users_orcas()
            if running:
                print(f"{self.name}: skipped: no PID namespace of the test's own can be made here, and this "
                      f"user's Orca runs (process {', '.join(running)}), which the test's Orca would refuse "
                      "to start beside, or end", flush=True)
                sys.exit(NO_NAMESPACE)
            print(f"{self.name}: no PID namespace can be made here; no Orca of this user runs, so the "
                  "test's runs beside the user's processes", flush=True)
            self.namespace = []
        home = os.path.join(self.work, "home")
        runtime = os.path.join(self.work, "runtime")
        os.makedirs(os.path.join(home, ".local", "share", "orca"))
        os.makedirs(runtime, mode=0o700)
        with open(os.path.join(home, ".local", "share", "orca", "user-settings.conf"), "w") as out:
            out.write(ORCA_SETTINGS)
        base = {key: os.environ[key] for key in ("PATH", "LANG", "ZARVO_SPEECH_RATE") if key in os.environ}
        base.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                    XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                    XDG_CACHE_HOME=os.path.join(home, ".cache"))
        self.session = x_session.Session(self.work, base=base, buses=True)
        self.env = self.session.env
        self.orca_output = os.path.join(self.work, "orca.out")
        self.speech_log = os.path.join(self.work, "speech.log")
        if self.with_orca:
            self.start_orca()

    def _say_on_the_bus(self, status):
        """Sets one of the accessibility bus's status properties, as a desktop's settings do."""
        subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply", "/org/a11y/bus",
                        "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", f"string:{status}",
                        "variant:boolean:true"], env=self.env, check=True, capture_output=True)

    def start_orca(self):
        """Starts Orca as a desktop does when its screen reader is switched on: the desktop says so
        on the accessibility bus first."""
        self._say_on_the_bus("ScreenReaderEnabled")
        here = os.path.dirname(os.path.abspath(__file__))
        self.orca = self.session.spawn(self.namespace + ["orca", "--debug-file", self.log_path],
                                       env=dict(self.env, PYTHONPATH=here, ZARVO_SPEECH_LOG=self.speech_log),
                                       stdout=open(self.orca_output, "w"), stderr=subprocess.STDOUT)
        try:
            self.expect("Screen reader on")
        except SpeechTimeout as silence:
            with open(self.orca_output) as output:
                raise SpeechTimeout(f"{silence}\nOrca ended with {self.orca.poll()} and printed:\n{output.read()}")

    def launch(self, program):
        """Starts the program, which speaks on the accessibility bus as on a desktop where a screen
        reader runs. Where Orca is yet to start, the desktop's accessibility is off, as on a desktop
        where nobody has switched it on."""
        env = dict(self.env, QT_QPA_PLATFORM="xcb")
        # A sanitizer build's program reports with the options the test run gives.
        env.update({key: value for key, value in os.environ.items() if key.endswith("SAN_OPTIONS")})
        if self.with_orca:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.program_name = os.path.basename(program)
        self.program = self.session.spawn([program], env=env, stdout=subprocess.DEVNULL,
                                          stderr=open(os.path.join(self.work, "program.err"), "w"))

    def announcements(self):
        """How many phrases the program's announcer holds, as a client finds it on the bus."""
        here = os.path.dirname(os.path.abspath(__file__))
        done = subprocess.run(["/usr/bin/python3", os.path.join(here, "announcements.py"), self.program_name],
                              env=self.env, capture_output=True, text=True, timeout=30)
        return done.stdout.strip() or done.stderr.strip()

    def close(self):
        if self.session:
            self.session.close()
        print(f"Orca's log and output and the program's errors are in {self.work}", flush=True)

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

    def expect_only(self, *phrases, timeout=None):
        """As expect, and nothing else is said meanwhile, nor in a moment after: nothing a voice
        would say, as spaces are not."""
        said = self.expect(*phrases, timeout=timeout)
        said += self.quiet()
        wanted = [normalised(phrase) for phrase in phrases]
        if [normalised(phrase) for phrase in said if normalised(phrase)] != wanted:
            raise SpeechTimeout(f"{self.name}: Orca said {said!r}, where only {list(phrases)!r} was to be said")
        return said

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

    def voice(self, event):
        """The silent speech server's records of one kind so far, in order: "begins" as each
        utterance is queued, with when it is to begin; "ends" as it ends, with how many of its
        characters were heard."""
        try:
            with open(self.speech_log) as log:
                records = [json.loads(line) for line in log if line.endswith("\n")]
        except FileNotFoundError:
            return []
        return [record for record in records if record["event"] == event]

    def begins(self, phrase, after=0.0, timeout=None):
        """When the voice is to begin saying the phrase, the first time it was queued after the
        given time, once it has been."""
        deadline = time.monotonic() + (timeout or self.timeout)
        while time.monotonic() < deadline:
            for record in self.voice("begins"):
                if record["start"] >= after and normalised(record["text"]) == normalised(phrase):
                    return record["start"]
            time.sleep(0.02)
        raise SpeechTimeout(f"{self.name}: the voice never began {phrase!r}")

    def heard_of(self, phrase, since):
        """How many characters of the phrase the voice said, for the first saying begun after
        `since` and ended by now; None while it is still being said."""
        for record in self.voice("ends"):
            if record["start"] >= since and normalised(record["text"]) == normalised(phrase):
                return record["heard"]
        return None

    # ---- the keyboard and the window system

    def xdotool(self, *arguments):
        return self.session.xdotool(*arguments)

    def key(self, *keys):
        self.session.keys(*keys)

    def type(self, text):
        self.xdotool("type", "--delay", "40", text)

    def focus_window(self, title):
        """Gives the named window the keyboard, as a window manager would."""
        self.xdotool("windowfocus", "--sync", self.session.window(title))

    def program_ended(self, timeout=10.0):
        try:
            return self.program.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None
