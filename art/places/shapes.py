"""Meshes and the shapes they start from. Y is up, solids stand on y = 0, flat things face +Z, angles are degrees."""
import numpy as np


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def rotation(axis, degrees):
    c, s = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    i, j = (axis + 1) % 3, (axis + 2) % 3
    matrix = np.eye(3)
    matrix[i, i], matrix[i, j], matrix[j, i], matrix[j, j] = c, -s, s, c
    return matrix


def polar(bearing, radius, y=0.0):
    """The point at a bearing, counted clockwise from -Z as seen from above."""
    return np.array([radius * np.sin(np.radians(bearing)), y, -radius * np.cos(np.radians(bearing))])


class Mesh:
    """Counter-clockwise triangles. Faces that share a vertex are shaded smoothly."""

    def __init__(self, points, triangles):
        self.points = np.asarray(points, float).reshape(-1, 3)
        self.triangles = np.asarray(triangles, int).reshape(-1, 3)

    def __add__(self, other):
        return join([self, other])

    def move(self, x=0, y=0, z=0):
        return Mesh(self.points + (x, y, z), self.triangles)

    def scale(self, x, y=None, z=None):
        return Mesh(self.points * (x if y is None else (x, y, z)), self.triangles)

    def pitch(self, degrees):
        return Mesh(self.points @ rotation(0, degrees).T, self.triangles)

    def yaw(self, degrees):
        return Mesh(self.points @ rotation(1, degrees).T, self.triangles)

    def roll(self, degrees):
        return Mesh(self.points @ rotation(2, degrees).T, self.triangles)

    def lay(self, y=0.0):
        """Lays a flat shape down, its top towards -Z."""
        return self.pitch(-90).move(y=y)

    def flip(self):
        return Mesh(self.points, self.triangles[:, ::-1])

    def two_sided(self):
        return self + self.flip()

    def faceted(self):
        return Mesh(self.points[self.triangles], np.arange(self.triangles.size))

    def face_normals(self):
        a, b, c = self.points[self.triangles.T]
        return np.cross(b - a, c - a)

    def normals(self):
        normals = np.zeros_like(self.points)
        np.add.at(normals, self.triangles, self.face_normals()[:, None])
        return unit(normals)


def join(meshes):
    meshes = list(meshes)
    starts = np.cumsum([0] + [len(mesh.points) for mesh in meshes])
    return Mesh(np.vstack([mesh.points for mesh in meshes]),
                np.vstack([mesh.triangles + start for mesh, start in zip(meshes, starts)]))


def sheet(rows, closed=False):
    """Skins rows of points; seen from the front, rows run to the right and follow each other upwards."""
    rows = np.asarray(rows, float)
    index = np.arange(rows.shape[0] * rows.shape[1]).reshape(rows.shape[:2])
    if closed:
        index = np.hstack([index, index[:, :1]])
    a, b, c, d = index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]
    mesh = Mesh(rows, np.stack([a, b, c, a, c, d], -1))
    return Mesh(mesh.points, mesh.triangles[np.linalg.norm(mesh.face_normals(), axis=1) > 1e-10])


def panel(width, height, cell=np.inf):
    """A centred rectangle, cut into cells so that it can take baked light."""
    xs, ys = (np.linspace(-size / 2, size / 2, max(1, round(size / cell)) + 1) for size in (width, height))
    return sheet([[(x, y, 0) for x in xs] for y in ys])


def box(width, height, depth, cell=1.6):
    front, side, top = (panel(*size, cell) for size in ((width, height), (depth, height), (width, depth)))
    front, side, top = front.move(z=depth / 2), side.move(z=width / 2), top.move(z=height / 2)
    return join([front, front.yaw(180), side.yaw(90), side.yaw(-90), top.pitch(-90), top.pitch(90)]).move(y=height / 2)


def lathe(profile, sides=10, smooth=True, arc=None):
    """Turns (radius, y) points, listed bottom to top, about Y. An arc is a pair of angles from +Z towards +X."""
    if not smooth:
        return join(lathe(pair, sides, arc=arc) for pair in zip(profile, profile[1:]))
    angles = np.radians(np.linspace(*arc, sides + 1) if arc else np.arange(sides) * 360 / sides)
    return sheet([[(r * np.sin(a), y, r * np.cos(a)) for a in angles] for r, y in profile], closed=not arc)


