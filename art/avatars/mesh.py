"""Skinned triangle meshes and the few shapes that everything is modelled from."""
import copy

import numpy as np

from rig import INDEX, JOINTS, opposite
from rotation import MIRROR, Z, unit

_ATTRIBUTES = ("positions", "normals", "uvs", "shades", "weights")


class Mesh:
    """Methods that change the mesh return it, so that calls chain."""

    def __init__(self, positions, uvs, triangles):
        self.positions = np.array(positions, float)
        self.uvs = np.array(np.broadcast_to(uvs, (len(positions), 2)), float)
        self.shades = np.ones(len(positions))
        self.weights = np.zeros((len(positions), len(JOINTS)))
        self.triangles = np.array(triangles)
        corners = self.positions[self.triangles]
        areas = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])
        # Vertices at one place share a normal, so that UV seams and poles stay smooth.
        _, place = np.unique(self.positions.round(5) + 0.0, axis=0, return_inverse=True)
        place = place.ravel()
        sums = np.zeros_like(self.positions)
        np.add.at(sums, place[self.triangles], areas[:, None])
        self.normals = unit(sums[place])
        self.triangles = self.triangles[np.linalg.norm(areas, axis=1) > 1e-8]

    def copy(self):
        return copy.deepcopy(self)

    def move(self, offset):
        self.positions = self.positions + offset
        return self

    def turn(self, rotation, pivot=(0, 0, 0)):
        self.positions = (self.positions - pivot) @ rotation.T + pivot
        self.normals = self.normals @ rotation.T
        return self

    def shade(self, shades):
        self.shades = self.shades * shades
        return self

    def paint(self, uv):
        self.uvs[:] = uv
        return self

    def soften(self, normals, amount):
        """Bends the normals towards a simpler shape's, which keeps two-tone shading in large clean areas."""
        self.normals = unit(self.normals * (1 - amount) + unit(normals) * amount)
        return self

    def bind(self, joint, amount=1.0):
        """Gives `amount` of each vertex to `joint`; the joints it had share the rest."""
        amount = np.broadcast_to(amount, len(self.positions))
        self.weights *= 1 - amount[:, None]
        self.weights[:, INDEX[joint]] += amount
        return self

    def bind_below(self, joint, top, bottom):
        return self.bind(joint, ramp(self.positions[:, 1], top, bottom))

    def mirrored(self):
        other = self.copy()
        other.positions *= MIRROR
        other.normals *= MIRROR
        other.triangles = other.triangles[:, ::-1]
        other.weights = other.weights[:, [INDEX[opposite(name)] for name in JOINTS]]
        return other

    def paired(self):
        return join([self, self.mirrored()])

    def without(self, hidden):
        """Drops the triangles whose corners are all `hidden`."""
        self.triangles = self.triangles[~hidden[self.triangles].all(axis=1)]
        return self


def join(meshes):
    """One mesh of all the triangles, without unused vertices."""
    whole = meshes[0].copy()
    starts = np.cumsum([0] + [len(m.positions) for m in meshes])
    used, triangles = np.unique(np.concatenate([m.triangles + s for m, s in zip(meshes, starts)]), return_inverse=True)
    whole.triangles = triangles.reshape(-1, 3)
    for name in _ATTRIBUTES:
        setattr(whole, name, np.concatenate([getattr(m, name) for m in meshes])[used])
    return whole


def ramp(value, start, end):
    """0 at `start`, 1 at `end`, eased between."""
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def spline(points, count):
    """`count` points along a Catmull-Rom curve through `points`."""
    p = np.array(points, float)
    p = np.concatenate([[2 * p[0] - p[1]], p, [2 * p[-1] - p[-2]]])
    along = np.linspace(0, len(points) - 1, count)
    i = np.minimum(along.astype(int), len(points) - 2)
    t = (along - i)[:, None]
    a, b, c, d = p[i], p[i + 1], p[i + 2], p[i + 3]
    return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))


