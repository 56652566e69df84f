"""Poses, given as where hands and feet should be, and the joint rotations that put them there.

Arms and feet are described as if they were the left one (+x is outwards), so one description serves both sides.
"""
import numpy as np

from rig import AVATAR, EYE_SIDES, MOUTH_SIDES
from rotation import MIRROR, Y, Z, about, euler, mirrored, unit

SWITCHES = ("left_eye", "right_eye", "mouth", "heart", "fingers")


def arm(x, y, z, elbow=(0.7, -0.5, -0.6), palm=(-1, 0, 0), aim=(0, 0, 0)):
    """The wrist's place on an upright avatar; where the elbow points and the palm faces; a pull on the fingers.

    It is kept as a direction and a length from the shoulder, so that in-betweens swing in arcs.
    """
    reach = np.array([x, y, z]) - AVATAR.at["LeftArm"]
    return np.array([*unit(reach), np.linalg.norm(reach) / 0.47, *elbow, *palm, *aim], float)


def foot(x=0.115, y=0, z=0, pitch=0, yaw=7):
    """The sole's place on the floor; a positive pitch lifts the heel."""
    return np.array([x, y, z, pitch, yaw], float)


HANGING = arm(0.37, 0.785, 0.03, elbow=(0.3, 0, -1), aim=(0.15, 0, 0))
REST = dict(
    hips=(0, 0, 0),
    pelvis=(0, 0, 0),
    chest=(0, 0, 0),
    head=(0, 0, 0),
    spin=(0,),
    left=HANGING,
    right=HANGING,
    left_foot=foot(),
    right_foot=foot(),
    left_eye="open",
    right_eye="open",
    mouth="rest",
    heart=False,
    fingers=False,
)


def pose(base=REST, **changes):
    """`base` with changes; `arms`, `feet` and `eyes` set both sides. Turns are (pitch, yaw, roll)."""
    for both, sides in (
        ("arms", ("left", "right")),
        ("feet", ("left_foot", "right_foot")),
        ("eyes", ("left_eye", "right_eye")),
    ):
        if both in changes:
            changes = {**dict.fromkeys(sides, changes.pop(both)), **changes}
    unknown = changes.keys() - REST.keys()
    if unknown:
        raise KeyError(f"not part of a pose: {unknown}")
    return {name: value if name in SWITCHES else np.array(value, float) for name, value in {**base, **changes}.items()}


def flipped(p):
    turns = {name: p[name] * (1, -1, -1) for name in ("pelvis", "chest", "head")}
    return pose(
        p,
        **turns,
        hips=p["hips"] * MIRROR,
        left=p["right"],
        right=p["left"],
        left_foot=p["right_foot"],
        right_foot=p["left_foot"],
        left_eye=p["right_eye"],
        right_eye=p["left_eye"],
    )


def _two_bones(reach, upper, lower, front, bulge):
    """Rotations of two hanging bones that end at `reach` and face `front`. `bulge` is 1 for a knee, -1 for an elbow."""
    along = unit(reach)
    distance = np.clip(np.linalg.norm(reach), 0.25 * (upper + lower), 0.9995 * (upper + lower))
    hinge = unit(np.cross(-along, front))
    advance = (upper**2 - lower**2 + distance**2) / (2 * distance)
    middle = along * advance + bulge * np.cross(hinge, -along) * np.sqrt(max(upper**2 - advance**2, 0))
    return [np.column_stack([hinge, -d, np.cross(hinge, -d)]) for d in (unit(middle), unit(along * distance - middle))]


def _bone_lengths(rig, *joints):
    return [np.linalg.norm(rig.offset(joint)) for joint in joints]


def _solve_arm(rig, target):
    upper, lower = _bone_lengths(rig, "LeftForearm", "LeftHand")
    elbow, palm, aim = target[4:].reshape(3, 3)
    first, second = _two_bones(unit(target[:3]) * target[3] * (upper + lower), upper, lower, -elbow, -1)
    wristward = -unit(aim - second[:, 1])
    thumb = unit(np.cross(-palm, wristward))
    return first, first.T @ second, second.T @ np.column_stack([np.cross(wristward, thumb), wristward, thumb])


def _solve_leg(rig, target, hips, pelvis):
    upper, lower = _bone_lengths(rig, "LeftShin", "LeftFoot")
    x, y, z, pitch, yaw = target
    turn = euler(pitch, yaw)
    # A tilted foot rolls on its toe or its heel.
    contact = about(Y, yaw) @ Z * (0.15 if pitch > 0 else -0.08)
    ankle = np.array([x, y, z]) + contact + turn @ (Y * rig.at["LeftFoot"][1] - about(Y, -yaw) @ contact)
    reach = ankle - hips - pelvis @ rig.offset("LeftThigh")
    first, second = _two_bones(reach, upper, lower, about(Y, yaw) @ Z + Y * max(reach[2], 0), 1)
    return pelvis.T @ first, first.T @ second, second.T @ turn


def solve(rig, p):
    """(joint rotations, the hips' position) of the pose's moving parts."""
    hips, pelvis = rig.at["Hips"] + p["hips"], euler(*p["pelvis"])
    spin = about(Y, p["spin"][0])
    rotations = {"Hips": spin @ pelvis, "Spine": euler(*p["chest"]), "Head": euler(*p["head"])}
    rotations.update(zip(("LeftArm", "LeftForearm", "LeftHand"), _solve_arm(rig, p["left"])))
    rotations.update(zip(("RightArm", "RightForearm", "RightHand"), map(mirrored, _solve_arm(rig, p["right"]))))
    rotations.update(zip(("LeftThigh", "LeftShin", "LeftFoot"), _solve_leg(rig, p["left_foot"], hips, pelvis)))
    rotations.update(
        zip(
            ("RightThigh", "RightShin", "RightFoot"),
            map(mirrored, _solve_leg(rig, p["right_foot"], hips * MIRROR, mirrored(pelvis))),
        )
    )
    return rotations, spin @ hips


def solve_switches(rig, p):
    """The rotations that show the pose's expression, heart and fingers."""
    return {
        "LeftEyeDie": rig.die_turn("LeftEyeDie", EYE_SIDES.index(p["left_eye"])),
        "RightEyeDie": rig.die_turn("RightEyeDie", EYE_SIDES.index(p["right_eye"])),
        "MouthDie": rig.die_turn("MouthDie", MOUTH_SIDES.index(p["mouth"])),
        "Heart": about(Z, 180 * p["heart"]),
        "RightFingers": about(Z, 180 * p["fingers"]),
    }
