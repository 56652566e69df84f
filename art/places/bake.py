"""Bakes daylight, occlusion, the sun's shadows and the lamps into vertex colours."""
import numpy as np
from mathutils.bvhtree import BVHTree

from shapes import join, unit

OCCLUSION_RAYS, OCCLUSION_REACH = 40, 3.0
SUN_RAYS, SUN_SPREAD = 8, 0.11


def _sphere_points(count):
    i = np.arange(count) + 0.5
    y, angle = 1 - 2 * i / count, i * np.pi * (3 - 5 ** 0.5)
    return np.stack([np.sqrt(1 - y * y) * np.cos(angle), y, np.sqrt(1 - y * y) * np.sin(angle)], 1)


def _blocked(tree, origin, directions, reach):
    """The share of rays that are stopped, near hits counting most.

    Back faces do not count, so a vertex buried in another solid does not blacken its triangles.
    """
    total = 0.0
    for direction in directions.tolist():
        _, normal, _, distance = tree.ray_cast(origin, direction, reach)
        if normal is not None and normal.dot(direction) < 0:
            total += 1 - (distance / reach) ** 2
    return total / len(directions)


def _light(place, tree, points, normals):
    daylight = place.daylight
    origins = (points + normals * 0.04).tolist()
    scatter = _sphere_points(OCCLUSION_RAYS)
    openness = 1 - np.array([[_blocked(tree, origin, unit(scatter + normal * 1.01), OCCLUSION_REACH)]
                             for origin, normal in zip(origins, normals)])
    up = normals[:, 1:2] / 2 + 0.5
    light = (up * daylight.sky + (1 - up) * daylight.ground) * (0.12 + 0.88 * openness ** 1.4)
    if daylight.sun:
        towards = unit(np.array(daylight.towards_sun))
        rays = unit(towards + _sphere_points(SUN_RAYS) * SUN_SPREAD)
        facing = np.clip(normals @ towards + 0.15, 0, 1)
        for i in np.flatnonzero(facing):
            facing[i] *= 1 - _blocked(tree, origins[i], rays, 60)
        light += facing[:, None] * daylight.sun
    for position, colour, reach in place.lights:
        offset = position - points
        falloff = np.clip(1 - np.linalg.norm(offset, axis=1) / reach, 0, 1) ** 2
        facing = np.clip((unit(offset) * normals).sum(1) * 0.75 + 0.25, 0, 1)
        light += (falloff * facing)[:, None] * colour * (0.25 + 0.75 * openness)
    return light


def _shoulder(colours, knee=0.7):
    """Rolls bright channels off towards 1 instead of clipping them."""
    return np.where(colours < knee, colours, knee + (1 - knee) * np.tanh((colours - knee) / (1 - knee)))


def bake(place):
    pieces = [piece for piece in place.pieces if piece.baked]
    whole = join(piece.mesh for piece in pieces)
    tree = BVHTree.FromPolygons(whole.points.tolist(), whole.triangles.tolist())
    samples, sample_of = np.unique(np.hstack([whole.points, whole.normals()]).round(3), axis=0, return_inverse=True)
    light = _light(place, tree, samples[:, :3], samples[:, 3:])[sample_of]
    ends = np.cumsum([len(piece.colours) for piece in pieces])
    for piece, received in zip(pieces, np.split(light, ends)):
        piece.colours = _shoulder(piece.colours * (received + piece.shine))