def cylinder(radius, height, sides=10):
    return lathe([(radius, 0), (radius, height), (0, height)], sides, smooth=False)


def ball(radius, sides=8):
    angles = np.linspace(0, np.pi, sides // 2 + 2 if sides > 4 else 3)
    return lathe([(radius * np.sin(a), -radius * np.cos(a)) for a in angles], sides)


def cluster(balls, sides):
    """Overlapping (centre, radius) balls, without the triangles that are buried in a neighbour."""
    parts = []
    for i, (centre, radius) in enumerate(balls):
        part = ball(radius, sides).move(*centre)
        buried = np.zeros(len(part.triangles), bool)
        for other, reach in balls[:i] + balls[i + 1:]:
            buried |= (np.linalg.norm(part.points - other, axis=1) < reach * 0.9)[part.triangles].all(1)
        parts.append(Mesh(part.points, part.triangles[~buried]))
    return join(parts)


def cushion(width, height, depth, sides=12):
    """A box with plump, rounded edges."""
    mesh = ball(1, sides)
    points = np.sign(mesh.points) * np.abs(mesh.points.round(9)) ** 0.4
    return Mesh(points, mesh.triangles).scale(width / 2, height / 2, depth / 2).move(y=height / 2)


def tube(path, radius, sides=4, closed=False):
    """Follows 2D or 3D points that lie roughly in a plane. The radius may be one for each point."""
    path = np.array([(*point, 0)[:3] for point in path], float)
    ahead = unit(np.roll(path, -1, 0) - np.roll(path, 1, 0) if closed else np.gradient(path, axis=0))
    side = unit(np.cross(ahead, np.linalg.svd(ahead)[2][-1]))
    angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    ring = side[:, None] * np.cos(angles)[:, None] + np.cross(ahead, side)[:, None] * np.sin(angles)[:, None]
    rows = path[:, None] + ring * np.reshape(radius, (-1, 1, 1))
    return sheet(np.vstack([rows, rows[:1]]) if closed else rows, closed=True)


def plate(outline):
    """Fills an outline whose every point can be seen from its middle."""
    count = len(outline)
    points = [(*point, 0) for point in [*outline, np.mean(outline, 0)]]
    return Mesh(points, [(count, i, (i + 1) % count) for i in range(count)])


def flat(outline):
    """Fills a convex outline with the fewest triangles."""
    return Mesh([(*point, 0) for point in outline], [(0, i, i + 1) for i in range(1, len(outline) - 1)])


def tray(outline, depth):
    """The rim and back of a slab."""
    rim = sheet([[(*point, z) for point in outline] for z in (-depth, 0)], closed=True)
    return rim + plate(outline).flip().move(z=-depth)


def slab(outline, depth):
    """A plate with thickness, reaching back from z = 0."""
    return plate(outline) + tray(outline, depth)


def band(inner, outer, closed=True):
    """The flat strip between two outlines of equal length."""
    return sheet([[(*point, 0) for point in outline] for outline in (outer, inner)], closed)


def gem(outline, depth):
    """An outline that rises to a point on both sides."""
    half = plate(outline)
    half.points[-1, 2] = depth
    return (half + half.scale(1, 1, -1).flip()).faceted()


# Outlines: counter-clockwise 2D points.

def circle(radius, count=16, arc=None):
    angles = np.radians(np.linspace(*arc, count) if arc else np.arange(count) * 360 / count)
    return radius * np.stack([np.cos(angles), np.sin(angles)], 1)


def star(radius, tips=5, waist=0.5):
    return circle(radius, tips * 2)[:, ::-1] * (-1, 1) * np.tile([1, waist], tips)[:, None]


def heart(radius, count=20):
    t = -np.arange(count) * 2 * np.pi / count
    y = 13 * np.cos(t) - 5 * np.cos(2 * t) - 2 * np.cos(3 * t) - np.cos(4 * t)
    return radius / 16 * np.stack([16 * np.sin(t) ** 3, y + 2], 1)


def rounded(width, height, radius, count=4):
    corners = np.array([(1, 1), (-1, 1), (-1, -1), (1, -1)]) * (width / 2 - radius, height / 2 - radius)
    return np.vstack([circle(radius, count, (90 * i, 90 * i + 90)) + corner for i, corner in enumerate(corners)])


def arch(width, height, count=7):
    return np.vstack([(width / 2, 0), circle(width / 2, count, (0, 180)) + (0, height - width / 2), (-width / 2, 0)])
