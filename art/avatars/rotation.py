"""Rotations as 3 x 3 matrices. Angles are in degrees."""
import numpy as np

X, Y, Z = np.eye(3)
MIRROR = np.array([-1.0, 1.0, 1.0])


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def about(axis, degrees):
    x, y, z = unit(axis)
    cross = np.array([[0, -z, y], [z, 0, -x], [-y, x, 0]])
    angle = np.radians(degrees)
    return np.eye(3) + np.sin(angle) * cross + (1 - np.cos(angle)) * cross @ cross


def euler(pitch=0, yaw=0, roll=0):
    """Pitch bows forward, yaw turns to the figure's left, roll leans to its right."""
    return about(Y, yaw) @ about(X, pitch) @ about(Z, roll)


def frame(up, towards):
    """The rotation that takes +Y to `up` and +Z as near as it can to `towards`."""
    y = unit(up)
    x = unit(np.cross(y, towards))
    return np.column_stack([x, y, np.cross(x, y)])


def facing(direction):
    """The rotation that takes +Z to `direction` and stays upright."""
    return frame(np.cross(direction, np.cross(Y, direction)), direction)


def mirrored(rotation):
    return rotation * np.outer(MIRROR, MIRROR)


def quaternion(m):
    """(x, y, z, w), taken from the best conditioned row of the quaternion's outer product."""
    outer = np.empty((4, 4))
    outer[:3, :3] = m + m.T + (1 - np.trace(m)) * np.eye(3)
    outer[3, :3] = outer[:3, 3] = m[2, 1] - m[1, 2], m[0, 2] - m[2, 0], m[1, 0] - m[0, 1]
    outer[3, 3] = 1 + np.trace(m)
    return unit(outer[np.argmax(np.diag(outer))])
