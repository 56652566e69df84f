"""Arm positions and stances that several clips share."""
from pose import arm, foot, pose

ON_HIP = arm(0.29, 0.9, 0.05, (1, 0, -0.3), (-0.3, 0, -1), (-0.5, -0.3, 0.3))
BEHIND = arm(0.2, 0.86, -0.2, (1, 0, -0.5), (0, 0, -1))
RAISED = arm(0.56, 1.52, 0.1, (1, -0.6, -0.2), (0, 0, 1))
WIDE = arm(0.66, 1.18, 0.08, (0, -1, -0.5), (0, 0.3, 1))
FLARED = arm(0.5, 0.87, -0.02, (0.2, 0, -1), (0, -1, 0), (1, 0.8, 0))
FIST_UP = arm(0.36, 1.26, 0.27, (0.4, -1, 0), (-1, 0, -0.3), (0, 0.5, 0))
CLASPED = arm(0.06, 1.12, 0.27, (1, -1, 0), (-1, 0, 0), (0, 1.5, 0.2))
ON_CHEEK = arm(0.31, 1.35, 0.26, (0.2, -1, 0.2), (-1, 0, -0.6), (0.3, 1, 0))
ON_EYE = arm(0.2, 1.43, 0.39, (0.7, -1, 0), (0, 0, -1), (-0.2, 1.5, -0.1))
ON_BELLY = arm(0.15, 0.95, 0.24, (1, 0, 0), (0, 0, -1), (-1, 0, -0.3))
FORWARD = arm(0.22, 1.24, 0.46, (0.5, -1, 0), (0, -1, 0))
ASTRIDE = foot(0.2, yaw=16)
PIGEON_TOED = foot(0.15, yaw=-16)


def crouched(base, depth):
    return pose(base, hips=(base["hips"][0], -depth, base["hips"][2]))


def airborne(base, height):
    return pose(base, hips=(0, height, 0), feet=foot(0.14, height + 0.04, -0.1, 40))


def leaning(amount, **changes):
    """The weight on the left leg (1) or the right (-1), with the chest and head answering it."""
    return pose(
        **{
            **dict(
                hips=(0.06 * amount, -0.025, 0),
                pelvis=(0, 0, 7 * amount),
                chest=(0, 0, -11 * amount),
                head=(0, 0, -7 * amount),
            ),
            **changes,
        }
    )
