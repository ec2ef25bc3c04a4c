#!/usr/bin/env python3
# Launches every installed program from its desktop entry as a desktop's menu does: gtk-launch
# finds the entry by its id in the data folders that XDG_DATA_DIRS names, with a PATH that does not
# hold the prefix's bin folder, as a per-user prefix's until the next login. Each program must come
# up with its name prompt on an X server of the test's own, and be the one installed there; and on
# a Wayland desktop it must come up through X11 too.
# Run as: launch_from_menu.py BUILD_TREE WORK_FOLDER DESKTOP_ID...
import os
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "support"))
import x_session  # noqa: E402

build, work, ids = sys.argv[1], sys.argv[2], sys.argv[3:]
shutil.rmtree(work, ignore_errors=True)
home = os.path.join(work, "home with spaces")
prefix = os.path.join(home, ".local")
os.makedirs(prefix)
# The test's own install is none of the tree's installs: their list is set aside meanwhile.
record = os.path.join(build, f"installed_prefixes.{os.getuid()}.txt")
if os.path.exists(record):
    os.replace(record, record + ".before-launch")
subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)

session = x_session.Session(work, base={"PATH": "/usr/bin:/bin"}, size="800x600x24")
env = {"PATH": "/usr/bin:/bin", "HOME": home, "DISPLAY": session.display, "LANG": os.environ.get("LANG", "C.UTF-8"),
       "XDG_DATA_DIRS": os.path.join(prefix, "share") + ":/usr/share", "XDG_DATA_HOME": os.path.join(home, "none"),
       "XDG_RUNTIME_DIR": work}
failures = []


def launch(desktop_id, launch_env):
    """Launches one entry; returns what it printed once its name prompt is up, or None."""
    with open(os.path.join(work, "launch.log"), "w+") as log:
        # The program inherits gtk-launch's output: a file, not a pipe that would stay open.
        launched = subprocess.run(["gtk-launch", desktop_id], env=launch_env, stdout=log, stderr=log, timeout=30)
        if launched.returncode != 0:
            log.seek(0)
            failures.append(f"{desktop_id}: gtk-launch failed: {log.read().strip()}")
            return None
        # Under sanitizers, on a busy machine, a start takes seconds.
        window = session.window("Your name please~~", timeout=60)
        if window is None:
            log.seek(0)
            failures.append(f"{desktop_id}: no name prompt came up; it printed: {log.read().strip()}")
            return None
        pid = int(session.xdotool("getwindowpid", window))
        started = os.path.realpath(f"/proc/{pid}/exe")
        os.kill(pid, signal.SIGTERM)
        for _ in range(100):
            if not os.path.exists(f"/proc/{pid}"):
                break
            time.sleep(0.05)
        if not started.startswith(prefix + os.sep):
            failures.append(f"{desktop_id}: started {started}, not the program installed in {prefix}")
            return None
        print(f"{desktop_id}: started {started}", flush=True)
        log.seek(0)
        return log.read()


try:
    for desktop_id in ids:
        launch(desktop_id, env)
    # On a Wayland desktop with XWayland the program takes X11, where the compositor draws a title
    # bar without a maximise button for the fixed-size window; it tries no Wayland connection.
    wayland = dict(env, XDG_SESSION_TYPE="wayland", WAYLAND_DISPLAY="wayland-0")
    printed = launch(ids[0], wayland)
    if printed is not None and "wayland" in printed.lower():
        failures.append(f"{ids[0]} on a Wayland desktop tried Wayland first:\n{printed}")
finally:
    session.close()
    if os.path.exists(record + ".before-launch"):
        os.replace(record + ".before-launch", record)
    elif os.path.exists(record):
        os.remove(record)
    shutil.rmtree(work, ignore_errors=True)
if failures:
    sys.exit("\n".join(failures))
