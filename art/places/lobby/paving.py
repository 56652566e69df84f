"""The plaza's floor: rings of tiles about an inlaid star."""
import numpy as np

from palette import CREAM, FESTIVE, GOLD, LILAC, PINK, PLUM, ROSE, mix, rgb
from shapes import Mesh, band, circle, flat, lathe, plate, polar, star

RADIUS = 27.6
SAND, BLUSH, HEATHER, VIOLET, TEAL = "#F6E4D6", "#E8C4C8", "#BBA8E6", "#8C6BD6", "#7FD6CB"
MEDALLION = 4.2


def _tile(place, mesh, colour):
    """No two tiles are quite alike, and each is a little lighter on one side, as worn stone is."""
    shade = place.random.uniform(0.94, 1.04) * np.linspace(1.04, 0.94, len(mesh.points))
    place.solid(mesh, rgb(colour) * shade[:, None])


def _zigzag(place, inner, outer, count, colours):
    for i in range(count):
        a, b, c = np.array([i, i + 0.5, i + 1]) * 360 / count
        _tile(place, Mesh([polar(a, inner), polar(c, inner), polar(b, outer)], [0, 1, 2]), colours[0])
        _tile(place, Mesh([polar(c, inner), polar(c + b - a, outer), polar(b, outer)], [0, 1, 2]), colours[1])


def _diamonds(place, inner, outer, rows, count, colour_at):
    """A harlequin of spirals, as in a sunflower's head."""
    radii, step = np.geomspace(inner, outer, rows + 1), 180 / count
    for row in range(rows + 1):
        below, above = radii[max(row - 1, 0)], radii[min(row + 1, rows)]
        for i in range(count):
            bearing = (2 * i + row % 2) * step
            corners = [polar(bearing, below), polar(bearing + step, radii[row]), polar(bearing, above),
                       polar(bearing - step, radii[row])]
            _tile(place, Mesh(corners, [0, 1, 2, 0, 2, 3]), colour_at(row, bearing))


def _border(place, radius, colour, width=0.3):
    """Lies just above the tiles and covers the seam between two patterns."""
    place.solid(lathe([(radius + width / 2, 0.008), (radius - width / 2, 0.008)], 56 if radius < 6 else 72), colour,
                0.06)


def _medallion(place):
    place.solid(lathe([(radius, 0) for radius in np.linspace(MEDALLION, 0, 4)], 40), VIOLET)
    for radius, height, colours in ((3.1, 0.006, (ROSE, PINK)), (3.9, 0.012, ("#FFE7A6", GOLD))):
        points = plate(star(radius, 5, 0.42)).lay(height).yaw(36 if radius < 3.5 else 0)
        for i, triangle in enumerate(points.triangles):
            place.solid(Mesh(points.points[triangle], [0, 1, 2]), colours[i % 2], 0.12)


def _confetti(place):
    for _ in range(420):
        bearing, spread, turn = place.random.uniform(0, (360, 1, 180))
        scrap = flat(circle(0.07, 3)).lay(0.016).yaw(turn).move(*polar(bearing, 22 * spread ** 0.6))
        place.solid(scrap, place.pick(FESTIVE), 0.3)


def portal_pad(place):
    place.solid(plate(circle(2.0, 24)).lay(0.02), PLUM, 0.2)
    place.solid(band(circle(2.0, 24), circle(2.25, 24)).lay(0.02), GOLD, 0.3)
    place.solid(plate(star(1.7, 8, 0.45)).lay(0.026), LILAC, 0.2)
    place.light((0, 1.6, 0.8), "#C07BFF", 1.6, 6)


def build(place):
    def petals(row, bearing):
        edge = 8 + 4.6 * np.cos(np.radians(bearing * 8))
        return (SAND, BLUSH)[row % 2] if row > edge - 3 else (HEATHER, mix(HEATHER, VIOLET, 0.55))[row % 2]

    def avenues(row, bearing):
        """Eight violet avenues lead outwards, with swags of rose between them."""
        off_axis = abs((bearing + 22.5) % 45 - 22.5)
        if off_axis < 4.5:
            return (HEATHER, mix(HEATHER, VIOLET, 0.7))[row % 2]
        swag = row - 5 * np.cos(np.radians(off_axis * 4))
        return (ROSE, mix(ROSE, SAND, 0.5))[row % 2] if 4 < swag < 7 else (SAND, BLUSH)[row % 2]

    _medallion(place)
    _zigzag(place, MEDALLION, 5, 40, (TEAL, CREAM))
    _diamonds(place, 5, 13, 16, 56, petals)
    _zigzag(place, 13, 14.2, 72, (VIOLET, SAND))
    _diamonds(place, 14.2, RADIUS, 16, 88, avenues)
    for radius, colour in ((MEDALLION, GOLD), (5, CREAM), (13, CREAM), (14.2, TEAL)):
        _border(place, radius, colour, 0.18)
    _confetti(place)
