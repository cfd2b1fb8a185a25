#!/usr/bin/env python3
"""Draws the practice table's art and writes its layout.

Outputs (checked in; both renderers read them, nothing else draws the table):
  practice/art/table-<look>.png  the static table, one per look (RGB)
  practice/art/sprites.png       cards, labels, buttons, glyphs, highlights (RGBA, alpha 0 or 255)
  practice/layout.js             where everything goes: JSON wrapped in one assignment so
                                 that a page opened from disk can load it with <script>

All positions in the layout are canvas pixels; the anchor point is at "anchor".
Run: python3 practice/art/make_art.py
"""
import json
import math
import os
import sys

import glyph_limits
import glyphs
from pixels import Canvas, mix, rgb

HERE = os.path.dirname(os.path.abspath(__file__))
PRACTICE = os.path.dirname(HERE)

WIDTH, HEIGHT = 560, 432
AX, AY = 400, 200          # the anchor point in canvas pixels


def at(dx, dy):
    return AX + dx, AY + dy


# ---------------------------------------------------------------- colours
PAPER = (255, 255, 255)
INK_BLACK = (0, 0, 0)
INK_RED = (204, 0, 0)
PIP_RED = (255, 0, 0)
PIP_PINK = (255, 150, 150)
PIP_GREY = (128, 128, 128)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
CAPTION_YELLOW = (255, 221, 0)
BUTTON_GREEN_TOP = (24, 150, 64)
BUTTON_GREEN_BOTTOM = (8, 96, 40)
OFF_TEXT = (138, 146, 140)
OFF_TOP = (74, 88, 80)
OFF_BOTTOM = (52, 62, 56)
DARK_BAND = (33, 33, 33)
ORANGE = (255, 150, 0)
GOLD = (212, 170, 40)
GOLD_LIGHT = (255, 214, 96)
GOLD_DARK = (168, 120, 24)
RED_OUTSIDE = (176, 20, 28)
RED_INSIDE = (84, 6, 14)
NAVY_TOP = (22, 32, 84)
NAVY_BOTTOM = (8, 12, 40)
FELT_TOP = (14, 52, 120)
FELT_BOTTOM = (6, 28, 78)
STEEL = (120, 140, 190)
PAY_BG = (16, 36, 150)
PAY_TEXT = (255, 224, 64)
PAY_BET_BG = (196, 24, 24)
PAY_BET_TEXT = (255, 255, 255)
PAY_WIN_BG = (255, 224, 64)
PAY_WIN_TEXT = (16, 36, 150)
LABEL = (170, 184, 220)
MESSAGE = (255, 224, 64)

ANCHOR_A_GRADIENT = ["fadd02", "f9dc02", "f8da02", "f8d902", "f7d801", "f6d701", "f5d601",
                     "f4d501", "f3d301", "f2d201", "f1d101", "f1d001", "f0cf01", "efce01",
                     "eecd01", "edcb01", "ecca01", "ebc901", "ebc801", "eac700", "e9c600",
                     "e8c400", "e7c300"]

SUITS = "CSHD"
RANKS = "23456789TJQKA"
PAYS = [("ROYAL FLUSH", 250), ("STRAIGHT FLUSH", 50), ("FOUR OF A KIND", 25),
        ("FULL HOUSE", 9), ("FLUSH", 6), ("STRAIGHT", 4), ("THREE OF A KIND", 3),
        ("TWO PAIR", 2), ("JACKS OR BETTER", 1)]

