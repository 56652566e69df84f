"""The row of shops that closes the plaza, and the gate in its middle."""
import numpy as np

import props
from palette import CREAM, GOLD, IRON, LAMPLIGHT, MINT, PINK, PLUM, PRIMARY, SKY, WHITE, across, mix, rising
from shapes import arch, box, circle, flat, gem, heart, join, lathe, panel, plate, slab, star, tube

FRONT, WIDTH = 26.6, 5.62
SHOPS = [("Records", "#FFC2D4", PRIMARY), ("Light Sticks", "#B6EADC", PINK), ("Photo Booth", "#FFE1A6", PRIMARY),
         ("Flowers", "#CDB8FA", MINT), ("Karaoke", "#FFC7A8", SKY), ("Sweets", "#B9D9FF", PINK),
         ("Merch", "#FFC2D4", GOLD), ("Arcade", "#FFE1A6", MINT), ("Fan Mail", "#B6EADC", PRIMARY),
         ("Plushies", "#CDB8FA", PINK)]
GOODS = [star(0.28), heart(0.26, 10), circle(0.22, 8)]


def _roof(place, style, wall, colour):
    half = WIDTH / 2
    if style == 2:
        mansard = lathe([(1, 0), (0.8, 1.5), (0, 1.9)], 4, False).yaw(45).faceted().scale(half * 1.45, 1, 3.7)
        place.solid(mansard.move(z=-2.5), colour, 0.12)
        place.solid(slab(arch(1.3, 1.4), 1).move(z=0.1), wall, 0.1)
        props.window(place, 0, 0.3, 0.7, 0.85, 0.1)
    else:
        edge = circle(1, 11, (0, 180)) * (half - 0.5, 1.8) if style else np.array([(half, 0), (0, 2.2), (-half, 0)])
        place.solid(plate(edge), wall, 0.08)
        place.solid(slab(edge * 1.04, 4.6).move(z=-0.05), colour, 0.1)
        place.solid(tube(edge * 1.03, 0.17).move(z=0.08), CREAM if style else colour, 0.2)
        place.solid(flat(circle(0.5, 10)).move(0, 0.8, 0.05), CREAM, 0.2)
        place.bright(flat(circle(0.36, 10)).move(0, 0.8, 0.08), rising("#FFE9AE", "#FFA862"))
    place.solid(box(0.55, 1.9, 0.55).move(1.8, 0.2, -2), "#C97C94", 0.1)


def _shop(place, number, name, wall, accent):
    height = (6.3, 6.9, 6.1, 6.6)[number % 4]
    place.solid(box(WIDTH, height, 5, 5).move(z=-2.52) + panel(WIDTH, height, 1).move(y=height / 2), wall)
    place.solid(box(WIDTH + 0.1, 0.2, 0.4).move(y=height - 0.1) + box(WIDTH, 0.45, 0.12), CREAM, 0.08)
    with place.at(y=height):
        _roof(place, number % 3, wall, mix(accent, PLUM, 0.6))
    for x in (-1.75, 0, 1.75):
        props.window(place, x, 4.55, 0.8, 1.3, lit=place.random.random() < 0.72)
    place.solid(box(3.2, 2.1, 0.2, 4).move(-0.8, 0.6, 0), CREAM, 0.1)
    place.bright(panel(2.9, 1.8).move(-0.8, 1.65, 0.13), rising("#FFF0C4", "#FFAE70"))
    for row, y in enumerate((1.1, 1.85)):
        place.bright(panel(2.9, 0.06).move(-0.8, y - 0.27, 0.16), "#C47A54")
        for i in range(3):
            place.bright(
                plate(GOODS[(number + row) % 3]).move(-1.7 + i * 0.9, y, 0.16), (accent, WHITE, PINK)[(i + row) % 3])
    place.solid(slab(arch(1.3, 2.5), 0.1).move(1.8, 0, 0.16), mix(accent, PLUM, 0.35), 0.1)
    place.bright(flat(arch(0.7, 1)).move(1.8, 1.25, 0.19), rising("#FFF0C4", "#FFAE70"))
    props.awning(place, WIDTH - 0.5, 3.4, accent, 1)
    props.signboard(place, name, 3.1, 0.7, 3.85, 0.25, CREAM)
    props.potted_shrub(place, -2.7, 0.55)
    place.light((0, 1.8, 2.2), LAMPLIGHT, 2.3, 6.5)


def _gate(place):
    place.solid(box(9.4, 8, 2, 1.3).move(z=-1.4), "#E5D2FA")
    place.solid(box(9.6, 0.3, 2.4).move(0, 8, -1.4), CREAM, 0.15)
    with place.at(z=-0.36):
        opening = arch(4.4, 4.1, 11)
        place.bright(flat(opening), rising("#FFD9A0", "#F078B0", "#7A4CD0"))
        place.solid(tube(opening, 0.2).move(z=0.1), GOLD, 0.3)
        xs = np.linspace(-1.8, 1.8, 9)
        bars = [panel(0.08, top).move(x, top / 2, 0.1) for x, top in zip(xs, 1.9 + np.sqrt(2.2 ** 2 - xs ** 2))]
        place.bright(join([*bars, panel(4.4, 0.1).move(0, 0.5, 0.1), panel(4.4, 0.1).move(0, 2, 0.1)]), IRON)
        place.solid(gem(heart(0.55), 0.15).move(0, 2, 0.2), GOLD, 0.5)
    with place.at(z=-0.1):
        props.screen(place, "HallScreen#", 4.8, 2.7, 6.15, "hall", trim=across(PINK, GOLD))
    props.signboard(place, "quovara", 4.8, 1.1, 8.7, 0)
    for side in (-1, 1):
        with place.at(side * 4, 0, -0.3):
            place.solid(lathe([(1.15, 0), (1, 0.7), (1, 3), (1, 5.5), (1, 7.6), (1.25, 8), (1.25, 8.4)], 10), CREAM)
            place.solid(lathe([(1.45, 8.3), (0.6, 9.5), (0, 11)], 10), rising(PRIMARY, PINK), 0.25)
            props.window(place, 0, 5.4, 0.6, 1.3, 1)
            props.lantern(place, (0, 3.3, 1.3), power=2.2, reach=7)


def build(place):
    bearings = [*range(116, 170, 12), *range(196, 250, 12)]
    for number, (bearing, shop) in enumerate(zip(bearings, SHOPS)):
        with place.around(bearing, FRONT):
            _shop(place, number, *shop)
    with place.around(180, FRONT):
        _gate(place)
