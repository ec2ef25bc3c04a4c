#!/usr/bin/env python3
"""A program's command line, run as a person runs it from a terminal.

--version and --help answer with no display at all. Where no window can be opened (no display,
a display that is not there, a server that refuses the program) it says so in one line and ends
with status 1, whatever the libraries under Qt print. Where one can (a display named with -display
alone, arguments it does not know), it starts: its name prompt comes up. Every case runs twice:
with Qt's Wayland plugin as the machine has it, and with it hidden in a mount namespace, so both
a desktop with the plugin and one without are tried on one machine. Every server is the test's own.

Run as: command_line_test.py PROGRAM NAME VERSION QT_PLATFORM_PLUGINS [unittest arguments]
"""
import dataclasses
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "support"))
import x_session  # noqa: E402
from fake_wayland import FakeWayland  # noqa: E402

PROGRAM, NAME, VERSION, PLUGINS = sys.argv[1:5]
WAYLAND_PLUGINS = sorted(glob.glob(os.path.join(PLUGINS, "libqwayland*.so")))
PROMPT = "Your name please~~"


@dataclasses.dataclass
class Case:
    name: str
    arguments: tuple = ()
    display: str = "none"  # none, wayland only, not there, refusing, own (given by -display), own in DISPLAY
    status: object = 1  # the exit status, or "starts" when the name prompt is to come up
    said: tuple = ()  # what the one line on the standard error must hold
    not_said: tuple = ()
    runtime_folder: bool = True  # XDG_RUNTIME_DIR is set, as in a desktop session; not over ssh or su
    environment: tuple = ()  # further variables, as (name, value)
    errors_hold: tuple = ()  # what the standard error holds once the program has started, in this order


CASES = [
    Case("Version", ("--version",), status=0),
    Case("Help", ("--help",), status=0),
    Case("NoDisplay", said=("neither DISPLAY nor WAYLAND_DISPLAY is set",)),
    Case("OnlyWaylandDisplay", display="wayland only", not_said=("is set",)),
    Case("DisplayNotThere", display="not there", said=("could not connect to display {display}",)),
    Case("DisplayNotThereNorARuntimeFolder", display="not there", runtime_folder=False,
         said=("could not connect to display {display}",)),
    Case("ServerRefusesTheProgram", display="refusing", said=("could not connect to display {display}",
                                                             "Authorization required")),
    Case("DisplayOptionAlone", ("-display", "{display}"), display="own", status="starts"),
    Case("UnknownArgumentsIgnored", ("--bogus", "stray", "-style"), display="own in DISPLAY", status="starts"),
    # -platform names the window system on its own, as --help says, with no display variable.
    Case("PlatformOptionAlone", ("-platform", "offscreen"), status="keeps running"),
    # Qt's lines from while the platform was chosen, held then, and from after the start-up: the
    # standard error is given back with what it held.
    # A Wayland compositor with no seat, as a headless one is: Qt 6.4's plugin would crash there.
    Case("WaylandWithoutASeat", display="wayland without a seat", said=("offers no seat",)),
    Case("WaylandNamedWithoutASeat", ("-platform", "wayland"), display="wayland without a seat",
         said=("offers no seat",)),
    Case("WaylandWithASeat", display="wayland with a seat", status="any", not_said=("offers no seat",)),
    Case("StandardErrorAfterStartUp", display="own in DISPLAY", status="starts",
         environment=(("QT_DEBUG_PLUGINS", "1"),),
         errors_hold=('plugins/platforms"', 'plugins/styles"', 'plugins/accessible"')),
]


def hiding_wayland(command):
    """The command in a mount namespace of its own where Qt's Wayland plugin files are empty."""
    mounts = "".join(f'mount --bind /dev/null "{plugin}" && ' for plugin in WAYLAND_PLUGINS)
    return ["unshare", "--map-root-user", "--mount", "sh", "-c", mounts + 'exec "$@"', "sh", *command]


