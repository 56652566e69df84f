"""Heads and their pictures. All share one cranium, so every hair fits; the jaw and the painting differ.

The picture holds the face from the front, a small copy with eyes for the light model, and the mouth die's sides.
Faces are drawn in thousandths of a unit, from the centre of the head, y downwards.
"""
from dataclasses import dataclass

import numpy as np

import eyes
from mesh import cushion, grid, heart_outline, join
from paint import (
    GOLD,
    PINK,
    WHITE,
    both_sides,
    box,
    clipped,
    fill,
    glow,
    gradient,
    heart,
    line,
    mix,
    oval,
    picture,
    placed,
    star,
)
from rig import AVATAR, EYE_SIDES, MOUTH_SIDES
from rotation import Z, euler, unit

SKIN_TONES = {"Porcelain": "#FFE6D8", "Honey": "#F7CBA4", "Amber": "#D39A6C", "Cocoa": "#9E6744"}
CENTRE = AVATAR.head_centre
_SIZE = np.array([768, 512])
_SPAN = 0.84
_EYE = np.array([0.168, 1.628])
_MOUTH, _MOUTH_SIZE = np.array([0, 1.478]), np.array([0.187, 0.124])
_FRAME, _LENS = np.array([680, 440]), np.array([0.135, 0.122])
_EAR, _HEART = np.array([680, 484]), np.array([742, 470])
_LIP, _THROAT, _TONGUE = "#722238", "#7A2340", "#FF8496"


@dataclass(frozen=True)
class Face:
    jaw: float
    eye_size: tuple
    brow: str
    mouth: str
    marks: str = ""
    blush: float = 0.55
    glasses: str = ""


def _open_mouth(outline, teeth=True):
    inside = fill(outline, _THROAT) + oval(0, 36, 30, 24, _TONGUE) + (box(-60, -50, 120, 33, WHITE) if teeth else "")
    return clipped(f"mouth{sum(outline.encode())}", outline, inside) + line(outline, _LIP, 4)


_SOFT_BROW = fill("M106 -88Q172 -114 238 -68Q172 -96 108 -77Z", "#54303A", 0.9)
_BOLD_BROW = fill("M96 -82Q170 -108 250 -70L246 -58Q170 -82 98 -62Z", "#44283A", 0.92)
_KEEN_BROW = fill("M90 -62Q180 -104 254 -92Q176 -80 94 -42Z", "#44283A", 0.92)
_FRECKLES = both_sides(
    "".join(oval(x, y, 5, 5, "#9C5230", 0.55) for x, y in ((176, 214), (212, 224), (244, 206), (200, 200), (146, 222)))
)
_PLASTER = placed(box(-42, -16, 84, 32, "#8FE3D0", 12) + box(-14, -16, 28, 32, WHITE, 0, 0.8), 232, 212, angle=-18)
_SMILE = line("M-36 -10Q0 22 36 -10", _LIP, 8)
_CAT = line("M-42 -10Q-22 18 0 -6Q22 18 42 -10", _LIP, 7.5)
_SMALL_LAUGH = _open_mouth("M-33 -14Q0 -8 33 -14Q30 30 0 30Q-30 30 -33 -14Z", teeth=False)

FACES = {
    "Female": (
        Face(2.25, (0.275, 0.28), _SOFT_BROW, _SMALL_LAUGH),
        Face(
            2.05,
            (0.29, 0.255),
            _SOFT_BROW,
            _SMILE + oval(0, 20, 17, 7, PINK, 0.4),
            star(246, 204, 22, GOLD) + star(286, 176, 11, WHITE) + heart(-250, 204, 17, PINK),
            0.45,
        ),
        Face(2.45, (0.25, 0.262), _SOFT_BROW, _CAT, _FRECKLES, 0.65, "#E0457F"),
    ),
    "Male": (
        Face(2.25, (0.258, 0.24), _BOLD_BROW, line("M-42 -10Q0 22 42 -10", _LIP, 8), blush=0.32),
        Face(
            2.05,
            (0.25, 0.218),
            _KEEN_BROW,
            line("M-32 0Q8 14 40 -14", _LIP, 8),
            oval(-236, 186, 6.5, 6.5, "#54303A"),
            0.22,
            "#3A2F5C",
        ),
        Face(
            2.45,
            (0.254, 0.252),
            _BOLD_BROW,
            _open_mouth("M-44 -24Q0 -18 44 -24Q38 26 0 26Q-38 26 -44 -24Z"),
            _PLASTER,
            0.4,
        ),
    ),
}
MOUTHS = {
    "laugh": _open_mouth("M-54 -30Q0 -22 54 -30Q50 42 0 42Q-50 42 -54 -30Z"),
    "round": _open_mouth("M0 -28C32 -28 32 36 0 36C-32 36 -32 -28 0 -28Z", teeth=False),
    "frown": line("M-36 14Q0 -22 36 14", _LIP, 9),
    "wail": _open_mouth("M-54 30Q-50 -34 0 -34Q50 -34 54 30Q28 40 0 32Q-28 40 -54 30Z"),
    "grin": fill("M-56 -20Q0 -10 56 -20Q46 28 0 28Q-46 28 -56 -20Z", WHITE)
    + line("M-56 -20Q0 -10 56 -20Q46 28 0 28Q-46 28 -56 -20Z", _LIP, 6),
}


