#!/usr/bin/env python3
"""The Linux install tree and Debian package, checked as a distribution would check them:
the tree `cmake --install` stages under /usr, the desktop entry and AppStream data by
their validators, the manual pages by man, the installed programs run from the staging
folder, lintian on the package cpack makes, and apt resolving the package's
dependencies for a system that has nothing installed yet.

usage: linux_package_test.py BUILD_DIR VERSION [unittest options]
"""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

BUILD_DIR = ""
VERSION = ""
APP_ID = "net.karvelo.Karvelo"
PROGRAMS_DIR = "usr/games"
ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]

# Lintian warnings this package keeps, each with its reason in the README's Install
# section. Any other warning or error fails the test.
KEPT_LINTIAN_WARNINGS = set()

EXPECTED_FILES = sorted(
    [f"{PROGRAMS_DIR}/{program}" for program in ("karvelo", "karvelo-advise", "karvelo-inspect")]
    + [
        f"usr/share/applications/{APP_ID}.desktop",
        f"usr/share/metainfo/{APP_ID}.metainfo.xml",
        f"usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg",
        "usr/share/man/man6/karvelo.6.gz",
        "usr/share/man/man6/karvelo-advise.6.gz",
        "usr/share/man/man1/karvelo-inspect.1.gz",
        "usr/share/doc/karvelo/changelog.gz",
        "usr/share/doc/karvelo/copyright",
    ]
    + [f"usr/share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png" for n in ICON_SIZES]
)


def run(args, **kwargs):
    """Runs a command without a shell; its output, decoded, and exit status."""
    return subprocess.run(args, capture_output=True, text=True, timeout=240, **kwargs)


def files_under(root):
    found = []
    for folder, _, names in os.walk(root):
        found += [os.path.relpath(os.path.join(folder, name), root) for name in names]
    return sorted(found)


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", header[16:24])


class LinuxPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="karvelo-package-")
        cls.stage = os.path.join(cls.work, "stage")
        install = run(["cmake", "--install", BUILD_DIR, "--prefix", "/usr"],
                      env={**os.environ, "DESTDIR": cls.stage})
        if install.returncode != 0:
            raise RuntimeError("cmake --install failed:\n" + install.stdout + install.stderr)
        packages = os.path.join(cls.work, "packages")
        cpack = run(["cpack", "--config", os.path.join(BUILD_DIR, "CPackConfig.cmake"), "-B", packages])
        if cpack.returncode != 0:
            raise RuntimeError("cpack failed:\n" + cpack.stdout + cpack.stderr)
        cls.deb = os.path.join(packages, f"karvelo_{VERSION}_amd64.deb")
        if not os.path.isfile(cls.deb):
            raise RuntimeError(f"cpack made no {os.path.basename(cls.deb)}: {os.listdir(packages)}")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def staged(self, path):
        return os.path.join(self.stage, path)

    def test_install_tree_holds_exactly_the_programs_and_desktop_files(self):
        self.assertEqual(files_under(self.stage), EXPECTED_FILES)
        for program in ("karvelo", "karvelo-advise", "karvelo-inspect"):
            self.assertTrue(os.access(self.staged(f"{PROGRAMS_DIR}/{program}"), os.X_OK), program)

    def test_icons_have_the_size_their_folder_names(self):
        for n in ICON_SIZES:
            with self.subTest(size=n):
                self.assertEqual(png_size(self.staged(f"usr/share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png")), (n, n))

    def test_desktop_entry_is_valid_and_names_the_installed_program_and_icon(self):
        path = self.staged(f"usr/share/applications/{APP_ID}.desktop")
        result = run(["desktop-file-validate", path])
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ""))
        with open(path, encoding="utf-8") as f:
            entry = dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line)
        self.assertEqual(entry["Icon"], APP_ID)
        self.assertEqual(entry["Categories"], "Game;CardGame;")
        self.assertTrue(os.path.exists(self.staged(f"{PROGRAMS_DIR}/{entry['Exec'].split()[0]}")), entry["Exec"])

    def test_appstream_data_is_valid_and_its_newest_release_is_this_version(self):
        # --no-net: the screenshots' addresses are not fetched (no network in CI).
        for command in (["validate", "--no-net", self.staged(f"usr/share/metainfo/{APP_ID}.metainfo.xml")],
                        ["validate-tree", "--no-net", self.stage]):
            with self.subTest(command=command[0]):
                result = run(["appstreamcli", *command])
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        root = ElementTree.parse(self.staged(f"usr/share/metainfo/{APP_ID}.metainfo.xml")).getroot()
        self.assertEqual(root.findtext("id"), APP_ID)
        self.assertEqual(root.find("launchable").text, f"{APP_ID}.desktop")
        self.assertEqual(root.find("releases/release").get("version"), VERSION)
        self.assertGreaterEqual(len(root.findall("screenshots/screenshot/image")), 1)

    def test_changelog_starts_with_this_version(self):
        result = run(["zcat", self.staged("usr/share/doc/karvelo/changelog.gz")])
        self.assertEqual(result.stdout.splitlines()[0], f"karvelo ({VERSION}) unstable; urgency=medium")

    def test_manual_pages_format_without_warnings(self):
        for page in ("man6/karvelo.6.gz", "man6/karvelo-advise.6.gz", "man1/karvelo-inspect.1.gz"):
            with self.subTest(page=page):
                result = run(["man", "--warnings", "-l", self.staged(f"usr/share/man/{page}")],
                             env={**os.environ, "MANWIDTH": "80", "MANPAGER": "cat", "LC_ALL": "C.UTF-8"})
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr, "")
                self.assertIn(f"Karvelo {VERSION}", result.stdout)

    def test_installed_programs_print_this_version(self):
        for program in ("karvelo", "karvelo-advise", "karvelo-inspect"):
            with self.subTest(program=program):
                # No display: --version answers before any window is made.
                env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
                result = run([self.staged(f"{PROGRAMS_DIR}/{program}"), "--version"], env=env)
                self.assertEqual((result.returncode, result.stdout), (0, f"{program} {VERSION}\n"), result.stderr)

    def test_installed_advisor_simulates_hands(self):
        result = run([self.staged(f"{PROGRAMS_DIR}/karvelo-advise"), "--simulate", "2000", "--seed", "5"])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stdout, r"hands: 2000 ")
        self.assertRegex(result.stdout, r"return: \d+\.\d+%")

    def test_package_holds_the_install_tree(self):
        result = run(["dpkg-deb", "--contents", self.deb])
        self.assertEqual(result.returncode, 0, result.stderr)
        files = sorted(line.split()[-1].removeprefix("./") for line in result.stdout.splitlines()
                       if not line.startswith("d"))
        self.assertEqual(files, EXPECTED_FILES)
        fields = run(["dpkg-deb", "--field", self.deb, "Section", "Depends", "Maintainer"]).stdout
        self.assertIn("Section: games", fields)
        self.assertRegex(fields, r"Depends: .*libc6 \(>= [^)]+\).*libwxgtk3\.2")
        self.assertRegex(fields, r"Maintainer: .+ <.+@.+>")

    def test_lintian_finds_no_error_and_no_unexplained_warning(self):
        result = run(["lintian", self.deb])
        self.assertIn(result.returncode, (0, 1), result.stderr)  # 1: errors, listed below
        tags = re.findall(r"^([EW]): karvelo[^:]*: (\S+)", result.stdout, re.MULTILINE)
        unexpected = [f"{kind}: {tag}" for kind, tag in tags if kind == "E" or tag not in KEPT_LINTIAN_WARNINGS]
        self.assertEqual(unexpected, [], result.stdout)

    def test_apt_installs_the_package_on_a_system_with_nothing_installed(self):
        # An empty package status stands for a clean system: apt must find every
        # dependency in the archive's package lists.
        with tempfile.NamedTemporaryFile() as empty_status:
            result = run(["apt-get", "-o", f"Dir::State::status={empty_status.name}", "install", "--simulate",
                          "--no-install-recommends", self.deb])
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertRegex(result.stdout, rf"(?m)^Inst karvelo \({re.escape(VERSION)} ")


if __name__ == "__main__":
    BUILD_DIR, VERSION = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]], verbosity=2)
