#!/usr/bin/env python3
"""The uninstall takes away what an install put in place and nothing of the user's.

Each case is what a user does between an install and its uninstall, on the real build tree: odd
prefixes, files added, links put in, files edited, records tampered with, several installs. Each
compares the whole scratch tree, links not followed, before and after: every path of the user's
must be there unchanged, and of what the install put in place only what the case says may stay.
The cases with two users (an install as root beside the user's own) need root, to act as the user
too; they run on a small project of their own that the user owns, as the README's user owns the
build tree that root installs from.

Run as: uninstall_test.py BUILD_TREE WORK_FOLDER [unittest arguments]
"""
import dataclasses
import hashlib
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest
from typing import Callable, Optional

BUILD, WORK = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RECORD = "share/zarvo-chess/install-record"


def snapshot(root):
    """Every path under root by its relative name: a folder, a link's target, a file's mode and bytes."""
    tree = {}
    for folder, folders, files in os.walk(root):  # links to folders are listed, not followed
        for name in folders + files:
            path = os.path.join(folder, name)
            info = os.lstat(path)
            if stat.S_ISLNK(info.st_mode):
                entry = ("link", os.readlink(path))
            elif stat.S_ISDIR(info.st_mode):
                entry = ("folder", stat.S_IMODE(info.st_mode))
            else:
                with open(path, "rb") as content:
                    entry = ("file", stat.S_IMODE(info.st_mode), hashlib.sha256(content.read()).hexdigest())
            tree[os.path.relpath(path, root)] = entry
    return tree


def reachable_by_all(path):
    """Whether every folder down to path, as far as it exists, lets anyone pass."""
    path = os.path.abspath(path)
    while True:
        if os.path.exists(path) and not os.stat(path).st_mode & stat.S_IXOTH:
            return False
        if path == os.path.dirname(path):
            return True
        path = os.path.dirname(path)


def ancestors(path):
    while os.path.dirname(path):
        path = os.path.dirname(path)
        yield path


def write(path, text=""):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(text)


class Scratch:
    """One case's tree, and how it installs and uninstalls from a build tree, as whom."""

    def __init__(self, root, build=BUILD, run_as=()):
        self.root, self.build, self.run_as = root, build, list(run_as)
        self.said = ""

    def path(self, relative):
        return os.path.join(self.root, relative)

    def run(self, command, cwd=None, as_root=False, env=None):
        done = subprocess.run(([] if as_root else self.run_as) + command, cwd=cwd or self.root,
                              capture_output=True, text=True, env=dict(os.environ, **(env or {})))
        self.said += done.stdout + done.stderr
        return done.returncode

    def install(self, prefix, *options, cwd=None, as_root=False, env=None, umask=None):
        command = ["cmake", "--install", self.build, "--prefix", prefix, *options]
        if umask is not None:
            command = ["sh", "-c", f"umask {umask:03o} && exec \"$@\"", "sh", *command]
        return self.run(command, cwd, as_root, env)

    def uninstall(self, prefix=None, as_root=False):
        """The uninstall target, as the README has it, or the script for one prefix."""
        if prefix is None and not as_root:
            return self.run(["cmake", "--build", self.build, "--target", "uninstall"])
        return self.run(["cmake", "-P", os.path.join(self.build, "uninstall.cmake")] + ([prefix] if prefix else []),
                        as_root=as_root)


@dataclasses.dataclass
class Case:
    name: str
    prefix: str = "home/.local"
    before: Callable = lambda s, p: None  # the user's own paths, before the install
    install: Callable = lambda s, p: s.install(p)  # returns its status
    after: Callable = lambda s, p: None  # what the user does once it is installed
    uninstall: Callable = lambda s, p: s.uninstall()  # returns its status
    installed: bool = True  # whether the install is to succeed
    fails: bool = False  # whether the uninstall is to end with an error
    left: Callable = lambda p, path: False  # whether a path of ours may stay
    said: tuple = ()  # lines the install and uninstall must print, {p} standing for the prefix