def _girth(y, jaw):
    """The head's size at a height, 1 at the temples."""
    height = np.where(y > CENTRE[1], (y - CENTRE[1]) / 0.38, (CENTRE[1] - y) / 0.375).clip(0, 1)
    power = np.where(y > CENTRE[1], 2, jaw + 0.15)
    return (1 - height**power) ** (1 / np.where(y > CENTRE[1], 2, jaw))


def _chin(y):
    """How far the lower face is drawn forward."""
    return 0.07 * ((CENTRE[1] - y) / 0.375).clip(0) ** 2


def _soft_normals(positions):
    # Tipped up and forward, so that no shadow edge crosses the eyes or the mouth.
    return unit(unit(positions - CENTRE + (0, 0.16, 0)) + 0.35 * Z * (positions[:, 2:] > 0) * positions[:, 2:] / 0.37)


def _front_uv(x, y, origin, size):
    return (np.stack(np.broadcast_arrays(x / _SPAN + 0.5, (CENTRE[1] - y) / _SPAN + 0.5), -1) * size + origin) / _SIZE


def _skull(face, far):
    levels = (
        [2.0, 1.8, 1.63, 1.49, 1.39, 1.345] if far else [2.06, 1.96, 1.84, 1.73, 1.63, 1.54, 1.465, 1.405, 1.365, 1.345]
    )
    half = [0, 28, 58, 90, 135, 180] if far else [0, 14, 28, 42, 57, 73, 92, 116, 146, 180]
    angle = np.radians([-a for a in half[:0:-1]] + half)
    y = np.array(levels)[:, None]
    girth = _girth(y, face.jaw)
    x, z = 0.395 * girth * np.sin(angle), 0.365 * girth * np.cos(angle) + _chin(y) * (
        1 + 0.6 * girth * (-np.cos(angle)).clip(0)
    )
    behind = np.abs(angle) > np.radians(100)
    uvs = _front_uv(np.where(behind, np.sign(angle) * 0.405, x), y, *(((512, 0), 256) if far else ((0, 0), 512)))
    skull = grid(np.stack(np.broadcast_arrays(x, y, z), -1), uvs)
    skull.soften(_soft_normals(skull.positions), 1)
    return skull.without((skull.positions[:, 1] > 1.7) & (skull.positions[:, 2] < 0))


def _on_skin(face, x, y):
    return np.stack([x, y, 0.365 * np.sqrt((_girth(y, face.jaw) ** 2 - (x / 0.395) ** 2).clip(0)) + _chin(y)], -1)


def _glasses(face):
    angle, radius = np.meshgrid(np.linspace(0, 2 * np.pi, 21), (-0.006, 0.007))
    rim = _on_skin(
        face, _EYE[0] + (_LENS[0] + radius) * np.cos(angle), _EYE[1] - 0.004 + (_LENS[1] + radius) * np.sin(angle)
    )
    bridge = _on_skin(face, *np.meshgrid((0, 0.04), (1.66, 1.647)))
    frame = join([grid(rim), grid(bridge)])
    return frame.move(unit(frame.positions - CENTRE) * 0.022).paint(_FRAME / _SIZE).bind("Head").paired()


def _decal(face, centre, size, cells, lift):
    """A patch lying on the face, and its points in the unit square."""
    square = np.stack(np.meshgrid(np.linspace(0, 1, cells[0] + 1), np.linspace(0, 1, cells[1] + 1)), -1)
    # Square corners would poke through the skin while the patch is turned away.
    square[:: cells[1], :: cells[0]] = 0.11 + 0.78 * square[:: cells[1], :: cells[0]]
    x, y = np.moveaxis(centre + (square - 0.5) * size * np.array([1, -1]), -1, 0)
    patch = grid(_on_skin(face, x, y))
    patch.soften(_soft_normals(patch.positions), 1)
    return patch.move(unit(patch.positions - CENTRE) * lift), square.reshape(-1, 2)


