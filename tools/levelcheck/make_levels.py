#!/usr/bin/env python3
"""Writes the shipped level designs (assets/Resources/GridMapContainer.json).

Level 1 is drawn by hand for the tutorial; the others come from the table below: board size,
the customers' colours in queue order, how many piles, how deep, which stack sizes, and how
much the piles are shuffled against the order the customers want them in (0 keeps the next
wanted money on top; more buries it and makes the deck work). Each level has a fixed seed,
so the file is the same on every run. The seeds were picked with levelcheck so that every
level is winnable, its search stays small and the share of random plays that win falls
gently from level to level.
"""
import json
import os
import random

RED, BLUE, PURPLE, ORANGE, GREEN, YELLOW = 10, 20, 30, 40, 50, 60
BASIC = 10
MONEY_PER_ORDER = 30
NOTE_HEIGHT = 0.2

# From the camera's place in play, (0, 100, -82), a pile whose top rises past the line of
# sight to the front edge of the customer's tray (z -2.45, height 0.73) covers the tray when
# it stands in one of the middle columns, and one whose top rises past the line to the
# customer's hat (z 0.9, height 4.5) runs into the overlay at the top of a wide window.
CAMERA = (100.0, -82.0)
TRAY_EDGE = (0.73, -2.45)
HAT = (4.5, 0.9)
MIDDLE_COLUMNS = {2, 3, 4}
PILE_HALF_DEPTH = 0.6


def cell_z(rows, row, cell=1.5):
    # The board's centring: the cell parent at -4 - (rows + cell), a cell per row.
    return -4.0 - (rows + cell) + cell * row


def clears(rows, row, notes, sight):
    """Whether the pile's far top edge stays below the line of sight to `sight` (with a note
    to spare)."""
    height = (notes + 1) * NOTE_HEIGHT
    far = cell_z(rows, row) + PILE_HALF_DEPTH
    slope = (CAMERA[0] - sight[0]) / (sight[1] - CAMERA[1])
    return (CAMERA[0] - height) / (far - CAMERA[1]) > slope


def fits(rows, row, col, notes):
    return clears(rows, row, notes, HAT) and (col not in MIDDLE_COLUMNS or clears(rows, row, notes, TRAY_EDGE))

# Levels 2 onwards: rows, cols, orders, piles, max depth, stack sizes, shuffle, extra stacks, seed.
DESIGNS = [
    (5, 7, [BLUE, RED], 4, 2, [10, 5], 0.3, [], 2),
    (5, 7, [RED, GREEN, RED], 5, 3, [10, 5], 0.6, [], 1),
    (5, 7, [GREEN, YELLOW, BLUE], 5, 3, [10, 5], 0.8, [], 2),
    (6, 7, [ORANGE, BLUE, ORANGE, RED], 6, 3, [10, 5], 0.9, [], 4),
    (6, 7, [PURPLE, GREEN, YELLOW, RED], 6, 3, [10, 6, 4], 1.0, [], 7),
    (6, 7, [RED, BLUE, GREEN, ORANGE], 6, 4, [10, 5], 1.1, [], 1),
    (6, 7, [YELLOW, PURPLE, RED, YELLOW, BLUE], 6, 4, [10, 10, 5], 1.2, [], 2),
    (6, 7, [GREEN, ORANGE, BLUE, RED, PURPLE], 6, 4, [10, 6, 4], 1.3, [], 16),
    (6, 7, [BLUE, RED, YELLOW, ORANGE, PURPLE], 6, 5, [10, 10, 5], 1.4, [(GREEN, 5)], 7),
    (6, 7, [RED, PURPLE, GREEN, BLUE, ORANGE], 6, 5, [10, 8, 2], 1.5, [], 2),
    (6, 7, [ORANGE, YELLOW, RED, GREEN, BLUE, ORANGE], 6, 5, [10, 10, 5], 1.6, [], 3),
    (6, 7, [PURPLE, BLUE, ORANGE, YELLOW, RED, GREEN], 6, 5, [10, 10, 5], 1.7, [], 3),
    (6, 7, [GREEN, RED, PURPLE, ORANGE, YELLOW, BLUE], 6, 6, [10, 6, 4], 1.8, [], 1),
    (6, 7, [YELLOW, GREEN, BLUE, PURPLE, ORANGE, RED], 6, 6, [10, 10, 5], 1.9, [(PURPLE, 4)], 3),
    (6, 7, [BLUE, ORANGE, GREEN, RED, PURPLE, YELLOW, BLUE], 6, 6, [10, 10, 5], 2.0, [], 2),
    (6, 7, [RED, YELLOW, ORANGE, BLUE, GREEN, PURPLE, RED], 6, 6, [10, 8, 5], 2.0, [], 10),
    (6, 7, [PURPLE, RED, BLUE, GREEN, YELLOW, ORANGE, PURPLE], 6, 7, [10, 10, 5], 2.2, [], 2),
    (6, 7, [ORANGE, GREEN, YELLOW, RED, BLUE, PURPLE, ORANGE], 6, 7, [10, 6, 4], 2.3, [(GREEN, 5)], 13),
    (6, 7, [YELLOW, BLUE, PURPLE, ORANGE, RED, GREEN, YELLOW, BLUE], 6, 7, [10, 10, 5], 2.4, [], 1),
]

