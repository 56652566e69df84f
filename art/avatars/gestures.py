"""Arm positions and stances that several clips share."""
from pose import arm, foot, pose

ON_HIP = arm(.29, .9, .05, (1, 0, -.3), (-.3, 0, -1), (-.5, -.3, .3))
BEHIND = arm(.2, .86, -.2, (1, 0, -.5), (0, 0, -1))
RAISED = arm(.56, 1.52, .1, (1, -.6, -.2), (0, 0, 1))
WIDE = arm(.66, 1.18, .08, (0, -1, -.5), (0, .3, 1))
FLARED = arm(.5, .87, -.02, (.2, 0, -1), (0, -1, 0), (1, .8, 0))
FIST_UP = arm(.36, 1.26, .27, (.4, -1, 0), (-.5, 0, -1), (0, .5, 0))
CLASPED = arm(.06, 1.12, .27, (1, -1, 0), (-1, 0, 0), (0, 1.5, .2))
ON_CHEEK = arm(.31, 1.35, .26, (.2, -1, .2), (-1, 0, -.6), (.3, 1, 0))
ON_EYE = arm(.2, 1.43, .39, (.7, -1, 0), (0, 0, -1), (-.2, 1.5, -.1))
ON_BELLY = arm(.15, .95, .24, (1, 0, 0), (0, 0, -1), (-1, 0, -.3))
FORWARD = arm(.22, 1.24, .46, (.5, -1, 0), (0, -1, 0))
ASTRIDE = foot(.2, yaw=16)
PIGEON_TOED = foot(.15, yaw=-16)


def crouched(base, depth):
    return pose(base, hips=(base["hips"][0], -depth, base["hips"][2]))


def airborne(base, height):
    return pose(base, hips=(0, height, 0), feet=foot(.14, height + .04, -.1, 40))


def leaning(amount, **changes):
    """The weight on the left leg (1) or the right (-1), with the chest and head answering it."""
    return pose(**{**dict(hips=(.06 * amount, -.025, 0), pelvis=(0, 0, 7 * amount), chest=(0, 0, -11 * amount), head=(0, 0, -7 * amount)), **changes})