# ---------------------------------------------------------------- geometry
CARD_W, CARD_H = 71, 100
CARD_LEFT = [at(-381 + 75 * i, 0)[0] for i in range(5)]
CARD_TOP = at(0, 29)[1]
INDEX_RANK = (4, 6)        # rank glyph in the card, relative to its top-left corner
INDEX_PIP = (21, 6)        # corner pip
HELD_W, HELD_H = 35, 15
HELD_LEFT = [at(-363 + 75 * i, 0)[0] for i in range(5)]
HELD_TOP = at(0, 143)[1]
PLAY = (at(-392, -2), (395, 221))          # play zone frame: top-left, size (right edge at ax+2)
PAYTABLE = (at(-390, -192), (390, 172))
PAY_NAME_W, PAY_COL_W, PAY_ROW_H, PAY_PAD = 150, 46, 18, 5
BUTTON_Y, BUTTON_H = at(0, 185)[1], 24
BUTTONS = {  # left, width, caption top (canvas), captions
    "betOne": (at(-372, 0)[0], 92, at(0, 194)[1], "BET ONE"),
    "betMax": (at(-246, 0)[0], 92, at(0, 195)[1], "BET MAX"),
    "deal": (at(-90, 0)[0], 78, at(0, 195)[1], "DEAL"),
    "draw": (at(-90, 0)[0], 78, at(0, 194)[1], "DRAW"),
}
BET_BOX = (at(-274, 188), (23, 19))
BET_CENTER_X, BET_TOP = at(-263, 194)
TOKEN_BOX = (at(12, 159), (141, 23))
TOKENS_RIGHT, TOKENS_TOP = at(125, 164)
WIN_BOX = (at(12, 54), (141, 26))
WIN_RIGHT, WIN_TOP = at(146, 60)
MESSAGE_CENTER_X = at(-195, 0)[0]
MESSAGE_BIG_TOP = at(0, 165)[1]
MESSAGE_SMALL_TOP = at(0, 169)[1]
RIGHT = at(10, 0)[0]
RIGHT_W = 145

# Template cuts, relative to the anchor point: (id, look, what the frame shows, dx, dy, w, h).
TEMPLATE_CUTS = [
    (998, "a", "betting", -3, -11, 7, 23),
    (997, "b", "betting", -3, -12, 6, 25),
    (996, "c", "betting", -3, -12, 7, 25),
    (157, "frame", "betting", -6, -6, 13, 13),
    (175, "frame-small", "betting", -5, -5, 11, 11),
    (166, "a", "betting", -345, 194, 39, 7),
    (167, "a", "betting", -219, 195, 39, 7),
    (168, "a", "hold", -63, 194, 25, 7),
    (169, "a", "betting", -62, 195, 23, 7),
    (170, "a", "diamonds", -360, 35, 11, 11),
    (171, "a", "hearts", -360, 35, 11, 11),
    (173, "a", "spades", -360, 35, 11, 11),
    (172, "a", "clubs", -360, 35, 11, 11),
    (174, "a", "held", -355, 145, 19, 11),
]

# Where the reader reads text, relative to the anchor point: left, top, right,
# bottom, inclusive. "corner" is card 0's corner box; card i is 75 i further right.
READ_RECTS = {"tokens": (15, 162, 130, 178), "bet": (-270, 191, -255, 205), "corner": (-378, 33, -349, 56)}


# ---------------------------------------------------------------- text
def crop(glyph):
    return glyph_limits.ink_box(glyph)


UI = {k: glyphs.bold(v) for k, v in glyphs.SMALL.items()}
UI_BIG = {k: glyphs.scaled(v, 2) for k, v in UI.items()}


