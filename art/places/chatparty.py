"""The chat party's backdrop: a lounge with a window on the dusk, seen from +Z."""
import numpy as np

import props
from palette import AQUA, BULB, CREAM, GOLD, LAMPLIGHT, LILAC, MINT, PINK, PRIMARY, ROSE, WHITE, WOOD, rgb, rising
from place import Daylight, Place
from shapes import arch, band, box, circle, cylinder, heart, lathe, panel, plate, rounded, slab, star, tube

WIDTH, DEPTH, HEIGHT = 16, 18, 7


def _room(place):
    for x in np.arange(-WIDTH / 2 + 0.4, WIDTH / 2, 0.8):
        place.solid(panel(0.8, DEPTH, 0.7).lay().move(x, 0, DEPTH / 2 - 4), rgb(WOOD) * place.random.uniform(0.75, 1))
    with place.at(z=DEPTH / 2 - 4):
        place.solid(panel(WIDTH, DEPTH, 3).pitch(90).move(y=HEIGHT), LILAC)
        place.block(WIDTH + 2, 1, DEPTH + 2, y=-1)
        for bearing, length, distance in ((0, WIDTH, DEPTH), (90, DEPTH, WIDTH), (180, WIDTH, DEPTH), (270, DEPTH,
                                                                                                       WIDTH)):
            with place.around(bearing, distance / 2):
                place.solid(panel(length, HEIGHT, 1.5 if bearing else 0.5).move(y=HEIGHT / 2), "#C9A0E8")
                place.solid(box(length, 1.2, 0.1, 0.8), "#8A66D0")
                place.solid(box(length, 0.1, 0.2).move(y=1.2), CREAM)
                place.block(length + 2, HEIGHT, 1, z=-0.5)
    for radius, y, colour in ((3.9, 0.01, CREAM), (3.6, 0.02, ROSE), (2.5, 0.03, CREAM), (2.3, 0.04, LILAC)):
        place.solid(lathe([(r, y) for r in np.linspace(radius, 0, 6)], 40).scale(1.25, 1, 0.8), colour)


def _window(place):
    outline = arch(4.4, 3.6, 17)
    place.bright(plate(outline), rising("#FFC596", "#E868AE", "#4C34A2"))
    place.solid(tube(outline, 0.11, 6, closed=True), CREAM, 0.3)
    for x in np.arange(-1.9, 2, 0.42):
        height = place.random.uniform(0.4, 1.3)
        place.bright(panel(0.42, height).move(x, height / 2, 0.02), rising("#A85CB4", "#6444A8"))
        for y in np.arange(0.2, height - 0.1, 0.2):
            place.bright(panel(0.06, 0.08).move(x + place.pick([-0.1, 0, 0.1]), y, 0.03), BULB)
    for x, y in ((-1.3, 2.4), (-0.4, 3.1), (0.2, 2.3), (1.5, 2.2), (-1.6, 1.8)):
        place.bright(plate(star(0.08, 4, 0.3)).move(x, y, 0.02), BULB)
    moon = circle(0.32, 11, (-90, 90))
    place.bright(band(moon * (0.4, 1), moon, False).roll(-35).move(0.8, 2.8, 0.02), BULB)
    place.light((0, 1.5, 1.5), ROSE, 1.2, 7)


def build():
    place = Place(Daylight(sky=(0.36, 0.29, 0.48), ground=(0.3, 0.2, 0.3)))
    place.light((0, 3.5, 2), LAMPLIGHT, 1.1, 11)
    _room(place)
    with place.at(0, 1.4, -3.9):
        _window(place)
    for x, z, yaw, colour in ((0, -2.4, 0, PRIMARY), (-3.9, -0.9, 42, PINK), (3.9, -0.9, -42, MINT)):
        with place.at(x, 0, z, yaw):
            props.sofa(place, 3.2, colour, (GOLD, CREAM))
    place.solid(
        lathe([(0.5, 0), (0.15, 0.12), (0.15, 0.4), (0.95, 0.44), (0.95, 0.52), (0, 0.52)], 24, False).move(z=0.5),
        WHITE)
    props.lantern(place, (0, 0.7, 0.5), 0.17, power=0.8, reach=3)
    for side, outline, colour in ((-1, heart(0.55, 28), PINK), (1, star(0.62), AQUA)):
        with place.at(side * 2.75, 0, -3.85):
            props.curtain(place, 1.1, 5.6, rising("#D9488F", ROSE), 0.28)
        props.neon(place, outline, colour, side * 4.2, 3.2, -3.85, 0.04)
        place.solid(slab(rounded(1.36, 1.96, 0.08), 0.08).move(side * 6.1, 2.9, -3.9), CREAM, 0.2)
        place.sign(f"poster{side + 1}", 1.2, side * 6.1, 2.9, -3.87)
        props.string_lights(place, (side * 8, 5, -3.4), (0, 5.2, -3.4), 0.8, 0.55)
        props.potted_shrub(place, side * 6.4, -2.6)
        place.solid((cylinder(0.035, 1.9, 6) + cylinder(0.25, 0.06)).move(side * 2.45, 0, -2.9), GOLD)
        props.lantern(place, (side * 2.45, 2.05, -2.9), 0.24, power=1.8, reach=4.5)
    # A portrait chat covers all but the top of the screen: the camera stands back and looks down, so that the strip
    # left at the top holds the window over the sofas.
    place.marker("Camera", 0, 2.4, 12.5, 180, pitch=21.5)
    return place
