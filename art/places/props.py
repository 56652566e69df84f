"""Furniture that several places share. Each stands at the current frame's origin and faces +Z."""
import numpy as np

from palette import (BULB, CREAM, FESTIVE, GOLD, INK, IRON, LAMPLIGHT, PINK, PLUM, ROSE, WHITE, WOOD, mix,
                     radiating, rising)
from shapes import (Mesh, arch, ball, band, box, circle, cluster, cushion, flat, gem, join, lathe, panel, plate, polar,
                    rounded, sheet, slab, star, tray, tube, unit)

SEAT_HEIGHT = 0.45
# Too high to step on, and low enough for the camera's line of sight to pass over.
LOW_BLOCK = 0.9
BLOSSOM = ("#C0509E", "#FF8FC0", "#FFD9E4")
WISTERIA = ("#6A48C8", "#B08CFA", "#EBD6FF")
LEAVES = ("#1C6478", "#2FB596", "#B4EFB0")


def tree(place, foliage, sides=8):
    trunk = tube([(0, 0), (0.04, 0.5), (-0.08, 1.7), (0.05, 3.2)], [0.32, 0.2, 0.16, 0.13], 6)
    boughs = [tube([(-0.06, 1.8), (0.55, 2.4), (0.9, 3.3)], [0.11, 0.09, 0.06]).yaw(yaw) for yaw in (20, 150, 260)]
    place.solid(join([trunk, *boughs]), "#8A5670")
    puffs = [(np.array([0, 4.5, 0]), 1.25)]
    for count, reach, height, radius in ((6, 1.35, 3.85, 0.85), (4, 0.92, 4.75, 0.72)):
        for turn in range(count):
            size, lift, twist = place.random.uniform((0.85, -0.2, -12), (1.12, 0.2, 12))
            puffs.append((polar(turn * 360 / count + twist, reach, height + lift), radius * size))
    place.solid(cluster(puffs, sides).scale(1, 0.9, 1), rising(*foliage), shine=0.3)
    for centre, radius in puffs[1:] * (sides // 4):
        outwards = np.degrees(np.arctan2(centre[0], centre[2]))
        yaw, pitch, size = place.random.uniform((-60, -40, 0.07), (60, 30, 0.13))
        fairy_light = panel(size, size).roll(45).move(z=radius).pitch(pitch).yaw(outwards + yaw)
        place.bright(fairy_light.move(*centre).scale(1, 0.9, 1), BULB)


def shrub(place, x, z, radius, y=0.0, flowers=(ROSE, WHITE, GOLD)):
    body = ball(radius, 7 if radius > 0.45 else 6).scale(1, 0.8, 1).move(y=radius * 0.45)
    with place.at(x, y, z):
        place.solid(body, rising(*LEAVES[:2], "#74D9A4"), shine=0.12)
        for turn in range(6):
            bloom = flat(circle(0.04 + radius * 0.085, 5)).move(z=radius * 1.0).pitch(-place.random.uniform(8, 60))
            place.solid(bloom.yaw(turn * 137).scale(1, 0.8, 1).move(y=radius * 0.45), place.pick(flowers), shine=0.45)


def potted_shrub(place, x, z, colour=CREAM):
    place.solid(lathe([(0.28, 0), (0.42, 0.55), (0.46, 0.62), (0, 0.62)], 8).move(x, 0, z), colour)
    shrub(place, x, z, 0.5, 0.7)


def lantern(place, position, radius=0.28, colour=LAMPLIGHT, power=1.6, reach=6):
    place.bright(ball(radius, 8 if radius > 0.23 else 6).move(*position), rising(mix(colour, BULB, 0.45), BULB, WHITE))
    place.halo(position, radius * 5, colour, 0.7)
    place.light(position, colour, power, reach)


def lamp_post(place, colour, emblem):
    """A post with two globes and a banner. Garlands hang from its top, 5.4 up."""
    place.solid(lathe([(0.3, 0), (0.26, 0.25), (0.14, 0.45), (0.12, 1.1), (0.075, 1.25), (0.06, 5.5)], 7), IRON, 0.15)
    place.solid(gem(star(0.3), 0.1).move(y=5.7), GOLD, 0.6)
    for side in (-1, 1):
        place.solid(tube([(0, 4.3), (side * 0.35, 4.22), (side * 0.62, 4.35), (side * 0.66, 4.6)], 0.045), IRON, 0.15)
        lantern(place, (side * 0.66, 4.8, 0), 0.26, power=0.7, reach=4)
    place.light((0, 2.2, 0), LAMPLIGHT, 3.2, 6.5)
    for yaw in (0, 180):
        cloth = plate([(-0.42, 4), (-0.42, 2.6), (0, 2.3), (0.42, 2.6), (0.42, 4)]).move(z=0.11)
        place.bright(cloth.yaw(yaw), rising(mix(colour, PLUM, 0.5), colour))
        place.bright((plate(emblem).move(y=3.25) + panel(0.96, 0.09).move(y=4)).move(z=0.13).yaw(yaw), "#FFE9B8")
    place.block_round(0.28, LOW_BLOCK)


def _sagging(start, end, sag, count):
    t = np.linspace(0, 1, count)[:, None]
    return np.array(start) * (1 - t) + np.array(end) * t - (0, 1, 0) * t * (1 - t) * 4 * sag


def string_lights(place, start, end, sag=0.9, spacing=0.85, colours=(LAMPLIGHT, LAMPLIGHT, ROSE)):
    run = np.subtract(end, start)
    place.bright(tube(_sagging(start, end, sag, 9), 0.022, 3), "#5B3F8C")
    for i, point in enumerate(_sagging(start, end, sag, round(np.linalg.norm(run) / spacing))[1:-1] - (0, 0.1, 0)):
        colour = colours[i % len(colours)]
        place.bright(ball(0.085, 4).move(*point), mix(colour, WHITE, 0.65))
        place.halo(point, 0.55, colour, 1)


def bunting(place, start, end, sag=0.7, size=0.55):
    points = _sagging(start, end, sag, round(np.linalg.norm(np.subtract(end, start)) / size))
    for i, (a, b) in enumerate(zip(points, points[1:])):
        colour = FESTIVE[i % len(FESTIVE)]
        flag = Mesh([a, (a + b) / 2 - (0, size, 0), b], [0, 1, 2]).two_sided()
        place.bright(flag, rising(mix(colour, PLUM, 0.35), mix(colour, ROSE, 0.15)))


def bulbs(place, points, radius=0.09, colour=LAMPLIGHT):
    """Marquee bulbs at 3D points on something that faces +Z."""
    for point in points:
        place.bright(flat(circle(radius, 6)).move(*point), BULB)
        place.glow(panel(radius * 5.5, radius * 5.5).move(*point).move(z=0.03), colour, 0.6)


def neon(place, outline, colour, x=0, y=0, z=0, radius=0.05):
    place.bright(tube(outline, radius, 4, closed=True).move(x, y, z), mix(colour, WHITE, 0.4))
    size = np.ptp(outline, axis=0).max()
    place.glow(panel(size * 2, size * 2).move(x, y, z + 0.06), colour, 0.16)
    place.light((x, y, z + 0.7), colour, 1.0, size * 2.4)


def balloons(place, x, z, count=5):
    shape = lathe([(0, -0.42), (0.2, -0.24), (0.33, 0.02), (0.3, 0.22), (0.17, 0.35), (0, 0.39)], 9)
    with place.at(x, 0, z):
        place.solid(lathe([(0.16, 0), (0.1, 0.2), (0, 0.22)], 6), GOLD)
        for i in range(count):
            top = np.array([0.45 * np.cos(i * 2.4), 2.5 + 0.24 * i, 0.45 * np.sin(i * 2.4)])
            colour = FESTIVE[i % len(FESTIVE)]
            place.solid(shape.move(*top), rising(colour, colour, mix(colour, WHITE, 0.4)), 0.35)
            place.bright(tube([(0, 0.2, 0), top - (0, 0.4, 0)], 0.012, 3), "#D9C4E8")


def bench(place, colour=WOOD):
    slats = [box(2.4, 0.08, 0.62).move(y=SEAT_HEIGHT - 0.08)]
    slats += [slab(rounded(2.4, 0.2, 0.09, 3), 0.06).move(0, y, -0.32 - y * 0.06) for y in (0.7, 0.96)]
    place.solid(join(slats), colour, 0.1)
    frame = [(0, 0, 0.28), (0, 0.36, 0.22), (0, 0.34, -0.4), (0, 1, -0.47)]
    place.solid(join(tube(path, 0.05).move(x) for x in (-1, 1) for path in (frame, [(0, 0, -0.42), (0, 0.36, -0.36)])),
                IRON)
    place.block(2.4, LOW_BLOCK, 0.7, z=-0.08)


def sofa(place, width, colour, pillows):
    place.solid(cushion(width, SEAT_HEIGHT, 1.1) + cushion(width, 1.15, 0.45).move(z=-0.6), colour, 0.15)
    for side, pillow in zip((-1, 1), pillows):
        place.solid(cushion(0.42, 0.78, 1.3, 8).move(side * width / 2, 0, -0.1), colour, 0.15)
        place.solid(
            cushion(0.56, 0.52, 0.22, 8).pitch(-15).roll(side * 8).move(side * (width / 2 - 0.6), 0.44, -0.22), pillow,
            0.2)
    place.block(width + 0.4, LOW_BLOCK, 1.3, z=-0.15)


def speaker(place, width, height):
    place.solid(box(width, height, width * 0.8), "#352868", 0.15)
    for y in np.arange(width / 2, height - width * 0.4, width * 0.92):
        place.bright(
            band(circle(width * 0.33, 12), circle(width * 0.39, 12)).move(0, y, width * 0.41), rising(PINK, "#9D7BFF"))
        place.bright(plate(circle(width * 0.33, 12)).move(0, y, width * 0.41), radiating("#6A55B0", INK))


def screen(place, marker, width, height, y, picture=None, frame=PLUM, trim=GOLD):
    """A framed surface for the app to draw on. A picture or a dark pane shows until it does."""
    edge = 0.1 + min(width, height) * 0.02
    outline = rounded(width + edge * 3, height + edge * 3, edge * 1.6)
    # Nothing is drawn behind the pane, where it would only cost pixels.
    casing = band(rounded(width - 0.1, height - 0.1, 0.01), outline) + tray(outline, 0.25)
    place.solid(casing.move(0, y, -0.1), frame, 0.2)
    place.bright(band(rounded(width + edge * 1.6, height + edge * 1.6, edge), outline).move(0, y, -0.08), trim)
    if picture:
        place.sign(picture, width, 0, y, -0.05, panel(width, height))
    else:
        place.bright(panel(width, height).move(0, y, -0.05), rising("#3A2680", INK))
    place.marker(marker, y=y, size=(width, height, 1))


def signboard(place, picture, width, height, y, z=0, trim=GOLD, **sign):
    place.solid(slab(rounded(width + 0.2, height + 0.2, height * 0.3 + 0.1), 0.16).move(0, y, z - 0.03), trim, 0.5)
    place.sign(picture, width, 0, y, z, plate(rounded(width, height, height * 0.3)), **sign)


def window(place, x, y, width, height, z=0.0, lit=True, frame=CREAM):
    """An arched window whose sill is at y."""
    with place.at(x, y, z):
        place.solid(flat(arch(width + 0.26, height + 0.13)).move(z=0.03)
                    + box(width + 0.44, 0.12, 0.3).move(y=-0.12), frame, 0.15)
        glass = rising("#FFE9AE", "#FFA862") if lit else rising("#C583C8", "#54459E")
        place.bright(flat(arch(width, height)).move(z=0.05), glass)
        bars = panel(0.07, height).move(y=height / 2) + panel(width, 0.07).move(y=height - width / 2)
        place.bright(bars.move(z=0.08), "#B9715E" if lit else "#B49AD0")


def awning(place, width, y, colour, depth=1.3):
    count = round(width / 0.55) | 1
    stripe = width / count
    curve = [(y - 0.72, depth), (y - 0.42, depth * 0.9), (y, 0)]
    cloth = sheet([[(x, height, z) for x in (-stripe / 2, stripe / 2)] for height, z in curve])
    scallop = flat(circle(stripe / 2, 4, (180, 360)))
    for i in range(count):
        strip = (cloth + scallop.move(0, y - 0.72, depth)).move((i - count // 2) * stripe)
        place.solid(strip.two_sided(), WHITE if i % 2 else colour, 0.22)


def curtain(place, width, height, paint, fold=0.5):
    xs = np.linspace(-width / 2, width / 2, round(width / fold) * 2 + 1)
    cloth = sheet([[(x, y, 0.22 * (i % 2)) for i, x in enumerate(xs)] for y in np.linspace(0, height, 4)])
    place.solid(cloth, paint(cloth.points) * np.where(cloth.points[:, 2:] > 0, 1, 0.4), 0.2)


def beam(place, source, target, width, colour, strength, facings=((0, 0, 1), (1, 0, 0))):
    """A shaft of light: one triangle for each direction that it is seen from."""
    source, target = np.array(source, float), np.array(target, float)
    for facing in facings:
        side = unit(np.cross(target - source, facing)) * width / 2
        shaft = Mesh([source, target - side, target + side], [0, 1, 2])
        place.glow(shaft, colour, strength, "beam", [(0.5, 1), (0, 0), (1, 0)])
