"""The lobby: a round plaza at dusk. The stage is at bearing 0, with the river behind it and the town opposite."""
from place import Daylight, Place
from shapes import polar

from . import cafe, centre, garden, horizon, paving, stage, town

WALL_RADIUS = 25.6
PORTALS = [(-38, 18.5), (-61, 20.5), (61, 20.5), (-132, 20.5), (132, 20.5), (38, 18.5)]


def _bounds(place):
    place.block(70, 2, 70, y=-2)
    for bearing in range(0, 360, 15):
        with place.around(bearing, WALL_RADIUS + 1):
            place.block(8, 12, 2)


def _people(place):
    place.marker("LobbyStartingPoint", 0, 0, 9, 180)
    place.marker("Pelio", -3.2, 0, 0.6, 20)
    place.marker("Mirune", 3.2, 0, 0.6, -20)
    place.marker("Fan0", -6.5, 0, 6, 177)
    place.marker("FanTarget0", -5.4, 0, -15)
    place.marker("Fan1", -10, 0, -7, 80)
    place.marker("FanTarget1", 17.5, 0, -2.6)
    place.marker("Fan2", 5.2, 0, -13.5, -30)
    place.marker("Fan3", -6, 0, 20, 140)
    for x, z, yaw in [(16.2, 4.6, 50), (17.5, 5.7, -130), (-15.4, -3.6, 100)]:
        place.marker("Talk#", x, 0, z, yaw)
    place.marker("View#", -2.6, 0, -18.6, 185)
    place.marker("View#", 20, 0, -5.6, 110)
    place.marker("Walker#", *polar(158, 22.5), 60)


def build():
    dusk = Daylight(sky=(0.2, 0.19, 0.46), ground=(0.3, 0.2, 0.34), sun=(0.5, 0.22, 0.1),
                    towards_sun=polar(horizon.SUN_BEARING, 1, 0.42))
    place = Place(dusk)
    place.viewpoints = [polar(bearing, radius, y) for radius, step in ((5, 90), (13, 30), (20, 15), (WALL_RADIUS, 8))
                        for bearing in range(0, 360, step) for y in (0.4, 2.3, 5.5)]
    place.light((0, 0.5, 0), "#FFE6D0", 0.3, 110)
    place.light((0, 4, 3.5), "#FFDCA0", 2.3, 13.5)
    for side in (-1, 1):
        place.light((side * 5.5, 3, -9), "#FFDCB8", 1.1, 9)
    for bearing in (-176, -135, -92, 92, 135):
        place.light(polar(bearing, 18.5, 3), "#FFDCA0", 1.1, 8)
    with place.group("Scenery", sectors=8, hub=16):
        for part in (stage, cafe, centre, town, garden):
            part.build(place)
        for bearing, radius in PORTALS:
            with place.around(bearing, radius):
                place.marker("Portal#")
                paving.portal_pad(place)
    with place.group("Floor"):
        paving.build(place)
    with place.group("Horizon", sectors=5):
        horizon.build(place)
    _bounds(place)
    _people(place)
    return place
