#!/usr/bin/env python3
"""Renders the application icon, res/ui/128.svg, into the PNG sizes that desktop menus,
panels and the window itself use:

  res/ui/128.png, the 32 x 32 window and tray icon (resource 128, embedded), which is
  also the installed icon theme's 32 x 32 size, and
  packaging/icons/<N>.png, the theme's other sizes (16 to 256 pixels; not embedded).

Needs rsvg-convert (Debian package librsvg2-bin). Run from anywhere:
python3 res/ui/make_icons.py
"""
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "128.svg")
WINDOW_ICON = os.path.join(HERE, "128.png")
THEME_DIR = os.path.join(HERE, "..", "..", "packaging", "icons")
THEME_SIZES = [16, 24, 48, 64, 128, 256]


def render(size, out):
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), SOURCE, "-o", out], check=True)


def main():
    for size in THEME_SIZES:
        render(size, os.path.join(THEME_DIR, f"{size}.png"))
    render(32, WINDOW_ICON)


if __name__ == "__main__":
    main()
