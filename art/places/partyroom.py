"""The party room: a small concert hall. The stage is towards -Z and the chat party's door towards -X."""
import numpy as np

import props
from palette import (AQUA, CREAM, GOLD, INK, IRON, LAMPLIGHT, LILAC, MINT, PINK, PLUM, PRIMARY, ROSE, SKY, WHITE,
                     across, mix, radiating, rgb, rising)
from place import Daylight, Place
from shapes import (arch, ball, band, box, circle, cylinder, flat, gem, heart, join, lathe, panel, plate, rounded, slab,
                    star, tube)

HALF_WIDTH, FRONT, BACK, HEIGHT = 14, -15, 19, 10.5
DECK, STAGE_EDGE, GALLERY = 1.0, -10, 4.3
ZONE_WIDTH, ZONE_DEPTH = 14, 14
ZONE_MIDDLE = STAGE_EDGE + ZONE_DEPTH / 2
STICKS = [PINK, AQUA, GOLD, LILAC, PINK, SKY]


def _floor(place):
    for x in np.arange(-HALF_WIDTH + 0.5, HALF_WIDTH):
        for z in np.arange(STAGE_EDGE - 4.5, BACK):
            if abs(x) < ZONE_WIDTH / 2 and abs(z - ZONE_MIDDLE) < ZONE_DEPTH / 2:
                ripple = np.hypot(x, z - ZONE_MIDDLE)
                colour = mix((PINK, PRIMARY, "#2FA8D8", PRIMARY)[int(ripple / 1.25) % 4], PLUM,
                             place.random.uniform(0.2, 0.8))
                place.solid(
                    plate(rounded(1, 1, 0, 1)).lay().move(x, 0, z), radiating(mix(colour, WHITE, 0.16), colour * 0.6),
                    0.36)
            else:
                colour = rgb("#7A62B0" if (x + z) % 2 else "#665098") * place.random.uniform(0.92, 1.05)
                place.solid(panel(1, 1).lay().move(x, 0, z), colour)
    with place.at(z=ZONE_MIDDLE):
        edge = [rounded(ZONE_WIDTH + grow, ZONE_DEPTH + grow, 0.3 + grow / 2) for grow in (0, 0.28)]
        place.bright(band(*edge).lay(0.02), "#7DFFE4")
        place.marker("StreamingZone", y=3, size=(ZONE_WIDTH, 6, ZONE_DEPTH))
        for along in np.arange(-6, 7, 2):
            for spot in ((along, 0.7, 7.2), (-7.2, 0.7, along), (7.2, 0.7, along)):
                place.light(spot, MINT, 0.8, 2.6)
    place.solid(panel(3, BACK - 4.3, 0.8).lay(0.008).move(z=(BACK + 4.3) / 2), "#B8327E", 0.12)
    for side in (-1, 1):
        place.bright(panel(0.08, BACK - 4.3).lay(0.012).move(side * 1.5, 0, (BACK + 4.3) / 2), "#F2B866")
        for x, z, colour in ((4, 9.6, PINK), (7.5, 7.5, SKY), (6, 14, LILAC)):
            place.light((side * x, 1.3, z), colour, 3.6, 3.8)
    for z in np.arange(5.6, BACK, 2.2):
        place.solid(plate(star(0.5)).lay(0.012).move(z=z), GOLD, 0.3)
    for _ in range(260):
        x, z, turn = place.random.uniform((-13, -10, 0), (13, 18, 180))
        place.solid(panel(0.13, 0.07).lay(0.016).yaw(turn).move(x, 0, z), place.pick(STICKS), 0.4)


def _shell(place):
    depth = BACK - FRONT
    with place.at(z=(FRONT + BACK) / 2):
        place.block(HALF_WIDTH * 2 + 4, 2, depth + 4, y=-2)
        place.solid(panel(HALF_WIDTH * 2, depth, 3).pitch(90).move(y=HEIGHT), "#3A2A78")
        for bearing in range(0, 360, 90):
            length, distance = (depth, HALF_WIDTH) if bearing % 180 else (HALF_WIDTH * 2, depth / 2)
            with place.around(bearing, distance):
                place.solid(panel(length, HEIGHT, 0.9).move(y=HEIGHT / 2), "#7052B4")
                place.block(length + 4, HEIGHT, 2, z=-0.8)
                if bearing:
                    _gallery(place, length)


