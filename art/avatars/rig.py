"""Skeletons. In the bind pose no joint is rotated and the limbs hang straight down; the figure's left is +X."""
import numpy as np

from rotation import MIRROR, X, Y, about, facing

PARENTS = {
    "Hips": None,
    "Spine": "Hips",
    "Head": "Spine",
    "Hair": "Head",
    "LeftArm": "Spine",
    "LeftForearm": "LeftArm",
    "LeftHand": "LeftForearm",
    "RightArm": "Spine",
    "RightForearm": "RightArm",
    "RightHand": "RightForearm",
    "LeftThigh": "Hips",
    "LeftShin": "LeftThigh",
    "LeftFoot": "LeftShin",
    "RightThigh": "Hips",
    "RightShin": "RightThigh",
    "RightFoot": "RightShin",
    "RightFingers": "RightHand",
    "LeftEyeDie": "Head",
    "RightEyeDie": "Head",
    "MouthDie": "Head",
    "Heart": "Head",
}
JOINTS = list(PARENTS)
INDEX = {name: i for i, name in enumerate(JOINTS)}


def opposite(name):
    other = name.replace("Left", "Right") if "Left" in name else name.replace("Right", "Left")
    return other if other in PARENTS else name


# Clips can only rotate joints, so expressions are the sides of a die inside the head:
# the side that is turned outwards lies on the skin, and the others are hidden.
EYE_SIDES = ("open", "happy", "shut", "cross", "tears", "hearts")
MOUTH_SIDES = ("rest", "laugh", "round", "frown", "wail", "grin")
_DIE_TURNS = ((X, 0), (X, 90), (X, -90), (Y, 90), (Y, -90), (X, 180))


class Rig:
    """Joint positions in the bind pose. Right joints mirror the left ones; a joint not given sits on its parent."""

    def __init__(self, head_centre, **positions):
        self.head_centre = np.array(head_centre, float)
        self.at = {}
        for name, parent in PARENTS.items():
            if name in positions:
                self.at[name] = np.array(positions[name], float)
            elif opposite(name) in positions:
                self.at[name] = positions[opposite(name)] * MIRROR
            else:
                self.at[name] = self.at[parent]

    def offset(self, name):
        return self.at[name] - (self.at[PARENTS[name]] if PARENTS[name] else 0)

    def die_turn(self, joint, side):
        """The rotation of a die that brings its side number `side` out."""
        axes = facing(self.at[joint] - self.head_centre)
        axis, degrees = _DIE_TURNS[side]
        return about(axes @ axis, degrees)

    def skin_matrices(self, rotations, hips):
        """One 3 x 4 matrix per joint, from bind space to posed space."""
        world = {}
        for name, parent in PARENTS.items():
            turn = rotations.get(name, np.eye(3))
            if parent:
                above, origin = world[parent]
                world[name] = above @ turn, origin + above @ self.offset(name)
            else:
                world[name] = turn, hips
        return np.array([np.column_stack([r, p - r @ self.at[name]]) for name, (r, p) in world.items()])


AVATAR = Rig(
    head_centre=(0, 1.72, 0),
    Hips=(0, 0.78, 0),
    Spine=(0, 0.92, 0),
    Head=(0, 1.35, 0),
    Hair=(0, 1.8, -0.15),
    LeftArm=(0.205, 1.215, 0),
    LeftForearm=(0.205, 0.975, 0),
    LeftHand=(0.205, 0.745, 0),
    LeftThigh=(0.105, 0.74, 0),
    LeftShin=(0.105, 0.43, 0),
    LeftFoot=(0.105, 0.12, 0),
    RightFingers=(-0.205, 0.672, 0),
    LeftEyeDie=(0.035, 1.701, 0.068),
    MouthDie=(0, 1.633, 0.123),
    Heart=(0, 2.13, 0),
)