def stack(count, color):
    return {"bankNoteType": BASIC, "count": count, "stackColor": color}


def pile(row, col, stacks):
    return {"slotType": BASIC, "coordinates": [row, col], "banknoteStackDataList": stacks}


def level_map(level, rows, cols, orders, piles):
    return {
        "row": rows,
        "col": cols,
        "isActive": True,
        "level": level,
        "orders": [{"Color": c, "OrderCount": 3} for c in orders],
        "characterColorCoordinates": piles,
    }


def tutorial_level():
    # The three tutorial taps each give the first customer a full money slot: it is served
    # by them and walks off; the blue piles then serve the second customer.
    piles = [
        pile(3, 4, [stack(10, RED)]),
        pile(4, 5, [stack(10, RED)]),
        pile(3, 6, [stack(10, RED)]),
        pile(1, 1, [stack(10, BLUE)]),
        pile(1, 2, [stack(10, BLUE)]),
        pile(1, 3, [stack(10, BLUE)]),
    ]
    return level_map(1, 5, 7, [RED, BLUE], piles)


def split(total, sizes, rng):
    counts = []
    while total > 0:
        size = min(rng.choice(sizes), total)
        counts.append(size)
        total -= size
    return counts


def designed_level(level, design):
    rows, cols, orders, pile_count, depth, sizes, shuffle, extra, seed = design
    rng = random.Random(seed * 1000 + level)
    # Each stack is wanted by the first order of its colour still short of money.
    stacks = []
    for index, color in enumerate(orders):
        for count in split(MONEY_PER_ORDER, sizes, rng):
            stacks.append((index + rng.uniform(-shuffle, shuffle), count, color))
    for color, count in extra:
        stacks.append((len(orders) * rng.random(), count, color))
    if len(stacks) > pile_count * depth:
        raise SystemExit(f"level {level}: {len(stacks)} stacks do not fit {pile_count} piles of {depth}")
    # The latest wanted go in first, so they end up at the bottom.
    stacks.sort(key=lambda s: -s[0])
    heaps = [[] for _ in range(pile_count)]
    for _, count, color in stacks:
        open_piles = [h for h in heaps if len(h) < depth]
        rng.choice(open_piles).append(stack(count, color))
    # One pile per column: from the camera a taller pile hides the one behind it in its column.
    if pile_count > cols:
        raise SystemExit(f"level {level}: {pile_count} piles do not fit {cols} columns")
    cells = sorted((rng.randrange(rows), c) for c in rng.sample(range(cols), pile_count))
    piles = []
    for (r, c), s in zip(cells, heaps):
        if not s:
            continue
        # A pile too tall for its row moves towards the camera, as little as it must.
        notes = sum(x["count"] for x in s)
        while r > 0 and not fits(rows, r, c, notes):
            r -= 1
        if not fits(rows, r, c, notes):
            raise SystemExit(f"level {level}: a pile of {notes} notes fits no row of column {c}")
        piles.append(pile(r, c, s))
    return level_map(level, rows, cols, orders, piles)


def main():
    maps = [tutorial_level()]
    for i, design in enumerate(DESIGNS, start=2):
        maps.append(designed_level(i, design))
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Resources",
                       "GridMapContainer.json")
    with open(out, "w") as f:
        json.dump({"levelList": maps}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