def _gallery(place, length):
    """A balcony along a wall, where a crowd in shadow holds up light sticks."""
    place.solid(box(length, 1, 1.7).move(0, GALLERY, 0.85), "#6A48C0", 0.06)
    # Over the heads of those below, but it keeps the camera out of the balcony and its crowd.
    place.block(length, HEIGHT - GALLERY, 1.9, y=GALLERY, z=0.95)
    for y, paint in ((GALLERY, across(PINK, PRIMARY, PINK, PRIMARY, PINK)), (GALLERY + 1, "#FFD98F")):
        place.bright(panel(length, 0.09, 4).move(0, y, 1.72), paint)
    place.solid(panel(length, 1.1, 1.1).move(0, 0.55, 0.05), "#8A3C9E")
    place.bright(panel(length, 0.05).move(0, 1.12, 0.06), "#D99A6C")
    fan = flat(circle(0.33, 10)).move(y=0.62) + flat(arch(0.7, 0.7, 5)).move(y=-0.35)
    for x in np.arange(-length / 2 + 2.2, length / 2 - 2, 0.95):
        lift, lean, colour = place.random.uniform(-0.15, 0.2), place.random.uniform(-28, 28), place.pick(STICKS)
        with place.at(x, GALLERY + 1 + lift, 1.1):
            place.bright(fan, rising("#1D1445", mix("#2C1C66", colour, 0.02)))
            stick = tube([(0, 0.45), (0, 1.05)], 0.055).roll(lean).move(0.35, 0.35, 0.35)
            place.bright(stick, mix(colour, WHITE, 0.45))
            place.halo(stick.points.mean(0), 0.9, colour, 0.7)
    for x in np.arange(-length / 2 + 1, length / 2, (length - 2) / 6):
        place.solid(box(0.6, HEIGHT, 0.3, 1.2).move(x, 0, 0.15), "#7C5CD0")
        # A lantern hangs from the balcony's edge, out of the way of a camera that rises over an avatar at the wall,
        # and keeps the lens out of it.
        props.lantern(place, (x, GALLERY - 0.2, 1.9), 0.16, power=3.4, reach=5)
        place.block(0.5, 0.5, 0.5, x=x, y=GALLERY - 0.5, z=1.9)
        place.light((x, 1.2, 1.6), PINK, 1.1, 4)
        place.light((x, GALLERY + 2.4, 1.2), place.pick([PINK, PRIMARY, SKY]), 2.2, 5)


def _truss(place, z, y, beams):
    xs = np.arange(-HALF_WIDTH, HALF_WIDTH + 0.1, 0.7)
    chords = [tube([(-HALF_WIDTH, y + rise), (0, y + rise), (HALF_WIDTH, y + rise)], 0.06) for rise in (0, 0.6)]
    place.solid(
        join([*chords, tube([(x, y + 0.6 * (i % 2)) for i, x in enumerate(xs)], 0.04, 3)]).move(z=z), LILAC, 0.15)
    for i, x in enumerate((-11, -8.6, -6.2, -2.2, 2.2, 6.2, 8.6, 11)):
        colour = (PINK, AQUA, LILAC, GOLD)[min(i, 7 - i)]
        place.solid(lathe([(0.26, 0), (0.22, 0.45), (0, 0.5)], 7).move(x, y - 0.5, z), IRON)
        place.bright(ball(0.2, 6).move(x, y - 0.5, z), mix(colour, WHITE, 0.6))
        place.glow(panel(1.7, 1.7).move(x, y - 0.5, z + 0.3), colour, 0.7)
        if abs(x) in beams:
            target = (x + np.sign(x) * beams[abs(x)], 0, z + 2)
            props.beam(place, (x, y - 0.4, z), target, 3.6, colour, 0.36)
            place.light((target[0], 1.5, target[2]), colour, 2.2, 4.5)


