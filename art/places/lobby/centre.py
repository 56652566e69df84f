"""The community centre: a domed hall with a portico and two turrets, and the forecourt where its events take place.

In an event the app shows the props of `art/places/centre_props.py` at the markers placed here, all in the frame of the
building: x to the right as seen from the plaza, z towards the plaza, the facade at z = 0.
"""
import numpy as np

import props
from palette import AQUA, BULB, GOLD, IRON, LAMPLIGHT, LILAC, PINK, PRIMARY, ROSE, WHITE, rising
from shapes import Mesh, arch, box, circle, cushion, flat, gem, heart, lathe, panel, plate, slab, star, tube

BEARING, DISTANCE = 92, 26.4
STONE = "#F3E4FA"

# The hologram ring about the dome: six curves of letters on one circle. Curve k is centred at the bearing
# 60 (k - 1) from the front, so the countdowns on curves 1 and 4 face the plaza and the back.
RING, RING_RADIUS, CURVES = np.array([0, 8.35, -3.4]), 5.4, 6
DOME = np.array([0, 7.0, -3.4])  # the middle of the dome's foot
SIGN = np.array([0, 5.95, 2.45])  # the middle of the event sign, before the face of the gable
TURNING_SIGN = SIGN + (0, 1.25, 0)  # the middle of the medallion that turns above the sign
PRIZE = np.array([4.5, 0.9, 4.8])  # the top of the prize's pedestal
# The info boards' middles and yaws: 1.5 by 3, which the app draws on at 40 units to one.
BOARDS, BOARD_SIZE = [((-3.9, 2.55, 3.9), 14), ((-5.55, 2.55, 3.4), 20), ((-7.2, 2.55, 2.8), 26)], (1.5, 3.0)
BUBBLES, BUBBLE_SIZE = [(-0.85, 2.75, 2.7), (0.9, 3.15, 2.7)], 0.85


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


def curve(k):
    """The start, the two control points and the end of a cubic curve that follows the ring for 60 degrees."""
    start, end = np.radians(60 * (k - 1) - 30), np.radians(60 * (k - 1) + 30)
    reach = RING_RADIUS * 4 / 3 * np.tan((end - start) / 4)

    def point(angle):
        return RING + (RING_RADIUS * np.sin(angle), 0, RING_RADIUS * np.cos(angle))

    def ahead(angle):
        return np.array([np.cos(angle), 0, -np.sin(angle)])

    return [point(start), point(start) + ahead(start) * reach, point(end) - ahead(end) * reach, point(end)]


def _markers(place):
    place.marker("QuoviteCenter")
    place.marker("CommunityCentre", z=2.4)
    place.marker("QuoviteCenterRing", *RING)
    for k in range(CURVES):
        start, first, second, end = curve(k)
        bearing = 60 * (k - 1)
        for name, point in (("Start", start), ("Control0", first), ("Control1", second), ("End", end)):
            place.marker(f"BezierController{k}{name}", *point, bearing)
        place.marker(f"BezierController{k}Pivot", *RING, bearing)
    place.marker("QuoviteCenterDome", *DOME)
    place.marker("QuoviteCenterSign", *SIGN)
    place.marker("QuoviteCenterTurningSign", *TURNING_SIGN)
    place.marker("QuoviteCenterPrize", *PRIZE)
    place.marker("QuoviteCenterSparkles", *(PRIZE + (0, 1.1, 0)), size=(2.2, 2.6, 2.2))
    for (middle, yaw) in BOARDS:
        place.marker("QuoviteCenterHologramInfoBoard#", *middle, yaw, size=(*BOARD_SIZE, 1))
    for middle in BUBBLES:
        place.marker("NPCBubbleImage#", *middle, size=(BUBBLE_SIZE, BUBBLE_SIZE, 1))


def _forecourt(place):
    """What stays when the event props are away: the prize's pedestal and spotlight, and the boards' projector."""
    x, top, z = PRIZE
    place.solid(lathe([(0.95, 0), (0.95, 0.12), (0.8, 0.2), (0.7, top - 0.16), (0.85, top - 0.08), (0.85, top),
                       (0, top)], 14, False).move(x, 0, z), rising(PRIMARY, LILAC, STONE), 0.15)
    place.bright(tube(circle(0.86, 14), 0.035, 4, closed=True).pitch(90).move(x, top + 0.01, z), GOLD)
    with place.at(x + 1.1, 0, z - 1.1, -45):
        arm = [(0, 0), (0, 4.9), (0.1, 5.5), (-0.45, 5.9), (-1.2, 6.0), (-1.56, 5.85)]
        place.solid(tube(arm, 0.09, 6).yaw(90) + lathe([(0.3, 0), (0.24, 0.3), (0, 0.36)], 8), PRIMARY, 0.3)
        place.solid(lathe([(0, -0.55), (0.42, -0.55), (0.36, -0.35), (0.16, 0)], 12).move(0, 5.9, 1.56), GOLD, 0.5)
        place.bright(flat(circle(0.36, 12)).pitch(90).move(0, 5.34, 1.56), BULB)
        place.halo((0, 5.3, 1.56), 1.4, LAMPLIGHT, 0.8)
    place.block_round(0.95, props.LOW_BLOCK, x, z)
    for (bx, _, bz), yaw in BOARDS:
        with place.at(bx, 0, bz, yaw):
            place.solid(cushion(1.7, 0.34, 0.7), IRON, 0.2)
            place.bright(panel(1.4, 0.3).lay(0.345), rising("#2A9FD0", AQUA))
            place.block(1.7, props.LOW_BLOCK, 0.7)


def build(place):
    with place.around(BEARING, DISTANCE):
        _markers(place)
        _forecourt(place)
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
