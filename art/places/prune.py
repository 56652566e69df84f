"""Drops the triangles that cannot be seen from any of a place's viewpoints."""
import numpy as np
from mathutils import Vector
from mathutils.bvhtree import BVHTree

from shapes import Mesh, join

# Only a small triangle can be judged hidden from a few points on it.
SMALL = 2.0
PROBES = np.array([(1 / 3, 1 / 3, 1 / 3), (0.96, 0.02, 0.02), (0.02, 0.96, 0.02), (0.02, 0.02, 0.96)])


def _is_seen(tree, corners, normal, viewpoints):
    facing = viewpoints[(viewpoints - corners[0]) @ normal > 0]
    if len(facing) == 0 or np.ptp(corners, axis=0).max() > SMALL:
        return len(facing) > 0
    probes = [Vector(point) for point in PROBES @ corners]
    for eye in map(Vector, facing):
        for probe in probes:
            if tree.ray_cast(eye, probe - eye, (probe - eye).length - 0.03)[0] is None:
                return True
    return False


def prune(place):
    if not place.viewpoints:
        return
    viewpoints = np.random.default_rng(1).permutation(place.viewpoints)
    whole = join(piece.mesh for piece in place.pieces if piece.baked)
    tree = BVHTree.FromPolygons(whole.points.tolist(), whole.triangles.tolist())
    for piece in place.pieces:
        if piece.material != "Glow":
            mesh = piece.mesh
            seen = [_is_seen(tree, corners, normal, viewpoints)
                    for corners, normal in zip(mesh.points[mesh.triangles], mesh.face_normals())]
            piece.mesh = Mesh(mesh.points, mesh.triangles[seen])
