"""Drops the triangles that cannot be seen from any of a place's viewpoints."""
import numpy as np
from mathutils import Vector
from mathutils.bvhtree import BVHTree

from shapes import Mesh, join

# Only a small triangle can be judged hidden from a few points on it, and only a tiny one beside a visible neighbour.
SMALL, TINY = 2.0, 0.62
PROBES = np.array([(1, 1, 1), (48, 1, 1), (1, 48, 1), (1, 1, 48), (1, 24, 24), (24, 1, 24), (24, 24, 1)], float)
PROBES /= PROBES.sum(1, keepdims=True)


def _is_seen(tree, corners, eyes):
    probes = [Vector(point) for point in PROBES @ corners]
    return any(tree.ray_cast(eye, probe - eye, (probe - eye).length - 0.03)[0] is None
               for eye in map(Vector, eyes) for probe in probes)


def _visible(tree, mesh, viewpoints):
    corners = mesh.points[mesh.triangles]
    sizes = np.ptp(corners, axis=1).max(1)
    facing = np.einsum("tvk,tk->tv", viewpoints - corners[:, :1], mesh.face_normals()) > 0
    seen = np.array([faces.any() and (size > SMALL or _is_seen(tree, triangle, viewpoints[faces]))
                     for triangle, size, faces in zip(corners, sizes, facing)])
    beside_seen = np.isin(mesh.triangles, mesh.triangles[seen]).any(1)
    return Mesh(mesh.points, mesh.triangles[seen | (beside_seen & facing.any(1) & (sizes > TINY))])


def prune(place):
    if not place.viewpoints:
        return
    viewpoints = np.random.default_rng(1).permutation(place.viewpoints)
    whole = join(piece.mesh for piece in place.pieces if piece.baked)
    tree = BVHTree.FromPolygons(whole.points.tolist(), whole.triangles.tolist())
    for piece in place.pieces:
        if piece.material != "Glow":
            piece.mesh = _visible(tree, piece.mesh, viewpoints)