def pieces(prefix):
    """The paths the install puts in a prefix that every case can act on."""
    return {"entry": os.path.join(prefix, "share/applications/io.github.zarvochess.ZarvoChess.desktop"),
            "readme": os.path.join(prefix, "share/doc/zarvo-chess/README.md"),
            "program": os.path.join(prefix, "bin/zarvo-chess"),
            "icons": os.path.join(prefix, "share/icons/hicolor/48x48/apps"),
            "record": os.path.join(prefix, RECORD)}


def saves_and_a_script(s, p):
    write(os.path.join(p, "saves/game 1.txt"), "a saved game")
    write(os.path.join(p, "bin/my-script"), "#!/bin/sh\n")


def prefix_in_use(s, p):
    write(os.path.join(p, "bin/other-tool"), "#!/bin/sh\n")
    write(os.path.join(p, "share/applications/other.desktop"), "[Desktop Entry]\n")
    os.makedirs(os.path.join(p, "share/icons/hicolor"))


def another_programs_icon(s, p):
    write(os.path.join(pieces(p)["icons"], "other-program.png"), "an icon")


def folder_replaced_by_a_link_to_documents(s, p):
    """The documents hold copies of what the install put in the folder, so only the link tells."""
    documents = s.path("Documents")
    shutil.copytree(os.path.dirname(pieces(p)["readme"]), documents)
    shutil.rmtree(os.path.dirname(pieces(p)["readme"]))
    os.symlink(documents, os.path.dirname(pieces(p)["readme"]))


def file_replaced_by_a_link(s, p):
    mine = s.path("my-programs/zarvo-chess")
    os.makedirs(os.path.dirname(mine))
    shutil.copy(pieces(p)["program"], mine)
    os.remove(pieces(p)["program"])
    os.symlink(mine, pieces(p)["program"])


def created_folder_replaced_by_a_link(s, p):
    os.makedirs(s.path("my-icons"))
    shutil.rmtree(pieces(p)["icons"])
    os.symlink(s.path("my-icons"), pieces(p)["icons"])


def edited(s, p):
    with open(pieces(p)["entry"], "a") as entry:
        entry.write("NoDisplay=true\n")
    write(pieces(p)["readme"], "my own notes")


def add_to_record(*lines):
    def tamper(s, p):
        write(s.path("Documents/letter.txt"), "Dear ...")
        os.makedirs(s.path("Documents/empty"))
        sum = hashlib.sha256(b"Dear ...").hexdigest()
        with open(pieces(p)["record"]) as record:
            text = record.read()
        added = "".join(line.format(p=p, root=s.root, sum=sum) + "\n" for line in lines)
        write(pieces(p)["record"], text.replace("end of record\n", added + "end of record\n"))
    return tamper