def space_of(font):
    return glyphs.SPACE_WIDTH * (len(font["A"][0]) // 6)


def text_width(font, text, gap):
    widths = [space_of(font) if ch == " " else len(font[ch][0]) for ch in text]
    return sum(widths) + gap * (len(text) - 1)


def draw_text(canvas, font, text, left, top, colour, gap=1):
    x = left
    for ch in text:
        if ch == " ":
            x += space_of(font) + gap
            continue
        canvas.mask(x, top, font[ch], {"#": colour})
        x += len(font[ch][0]) + gap
    return x


def draw_text_centered(canvas, font, text, center_x, top, colour, gap=1):
    draw_text(canvas, font, text, center_x - text_width(font, text, gap) // 2, top, colour, gap)


def draw_text_right(canvas, font, text, right, top, colour, gap=1):
    draw_text(canvas, font, text, right - text_width(font, text, gap) + 1, top, colour, gap)


# ---------------------------------------------------------------- suit shapes
def heart(u, v):
    x, y = u * 1.25, -(v * 1.25) + 0.2
    return (x * x + y * y - 1) ** 3 - x * x * y ** 3 <= 0


def diamond(u, v):
    return abs(u) / 0.78 + abs(v) <= 1


def spade(u, v):
    x, y = u * 1.25, v * 1.45 + 0.05
    body = (x * x + y * y - 1) ** 3 - x * x * y ** 3 <= 0 and v < 0.55
    stem = 0.3 <= v <= 1 and abs(u) <= 0.06 + 0.32 * (v - 0.3)
    return body or stem


def club(u, v):
    r = 0.3
    lobes = any((u - cx) ** 2 + (v - cy) ** 2 <= r * r
                for cx, cy in ((0, -0.58), (-0.52, 0.02), (0.52, 0.02)))
    middle = abs(u) <= 0.2 and -0.4 <= v <= 0.2
    stem = 0.1 <= v <= 1 and abs(u) <= 0.06 + 0.3 * (v - 0.3) if v >= 0.3 else (0.1 <= v and abs(u) <= 0.08)
    return lobes or middle or stem


SHAPES = {"H": heart, "D": diamond, "S": spade, "C": club}


def suit_colour(suit):
    return PIP_RED if suit in "HD" else BLACK


def ink_of(suit):
    return INK_RED if suit in "HD" else INK_BLACK


def pip(canvas, suit, left, top):
    edge = PIP_PINK if suit == "D" else PIP_GREY
    canvas.mask(left, top, glyphs.PIPS[suit], {"#": suit_colour(suit), "+": edge})


# ---------------------------------------------------------------- cards
def card_paper(inside=None):
    card = Canvas(CARD_W, CARD_H)
    card.rounded(0, 0, CARD_W, CARD_H, 5, (150, 156, 172))
    card.rounded(1, 1, CARD_W - 2, CARD_H - 2, 4, PAPER, inside)
    return card


def rank_glyphs(rank):
    if rank == "T":
        one, zero = crop(glyphs.RANKS["1"]), crop(glyphs.RANKS["0"])
        return [one[y] + "." + zero[y] for y in range(len(one))]
    return crop(glyphs.RANKS[rank])


def card_index(rank, suit):
    """Rank then pip, as in the top-left corner of the card."""
    block = Canvas(INDEX_PIP[0] - INDEX_RANK[0] + 11, 19)
    block.mask(0, 0, rank_glyphs(rank), {"#": ink_of(suit)})
    pip(block, suit, INDEX_PIP[0] - INDEX_RANK[0], INDEX_PIP[1] - INDEX_RANK[1])
    return block


def card_face(rank, suit):
    card = card_paper()
    index = card_index(rank, suit)
    card.blit(index, *INDEX_RANK)
    card.blit(index.rotated180(), CARD_W - INDEX_RANK[0] - index.width,
              CARD_H - INDEX_RANK[1] - index.height)
    colour = suit_colour(suit)
    if rank in "JQK":
        tint = (255, 244, 214)
        card.rounded(14, 30, 43, 46, 4, colour)
        card.rounded(16, 32, 39, 42, 3, tint)
        big = glyphs.scaled(crop(glyphs.RANKS[rank]), 2)
        card.mask(35 - len(big[0]) // 2, 34, big, {"#": colour})
    else:
        size = 44 if rank == "A" else 32
        card.shape((CARD_W - size) // 2, 52 - size // 2 + 4, size, size, SHAPES[suit], colour, PAPER)
    return card


def card_back():
    stripe_a, stripe_b = (36, 72, 180), (26, 52, 140)

    def pattern(x, y):
        if x < 4 or y < 4 or x >= CARD_W - 6 or y >= CARD_H - 6:
            return (236, 240, 255)
        return stripe_a if ((x + y) // 5 + (x - y) // 5) % 2 == 0 else stripe_b
    card = Canvas(CARD_W, CARD_H)
    card.rounded(0, 0, CARD_W, CARD_H, 5, (150, 156, 172))
    card.rounded(1, 1, CARD_W - 2, CARD_H - 2, 4, None, pattern)
    card.shape(CARD_W // 2 - 10, CARD_H // 2 - 10, 20, 20, diamond, GOLD_LIGHT, stripe_a)
    return card


# ---------------------------------------------------------------- labels and buttons
def held_label():
    label = Canvas(HELD_W, HELD_H)
    label.rounded(0, 0, HELD_W, HELD_H, 4, BUTTON_GREEN_BOTTOM)
    label.rounded(1, 1, HELD_W - 2, HELD_H - 2, 3, BUTTON_GREEN_TOP)
    draw_text_centered(label, UI, "HELD", HELD_W // 2 + 1, 4, CAPTION_YELLOW)
    return label


def button(width, caption, caption_dy, active):
    top, bottom, text = ((BUTTON_GREEN_TOP, BUTTON_GREEN_BOTTOM, CAPTION_YELLOW) if active
                         else (OFF_TOP, OFF_BOTTOM, OFF_TEXT))
    b = Canvas(width, BUTTON_H)

    def shade(x, y):
        return mix(top, bottom, y / (BUTTON_H - 1))
    b.rounded(0, 0, width, BUTTON_H, 6, (10, 30, 16) if active else (36, 40, 38))
    b.rounded(1, 1, width - 2, BUTTON_H - 2, 5, None, shade)
    b.fill(6, 2, width - 12, 1, mix(top, WHITE, 0.35))
    draw_text_centered(b, UI, caption, width // 2, caption_dy, text)
    return b


PAY_STYLES = {"normal": (PAY_BG, PAY_TEXT), "bet": (PAY_BET_BG, PAY_BET_TEXT), "win": (PAY_WIN_BG, PAY_WIN_TEXT)}
PAY_NUMBER_INSET, PAY_NUMBER_TOP = 6, 5  # right edge of a figure inside its column, top inside its row


def paytable(style):
    bg, fg = PAY_STYLES[style]
    w, h = PAYTABLE[1]
    t = Canvas(w, h, bg)
    for r, (name, pays) in enumerate(PAYS):
        y = PAY_PAD + r * PAY_ROW_H + PAY_NUMBER_TOP
        draw_text(t, UI, name, PAY_PAD + 4, y, fg)
        for k in range(5):
            coins = 4000 if (r == 0 and k == 4) else pays * (k + 1)
            right = PAY_PAD + PAY_NAME_W + PAY_COL_W * (k + 1) - PAY_NUMBER_INSET
            draw_text_right(t, UI, str(coins), right, y, fg)
    if style == "normal":
        for k in range(5):
            t.fill(PAY_PAD + PAY_NAME_W + PAY_COL_W * k, PAY_PAD, 1, h - 2 * PAY_PAD, (60, 84, 190))
    return t


# ---------------------------------------------------------------- table backgrounds
def lamp(canvas, look):
    x, y = at(-5, -14)
    canvas.rounded(x, y, 11, 29, 3, (40, 42, 52))
    if look == "a":
        for row, colour in enumerate(ANCHOR_A_GRADIENT):
            canvas.fill(AX - 3, AY - 11 + row, 2, 1, (238, 145, 12))
            canvas.fill(AX - 1, AY - 11 + row, 5, 1, rgb(colour))
    elif look == "b":
        canvas.fill(AX - 3, AY - 12, 2, 25, (255, 150, 0))
        canvas.fill(AX - 1, AY - 12, 4, 25, (242, 225, 78))
    else:
        canvas.fill(AX - 3, AY - 12, 2, 25, (255, 150, 0))
        canvas.fill(AX - 1, AY - 12, 5, 25, (254, 226, 2))


def play_zone(canvas, look):
    (x, y), (w, h) = PLAY
    if look.startswith("frame"):
        canvas.fill(x, y, w, h, RED_INSIDE)
        if look == "frame":
            canvas.frame(x, y, w, h, GOLD, 2)
        else:
            canvas.frame(x, y, w, h, GOLD_LIGHT, 1)
            canvas.frame(x + 1, y + 1, w - 2, h - 2, GOLD_DARK, 1)
    else:
        canvas.vgradient(x, y, w, h, FELT_TOP, FELT_BOTTOM)
        canvas.frame(x, y, w, h, STEEL, 2)
        lamp(canvas, look)


PAY_NAME_TOP, PAY_RETURN_TOP = at(0, -120)[1], at(0, -106)[1]
# The two lines naming the pay table in the right column: a page playing another table
# covers them with this band of the bare column and writes its own.
PAY_LABELS = (RIGHT + 2, PAY_NAME_TOP, RIGHT_W - 4, PAY_RETURN_TOP + len(UI["A"]) - PAY_NAME_TOP)


def cut(canvas, left, top, w, h):
    piece = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            piece.set(x, y, canvas.get(left + x, top + y))
    return piece


def right_column(canvas, look, pay_labels=True):
    x = RIGHT
    draw_text_centered(canvas, UI_BIG, "PRACTICE", x + RIGHT_W // 2, at(0, -186)[1], GOLD_LIGHT, 2)
    draw_text_centered(canvas, UI_BIG, "TABLE", x + RIGHT_W // 2, at(0, -164)[1], GOLD_LIGHT, 2)
    draw_text_centered(canvas, UI, "JACKS OR BETTER", x + RIGHT_W // 2, at(0, -134)[1], WHITE)
    if pay_labels:
        draw_text_centered(canvas, UI, "9/6 FULL PAY", x + RIGHT_W // 2, PAY_NAME_TOP, LABEL)
        draw_text_centered(canvas, UI, "99.54% RETURN", x + RIGHT_W // 2, PAY_RETURN_TOP, LABEL)
    canvas.rounded(x + 2, AY - 12, RIGHT_W - 4, 23, 4, DARK_BAND)
    draw_text_centered(canvas, UI, "GOOD LUCK!", x + RIGHT_W // 2, AY - 4, (150, 150, 150))
    canvas.fill(x + 2, AY + 13, RIGHT_W - 4, 3, ORANGE)
    draw_text(canvas, UI, "WIN", x + 4, at(0, 42)[1], LABEL)
    (bx, by), (bw, bh) = WIN_BOX
    canvas.rounded(bx, by, bw, bh, 3, (90, 96, 120))
    canvas.fill(bx + 1, by + 1, bw - 2, bh - 2, BLACK)
    draw_text(canvas, UI, "TOKENS", x + 4, at(0, 147)[1], LABEL)
    (tx, ty), (tw, th) = TOKEN_BOX
    canvas.rounded(tx, ty, tw, th, 3, (90, 96, 120))
    canvas.fill(tx + 1, ty + 1, tw - 2, th - 2, BLACK)
    draw_text(canvas, UI, "CLICK A CARD", x + 4, at(0, 96)[1], LABEL)
    draw_text(canvas, UI, "TO HOLD IT", x + 4, at(0, 108)[1], LABEL)


def table(look, pay_labels=True):
    frame_look = look.startswith("frame")
    if frame_look:
        canvas = Canvas(WIDTH, HEIGHT, RED_OUTSIDE)
    else:
        canvas = Canvas(WIDTH, HEIGHT)
        canvas.vgradient(0, 0, WIDTH, HEIGHT, NAVY_TOP, NAVY_BOTTOM)
    (px, py), (pw, ph) = PAYTABLE
    canvas.rounded(px - 3, py - 3, pw + 6, ph + 6, 5, GOLD_DARK)
    canvas.blit(paytable("normal"), px, py)
    play_zone(canvas, look)
    (bx, by), (bw, bh) = BET_BOX
    canvas.rounded(bx, by, bw, bh, 3, (90, 96, 120))
    canvas.fill(bx + 1, by + 1, bw - 2, bh - 2, BLACK)
    right_column(canvas, look, pay_labels)
    return canvas


# ---------------------------------------------------------------- sprite sheet
class Sheet:
    """Shelf packing, in insertion order, so the output is stable."""

    def __init__(self, width):
        self.width = width
        self.items = []
        self.x = self.y = self.shelf = 0

    def add(self, name, picture):
        if self.x + picture.width > self.width:
            self.x, self.y, self.shelf = 0, self.y + self.shelf + 1, 0
        self.items.append((name, picture, self.x, self.y))
        self.x += picture.width + 1
        self.shelf = max(self.shelf, picture.height)

    def render(self):
        sheet = Canvas(self.width, self.y + self.shelf)
        rects = {}
        for name, picture, x, y in self.items:
            sheet.blit(picture, x, y)
            rects[name] = [x, y, picture.width, picture.height]
        return sheet, rects


def glyph_sprite(glyph, colour):
    c = Canvas(len(glyph[0]), len(glyph))
    c.mask(0, 0, glyph, {"#": colour})
    return c


def add_font(sheet, name, font, colour, extra=None):
    for ch, glyph in font.items():
        sheet.add(f"{name}:{ch}", glyph_sprite(crop(glyph), colour))
    for ch, glyph in (extra or {}).items():
        sheet.add(f"{name}:{ch}", glyph_sprite(glyph, colour))


def check_fonts():
    ranks = {k: v for k, v in glyphs.RANKS.items() if k != "0"}
    for name, font in (("tokens", glyphs.TOKENS), ("ranks", ranks), ("bet", glyphs.BET)):
        bad = glyph_limits.confusable_pairs(font)
        if bad:
            sys.exit(f"font {name}: glyphs too alike: {bad}")


def font_layout(name, font, gap, tops=None):
    return {"gap": gap, "space": space_of(font) if "A" in font else 0,
            "glyphs": {ch: f"{name}:{ch}" for ch in font}, "tops": tops or {}}


def main():
    check_fonts()
    sheet = Sheet(1024)
    sheet.add("back", card_back())
    for suit in SUITS:
        for rank in RANKS:
            sheet.add(f"card-{rank}{suit}", card_face(rank, suit))
    sheet.add("held", held_label())
    for key, (left, width, caption_top, caption) in BUTTONS.items():
        dy = caption_top - BUTTON_Y
        sheet.add(f"button-{key}", button(width, caption, dy, True))
        if key in ("betOne", "betMax"):
            sheet.add(f"button-{key}-off", button(width, caption, dy, False))
    sheet.add("paytable-bet", paytable("bet"))
    sheet.add("paytable-win", paytable("win"))
    add_font(sheet, "tokens", glyphs.TOKENS, WHITE, {",": glyphs.TOKEN_COMMA})
    add_font(sheet, "bet", glyphs.BET, WHITE)
    add_font(sheet, "message", UI, MESSAGE)
    add_font(sheet, "big", UI_BIG, MESSAGE)
    # Pay-table figures of tables other than 9/6, drawn over the pictured ones: a blank cell,
    # then the digits as draw_text_right places them, in each style of the pay table.
    digits = {d: UI[d] for d in "0123456789"}
    for style, (bg, fg) in PAY_STYLES.items():
        sheet.add(f"pay-blank-{style}", Canvas(PAY_COL_W - 1, PAY_ROW_H, bg))
        add_font(sheet, f"pay-{style}", {}, fg, digits)
    add_font(sheet, "label", {}, LABEL, UI)
    looks = ["a", "b", "c", "frame", "frame-small"]
    for look in looks:
        sheet.add(f"pay-labels-{look}", cut(table(look, pay_labels=False), *PAY_LABELS))
    picture, rects = sheet.render()
    picture.save(os.path.join(HERE, "sprites.png"), alpha=True)

    for look in looks:
        table(look).save(os.path.join(HERE, f"table-{look}.png"), alpha=False)

    (px, py), (pw, ph) = PAYTABLE
    layout = {
        "size": [WIDTH, HEIGHT],
        "anchor": [AX, AY],
        "tables": {look: f"art/table-{look}.png" for look in looks},
        "spriteSheet": "art/sprites.png",
        "sprites": rects,
        "cards": {"left": CARD_LEFT, "top": CARD_TOP, "width": CARD_W, "height": CARD_H},
        "held": {"left": HELD_LEFT, "top": HELD_TOP},
        "buttons": {key: {"left": left, "top": BUTTON_Y, "width": width, "height": BUTTON_H}
                    for key, (left, width, _, _) in BUTTONS.items() if key != "draw"},
        "paytable": {"left": px, "top": py,
                     "columns": [[PAY_PAD + PAY_NAME_W + PAY_COL_W * k, PAY_COL_W] for k in range(5)],
                     "rows": [[PAY_PAD + PAY_ROW_H * r, PAY_ROW_H] for r in range(9)],
                     "columnTop": PAY_PAD, "columnHeight": ph - 2 * PAY_PAD,
                     "rowLeft": PAY_PAD, "rowWidth": pw - 2 * PAY_PAD,
                     "numberRight": PAY_COL_W - PAY_NUMBER_INSET, "numberTop": PAY_NUMBER_TOP},
        "payLabels": {"left": PAY_LABELS[0], "top": PAY_LABELS[1]},
        "fonts": {
            "tokens": font_layout("tokens", {**glyphs.TOKENS, ",": glyphs.TOKEN_COMMA}, 2,
                                  {",": glyphs.TOKEN_COMMA_TOP}),
            "bet": font_layout("bet", glyphs.BET, 1),
            "message": font_layout("message", UI, 1),
            "big": font_layout("big", UI_BIG, 2),
            **{f"pay-{style}": font_layout(f"pay-{style}", digits, 1) for style in PAY_STYLES},
            "label": font_layout("label", UI, 1),
        },
        "texts": {
            "tokens": {"font": "tokens", "right": TOKENS_RIGHT, "top": TOKENS_TOP},
            "bet": {"font": "bet", "center": BET_CENTER_X, "top": BET_TOP},
            "win": {"font": "big", "right": WIN_RIGHT, "top": WIN_TOP},
            "message": {"font": "message", "center": MESSAGE_CENTER_X, "top": MESSAGE_SMALL_TOP},
            "banner": {"font": "big", "center": MESSAGE_CENTER_X, "top": MESSAGE_BIG_TOP},
            "payName": {"font": "label", "center": RIGHT + RIGHT_W // 2, "top": PAY_NAME_TOP},
            "payReturn": {"font": "label", "center": RIGHT + RIGHT_W // 2, "top": PAY_RETURN_TOP},
        },
        "reads": {name: list(rect) for name, rect in READ_RECTS.items()},
        "templates": [{"id": i, "look": look, "shows": shows, "rect": [dx, dy, w, h]}
                      for i, look, shows, dx, dy, w, h in TEMPLATE_CUTS],
    }
    with open(os.path.join(PRACTICE, "layout.js"), "w") as f:
        f.write("// Generated by art/make_art.py: where the practice table's art goes.\n")
        f.write("// The JSON runs from the first opening brace to the last closing brace.\n")
        f.write("var PRACTICE_LAYOUT = ")
        f.write(json.dumps(layout, indent=1, sort_keys=True))
        f.write(";\n")


if __name__ == "__main__":
    main()
