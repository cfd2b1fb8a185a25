#!/usr/bin/env python3
"""Draws the main window's art into res/ui/<resource number>.png with ImageMagick.

  skin 156 (227 x 328), button pictures 138-155 and 159-164 (95 x 30 each),
  hint mark 158 (23 x 23, red arrow on pure white), icons 133 (red play
  triangle, 16 x 16) and 134 (open folder, 16 x 16). The application icon 128
  is drawn as a picture that scales, 128.svg; make_icons.py renders it.

The look follows the practice table: dark red cabinet, gold trim, green felt,
yellow pill buttons. Run from anywhere: python3 res/ui/make_art.py
"""
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))

# Palette
CABINET_TOP = "#7a1218"
CABINET_BOTTOM = "#4a0a0e"
BUTTON_BED = "#5c0c11"  # flat colour behind the buttons (rows 226-301)
GOLD = "#e8b923"
GOLD_DARK = "#9c7414"
FELT = "#0f5f32"
FELT_DARK = "#0a4424"
CREAM = "#f6ebc4"
INK = "#1c1408"

FONT = "DejaVu-Sans-Bold"
PNG_OPTS = ["-depth", "8", "-strip", "-define", "png:exclude-chunks=date,time"]


def convert(args, out):
    subprocess.run(["convert", *args, *PNG_OPTS, os.path.join(HERE, out)], check=True)


def skin():
    w, h = 227, 328
    cmd = ["-size", f"{w}x{h}", f"gradient:{CABINET_TOP}-{CABINET_BOTTOM}"]
    cmd += [
        # Gold trim around the cabinet.
        "-fill", "none", "-stroke", GOLD, "-strokewidth", "2",
        "-draw", f"rectangle 1,1 {w - 2},{h - 2}",
        "-stroke", GOLD_DARK, "-strokewidth", "1",
        "-draw", f"rectangle 3,3 {w - 4},{h - 4}",
        # DISPLAY panel under the display control (8,11)-(220,188): green
        # felt around a white screen where the game's card picture goes
        # (9,17)-(218,176), so that its white card faces, drawn with white
        # transparent, still look white. Its frame ends on row 188, clear of
        # the statistics plates below.
        "-stroke", GOLD, "-strokewidth", "1", "-fill", FELT_DARK,
        "-draw", "roundrectangle 6,9 221,188 6,6",
        "-stroke", "none", "-fill", FELT,
        "-draw", "roundrectangle 8,11 219,186 4,4",
        "-fill", "white", "-draw", "rectangle 9,17 218,176",
        "-font", FONT, "-pointsize", "8", "-fill", GOLD,
        "-gravity", "northwest", "-annotate", "+95+177", "DISPLAY",
        # Statistics plates around the panes' text, with room on every side:
        # games (9,190)-(110,202) | best (112,190)-(220,202), tokens (9,208)-(220,221).
        "-stroke", GOLD_DARK, "-strokewidth", "1", "-fill", CREAM,
        "-draw", "roundrectangle 5,189 108,205 3,3",
        "-draw", "roundrectangle 109,189 221,205 3,3",
        "-draw", "roundrectangle 5,207 221,225 3,3",
        # Button bed: flat, the button pictures' corners use the same colour.
        "-stroke", "none", "-fill", BUTTON_BED,
        "-draw", f"rectangle 4,228 {w - 5},301",
        "-fill", GOLD, "-draw", f"rectangle 4,232 {w - 5},232",
        "-fill", GOLD_DARK, "-draw", f"rectangle 4,233 {w - 5},233",
        # Status bar: the status line (9,307)-(151,323) and, right of it, the
        # ticker strip's own frame around (152,311)-(222,324).
        "-stroke", GOLD_DARK, "-strokewidth", "1", "-fill", CREAM,
        "-draw", "roundrectangle 5,304 223,326 4,4",
        "-fill", "none", "-draw", "rectangle 151,310 223,325",
    ]
    convert(cmd, "156.png")