def cut_record(s, p):
    with open(pieces(p)["record"]) as record:
        text = record.read()
    write(pieces(p)["record"], text[: len(text) // 2])


def second_prefix_too(s, p):
    return s.install(p) or s.install(p + "-second")


def keeps_record(p, path):
    return path == pieces(p)["record"]


def symlinked_prefix(s, p):
    os.makedirs(s.path("data/local"))
    os.makedirs(os.path.dirname(p), exist_ok=True)
    os.symlink(s.path("data/local"), p)


def relative_prefix(s, p):
    return s.install("../" + os.path.relpath(p, s.root), cwd=s.path("work"))


def twice(s, p):
    return s.install(p) or s.install(p)


def game_then_previews(s, p):
    return s.install(p, "--component", "game") or s.install(p, "--component", "previews")


def uninstall_twice(s, p):
    return s.uninstall(p) or s.uninstall(p)


def planted_link_at_the_records_new_name(s, p):
    """A link where the install once wrote its record before putting it in place."""
    write(s.path("precious.txt"), "not to be overwritten")
    os.makedirs(os.path.dirname(pieces(p)["record"]))
    os.symlink(s.path("precious.txt"), pieces(p)["record"] + ".new")


def share_open_to_all(s, p):
    os.makedirs(os.path.join(p, "share"))
    os.chmod(os.path.join(p, "share"), 0o777)


def users_wrapper(s, p):
    write(pieces(p)["program"], "#!/bin/sh\nexec my-own-build \"$@\"\n")
    os.chmod(pieces(p)["program"], 0o755)


def users_readme_of_the_same_time(s, p):
    """The user's own file where the install puts one, of the same time as the install's source, which
    CMake takes for one already installed and does not copy."""
    write(pieces(p)["readme"], "# My notes on the game\n")
    source = os.stat(os.path.join(SOURCE, "README.md"))
    os.utime(pieces(p)["readme"], ns=(source.st_atime_ns, source.st_mtime_ns))


def uninstall_reinstall_uninstall(s, p):
    return s.uninstall() or s.install(p) or s.uninstall()


def delete_record(s, p):
    os.remove(pieces(p)["record"])


def record_for_its_owner_alone(s, p):
    mode = stat.S_IMODE(os.stat(pieces(p)["record"]).st_mode)
    assert mode == 0o644, f"the record's mode is {mode:o}, where 644 was to be"


def record_open_to_all(s, p):
    os.chmod(pieces(p)["record"], 0o666)


def forged_link_line(s, p):
    """A link made after the install, to a folder of the user's, written into the record with its
    checksum, and a file of the user's behind it named as installed."""
    write(s.path("Documents/letter.txt"), "Dear ...")
    link = os.path.join(p, "share/doc/letters")
    os.symlink(s.path("Documents"), link)
    target = hashlib.sha256(s.path("Documents").encode()).hexdigest()
    letter = hashlib.sha256(b"Dear ...").hexdigest()
    with open(pieces(p)["record"]) as record:
        text = record.read()
    text = text.replace(f"prefix {p}\n", f"prefix {p}\nlink {target} {link}\n")
    text = text.replace("end of record\n", f"file {letter} {link}/letter.txt\nend of record\n")
    write(pieces(p)["record"], text)


def staged_in_destdir(s, p):
    return s.install(p, env={"DESTDIR": s.path("stage")})


def stays(p, path):
    return True


CASES = [
    # Prefixes, new or in use, with every character a path may hold.
    Case("NewPrefix"),
    Case("PrefixInUse", before=prefix_in_use),
    Case("BracketsAboveThePrefix", prefix="home/My Games [2024]/zarvo", after=saves_and_a_script,
         said=("Kept, as it holds more: {p}/bin",)),
    Case("UnbalancedBracketAndGlobs", prefix="home/a[b]]c[/*?{x,y}", after=saves_and_a_script),
    Case("QuotesDollarsAndADash", prefix="home/it's \"$HOME\" `x`/-p", after=saves_and_a_script),
    Case("NonAsciiAndSpaces", prefix="home/Jeux  é 游戏 /zarvo ", after=saves_and_a_script),
    Case("SemicolonRefused", prefix="home/a;b", before=lambda s, p: write(s.path("home/a"), "mine"),
         installed=False, said=("Nothing installed: the prefix",)),
    Case("BackslashRefused", prefix="home/a\\b", installed=False, said=("Nothing installed: the prefix",)),
    Case("RelativePrefix", before=lambda s, p: os.makedirs(s.path("work")), install=relative_prefix),
    Case("SymlinkedPrefix", before=symlinked_prefix),
    # What the user does to what was installed.
    Case("FilesAddedToCreatedFolders", after=another_programs_icon,
         said=("Kept, as it holds more: {p}/share/icons/hicolor/48x48/apps",)),
    Case("CreatedFolderNowALinkToDocuments", after=folder_replaced_by_a_link_to_documents,
         said=("Kept, as it is reached through a link made since the install ({p}/share/doc/zarvo-chess): "
               "{p}/share/doc/zarvo-chess/README.md",)),
    Case("InstalledFileNowALink", after=file_replaced_by_a_link, said=("Kept, as it is a link now: {p}/bin/zarvo-chess",)),
    Case("EmptyCreatedFolderNowALink", after=created_folder_replaced_by_a_link,
         said=("Kept, as it is a link now: {p}/share/icons/hicolor/48x48/apps",)),
    Case("EditedFiles", after=edited,
         said=("Kept, as it changed since the install: {p}/share/applications/io.github.zarvochess.ZarvoChess.desktop",
               "Kept, as it changed since the install: {p}/share/doc/zarvo-chess/README.md")),
    # Records that cannot be trusted as they stand: nothing outside the prefix goes.
    Case("RecordNamesAFileOutside", after=add_to_record("file {sum} {root}/Documents/letter.txt"), fails=True,
         left=keeps_record, said=("it names a path outside",)),
    Case("RecordLeadsOutThroughDots", after=add_to_record("file {sum} {p}/../../Documents/letter.txt"), fails=True,
         left=keeps_record, said=("it names a path outside",)),
    Case("RecordNamesAFolderOfTheUsers", after=add_to_record("folder {root}/Documents/empty"), fails=True,
         left=keeps_record, said=("neither in nor above",)),
    Case("RecordCutShort", after=cut_record, fails=True, left=lambda p, path: True, said=("is cut short",)),
    # Several installs.
    Case("TwoPrefixesOneRemoved", before=lambda s, p: s.install(p + "-second"), uninstall=lambda s, p: s.uninstall(p)),
    Case("TwoPrefixesBothByTheTarget", install=second_prefix_too),
    Case("SamePrefixTwice", install=twice),
    Case("GameThenPreviewsInOnePrefix", install=game_then_previews),
    Case("UninstalledTwice", uninstall=uninstall_twice, said=("Nothing installed is recorded in {p}",)),
    # What lies in the install's way: the user's files at its paths, links, folders others can write.
    Case("RecordNotWrittenThroughALink", before=planted_link_at_the_records_new_name),
    Case("FolderOthersCanWriteGetsNoRecord", before=share_open_to_all, fails=True, left=stays,
         said=("Installed without a record for the uninstall, as {p}/share can be written by other users",
               "Nothing removed from {p}: this tree installed there, but no record of it is there")),
    Case("UsersFileAtAnInstalledPath", before=users_wrapper,
         said=("Set aside, as it was there before this install and is not its own: {p}/bin/zarvo-chess is now "
               "{p}/bin/zarvo-chess.yours", "Put back as it was before the install: {p}/bin/zarvo-chess")),
    Case("UsersFileThatCMakeTakesForInstalled", before=users_readme_of_the_same_time,
         said=("Put back as it was before the install: {p}/share/doc/zarvo-chess/README.md",)),
    Case("EditedThenUninstalledReinstalledUninstalled", after=edited, uninstall=uninstall_reinstall_uninstall),
    # Records gone or open to others.
    Case("RecordDeleted", after=delete_record, fails=True, left=stays,
         said=("Nothing removed from {p}: this tree installed there, but no record of it is there",
               "install_manifest.txt")),
    Case("RecordForItsOwnerAloneWhateverTheUmask", install=lambda s, p: s.install(p, umask=0),
         after=record_for_its_owner_alone),
    Case("RecordOthersCanWriteRefused", after=record_open_to_all, fails=True, left=stays,
         said=("can be written by other users than its owner",)),
    Case("ForgedLinkLineLeadsOutside", after=forged_link_line, fails=True, left=keeps_record,
         said=("was not removed, as it lies outside {p} through a link no older than the file",)),
    # A staged install goes into a package: it writes nothing outside DESTDIR, and records nothing.
    Case("StagedInDestdir", prefix="usr/local", install=staged_in_destdir,
         left=lambda p, path: "/stage/" in path,
         said=("Nothing installed from this build tree is recorded for this user",)),
]


class Uninstall(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        # The tree's own list of this user's prefixes is set aside while the cases use the target,
        # and each case starts with none.
        cls.prefixes = os.path.join(BUILD, f"installed_prefixes.{os.getuid()}.txt")
        if os.path.exists(cls.prefixes):
            os.replace(cls.prefixes, cls.prefixes + ".before-test")

    @classmethod
    def tearDownClass(cls):
        if os.path.exists(cls.prefixes + ".before-test"):
            os.replace(cls.prefixes + ".before-test", cls.prefixes)

    def tearDown(self):
        if os.path.exists(self.prefixes):
            os.remove(self.prefixes)

    def check(self, case):
        root = os.path.join(WORK, case.name)
        shutil.rmtree(root, ignore_errors=True)
        os.makedirs(os.path.join(root, "home"))
        s = Scratch(root)
        prefix = s.path(case.prefix)
        case.before(s, prefix)
        before = snapshot(root)
        installed = case.install(s, prefix)
        self.assertEqual(installed == 0, case.installed, s.said)
        at_install = snapshot(root)
        case.after(s, prefix)
        changed = snapshot(root)
        uninstalled = case.uninstall(s, prefix)
        after = snapshot(root)
        for line in case.said:
            self.assertIn(line.format(p=prefix), s.said)
        if case.installed:
            self.assertEqual(uninstalled != 0, case.fails, s.said)
        self.compare(root, prefix, before, at_install, changed, after, case.left, s.said)
        shutil.rmtree(root)

    def compare(self, root, prefix, before, at_install, changed, after, left, said):
        """Every path of the user's once the user is done is there unchanged, with the folders above
        it; of what the install put in place, only what may be left stays."""
        ours = {path for path, entry in at_install.items() if before.get(path) != entry}
        users = {path: entry for path, entry in changed.items() if path not in ours or at_install[path] != entry}
        # What the install replaced of the user's, and the user left as the install made it, is to be
        # the user's again.
        users.update({path: entry for path, entry in before.items()
                      if path in ours and changed.get(path) == at_install.get(path)})
        for path, entry in users.items():
            self.assertEqual(after.get(path), entry, f"the user's {path} was lost or changed\n{said}")
        allowed = {path for path in after if path in ours and left(prefix, os.path.join(root, path))}
        needed = set(users) | allowed
        needed |= {folder for path in needed for folder in ancestors(path)}
        extra = set(after) - needed
        self.assertEqual(sorted(extra), [], f"left behind\n{said}")


for case in CASES:
    setattr(Uninstall, f"test_{case.name}", lambda self, case=case: self.check(case))


class TwoUsers(unittest.TestCase):
    """A user installs for themself from a tree of their own, and root for everyone from the same
    tree, as the README offers; each is removed on its own, by its own user."""

    user = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"]

    def setUp(self):
        if os.getuid() != 0:
            self.skipTest("acting as a second user needs root")
        # The second user must reach the tree: a clone in /root, whose mode is 0700, is not a
        # place for it, so the cases then run in the system's folder for temporary files.
        base = WORK if reachable_by_all(WORK) else tempfile.gettempdir()
        if not reachable_by_all(base):
            self.skipTest(f"neither {WORK} nor {base} is reachable by a second user")
        os.makedirs(base, exist_ok=True)
        self.root = tempfile.mkdtemp(prefix=f"{self.id().rsplit('.', 1)[1]}-", dir=base)
        # The user's tree: the project's install record over a few files, owned by the user.
        tree = os.path.join(self.root, "tree")
        shutil.copytree(os.path.join(SOURCE, "cmake"), os.path.join(tree, "cmake"))
        shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), "two_users", "CMakeLists.txt"), tree)
        for folder in ("home/.local", "usr/local"):
            os.makedirs(os.path.join(self.root, folder))
        os.chmod(self.root, 0o755)
        subprocess.run(["chown", "-R", "65534:65534", tree, os.path.join(self.root, "home")], check=True)
        self.s = Scratch(self.root, os.path.join(tree, "build"), self.user)
        self.assertEqual(self.s.run(["cmake", "-S", tree, "-B", self.s.build, "-G", "Ninja"]), 0, self.s.said)
        self.mine, self.everyone = self.s.path("home/.local"), self.s.path("usr/local")

    def tearDown(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def test_EachUninstallsItsOwn(self):
        before = snapshot(self.root)
        s = self.s
        self.assertEqual(s.install(self.mine), 0, s.said)
        self.assertEqual(s.install(self.everyone, as_root=True), 0, s.said)
        # Root's install leaves nothing in the user's tree that the user's next install cannot rewrite.
        self.assertEqual(s.install(self.mine), 0, s.said)
        with_both = snapshot(self.root)
        self.assertEqual(s.uninstall(), 0, s.said)
        roots = {path: entry for path, entry in with_both.items() if path.startswith("usr/local/")}
        self.assertTrue(roots)
        for path, entry in roots.items():
            self.assertEqual(snapshot(self.root).get(path), entry, f"the user's uninstall took root's {path}")
        self.assertEqual(s.uninstall(as_root=True), 0, s.said)
        after = {path: entry for path, entry in snapshot(self.root).items() if not path.startswith("tree/")}
        self.assertEqual(after, {path: entry for path, entry in before.items() if not path.startswith("tree/")},
                         s.said)

    def test_AnotherUsersRecordIsRefused(self):
        s = self.s
        self.assertEqual(s.install(self.everyone, as_root=True), 0, s.said)
        installed = snapshot(self.root)
        self.assertNotEqual(s.uninstall(self.everyone), 0, s.said)
        self.assertIn("belongs to another user (id 0): run the uninstall as that user", s.said)
        self.assertEqual(snapshot(self.root), installed)
        self.assertEqual(s.uninstall(self.everyone, as_root=True), 0, s.said)

    def test_RootWritesNoRecordWhereAUserCanWrite(self):
        """A shared folder of the user's as root's prefix: root installs without a record, and the
        file the user's link leads to, root's own, stays as it was."""
        s = self.s
        games = self.s.path("opt/games")
        write(self.s.path("root-only.txt"), "root's own")
        os.makedirs(os.path.join(games, "share/zarvo-chess"))
        os.symlink(self.s.path("root-only.txt"), os.path.join(games, "share/zarvo-chess/install-record.new"))
        subprocess.run(["chown", "-R", "--no-dereference", "65534:65534", self.s.path("opt")], check=True)
        self.assertEqual(s.install(games, as_root=True), 0, s.said)
        self.assertIn(f"Installed without a record for the uninstall, as {games} belongs to another user (id 65534)",
                      s.said)
        with open(self.s.path("root-only.txt")) as kept:
            self.assertEqual(kept.read(), "root's own")
        self.assertFalse(os.path.exists(os.path.join(games, RECORD)))

    def test_AFailureToRemoveIsReported(self):
        s = self.s
        self.assertEqual(s.install(self.mine), 0, s.said)
        os.chmod(os.path.join(self.mine, "bin"), 0o555)
        self.assertNotEqual(s.uninstall(), 0, s.said)
        self.assertIn(f"Could not remove {self.mine}/bin/zarvo-chess", s.said)
        self.assertTrue(os.path.exists(os.path.join(self.mine, RECORD)), "the record went with files still there")
        os.chmod(os.path.join(self.mine, "bin"), 0o755)
        self.assertEqual(s.uninstall(), 0, s.said)
        self.assertEqual(os.listdir(self.mine), [])


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