def _stage(place):
    depth = STAGE_EDGE - FRONT
    with place.at(z=FRONT):
        place.solid(box(HALF_WIDTH * 2, DECK, depth, 1).move(z=depth / 2), "#4A3596")
        place.block(HALF_WIDTH * 2, 4, depth, z=depth / 2)
        place.bright(
            panel(HALF_WIDTH * 2, 0.1, 2).move(0, DECK - 0.05, depth + 0.02), across(AQUA, PINK, WHITE, PINK, AQUA))
        for x in np.arange(-13.2, 13.3, 0.4):
            level = 0.15 + 0.55 * abs(np.sin(x * 0.9) * np.cos(x * 2.3))
            place.bright(
                panel(0.26, level).move(x, 0.08 + level / 2, depth + 0.02), rising(PRIMARY,
                                                                                   mix(PINK, GOLD, level - 0.3)))
        with place.at(0, DECK, 0.1):
            props.curtain(place, HALF_WIDTH * 2, HEIGHT - DECK, rising("#B02F8C", "#5A2496", "#2C1C6E"), 0.8)
    with place.at(z=FRONT + 1):
        props.screen(place, "BigScreen", 11.2, 6.3, 5.2, "festival", INK, across(AQUA, ROSE, AQUA))
    for x in (-5, 0, 5):
        place.light((x, 4, FRONT + 5), "#E08FFF", 1.5, 15)
    with place.at(-8.0, 0, FRONT + 1.8, 14):
        props.screen(place, "Timer", 3.6, 0.9, 7.8, trim=GOLD)
        props.screen(place, "PointBoard", 3.6, 2, 5.85, trim=ROSE)
        props.screen(place, "VitaMeter", 3.6, 1.6, 3.55, trim=AQUA)
    with place.at(8.0, 0, FRONT + 1.8, -14):
        props.screen(place, "ScreenChat", 3.6, 5.4, 5.45, trim=ROSE)
    for side in (-1, 1):
        with place.at(side * 11.7, DECK, STAGE_EDGE - 1.4, -side * 22):
            props.speaker(place, 1.5, 3)
        place.solid(gem(star(0.6), 0.2).roll(side * 12).move(side * 6.3, DECK + 0.55, STAGE_EDGE - 0.8), GOLD, 0.6)
        with place.at(side * 5.6, 0, ZONE_MIDDLE + ZONE_DEPTH / 2 + 0.5):
            _zone_sign(place)


def _zone_sign(place):
    for yaw in (0, 180):
        with place.at(yaw=yaw):
            props.signboard(place, "zone", 2.45, 0.4, 0.85, 0.1, MINT)
    place.solid(join(cylinder(0.05, 0.7, 6).move(x) + cylinder(0.2, 0.05, 8).move(x) for x in (-0.9, 0.9)), LILAC, 0.2)
    place.block(2.6, props.LOW_BLOCK, 0.3)


def _mirror_ball(place):
    mirrors = ball(0.75, 12).faceted()
    glints = np.repeat([rgb(place.pick([WHITE, LILAC, PRIMARY, ROSE, SKY, PLUM])) for _ in mirrors.triangles], 3, 0)
    place.bright(mirrors, glints)
    place.bright(tube([(0, 0.7), (0, 3)], 0.03), LILAC)
    for x, y, size in ((-0.45, 0.35, 1.2), (0.55, -0.3, 0.8)):
        place.glow(panel(size, size).move(x, y, 0.8), WHITE, 0.9, "sparkle")


def _chat_door(place):
    place.solid(slab(arch(4.2, 4.3, 13), 2.4), rising("#C8307C", PINK), 0.22)
    place.bright(plate(arch(2.4, 3.1, 11)).move(z=0.03), rising("#FFF0C4", "#FFAE70", "#FF6FA8"))
    place.solid(tube(arch(2.5, 3.15, 11), 0.11).move(z=0.05), GOLD, 0.5)
    marquee = [*circle(1.7, 9, (0, 180)) + (0, 1.9), *((x, y) for x in (-1.7, 1.7) for y in (0.5, 1.2))]
    props.bulbs(place, [(x, y, 0.05) for x, y in marquee])
    place.bright((plate(rounded(1.3, 0.85, 0.35)) + plate([(-0.4, -0.3), (-0.45, -0.7), (0, -0.3)])).move(0, 1.9, 0.06),
                 WHITE)
    place.bright(join(plate(circle(0.09, 8)).move(x, 1.9, 0.08) for x in (-0.32, 0, 0.32)), PINK)
    props.signboard(place, "chat", 3.4, 0.85, 4.3, 0.3)
    place.marker("ChatPartyEntrance", 0, 1.5, 0.5, size=(2.4, 3, 1))
    place.marker("ChatPartySign", 0, 1.9, 0.14, size=(2.1, 1.4, 1))
    place.solid(panel(2.4, 2.4, 0.8).lay(0.02).move(z=1.2), "#E8508F", 0.1)
    place.light((0, 1.6, 1.5), LAMPLIGHT, 3, 6.5)
    place.block(4.2, 4.3, 4, z=-2)