BUTTONS = {
    # id: (label, state)
    150: ("AUTOPLAY", "normal"), 151: ("AUTOPLAY", "hot"), 152: ("AUTOPLAY", "pressed"), 164: ("AUTOPLAY", "disabled"),
    153: ("STOP", "normal"), 154: ("STOP", "hot"), 155: ("STOP", "pressed"), 159: ("STOP", "disabled"),
    144: ("PLAY HINT", "normal"), 145: ("PLAY HINT", "hot"), 146: ("PLAY HINT", "pressed"), 162: ("PLAY HINT", "disabled"),
    147: ("SHOW HINT", "normal"), 148: ("SHOW HINT", "hot"), 149: ("SHOW HINT", "pressed"), 163: ("SHOW HINT", "disabled"),
    138: ("COLLAPSE", "normal"), 139: ("COLLAPSE", "hot"), 140: ("COLLAPSE", "pressed"), 160: ("COLLAPSE", "disabled"),
    141: ("EXPAND", "normal"), 142: ("EXPAND", "hot"), 143: ("EXPAND", "pressed"), 161: ("EXPAND", "disabled"),
}

# state: (gradient top, gradient bottom, rim, lettering, text offset)
BUTTON_STYLE = {
    "normal": ("#ffe066", "#e0a800", "#8a6200", INK, 0),
    "hot": ("#fff4a8", "#ffc61a", "#b07d00", "#c8102e", 0),
    "pressed": ("#c99500", "#e6b422", "#6b4c00", INK, 1),
    "disabled": ("#d2d2d2", "#9a9a9a", "#6e6e6e", "#5e5e5e", 0),
}


def button(number, label, state):
    top, bottom, rim, ink, shift = BUTTON_STYLE[state]
    w, h = 95, 30
    cmd = [
        "-size", f"{w}x{h}", f"xc:{BUTTON_BED}",
        # Pill: rim, then the gradient body clipped to the inner pill.
        "-fill", rim, "-draw", f"roundrectangle 1,1 {w - 2},{h - 2} 13,13",
        "(", "-size", f"{w - 6}x{h - 6}", f"gradient:{top}-{bottom}",
        "(", "-size", f"{w - 6}x{h - 6}", "xc:black", "-fill", "white",
        "-draw", f"roundrectangle 0,0 {w - 7},{h - 7} 11,11", ")",
        "-alpha", "off", "-compose", "copy-opacity", "-composite", ")",
        "-geometry", "+3+3", "-compose", "over", "-composite",
        # Gloss on the upper half.
        "-fill", "#ffffff30", "-draw", f"roundrectangle 8,5 {w - 9},12 5,5",
        "-font", FONT, "-pointsize", "11", "-fill", ink,
        "-gravity", "center", "-annotate", f"+{shift}+{shift}", label,
        "-alpha", "off",
    ]
    convert(cmd, f"{number}.png")


def mark():
    # Red arrow pointing down, crisp edges so that only pure white is transparent.
    cmd = [
        "-size", "23x23", "xc:white", "+antialias",
        "-fill", "#b00000", "-draw", "polygon 7,0 15,0 15,10 21,10 11,22 1,10 7,10",
        "-fill", "#ff2020", "-draw", "polygon 9,1 13,1 13,12 17,12 11,19 5,12 9,12",
        "-type", "truecolor",
    ]
    convert(cmd, "158.png")


def icons():
    convert([
        "-size", "16x16", "xc:none",
        "-fill", "#d01010", "-stroke", "#7a0000", "-draw", "polygon 4,2 13,8 4,14",
    ], "133.png")
    convert([
        "-size", "16x16", "xc:none", "-stroke", "#8a6200",
        "-fill", "#e0a800", "-draw", "polygon 1,3 6,3 7,5 13,5 13,13 1,13",
        "-fill", "#ffd54a", "-draw", "polygon 3,7 15,7 13,13 1,13",
    ], "134.png")


def main():
    skin()
    for number, (label, state) in BUTTONS.items():
        button(number, label, state)
    mark()
    icons()


if __name__ == "__main__":
    main()