def on_die(rig, joint, side, patch):
    """Stows a patch so that turning the die to `side` puts it back where it was."""
    return patch.turn(rig.die_turn(joint, side).T, rig.at[joint]).bind(joint)


def _mouth_cell(side):
    return np.array([512 + (side - 1) % 2 * 128, 256 + (side - 1) // 2 * 85])


def face_mesh(face, far=False):
    parts = [_skull(face, far).bind("Head")]
    if not far:
        ear = cushion([(0.05 * np.cos(a), 0.068 * np.sin(a)) for a in np.arange(8) * np.pi / 4], 0.028)
        ear.paint((_EAR + ear.positions[:, :2] * 400) / _SIZE).turn(euler(yaw=52)).move((0.39, 1.612, 0.02))
        parts.append(ear.bind("Head").paired())
        if face.glasses:
            parts.append(_glasses(face))
        for side in range(1, len(MOUTH_SIDES)):
            patch, square = _decal(face, _MOUTH, _MOUTH_SIZE, (3, 2), 0.006)
            parts.append(
                on_die(AVATAR, "MouthDie", side, patch.paint((_mouth_cell(side) + square * (128, 85)) / _SIZE))
            )
        # The heart waits upside down in the skull; half a turn of its joint lifts it over the head.
        love = cushion(heart_outline(0.23), 0.09)
        love.paint((_HEART + love.positions[:, :2] * (85, -85)) / _SIZE).soften(
            love.normals * (0, 0, 1) + (0, 0.2, 0), 0.75
        )
        love.move(2 * AVATAR.at["Heart"] - CENTRE - (0, 0.04, 0))
        parts.append(love.turn(euler(roll=180), AVATAR.at["Heart"]).bind("Heart"))
    return join(parts)


def eye_meshes(face):
    """The left eye and the right one."""
    meshes = []
    for joint in ("LeftEyeDie", "RightEyeDie"):
        sides = []
        for side in range(len(EYE_SIDES)):
            patch, square = _decal(
                face, _EYE, face.eye_size, (4, 4) if side == 0 else (3, 3), 0.007 if side == 0 else 0.011
            )
            patch.paint(eyes.uv(side, square))
            sides.append(on_die(AVATAR, joint, side, patch if joint == "LeftEyeDie" else patch.mirrored()))
        meshes.append(join(sides))
    return meshes


def face_picture(face, skin):
    warm = mix(skin, "#B0452F", 0.4)
    mouth_y, eye_x, eye_y = 1000 * (CENTRE[1] - _MOUTH[1]), 1000 * _EYE[0], 1000 * (CENTRE[1] - _EYE[1])
    features = (
        box(-420, -420, 840, 440, "url(#fringe)")
        + both_sides(oval(232, 200, 88, 56, "url(#blush)", face.blush) + face.brow)
        + line("M-8 176Q0 183 8 176", warm, 7, 0.8)
        + face.marks
        + placed(face.mouth, 0, mouth_y, 1.12)
    )
    far_eye = placed(eyes.open_eye(eyes.STYLES[0], "#6B4A7A"), eye_x, eye_y, face.eye_size[0] * 5, face.eye_size[1] * 5)
    if face.glasses:
        far_eye += line(f"M0 {eye_y - 25}H{eye_x - 132}a135 122 0 1 1 -3 25", face.glasses, 14)
    shapes = glow("blush", mix("#FF5F86", skin, 0.12)) + gradient(
        "fringe", (0.62, mix(skin, "#B0456A", 0.24)), (1, skin)
    )
    shapes += box(0, 0, *_SIZE, skin)
    shapes += placed(features, 256, 256, 0.512 / _SPAN) + placed(
        features + both_sides(far_eye), 640, 128, 0.256 / _SPAN
    )
    for side, name in enumerate(MOUTH_SIDES[1:], 1):
        shapes += placed(MOUTHS[name], *(_mouth_cell(side) + (64, 42.5)), 1.28 * 0.128 / _MOUTH_SIZE[0])
    shapes += oval(*_EAR, 10, 15, warm, 0.45) + placed(
        box(-26, -30, 52, 60, PINK) + oval(-11, -10, 4, 3, WHITE, 0.85), *_HEART
    )
    return picture(*_SIZE, shapes + placed(box(-20, -12, 40, 24, face.glasses or skin), *_FRAME))