def _info_board(place):
    # Taller than wide, so that its figures read in large type from the middle of the room; far enough to the side
    # that neither it nor its sign crosses the live chat's screen as seen from the zone.
    props.screen(place, "InfoBoard", 3.6, 3, 2.2, trim=GOLD)
    props.signboard(place, "info", 2.7, 0.6, 4.35, 0.05)
    place.solid(join(box(0.24, 0.7, 0.18).move(x, 0, -0.23) for x in (-1.4, 1.4)), LILAC, 0.1)
    place.light((0, 1.5, 1.2), GOLD, 1.4, 4.5)
    place.block(4, 4.6, 0.5, z=-0.35)


def _way_out(place):
    place.marker("Portal7")
    place.solid(plate(circle(2, 24)).lay(0.02), PLUM, 0.3)
    place.bright(band(circle(2, 24), circle(2.14, 24)).lay(0.02), GOLD)
    place.light((0, 1.6, 0.6), "#C07BFF", 3, 6.5)


def _lounge(place):
    """Sofas, posters and neon under the galleries."""
    seats = [(-HALF_WIDTH, 4.67, 90), (-HALF_WIDTH, 10, 90), (-HALF_WIDTH, 15.3, 90), (HALF_WIDTH, 10, -90),
             (HALF_WIDTH, 15.3, -90), (-6.5, BACK, 180), (6.5, BACK, 180)]
    for i, (x, z, yaw) in enumerate(seats):
        with place.at(x, 0, z, yaw):
            with place.at(z=1.1):
                props.sofa(place, 3, (PINK, MINT, LILAC)[i % 3], (GOLD, CREAM))
            place.solid(slab(rounded(1.46, 2.1, 0.08, 2), 0.08).move(-0.85, 2.65, 0.1), GOLD, 0.3)
            place.sign(f"poster{i % 4}", 1.3, -0.85, 2.65, 0.13)
            props.neon(place, heart(0.55) if i % 2 else star(0.62), (AQUA, PINK)[i % 2], 0.9, 2.7, 0.15, 0.04)
    with place.at(0, 0, BACK - 0.9, 180):
        place.solid(box(6, 4.3, 0.7, 0.8).move(z=-0.55), PLUM, 0.2)
        props.signboard(place, "quovara", 5.2, 1.2, 3)
        props.balloons(place, -3.4, 0.3, 4)
        props.balloons(place, 3.4, 0.3, 4)
        place.block(7.4, 4, 1, z=-0.3)
    with place.at(HALF_WIDTH - 1.9, 0, -1, -90):
        props.signboard(place, "lobby", 3.6, 0.8, GALLERY + 0.5, trim=AQUA)
    with place.at(-HALF_WIDTH, 0, -0.67, 90):
        props.neon(place, heart(0.9, 28), PINK, 0, 2.5, 0.15)
    for z, colour in ((4.67, GOLD), (-6, AQUA)):
        with place.at(HALF_WIDTH, 0, z, -90):
            props.neon(place, star(0.95), colour, 0, 2.5, 0.15)


def _furnish(place):
    with place.at(-11.4, 0, -4.5, 52):
        _chat_door(place)
    with place.at(10.9, 0, -9.1, -18):
        _info_board(place)
    with place.at(10, 0, -0.1, -45):
        _way_out(place)
    _lounge(place)
    _truss(place, STAGE_EDGE - 1, 9, {11: 0.5})
    _truss(place, -3, 8.6, {8.6: -0.6})
    with place.at(0, 8.2, 2):
        _mirror_ball(place)
    _stage(place)


def build():
    place = Place(Daylight(sky=(0.24, 0.2, 0.4), ground=(0.15, 0.11, 0.27)))
    place.viewpoints = [(x, y, z) for x in np.linspace(-HALF_WIDTH + 0.4, HALF_WIDTH - 0.4, 7) for y in (0.4, 2.3, 5.5)
                        for z in np.linspace(STAGE_EDGE, BACK - 0.4, 8)]
    place.light((0, 4, 10), "#FFC0D8", 1.6, 14)
    with place.group("Scenery", sectors=4, hub=9):
        _furnish(place)
    with place.group("Floor"):
        _floor(place)
    with place.group("Walls", sectors=4, hub=3):
        _shell(place)
    place.marker("PartyRoomStartingPoint", 0, 0, 12, 180)
    place.marker("InsideStreamingZonePoint", 0, 0, 2.4, 180)
    place.marker("ChatPartyEnterPoint", -8.4, 0, 0.2, 90)
    place.marker("ChatPartyEnterCamRotation", -8.4, 0, 0.2, 90)
    return place