def grid(points, uvs=(0, 0)):
    """A sheet that faces whoever sees its rows run downwards and its columns to the right."""
    rows, columns = points.shape[:2]
    index = np.arange(rows * columns).reshape(rows, columns)
    a, b, c, d = index[:-1, :-1], index[1:, :-1], index[1:, 1:], index[:-1, 1:]
    # The diagonals of the two halves mirror each other, so a symmetric shape is shaded symmetrically.
    left = (np.arange(columns - 1) < (columns - 1) / 2)[None, :, None]
    triangles = np.where(left, np.stack([a, b, c, a, c, d], -1), np.stack([a, b, d, b, c, d], -1))
    return Mesh(
        points.reshape(-1, 3), np.broadcast_to(uvs, (rows, columns, 2)).reshape(-1, 2), triangles.reshape(-1, 3)
    )


def lathe(rings, sides, panel=None, start=-90):
    """A surface around the Y axis from rings (y, half width, half depth[, z]), top first, with its seam at `start`."""
    y, width, depth, z = np.array([(*ring, 0)[:4] for ring in rings], float).T[:, :, None]
    around = np.linspace(0, 1, sides + 1)
    angle = np.radians(start + 360 * around)
    points = np.stack(np.broadcast_arrays(width * np.sin(angle), y, z + depth * np.cos(angle)), -1)
    return grid(points, panel.uv(around, y) if panel else (0, 0))


def ball(radii, sides, rows):
    x, y, z = np.broadcast_to(radii, 3)
    angles = np.linspace(0, np.pi, rows + 1)
    return lathe([(y * np.cos(a), x * np.sin(a), z * np.sin(a)) for a in angles], sides)


def tube(path, sides, count=None, flat=1.0, facing=Z):
    """A tube through points (x, y, z, radius), squashed by `flat` along `facing`. UVs run around it and along it."""
    path = spline(path, count or len(path))
    centres, radii = path[:, :3], np.maximum(path[:, 3], 0)
    angle = np.linspace(-np.pi, np.pi, sides + 1)[:, None]
    rings, front = [], np.array(facing, float)
    for centre, radius, along in zip(centres, radii, unit(np.gradient(centres, axis=0))):
        across = unit(np.cross(front, along))
        front = np.cross(along, across)
        rings.append(centre + radius * (np.sin(angle) * across + flat * np.cos(angle) * front))
    uvs = np.stack(np.meshgrid(np.linspace(0, 1, sides + 1), np.linspace(0, 1, len(path))), -1)
    return grid(np.array(rings), uvs)


def cushion(outline, depth):
    """A puffed shape in the XY plane, from an anticlockwise outline around the origin."""
    rim = np.array([(x, y, 0) for x, y in [*outline, outline[0]]])
    return grid(np.array([rim * 0 + Z * depth, rim, rim * 0 - Z * depth]))


def star_outline(radius, inner=0.52, points=5):
    angles = np.arange(2 * points) * np.pi / points
    return [(-np.sin(a) * r, np.cos(a) * r) for a, r in zip(angles, [radius, radius * inner] * points)]


def heart_outline(size):
    half = [(0, 0.5), (-0.22, 0.8), (-0.55, 0.9), (-0.88, 0.72), (-1, 0.35), (-0.84, -0.08), (-0.45, -0.52)]
    return np.array(half + [(0, -0.9)] + [(-x, y) for x, y in half[:0:-1]]) * size


def bow(size, far=False):
    """A ribbon bow in the XY plane: two loops, a knot and two tails."""
    loop = cushion(
        np.array([(-0.55, 0), (0.3, -0.42), (0.5, -0.1), (0.5, 0.25), (0.3, 0.55)]) * size, 0.24 * size
    ).move((0.55 * size, 0, 0))
    if far:
        return loop.paired()
    tail = cushion(np.array([(-0.2, 0.45), (-0.1, -0.5), (0.32, -0.32)]) * size, 0.1 * size).move(
        (0.25 * size, -0.5 * size, 0)
    )
    return join([join([loop, tail.shade(0.9)]).paired(), ball(np.array([0.22, 0.24, 0.28]) * size, 4, 3).shade(0.92)])
