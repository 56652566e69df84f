"""River, skyline, fairground and sky: painted rather than lit, and added nearest first to save overdraw."""
import numpy as np

from palette import AQUA, BULB, GOLD, LILAC, PEACH, PINK, ROSE, SKY, WHITE, mix, ramp, rising
from shapes import (Mesh, ball, band, box, circle, flat, join, lathe, panel, plate, polar, rounded, sheet, star, tube,
                    unit)

SUN_BEARING = -28
SKY_RADIUS, SHORE, WATER = 160, 108, -0.6
# By elevation. The player sees only the lowest 20 degrees, so the whole sunset happens there.
ELEVATIONS = (0, 2.5, 5.5, 9, 13, 18, 28, 90)
SUNSET = ("#FFE8A8", "#FFCB8F", "#FF9C94", "#DC62AC", "#8C48BE", "#4C34A2", "#2B2278", "#191450")
NIGHTFALL = ("#FFB0A6", "#F591B0", "#CE6DBB", "#9552BE", "#603EAE", "#3A2C90", "#241E6C", "#191450")


def _sky_colour(points):
    sunward = unit(points * (1, 0, 1)) @ polar(SUN_BEARING, 1) / 2 + 0.5
    elevation = np.degrees(np.arcsin(unit(points)[:, 1]))
    away, towards = (ramp(elevation, dict(zip(ELEVATIONS, colours))) for colours in (NIGHTFALL, SUNSET))
    return mix(away, towards, sunward ** 3)


def _on_sky(mesh, bearing, elevation, distance=150):
    return mesh.move(z=-distance).pitch(elevation).yaw(-bearing)


def _dome(place):
    elevations = np.radians([-1, 1.2, 2.5, 4, 5.5, 7.2, 9, 11, 13, 15.5, 18, 23, 28, 50, 90])
    for start in range(-36, 324, 72):
        bearings = np.linspace(start, start + 72, 6)
        rows = [[polar(bearing, np.cos(e), np.sin(e)) * SKY_RADIUS for bearing in bearings] for e in elevations]
        place.bright(sheet(rows), _sky_colour)


def _river(place):
    for start in range(-36, 324, 72):
        rows = [[polar(bearing, radius, WATER) for bearing in np.linspace(start, start + 72, 6)]
                for radius in (29, 45, 70, 162)]
        place.bright(sheet(rows), lambda points: ramp(np.hypot(points[:, 0], points[:, 2]),
                                                      {29: "#5A44AE", 45: "#A45CBC", 70: "#F08FB0", 162: "#FFC49C"}))
    for _ in range(90):
        bearing, radius, length = place.random.uniform((-85, 34, 0.8), (85, 90, 2.6))
        with place.around(bearing, radius, WATER + 0.03):
            place.bright(
                flat(circle(1, 4)).scale(length * radius / 50, radius / 130, 1).lay(),
                place.pick([PEACH, ROSE, "#FFE0B0"]))


def _tower(place, width, height, paint, windows):
    crown = place.random.integers(4)
    parts = [panel(width, height).move(y=height / 2)]
    if crown == 0:
        parts += [
            panel(width * 0.6, 1.2).move(y=height + 0.6),
            flat([(-0.25, 0), (0.25, 0), (0, 3)]).move(y=height + 1.2)
        ]
    elif crown == 1:
        parts.append(flat(circle(width / 2, 7, (0, 180))).move(y=height))
    elif crown == 2:
        parts.append(flat([(-width / 2, 0), (width / 2, 0), (width / 2, 1.6)]).move(y=height))
    place.bright(join(parts), paint)
    for y in np.arange(1.6, height - 0.5, 1.1):
        for x in np.arange(-width / 2 + 0.7, width / 2 - 0.4, 0.9):
            if place.random.random() < windows:
                place.bright(panel(0.42, 0.55).move(x, y, 0.2), place.pick(["#FFE2A0", "#FFD08A", "#FFB6C8"]))


def _skyline(place):
    for radius, tallest, paint, windows in ((SHORE, 8.5, rising("#A85CB4", "#6444A8"), 0.36),
                                            (SHORE + 22, 13.5, rising("#F59AAC", "#B265B8"), 0)):
        bearing = -88.0
        while bearing < 88:
            width, height, setback = place.random.uniform((3, 0.35, 0), (6, 1, 6))
            # The city dips where the sun has set.
            height *= tallest * np.clip(0.25 + abs(bearing - SUN_BEARING) / 45, 0, 1)
            with place.around(bearing, radius + setback, WATER):
                _tower(place, width, height + 1, paint, windows)
            bearing += np.degrees(width / radius) * 0.9
    ridge = [(bearing, 9 + 4 * np.sin(bearing / 9) + 2 * np.sin(bearing / 3.7)) for bearing in range(80, 284, 6)]
    for left, right in zip(ridge, ridge[1:]):
        place.bright(sheet([[polar(b, 142, h * top + WATER) for b, h in (left, right)] for top in (0, 1)]),
                     rising("#C878B8", "#7A4CB0"))


