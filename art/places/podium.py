"""The podium of sign-up and the editor. Its top is at y = 0."""
from palette import BULB, GOLD, LILAC, PINK, PRIMARY, ROSE, WHITE, across, radiating, rising
from place import Daylight, Place
from shapes import band, circle, gem, lathe, panel, plate, star

RADIUS, SIDES = 1.1, 64


def build():
    place = Place(Daylight(sky=(0.8, 0.75, 0.9), ground=(0.45, 0.35, 0.6)))
    place.light((-1.5, 1, 2.5), "#FFE2D0", 1.1, 8)
    place.bright(lathe([(r, 0) for r in (RADIUS - 0.06, 0.7, 0.35, 0)], SIDES), radiating(WHITE, "#FBF0FF", "#DCCBFF"))
    place.bright(band(circle(0.88, SIDES), circle(0.91, SIDES)).lay(0.002), across(ROSE, LILAC))
    place.bright(plate(star(0.8, 5, 0.48)).lay(0.002), radiating(WHITE, "#FFC6E0"))
    place.solid(lathe([(RADIUS, -0.07), (RADIUS + 0.015, -0.035), (RADIUS - 0.01, -0.005), (RADIUS - 0.06, 0)], SIDES),
                GOLD, 0.3)
    place.solid(lathe([(RADIUS - 0.02, -0.26), (RADIUS - 0.02, -0.07)], SIDES), rising(PINK, PRIMARY), 0.35)
    place.bright(lathe([(RADIUS + 0.02, -0.29), (RADIUS + 0.01, -0.26), (RADIUS - 0.02, -0.25)], SIDES), "#FFE6F4")
    step = [(RADIUS + 0.15, -0.41), (RADIUS + 0.18, -0.35), (RADIUS + 0.15, -0.3), (RADIUS, -0.29)]
    place.solid(lathe(step, SIDES), rising(PRIMARY, LILAC), 0.3)
    for bearing in range(0, 360, 15):
        with place.around(bearing, RADIUS - 0.01, -0.16, 180):
            place.bright(gem(star(0.055), 0.015) if bearing % 30 == 0 else gem(circle(0.022, 8), 0.015), BULB)
            place.glow(panel(0.2, 0.2).move(z=0.03), GOLD, 0.25)
    return place
