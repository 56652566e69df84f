"""The portal: a ring of light about a whirl, alike from both sides. The app turns its letters above it."""
import numpy as np
from PIL import Image

from palette import AQUA, BULB, GOLD, LILAC, PINK, PRIMARY, ROSE, WHITE, mix, ramp, rising
from place import Daylight, Place
from shapes import band, circle, cluster, flat, gem, panel, star, tube

RADIUS, MIDDLE, SIDES = 1.42, 1.56, 28


def _whirl_picture():
    x, y = np.meshgrid(*[np.linspace(-1, 1, 256)] * 2)
    reach, angle = np.hypot(x, y), np.arctan2(y, x)
    arms = (np.cos(angle * 4 + reach * 12) / 2 + 0.5) ** 2 + (np.cos(angle * 9 + reach * 27) / 2 + 0.5) ** 6 * 0.25
    dark = ramp(reach, {0.04: WHITE, 0.2: "#C9F7FF", 0.45: "#8F7BFF", 0.75: "#5A2FD8", 0.92: "#C04FE8"})
    light = ramp(reach, {0.25: WHITE, 0.5: "#8FF0F0", 0.75: "#FF8FD0", 0.92: ROSE})
    return Image.fromarray((mix(dark, light, arms) ** (1 / 2.2) * 255).astype("uint8"))


def _face(place, picture):
    whirl = flat(circle(RADIUS, SIDES))
    place.pictured("Whirl", whirl.move(0, MIDDLE, 0.01), whirl.points[:, :2] / RADIUS / 2 + 0.5, picture)
    place.bright(band(circle(RADIUS - 0.17, SIDES), circle(RADIUS - 0.1, SIDES)).move(0, MIDDLE, 0.03), "#E2FFFA")
    for x, y in circle(RADIUS + 0.04, 10, (-25, 205)):
        place.bright(flat(circle(0.06, 6)).move(x, y + MIDDLE, 0.145), BULB)
    for x, y, size in ((-0.7, 2.1, 0.5), (0.8, 1.1, 0.4), (1.75, 2.6, 0.55)):
        place.glow(panel(size, size).move(x, y, 0.22), BULB, 1, "sparkle")


def build():
    place = Place(Daylight(sky=(0.8, 0.7, 0.85), ground=(0.5, 0.35, 0.6)))
    place.light((0, MIDDLE, 0), AQUA, 1.2, 3.5)
    place.solid(
        tube(circle(RADIUS + 0.04, SIDES), 0.19, 4, closed=True).move(y=MIDDLE), rising(PRIMARY, PINK, GOLD), 0.35)
    place.bright(gem(star(0.32), 0.3).move(y=MIDDLE + RADIUS + 0.06), rising(GOLD, BULB))
    picture = _whirl_picture()
    for side in (-1, 1):
        with place.at(yaw=90 + side * 90):
            _face(place, picture)
        cloud = [((side * x, y, 0), radius)
                 for x, y, radius in ((1.0, 0.1, 0.36), (1.42, 0.14, 0.44), (1.82, 0.06, 0.28))]
        place.solid(cluster(cloud, 8), rising(LILAC, WHITE), 0.3)
    # A ring-shaped mesh spares the pixels in the middle, where the sprite is black.
    aura = band(circle(1.3, 12), circle(2.15, 12))
    place.glow(aura.move(y=MIDDLE), "#FF7BD5", 0.4, "ring", aura.points[:, :2] / 4.3 + 0.5)
    place.glow(panel(4, 4).lay(0.05), "#9F8BFF", 0.5)
    return place