def _ferris_wheel(place):
    radius, hub = 8.6, 11
    with place.at(y=hub):
        place.bright(band(circle(radius - 0.14, 36), circle(radius + 0.14, 36)), rising(PINK, "#FFD9EC"))
        place.bright(band(circle(5.3, 28), circle(5.5, 28)), AQUA)
        place.bright(plate(star(1.5)).move(z=0.5), GOLD)
        place.glow(panel(5, 5).move(z=0.7), GOLD, 0.25)
        for i, point in enumerate(circle(radius, 14)):
            colour = (GOLD, AQUA, ROSE, SKY)[i % 4]
            place.bright(panel(radius, 0.15).move(radius / 2, 0, -0.1).roll(i * 360 / 14), "#F7C8EA")
            place.bright(flat(rounded(1.4, 1.4, 0.5, 3)).move(*point - (0, 0.6), 0.2), colour)
            place.bright(panel(0.9, 0.45).move(*point - (0, 0.45), 0.3), BULB)
            place.glow(panel(2.6, 2.6).move(*point - (0, 0.5), 0.5), colour, 0.15)
    place.bright(join(tube([(x, 0, 0.3), (0, hub, 0.3)], 0.3) for x in (-4.4, 4.4)), rising("#6444A8", LILAC))
    place.bright(ball(1, 10).scale(13, 1.6, 4), "#5A3F9E")


def _air_balloon(place, colours):
    profile = [(0.5, 0), (1.5, 1.3), (2.2, 2.7), (2.2, 3.7), (1.5, 4.8), (0, 5.3)]
    for gore in range(12):
        colour = colours[gore % 2]
        place.bright(lathe(profile, 1, arc=(gore * 30, gore * 30 + 30)),
                     rising("#FFE2A0", colour, mix(colour, "#6444A8", 0.55)))
    place.bright(box(0.8, 0.6, 0.8).move(y=-1.3) + lathe([(0.36, -0.7), (0.05, -0.6), (0.45, 0)], 4), "#6B3F86")
    place.glow(panel(3, 3).move(0, 0, 1.6), GOLD, 0.5)


def _firework(place, bearing, elevation, size, colour):
    for count, reach in ((18, 1), (11, 0.58)):
        for i in range(count):
            spark = Mesh([(0.45, 0, 0), (0.94, -0.028, 0), (1, 0, 0), (0.94, 0.028, 0)], [0, 1, 2, 0, 2, 3])
            spark = _on_sky(spark.scale(size * reach).roll(i * 360 / count + reach * 40), bearing, elevation, 140)
            place.bright(spark, [_sky_colour(spark.points)[0], *mix(colour, WHITE, np.array([0.1, 0.7, 0.1]))])


def _cloud(place, bearing, elevation, length):
    xs = np.linspace(-1, 1, 19)
    billows = (1 - xs ** 2) ** 0.8 * (0.55 + 0.45 * np.abs(np.sin(xs * 6 + bearing))) * length * 0.2
    rows = [np.stack([xs * length, billows * share, xs * 0], 1) for share in (-0.18, 0.25, 1)]
    cloud = _on_sky(sheet(rows), bearing, elevation, 146 + elevation / 4)
    lining = mix("#FFD2A8", "#F58FC0", elevation / 13)
    place.bright(cloud, mix(_sky_colour(cloud.points), lining, np.repeat([0.8, 0.45, 0.14], len(xs))))


def _night_sky(place):
    for _ in range(260):
        bearing, height, size = place.random.uniform((0, 0, 0.2), (360, 1, 0.8))
        shape = plate(star(size, 4, 0.3)) if size > 0.68 else panel(size * 0.7, size * 0.7).roll(45)
        twinkle = _on_sky(shape, bearing, 11 + 50 * height ** 2, 154)
        place.bright(twinkle, mix(_sky_colour(twinkle.points), BULB, 0.45 + height))
    outer = circle(4.2, 15, (-90, 90))
    place.bright(_on_sky(band(outer * (0.42, 1), outer, closed=False).roll(-35), -23.5, 13), BULB)


def build(place):
    with place.around(32.5, 92, WATER):
        _ferris_wheel(place)
    for bearing, radius, y, size, colours in [(-34, 84, 13.5, 0.85, (PINK, WHITE)), (-62, 100, 19, 0.8, (AQUA, WHITE)),
                                              (66, 90, 15, 0.9, (GOLD, PINK)), (163, 80, 19, 0.8, (PINK, GOLD))]:
        with place.around(bearing, radius, y, size=size):
            _air_balloon(place, colours)
    _skyline(place)
    for firework in [(20, 13, 5.5, GOLD), (30, 14, 4.5, AQUA), (52, 12, 7, ROSE), (-50, 13.5, 6, GOLD),
                     (-165, 17, 7, AQUA)]:
        _firework(place, *firework)
    for bearing in range(-107, 120, 21):
        _cloud(place, bearing, 5 + bearing * 7 % 11 * 0.6, place.random.uniform(11, 21))
    _night_sky(place)
    _river(place)
    _dome(place)
