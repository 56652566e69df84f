"""The cafe and its terrace."""
import numpy as np

import graphics
import props
from palette import AQUA, CREAM, GOLD, IRON, LAMPLIGHT, MINT, PINK, PRIMARY, ROSE, WHITE, WOOD, rgb, rising
from place import QUAD_UVS
from shapes import arch, ball, box, cylinder, flat, heart, lathe, panel, rounded, sheet, slab, tube

BEARING = -92
# x, z, colour and the number of patrons seated
TABLES = [(-5.4, 4.2, PINK, 0), (-2.2, 7, GOLD, 2), (2.6, 7, MINT, 0), (5.6, 4, PRIMARY, 1)]


def _cup(place, number):
    """A take-away cup one unit high, whose sleeve is replaceable."""
    place.solid(lathe([(0.25, 0), (0.35, 0.88)], 12), WHITE, 0.35)
    place.solid(lathe([(0.35, 0.86), (0.39, 0.87), (0.38, 0.95), (0.3, 1), (0, 1)], 12), CREAM, 0.3)
    place.solid(tube([(0.05, 1), (0.1, 1.26), (0.24, 1.34)], 0.03), PINK, 0.4)
    sleeve = lathe([(0.28, 0.16), (0.345, 0.74)], 12, arc=(-180, 180))
    uvs = [(u, v) for v in (1, 0) for u in np.linspace(0, 1, 13)]
    place.pictured("Cup#", sleeve, uvs, graphics.cup_sleeve(number))


def _parasol(place, colour):
    place.solid(cylinder(0.045, 3.9, 5) + ball(0.1, 6).move(y=3.95), CREAM, 0.2)
    for gore in range(10):
        cloth = lathe([(1.85, 2.92), (1.85, 3.12), (1.1, 3.6), (0, 3.88)], 1, arc=(gore * 36, gore * 36 + 36))
        place.solid(cloth.two_sided(), CREAM if gore % 2 else colour, 0.4)
    props.lantern(place, (0.3, 2.75, 0), 0.14, power=2, reach=4.6)


def _table(place, colour, sitters):
    place.marker("CafeTable#")
    place.solid(lathe([(0.36, 0), (0.08, 0.1), (0.07, 0.76)], 8), IRON)
    place.solid(lathe([(0.1, 0.74), (0.76, 0.76), (0.76, 0.84), (0, 0.84)], 14, False), WHITE)
    _parasol(place, colour)
    for seat, bearing in enumerate((-80, 80, 0)):
        with place.around(bearing, 1.3):
            place.solid(lathe([(0.26, 0), (0.18, 0.3), (0.38, 0.34), (0.36, 0.43), (0, props.SEAT_HEIGHT)], 8), colour,
                        0.25)
            place.solid(slab(heart(0.38, 16), 0.06).move(0, 0.72, -0.34), colour, 0.3)
            if seat < sitters:
                place.marker("Seat#")
    place.block_round(1.45, props.LOW_BLOCK)


def _building(place):
    place.solid(box(14, 5.2, 5, 1.1).move(z=-2.5), "#FFE3CE")
    place.solid(box(14.1, 0.9, 0.16), "#3FB9A2")
    place.solid(box(14.7, 0.3, 5.7).move(0, 5.2, -2.5), CREAM, 0.15)
    place.solid(
        lathe([(1, 5.5), (0.93, 6.4), (0.75, 7), (0, 7.1)], 4, False).yaw(45).scale(10.2, 1, 3.9).move(z=-2.5),
        rising("#2FA896", AQUA), 0.2)
    for x in (-5, 5):
        place.solid(slab(arch(1.4, 1.5), 1.2).move(x, 5.5, 0.3), "#FFE3CE", 0.2)
        props.window(place, x, 5.8, 0.8, 0.95, 0.3)
    props.signboard(place, "cafe", 5.3, 1.2, 5.4, 0.7)
    with place.at(0, 6.9, -1.4, size=2.1):
        _cup(place, 0)
    place.light((0, 7.5, 2.5), LAMPLIGHT, 1.5, 7)
    # The serving hatch, with shelves of jars against the light.
    place.bright(panel(5.6, 2.5).move(0, 2.3, 0.04), rising("#FFE9B8", "#FF9F62"))
    for y in (1.95, 2.6):
        place.bright(panel(5.6, 0.07).move(0, y, 0.07), "#B9673F")
        for x in np.arange(-2.4, 2.5, 0.48):
            height = place.random.uniform(0.24, 0.42)
            place.bright(
                flat(rounded(0.27, height, 0.08, 2)).move(x, y + height / 2 + 0.03, 0.07),
                place.pick([PINK, WHITE, MINT, "#A8583C"]))
    place.solid(box(6, 1, 0.7).move(z=0.35), "#5FD0B8", 0.15)
    place.solid(box(6.3, 0.1, 0.95).move(0, 1, 0.42), WOOD, 0.2)
    for number, x in ((1, -2.1), (2, 1.2), (3, 2.2)):
        with place.at(x, 1.1, 0.55, size=0.75):
            _cup(place, number)
    props.awning(place, 6.8, 4.4, PINK, 1.6)
    frames = [(side * x, y, size) for x, y, size in ((4.3, 2.5, 1.9), (6.15, 3.15, 1.05), (6.15, 1.8, 1.05))
              for side in (-1, 1)]
    for number, (x, y, size) in enumerate(frames):
        place.solid(box(size + 0.2, size + 0.2, 0.2).move(x, y - size / 2 - 0.1), GOLD, 0.25)
        place.pictured("WallPicture#", panel(size, size).move(x, y, 0.13), QUAD_UVS, graphics.cafe_picture(number))
        place.marker("Report#", x, y, 0.3, size=(size, size, 0.3))
    for x in (-5, 0, 5):
        place.light((x, 2.8, 1.8), LAMPLIGHT, 1.7, 6.5)
    for side in (-1, 1):
        props.string_lights(place, (side * 7.2, 5.1, 0.45), (side * 2.8, 5.1, 0.45), 0.5, 0.6)
        props.potted_shrub(place, side * 3.7, 0.6, ROSE)
    place.block(14, 6, 2, z=-0.1)


def _boards(place):
    def edge(x):
        return 9 - 0.045 * x * x

    for x in np.arange(-7.5, 7.5, 0.5):
        plank = sheet([[(side, 0.022, edge(side) * share) for side in (x, x + 0.5)] for share in np.linspace(1, 0, 8)])
        place.solid(plank, rgb("#F0BC90") * place.random.uniform(0.8, 1.05), 0.06)
    rim = [(-7.5, 0), *((x, edge(x)) for x in np.arange(-7.5, 7.6, 0.5)), (7.5, 0)]
    place.solid(sheet([[(x * grow, 0.03, z * grow) for x, z in rim] for grow in (1.02, 0.995)]), CREAM, 0.1)


def build(place):
    with place.around(BEARING, 25.8):
        _building(place)
        _boards(place)
        for x, z, colour, sitters in TABLES:
            with place.at(x, 0, z):
                _table(place, colour, sitters)
