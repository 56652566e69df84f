"""The community centre: a domed hall with a portico and two turrets."""
import numpy as np

import props
from palette import AQUA, GOLD, LAMPLIGHT, LILAC, PINK, PRIMARY, ROSE, WHITE, rising
from shapes import Mesh, arch, box, flat, gem, heart, lathe, panel, plate, slab, star, tube

BEARING = 92
STONE = "#F3E4FA"


def _dome(place, radius, sides):
    profile = np.array([(0.92, 0), (1, 0.22), (0.92, 0.48), (0.66, 0.74), (0.28, 0.93), (0.06, 1.08),
                        (0, 1.3)]) * radius
    for gore in range(sides):
        paint = rising(PRIMARY, LILAC) if gore % 2 else rising("#B04FE0", ROSE)
        place.solid(lathe(profile, 1, arc=(gore * 360 / sides, (gore + 1) * 360 / sides)), paint, 0.3)
    place.solid(lathe([(radius * 0.9, -0.25), (radius * 1.06, -0.1), (radius * 0.92, 0.08)], sides), GOLD, 0.3)


def _portico(place):
    column = lathe([(0.44, 0), (0.44, 0.3), (0.3, 0.42), (0.29, 2), (0.25, 3.7), (0.42, 4)], 9)
    for x in (-3.7, -2, 2, 3.7):
        place.solid(column.move(x, 0, 1.5), WHITE, 0.08)
    place.solid(box(8.6, 1.2, 2.2).move(0, 4, 1), STONE, 0.1)
    gable = [(-4.6, 5.2), (4.6, 5.2), (0, 6.9)]
    place.solid(slab(gable, 2.2).faceted().move(z=2.05), LILAC, 0.2)
    place.solid(tube(gable, 0.15, closed=True).move(z=2.1), GOLD, 0.35)
    props.neon(place, heart(0.45), PINK, 0, 5.85, 2.15)
    props.signboard(place, "centre", 6.1, 1, 4.58, 2.3)
    place.solid(tube(arch(2.6, 3.5, 11), 0.17).move(z=0.08), GOLD, 0.4)
    place.bright(flat(arch(2.6, 3.5, 11)).move(z=0.04), rising("#FFF0C4", "#FFAE70"))
    for side in (-1, 1):
        place.solid(box(1.15, 2.25, 0.2).move(side * 0.6), PRIMARY, 0.25)
        place.bright(plate(heart(0.3)).move(side * 0.6, 1.5, 0.12), "#FFE2A0")
    place.solid(panel(2.8, 6, 1).lay(0.024).move(z=3), "#E8508F", 0.05)
    place.solid(panel(3.1, 6.15, 1).lay(0.018).move(z=3.07), GOLD, 0.1)
    place.light((0, 2.4, 3.4), LAMPLIGHT, 2.8, 9)


def build(place):
    with place.around(BEARING, 26.4):
        place.marker("CommunityCentre", z=2.4)
        place.solid(box(13, 5.4, 7, 1.2).move(z=-3.5), STONE)
        place.solid(box(13.4, 0.3, 7.4).move(0, 5.4, -3.5), LILAC, 0.1)
        place.solid(box(5, 0.7, 0.2).move(-4) + box(5, 0.7, 0.2).move(4), LILAC, 0.1)
        _portico(place)
        with place.at(0, 5.6, -3.4):
            place.solid(lathe([(3, 0), (3, 1.4)], 16), STONE, 0.15)
            with place.at(y=1.4):
                _dome(place, 3.2, 16)
            place.solid(gem(star(0.95), 0.32).move(y=6.2), GOLD, 0.7)
            place.glow(panel(4, 4).move(0, 6.2, 0.4), GOLD, 0.3)
        for side in (-1, 1):
            props.window(place, side * 4.9, 1.4, 0.95, 2.6)
            props.potted_shrub(place, side * 4.9, 1, GOLD)
            props.balloons(place, side * 2.85, 2.3, 4)
            with place.at(side * 7, 0, -0.3):
                place.solid(lathe([(1.45, 0), (1.3, 0.8), (1.3, 2.4), (1.3, 4.4), (1.3, 6.6)], 12), STONE)
                for y in (1.6, 4.3):
                    props.window(place, 0, y, 0.7, 1.5, 1.3)
                place.light((0, 2.5, 3), LAMPLIGHT, 1.2, 6)
                with place.at(y=6.6):
                    _dome(place, 1.55, 12)
                place.bright(Mesh([(0, 8.5, 0), (1, 8.8, 0), (0, 9.1, 0)], [0, 1, 2]).two_sided(), AQUA)
                place.solid(tube([(0, 8), (0, 9.2)], 0.04), GOLD, 0.4)
        place.block(17, 6, 3, z=0.5)
    with place.around(69, 24.6):
        props.screen(place, "StarChart", 4, 3.6, 3, "chart")
        for x in (-1.6, 1.6):
            place.solid(box(0.3, 1.1, 0.2).move(x, 0, -0.23), LILAC)
        place.solid(gem(star(0.6), 0.2).move(0, 5.3, 0), GOLD, 0.6)
        place.block(4.4, 5, 0.6, z=-0.2)
