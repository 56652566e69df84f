"""A place under construction: meshes, lights, colliders and markers, added in nested frames."""
from collections import Counter
from contextlib import contextmanager
from dataclasses import dataclass

import numpy as np

import atlas
from palette import rgb
from shapes import Mesh, box, lathe, panel, polar, rotation

QUAD_UVS = [(0, 1), (1, 1), (0, 0), (1, 0)]


@dataclass
class Piece:
    mesh: Mesh
    colours: np.ndarray
    material: str
    node: str
    baked: bool = False
    shine: float = 0.0
    uvs: np.ndarray = None


@dataclass
class Daylight:
    """The light that reaches everywhere: from above, from below, and from a low sun if there is one."""
    sky: tuple
    ground: tuple
    sun: tuple = None
    towards_sun: tuple = None


class Place:
    def __init__(self, daylight):
        self.daylight = daylight
        self.pieces, self.lights, self.colliders, self.markers = [], [], [], []
        self.pictures = {}
        self.viewpoints = []  # spread over the space that the camera stays in; without any, nothing is pruned
        self.random = np.random.default_rng(7)
        self._origin, self._yaw, self._size = np.zeros(3), 0.0, 1.0
        self._group = "Scenery", 1, 0
        self._numbers = Counter()

    @contextmanager
    def at(self, x=0, y=0, z=0, yaw=0, size=1):
        outer = self._origin, self._yaw, self._size
        self._origin, self._yaw, self._size = self.world((x, y, z)), self._yaw + yaw, self._size * size
        yield
        self._origin, self._yaw, self._size = outer

    def around(self, bearing, radius, y=0, yaw=0, size=1):
        """A frame on a circle, facing its middle."""
        return self.at(*polar(bearing, radius, y), yaw - bearing, size)

    @contextmanager
    def group(self, name, sectors=1, hub=0):
        """Merges what is added into one node within `hub` of the origin, and into wedges beyond it.

        Wedges behind the camera are culled, and the others are drawn from near to far.
        """
        outer, self._group = self._group, (name, sectors, hub)
        yield
        self._group = outer

    def world(self, points):
        return np.asarray(points, float) * self._size @ rotation(1, self._yaw).T + self._origin

    def pick(self, choices):
        return choices[self.random.integers(len(choices))]

    def solid(self, mesh, paint, shine=0.0):
        """Takes and blocks light. `shine` is the share of its colour that shows even in the dark."""
        self._add(mesh, paint, "Plain", self._sector(mesh), baked=True, shine=shine)

    def bright(self, mesh, paint):
        """Shows its paint as it is."""
        self._add(mesh, paint, "Plain", self._sector(mesh))

    def sign(self, picture, width, x=0, y=0, z=0, outline=None, paint="#FFFFFF", pictures=atlas.SIGNS):
        """A picture of the sign atlas (or of another), on a rectangle or on a centred flat mesh of that width."""
        mesh = outline or panel(width, width / pictures.aspect(picture))
        self._add(mesh.move(x, y, z), paint, "Signs", "Signs", uvs=pictures.uvs(picture, _flat_uvs(mesh)))

    def glow(self, mesh, colour, strength=1.0, sprite="halo", uvs=QUAD_UVS):
        """An additive sprite, by default on a panel."""
        uvs = atlas.GLOWS.uvs(sprite, np.array(uvs))
        self._add(mesh, rgb(colour) * strength, "Glow", "Glows", uvs=uvs)

    def halo(self, position, size, colour, strength=1.0):
        """A glow that shows from every side."""
        for yaw in (0, 90):
            self.glow(panel(size, size).yaw(yaw).move(*position), colour, strength * 0.6)

    def pictured(self, name, mesh, uvs, picture):
        """A node with a picture of its own, which the app may replace."""
        name = self._numbered(name)
        self.pictures[name] = picture
        self._add(mesh, "#FFFFFF", name, name, uvs=np.asarray(uvs, float))

    def light(self, position, colour, power, reach):
        self.lights.append((self.world(position), rgb(colour) * power, reach * self._size))

    def marker(self, name, x=0, y=0, z=0, yaw=0, size=(1, 1, 1), pitch=0):
        """A "#" in the name becomes the next free number. A positive pitch tilts its +Z down."""
        self.markers.append(
            (self._numbered(name), self.world((x, y, z)), self._yaw + yaw, np.array(size) * self._size, pitch))

    def block(self, width, height, depth, x=0, y=0, z=0):
        self._collide(box(width, height, depth, np.inf).move(x, y, z))

    def block_round(self, radius, height, x=0, z=0):
        self._collide(lathe([(0, 0), (radius, 0), (radius, height), (0, height)], 10).move(x, 0, z))

    def _collide(self, mesh):
        self.colliders.append(Mesh(self.world(mesh.points), mesh.triangles))

    def _numbered(self, name):
        self._numbers[name] += 1
        return name.replace("#", str(self._numbers[name] - 1))

    def _sector(self, mesh):
        name, sectors, hub = self._group
        x, _, z = self.world(mesh.points.mean(0))
        if sectors == 1 or np.hypot(x, z) < hub:
            return name
        return f"{name}{round(np.arctan2(x, -z) / (2 * np.pi) * sectors) % sectors}"

    def _add(self, mesh, paint, material, node, **traits):
        colours = np.broadcast_to(paint(mesh.points) if callable(paint) else rgb(paint), mesh.points.shape)
        self.pieces.append(Piece(Mesh(self.world(mesh.points), mesh.triangles), colours, material, node, **traits))


def _flat_uvs(mesh):
    flat = mesh.points[:, :2] * (1, -1)
    return (flat - flat.min(0)) / np.ptp(flat, axis=0)
