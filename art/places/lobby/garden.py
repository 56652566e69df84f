"""What stands in and about the plaza: trees, lamps, garlands, benches, billboards and the river wall."""
import numpy as np

import props
from palette import CREAM, GOLD, LILAC, PINK, PRIMARY, ROSE, WOOD, rising
from shapes import box, gem, heart, join, lathe, polar, star

LAMPS, LAMP_RADIUS, LAMP_TOP = (-158, -114, -67, 67, 114, 158), 13.6, 5.4
RIVER_WALL = 26.2


def _tree_seat(place, foliage, sitter):
    """A tree in a bed of flowers, with a bench all round."""
    place.solid(lathe([(1.55, 0), (1.6, 0.34)], 16) + lathe([(1.2, 0.45), (1.2, 0.8), (1.05, 0.8)], 16, False), CREAM)
    place.solid(lathe([(1.78, 0.34), (1.78, props.SEAT_HEIGHT), (1.2, props.SEAT_HEIGHT)], 16, False), WOOD, 0.1)
    place.solid(lathe([(1.1, 0.76), (0, 0.95)], 16), "#2F9C86")
    for bearing in range(0, 360, 90):
        x, _, z = polar(bearing, 0.62)
        props.shrub(place, x, z, 0.46, 0.76)
    with place.at(y=0.5):
        props.tree(place, foliage, 10)
    for bearing in (20, 140, 260):
        props.lantern(place, polar(bearing, 1.55, 2.85), 0.15, power=1.1, reach=4.5)
    if sitter:
        place.marker("Seat#", z=1.52)
    place.block_round(1.75, props.LOW_BLOCK)


def _lamps(place):
    for i, bearing in enumerate(LAMPS):
        with place.around(bearing, LAMP_RADIUS):
            props.lamp_post(place, *((PINK, heart(0.27, 14)), (PRIMARY, star(0.3)))[i % 2])
    tops = [polar(bearing, LAMP_RADIUS, LAMP_TOP) for bearing in LAMPS]
    for i, bearing in enumerate(LAMPS):
        # Nothing hangs between the starting point and the big screen.
        if bearing != -67:
            props.string_lights(place, tops[i], tops[(i + 1) % len(tops)])
        if abs(bearing) > 100:
            props.bunting(place, tops[i], polar(bearing + np.sign(bearing) * 0.5, 26.5, 6.2))
    for side in (-1, 1):
        props.string_lights(place, polar(side * 67, LAMP_RADIUS, LAMP_TOP), (side * 8.3, 9.3, -24.3), 0.35, 1.1)
        props.bunting(place, polar(side * 67, LAMP_RADIUS, LAMP_TOP), polar(side * 78, 26.4, 5.4))


def _river_wall(place, side):
    baluster = lathe([(0.07, 0.2), (0.14, 0.42), (0.06, 0.95)], 4)
    span = 2 * RIVER_WALL * np.tan(np.radians(4))
    for bearing in range(22, 80, 8):
        with place.around(side * bearing, RIVER_WALL):
            rails = [box(span, 0.2, 0.4), box(span, 0.15, 0.36).move(y=0.95), box(0.5, 1.35, 0.5).move(span / 2)]
            place.solid(join(rails + [baluster.move(x) for x in np.linspace(-1.3, 1.3, 6)]), CREAM, 0.08)
            if bearing % 16 == 14:
                props.lantern(place, (span / 2, 1.55, 0), 0.22, power=2, reach=5)


def _billboard(place, number):
    props.screen(place, "Billboard#", 2, 3, 2.2, f"poster{number}", CREAM, ROSE)
    place.marker("Report#", y=2.2, z=0.1, size=(2, 3, 0.3))
    with place.at(z=-0.38, yaw=180):
        place.sign(f"poster{3 - number}", 2, y=2.2)
    place.solid(box(1.8, 0.5, 0.5).move(z=-0.22), LILAC)
    place.solid(gem(star(0.32), 0.1).move(0, 4.12, -0.2), GOLD, 0.6)
    place.light((0, 1.8, 1.2), ROSE, 1.4, 5)
    place.block(2.4, 3.9, 0.6, z=-0.22)


def build(place):
    _lamps(place)
    for bearing, radius, foliage, sitter in ((-79, 11, props.BLOSSOM, False), (122, 10.6, props.BLOSSOM, False),
                                             (-148, 17.5, props.WISTERIA, False), (148, 17.5, props.BLOSSOM, True)):
        with place.around(bearing, radius):
            _tree_seat(place, foliage, sitter)
    for number, (bearing, radius) in enumerate(((-47, 24.9), (47, 24.9), (-70, 24.8), (112, 23.6))):
        with place.around(bearing, radius):
            _billboard(place, number)
    place.solid(lathe([(31, -0.7), (30.4, 0), (27.4, -0.01)], 48), rising("#1C6478", "#3FA890"))
    for side in (-1, 1):
        _river_wall(place, side)
        for bearing, radius, size, foliage in ((58, 28.6, 1.2, props.BLOSSOM), (74, 29, 1.3, props.WISTERIA),
                                               (109, 29.5, 1.35, props.BLOSSOM)):
            with place.around(side * bearing, radius, size=size):
                props.tree(place, foliage)
        for bearing in (58.5, 166):
            with place.around(side * bearing, 24.7):
                props.bench(place)
        for bearing in (42.5, 63, 108):
            x, _, z = polar(side * bearing, 25.6)
            props.shrub(place, x, z, 0.7)
