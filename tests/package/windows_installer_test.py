#!/usr/bin/env python3
"""The Windows installer and portable zip (target karvelo_windows_packages), checked
under Wine in a Wine setup of its own that nothing else has touched: a silent install
puts the three programs, the uninstaller, a Start-menu shortcut and the uninstall
entry in the user's own folders without asking for administrator; the installed
karvelo-advise.exe runs; a silent uninstall leaves no file and no entry behind.

usage: windows_installer_test.py BUILD_DIR VERSION WITH_WINE [unittest options]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile

BUILD_DIR = ""
VERSION = ""
WITH_WINE = ""
PROGRAMS = ["karvelo.exe", "karvelo-advise.exe", "karvelo-inspect.exe"]
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Karvelo"
SHORTCUT = r"Microsoft\Windows\Start Menu\Programs\Karvelo.lnk"


def package(suffix):
    return os.path.join(BUILD_DIR, "packages", f"karvelo-{VERSION}-{suffix}")


class WindowsInstaller(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wine_dir = tempfile.mkdtemp(prefix="karvelo-installer-wine-")
        cls.wine(["--start"])

    @classmethod
    def tearDownClass(cls):
        cls.wine(["--stop"])
        shutil.rmtree(cls.wine_dir, ignore_errors=True)

    @classmethod
    def wine(cls, args):
        """Runs a Windows program (or a with-wine action) in this test's Wine setup."""
        result = subprocess.run([WITH_WINE, "--dir", cls.wine_dir, *args], capture_output=True, timeout=180)
        return result.returncode, result.stdout.decode(errors="replace").replace("\r\n", "\n")

    @classmethod
    def unix_path(cls, windows_path):
        status, out = cls.wine(["winepath", "-u", windows_path])
        assert status == 0, out
        return out.strip()

    @classmethod
    def folder(cls, variable):
        status, out = cls.wine(["cmd", "/c", f"echo %{variable}%"])
        assert status == 0, out
        return out.strip()

    def drive_files(self):
        """Every file and folder on drive C outside Windows' own folder and the temporary ones."""
        drive = os.path.join(self.wine_dir, "prefix", "drive_c")
        found = set()
        for folder, dirs, names in os.walk(drive):
            relative = os.path.relpath(folder, drive)
            dirs[:] = [d for d in dirs if not (relative == "." and d == "windows") and d.lower() != "temp"]
            found |= {os.path.join(relative, name) for name in names + dirs}
        return found

    def test_portable_zip_holds_the_three_programs(self):
        with zipfile.ZipFile(package("win64.zip")) as archive:
            files = sorted(name for name in archive.namelist() if not name.endswith("/"))
        self.assertEqual(files, sorted(f"Karvelo/{program}" for program in PROGRAMS))

    def test_installer_never_asks_for_administrator(self):
        with open(package("setup.exe"), "rb") as f:
            setup = f.read()
        self.assertIn(b'requestedExecutionLevel level="asInvoker"', setup)

    def test_silent_install_runs_the_advisor_and_silent_uninstall_leaves_nothing(self):
        install_dir = self.unix_path(self.folder("LOCALAPPDATA") + r"\Programs\Karvelo")
        shortcut = self.unix_path(self.folder("APPDATA") + "\\" + SHORTCUT)
        before = self.drive_files()

        status, out = self.wine([package("setup.exe"), "/S"])
        self.assertEqual(status, 0, out)
        self.assertEqual(sorted(os.listdir(install_dir)), sorted(PROGRAMS + ["Uninstall.exe"]))
        self.assertTrue(os.path.isfile(shortcut), shortcut)
        status, out = self.wine(["reg", "query", UNINSTALL_KEY, "/v", "DisplayVersion"])
        self.assertEqual(status, 0, out)
        self.assertIn(VERSION, out)

        advise = os.path.join(install_dir, "karvelo-advise.exe")
        self.assertEqual(self.wine([advise, "--version"]), (0, f"karvelo-advise {VERSION}\n"))
        self.assertEqual(self.wine([advise, "--plain", "Ah Kh 7c 7s Th"]), (0, "Ah Kh Th\n"))

        # The uninstaller runs from a copy of itself in the temporary folder, so that it
        # can delete itself; the first process returns before the copy is done.
        status, out = self.wine([os.path.join(install_dir, "Uninstall.exe"), "/S"])
        self.assertEqual(status, 0, out)
        deadline = time.monotonic() + 60
        while os.path.exists(install_dir) and time.monotonic() < deadline:
            time.sleep(0.5)
        self.assertFalse(os.path.exists(install_dir), os.listdir(install_dir) if os.path.exists(install_dir) else "")
        self.assertFalse(os.path.exists(shortcut))
        status, out = self.wine(["reg", "query", UNINSTALL_KEY])
        self.assertNotEqual(status, 0, out)
        self.assertEqual(sorted(self.drive_files() - before), [])


if __name__ == "__main__":
    BUILD_DIR, VERSION, WITH_WINE = sys.argv[1:4]
    unittest.main(argv=[sys.argv[0], *sys.argv[4:]], verbosity=2)
