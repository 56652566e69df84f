"""The stage: a shell of lit arches about the big screen, with a hall screen on each wing."""
import numpy as np

import props
from palette import AQUA, CREAM, GOLD, LILAC, MINT, PINK, PLUM, PRIMARY, ROSE, WHITE, across, mix, rising
from shapes import box, circle, gem, heart, lathe, plate, rounded, sheet, slab, star, tube

DECK = 1.1


def _arch(half_width, height, count=25):
    """An arch with square shoulders, from right to left."""
    points = circle(1, count, (0, 180)).round(9)
    return np.sign(points) * np.abs(points) ** 0.48 * (half_width, height)


def _shell(place):
    ribs = [(7.4, 9.3, 0.0, PRIMARY), (8.1, 9.7, 1.0, "#B04FE0"), (8.8, 10.05, 2.0, PINK), (9.5, 10.4, 3.0, CREAM)]
    place.bright(plate(_arch(7.5, 9.4)).move(z=-0.4), rising("#7A3CC8", "#2C1C6E"))
    for (width, height, z, colour), (outer_width, outer_height, outer_z, _) in zip(ribs, ribs[1:]):
        rows = [[(*point, depth) for point in _arch(w, h)]
                for w, h, depth in ((outer_width, outer_height, outer_z), (width, height, z))]
        place.bright(sheet(rows), np.repeat([mix(colour, PLUM, 0.65), mix(colour, ROSE, 0.25)], len(rows[0]), 0))
        place.bright(tube(_arch(width, height), 0.08).move(z=z), mix(colour, WHITE, 0.55))
    front = _arch(9.6, 10.5, 33)
    place.solid(tube(front, 0.42, 6).move(z=3), rising(ROSE, CREAM), 0.3)
    back = [[(*point, z) for point in _arch(w, h)] for w, h, z in ((7.5, 9.4, -0.6), (9.8, 10.7, 2.8))]
    place.solid(sheet(back), PLUM, 0.2)
    along = np.append(0, np.cumsum(np.linalg.norm(np.diff(front, axis=0), axis=1)))
    stops = np.linspace(1.6, along[-1] - 1.6, 36)
    props.bulbs(place, [(np.interp(s, along, front[:, 0]), np.interp(s, along, front[:, 1]), 3.46) for s in stops],
                0.15)
    props.signboard(place, "quovara", 6.5, 1.5, 10.3, 3.7)
    for side in (-1, 1):
        place.solid(gem(star(0.85), 0.3).roll(-side * 14).move(side * 4.1, 10.6, 3.8), GOLD, 0.6)


def _deck(place):
    apron = lathe([(1, 0), (1, DECK - 0.15), (1.012, DECK - 0.15), (1.012, DECK), (0.5, DECK), (0, DECK)], 20, False,
                  (-90, 90))
    place.solid(apron.scale(10.4, 1, 6.6), rising(PLUM, "#9670E8"), 0.15)
    rim = circle(1, 21, (0, 180)) * (10.56, 6.72)
    place.bright(tube([(x, DECK - 0.08, z) for x, z in rim], 0.07), across(AQUA, ROSE, WHITE, ROSE, AQUA))
    for i, (x, z) in enumerate(circle(1, 17, (14, 166)) * (10.46, 6.66)):
        with place.at(x, 0.5, z, np.degrees(np.arctan2(x / 10.4 ** 2, z / 6.6 ** 2))):
            place.bright(plate(heart(0.24, 12) if i % 2 else star(0.29)), ROSE if i % 2 else GOLD)
    place.block(21, 3, 3.6, z=0.8)
    place.block(17, 3, 2.2, z=3.5)
    place.block(12, 3, 1.4, z=5)
    place.block(6, 3, 1, z=6.1)
    for x, colour in ((-6.5, PINK), (0, "#C9A0FF"), (6.5, MINT)):
        place.light((x, 3, 8), colour, 1.7, 11)


def _wing(place, side):
    with place.at(side * 13.3, 0, 3.4, -side * 18):
        props.screen(place, "HallScreen#", 4.8, 2.7, 6.3, "hall", trim=across(AQUA, ROSE))
        for x in (-1.7, 1.7):
            place.solid(box(0.24, 5, 0.24).move(x, 0, -0.3), LILAC)
        place.solid(slab(rounded(3.9, 0.3, 0.14), 0.3).move(0, 4.5, -0.1), CREAM, 0.2)
        place.block(4, 3, 0.6, z=-0.3)
    with place.at(side * 7.7, DECK, 3.4, -side * 14):
        props.speaker(place, 1.35, 2.7)
    props.balloons(place, side * 10.7, 4.6, 6)
    for x, lean, colour in ((9, 12, ROSE), (11, 24, AQUA)):
        props.beam(place, (side * x, 3, -2), (side * (x + lean * 0.7), 24, -2), 4, colour, 0.22, [(0, 0, 1)])


def build(place):
    with place.around(0, 27.5):
        props.screen(place, "BigScreen", 11.52, 6.48, 4.8, "festival", trim=rising(PINK, GOLD))
        _shell(place)
        _deck(place)
        for side in (-1, 1):
            _wing(place, side)
