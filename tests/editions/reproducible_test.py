#!/usr/bin/env python3
"""The Debian packages are the same bytes however and wherever they are built.

Two clones of the tree as it stands, their files dated days apart as clones made at different
times are, each built in a folder of its own as `cmake --workflow --preset deb` builds: one under
umask 022 in a plain folder, in English and UTC; the other under umask 077 in a folder with a
space, in another language and a time zone fourteen hours ahead. Each package must be the same
bytes from both, lintian must find no error or warning in either build's, and no program may hold
a folder it was built in.

Run as: reproducible_test.py SOURCE WORK_FOLDER
"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
import time

SOURCE, WORK = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
BUILDS = [
    {"name": "first", "umask": 0o022, "env": {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "TZ": "UTC"}, "age": 0},
    {"name": "second clone, later", "umask": 0o077,
     "env": {"LANG": "de_DE.UTF-8", "LC_ALL": "de_DE.UTF-8", "TZ": "Pacific/Kiritimati"}, "age": 3 * 86400 + 0.123},
]


def git(*arguments, cwd=SOURCE, env=None):
    return subprocess.run(["git", *arguments], cwd=cwd, env=env, check=True, capture_output=True,
                          text=True).stdout.strip()


def tree_as_it_stands():
    """A commit of the working tree, untracked files too, made with an index of its own so that
    the checkout's index, branches and files stay as they are; HEAD itself when nothing changed."""
    if not git("status", "--porcelain"):
        return git("rev-parse", "HEAD")
    with tempfile.TemporaryDirectory() as scratch:
        # A user may have no name of their own set for git.
        env = dict(os.environ, GIT_INDEX_FILE=os.path.join(scratch, "index"), GIT_AUTHOR_NAME="Build test",
                   GIT_AUTHOR_EMAIL="build-test@localhost", GIT_COMMITTER_NAME="Build test",
                   GIT_COMMITTER_EMAIL="build-test@localhost")
        git("read-tree", "HEAD", env=env)
        git("add", "-A", env=env)
        tree = git("write-tree", env=env)
        return git("commit-tree", tree, "-p", "HEAD", "-m", "The tree as it stands, for a build test", env=env)


def build(commit, settings):
    folder = os.path.join(WORK, settings["name"])
    clone, tree = os.path.join(folder, "source"), os.path.join(folder, "build tree")
    git("clone", "--quiet", "--no-checkout", SOURCE, clone, cwd=WORK)
    git("checkout", "--quiet", commit, cwd=clone)
    stamp = time.time() - settings["age"]
    for where, folders, files in os.walk(clone):
        for name in files:
            os.utime(os.path.join(where, name), (stamp, stamp), follow_symlinks=False)
    env = dict(os.environ, **settings["env"])
    env.pop("SOURCE_DATE_EPOCH", None)
    for command in (["cmake", "--preset", "deb", "-B", tree], ["cmake", "--build", tree],
                    ["cpack", "--config", os.path.join(tree, "CPackConfig.cmake"), "-B", os.path.join(folder, "packages")]):
        done = subprocess.run(command, cwd=clone, env=env, capture_output=True, text=True,
                              preexec_fn=lambda: os.umask(settings["umask"]))
        if done.returncode != 0:
            sys.exit(f"{settings['name']}: {' '.join(command)} failed:\n{done.stdout}{done.stderr}")
    return folder


def members(deb):
    """What a package holds, one line a member: its mode, owner, size and name."""
    listing = subprocess.run(["dpkg-deb", "--contents", deb], check=True, capture_output=True, text=True).stdout
    return [line.split(None, 5)[:3] + line.split(None, 5)[5:] for line in listing.splitlines()]


def differing_content(first, second, deb):
    """The members whose bytes differ between two packages."""
    unpacked = [os.path.join(WORK, "compared", deb, side) for side in ("first", "second")]
    for package, where in zip((first, second), unpacked):
        os.makedirs(where)
        subprocess.run(["dpkg-deb", "-x", package, where], check=True)
    differing = []
    for where, folders, files in os.walk(unpacked[0]):
        for name in files:
            path = os.path.join(where, name)
            other = os.path.join(unpacked[1], os.path.relpath(path, unpacked[0]))
            if not os.path.exists(other) or not filecmp.cmp(path, other, shallow=False):
                differing.append(os.path.relpath(path, unpacked[0]))
    return differing


def main():
    shutil.rmtree(WORK, ignore_errors=True)
    os.makedirs(WORK)
    commit = tree_as_it_stands()
    folders = [build(commit, settings) for settings in BUILDS]
    packages = [os.path.join(folder, "packages") for folder in folders]
    debs = sorted(name for name in os.listdir(packages[0]) if name.endswith(".deb"))
    if len(debs) != 2:
        sys.exit(f"expected two packages, found: {debs}")
    failures = []
    for deb in debs:
        first, second = (os.path.join(where, deb) for where in packages)
        if not filecmp.cmp(first, second, shallow=False):
            different = [f"{a}\n  {b}" for a, b in zip(members(first), members(second)) if a != b]
            different += [f"{path}: its content" for path in differing_content(first, second, deb)]
            failures.append(f"{deb} differs between the two builds; members that differ:\n" + "\n".join(different))
    for settings, where in zip(BUILDS, packages):
        linted = subprocess.run(["lintian", "--fail-on", "error,warning", *(os.path.join(where, deb) for deb in debs)],
                                capture_output=True, text=True)
        tags = [line for line in linted.stdout.splitlines() if line[:3] in ("E: ", "W: ")]
        if linted.returncode != 0 or tags:
            failures.append(f"lintian on the {settings['name']} build:\n{linted.stdout}{linted.stderr}")
    unpacked = os.path.join(WORK, "unpacked")
    for deb in debs:
        subprocess.run(["dpkg-deb", "-x", os.path.join(packages[1], deb), unpacked], check=True)
    games = os.path.join(unpacked, "usr", "games")
    for program in sorted(os.listdir(games)):
        with open(os.path.join(games, program), "rb") as binary:
            content = binary.read()
        for folder in folders + [SOURCE]:
            if folder.encode() in content:
                failures.append(f"{program} holds the build path {folder}")
    if failures:
        sys.exit("\n".join(failures))
    print(f"the same bytes from both builds, and lintian quiet on each: {debs}")


if __name__ == "__main__":
    main()
