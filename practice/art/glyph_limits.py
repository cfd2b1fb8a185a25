"""The recognizer's glyph description and comparison, used to prove that no two
glyphs of one font can be taken for each other (two run errors and one row
error are tolerated)."""

RUN_ERRORS = 2
ROW_ERRORS = 1


def describe(glyph):
    """Run lengths of each row of the glyph with one blank column on each side,
    each row closed by 0, the description closed by -1."""
    glyph = ink_box(glyph)
    out = []
    for row in glyph:
        cells = "." + row + "."
        run = 1
        for a, b in zip(cells, cells[1:]):
            if a == b:
                run += 1
            else:
                out.append(run)
                run = 1
        out += [run, 0]
    return out + [-1]


def ink_box(glyph):
    """The glyph cut to the columns and rows that hold ink."""
    cols = [x for x in range(len(glyph[0])) if any(row[x] == "#" for row in glyph)]
    rows = [row[cols[0]:cols[-1] + 1] for row in glyph]
    inked = [y for y, row in enumerate(rows) if "#" in row]
    return rows[inked[0]:inked[-1] + 1]


def matches(sample, template):
    """True when `sample` is accepted as `template` (both from describe())."""
    i = d = run_errors = row_errors = 0
    while True:
        s, g = sample[d], template[i]
        if s == -1 and g == -1:
            return run_errors <= RUN_ERRORS and row_errors <= ROW_ERRORS
        if g == -1 or s == -1:
            return False
        if s == 0 and g != 0:
            row_errors += 1
            while template[i] != 0:
                i += 1
        elif g == 0 and s != 0:
            row_errors += 1
            while sample[d] != 0:
                d += 1
        if abs(sample[d] - template[i]) > 1:
            run_errors += 1
        i += 1
        d += 1


def confusable_pairs(font):
    """Pairs (a, b) of a font whose glyph a would be read as glyph b."""
    described = {name: describe(g) for name, g in font.items()}
    return [(a, b) for a in described for b in described
            if a != b and matches(described[a], described[b])]
