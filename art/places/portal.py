"""The portal: a ring of light about a whirl, alike from both sides. The app turns its letters above it."""
import numpy as np

from palette import AQUA, BULB, CREAM, GOLD, LILAC, PINK, PRIMARY, ROSE, WHITE, mix, ramp, rising
from place import Daylight, Place
from shapes import ball, circle, gem, lathe, panel, plate, sheet, star, tube

RADIUS, MIDDLE = 1.42, 1.56


def _whirl(place):
    radii = np.linspace(RADIUS, 0, 8)
    disc = sheet([[(*point, 0) for point in circle(radius, 30, (-radius * 110, 348 - radius * 110))] for radius in radii], True)
    reach = np.repeat(radii, 30) / RADIUS
    arms = np.tile(np.cos(np.arange(30) * np.pi / 3) / 2 + 0.5, len(radii))
    dark = ramp(reach, {0: WHITE, 0.2: "#C9F7FF", 0.5: "#8F7BFF", 0.85: "#5A2FD8", 1: "#C04FE8"})
    light = ramp(reach, {0: WHITE, 0.3: WHITE, 0.6: "#8FF0F0", 0.85: "#FF8FD0", 1: ROSE})
    place.bright(disc.move(0, MIDDLE, 0.01), mix(dark, light, arms ** 2))


def _face(place):
    _whirl(place)
    place.bright(tube(circle(RADIUS - 0.1, 30), 0.04, 3, closed=True).move(0, MIDDLE, 0.1), "#E2FFFA")
    for x, y in circle(RADIUS + 0.04, 11, (-35, 215)):
        place.bright(plate(circle(0.06, 6)).move(x, y + MIDDLE, 0.17), BULB)
    for x, y, size in ((-0.7, 2.1, 0.5), (0.8, 1.1, 0.4), (1.75, 2.6, 0.55), (-1.85, 1.3, 0.45)):
        place.glow(panel(size, size).move(x, y, 0.22), BULB, 1, "sparkle")


def build():
    place = Place(Daylight(sky=(0.8, 0.7, 0.85), ground=(0.5, 0.35, 0.6)))
    place.light((0, MIDDLE, 0), AQUA, 1.2, 3.5)
    place.solid(tube(circle(RADIUS + 0.04, 30), 0.17, 6, closed=True).move(y=MIDDLE), rising(PRIMARY, PINK, GOLD), 0.35)
    place.solid(gem(star(0.3), 0.24).move(y=MIDDLE + RADIUS + 0.06), GOLD, 0.6)
    for side in (-1, 1):
        with place.at(yaw=90 + side * 90):
            _face(place)
        for x, y, radius in ((1.0, 0.16, 0.36), (1.45, 0.2, 0.44), (1.86, 0.1, 0.28)):
            place.solid(ball(radius, 9).move(side * x, y), rising(LILAC, WHITE), 0.3)
    place.glow(panel(4.5, 4.5).move(y=MIDDLE), "#FF7BD5", 0.45, "ring")
    place.glow(panel(4.2, 4.2).lay(0.05), "#9F8BFF", 0.5)
    return place