class CommandLine(unittest.TestCase):
    maxDiff = None

    def check(self, case, without_wayland):
        if without_wayland and subprocess.run(["unshare", "--map-root-user", "--mount", "true"]).returncode != 0:
            self.skipTest("no mount namespace can be made here to hide Qt's Wayland plugin")
        if not without_wayland and not WAYLAND_PLUGINS:
            self.skipTest(f"Qt's Wayland plugin is not installed in {PLUGINS}")
        work = tempfile.mkdtemp(prefix="zarvo-command-line-")
        self.addCleanup(shutil.rmtree, work, ignore_errors=True)
        runtime = os.path.join(work, "runtime")
        os.makedirs(runtime, mode=0o700)
        env = {"PATH": os.environ["PATH"], "LANG": os.environ.get("LANG", "C.UTF-8"), "HOME": work}
        if case.runtime_folder:
            env["XDG_RUNTIME_DIR"] = runtime
        session = None
        display = ""
        if case.display == "wayland only":
            env["WAYLAND_DISPLAY"] = "wayland-of-nobody"
        elif case.display.startswith("wayland with"):
            compositor = FakeWayland(runtime, seat=case.display == "wayland with a seat")
            self.enterContext(compositor) if hasattr(self, "enterContext") else compositor.__enter__()
            self.addCleanup(compositor.__exit__, None, None, None)
            env["WAYLAND_DISPLAY"] = os.path.basename(compositor.socket)
        elif case.display == "not there":
            display = env["DISPLAY"] = os.path.join(work, "no-server") + ":0"
        elif case.display in ("refusing", "own", "own in DISPLAY"):
            session = x_session.Session(work, base=env, cookie=case.display == "refusing")
            self.addCleanup(session.close)
            display = session.display
            if case.display != "own":
                env["DISPLAY"] = display
            if case.display == "refusing":
                env["XAUTHORITY"] = os.path.join(work, "no-cookie")  # the program lacks the cookie
        env.update(case.environment)
        command = [PROGRAM] + [argument.format(display=display) for argument in case.arguments]
        if without_wayland:
            command = hiding_wayland(command)

        errors_path = os.path.join(work, "errors")
        if case.status == "starts":
            with open(errors_path, "w") as errors:
                program = session.spawn(command, env=env, stdout=subprocess.DEVNULL, stderr=errors)
            self.assertIsNotNone(session.window(PROMPT), f"{command}: no name prompt came up")
            self.assertIsNone(program.poll(), f"{command}: ended with status {program.returncode}")
            x_session.end(program)
            with open(errors_path, errors="replace") as errors:
                written = errors.read()
            at = 0
            for part in case.errors_hold:
                found = written.find(part, at)
                self.assertGreaterEqual(found, 0, f"{part!r} not on the standard error after {written[:at][-200:]!r}")
                at = found + len(part)
            return
        if case.status in ("any", "keeps running"):
            # Given three seconds: it is to be running still, or may have ended either way.
            with open(errors_path, "w") as errors:
                program = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=errors,
                                           start_new_session=True)
            self.addCleanup(x_session.end, program)
            try:
                program.wait(timeout=3)
                running = False
            except subprocess.TimeoutExpired:
                running = True
            if case.status == "keeps running":
                self.assertTrue(running, f"{command}: ended with status {program.returncode}")
            with open(errors_path, errors="replace") as errors:
                written = errors.read()
            for part in case.not_said + (("needs a graphical display",) if case.status == "keeps running" else ()):
                self.assertNotIn(part, written)
            return
        done = subprocess.run(command, env=env, capture_output=True, text=True, timeout=20)
        self.assertEqual(done.returncode, case.status, done.stdout + done.stderr)
        if case.name == "Version":
            self.assertEqual((done.stdout, done.stderr), (f"{NAME} (Zarvo Chess alpha 01) {VERSION}\n", ""))
        elif case.name == "Help":
            for part in (f"Usage: {NAME} [OPTION]", "--help", "--version", "-platform", "-display", "graphical display"):
                self.assertIn(part, done.stdout)
        else:
            self.assertEqual(done.stdout, "")
            self.assertRegex(done.stderr, f"^{NAME}: needs a graphical display [^\n]*\n$")
            for part in case.said:
                self.assertIn(part.format(display=display), done.stderr)
            for part in case.not_said:
                self.assertNotIn(part, done.stderr)


for case in CASES:
    for without_wayland in (False, True):
        setattr(CommandLine, f"test_{case.name}_{'WithoutWayland' if without_wayland else 'WithWayland'}",
                lambda self, case=case, without=without_wayland: self.check(case, without))

if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[5:], verbosity=2)
