"""The guides: Pelio, a pelican chick in headphones, and Mirune, a moon rabbit; and Coco, the ginger cat in an apron who
keeps the community centre's shop.

Their picture holds the two panels below, the sides of the eye die and flat colours.
"""
from dataclasses import dataclass
from typing import Callable

import numpy as np

import eyes
from clip import alternate, held, keyed
from faces import on_die
from gestures import WIDE, airborne, crouched, leaning
from mesh import ball, bow, cushion, grid, join, lathe, ramp, star_outline, tube
from paint import (
    GOLD,
    MINT,
    PINK,
    PRIMARY,
    WHITE,
    Panel,
    both_sides,
    box,
    fill,
    glow,
    gradient,
    line,
    mix,
    oval,
    picture,
    placed,
    sparkle,
    star,
)
from pose import arm, flipped, foot, pose
from rig import EYE_SIDES, Rig
from rotation import X, euler

RIG = Rig(
    head_centre=(0, 1.3, 0),
    Hips=(0, 0.4, 0),
    Spine=(0, 0.5, 0),
    Head=(0, 0.92, 0),
    Hair=(0, 1.65, 0),
    LeftArm=(0.27, 0.84, 0.03),
    LeftForearm=(0.27, 0.63, 0.03),
    LeftHand=(0.27, 0.43, 0.03),
    LeftThigh=(0.15, 0.4, 0),
    LeftShin=(0.15, 0.25, 0),
    LeftFoot=(0.15, 0.1, 0),
    LeftEyeDie=(0.08, 1.3, 0.18),
    MouthDie=(0, 1.2, 0.2),
)
_HEAD_RADII = np.array([0.53, 0.44, 0.47])
_HEAD, _BODY = Panel(0, 0, 512, 192, 1.74, 0.86), Panel(0, 192, 512, 128, 0.98, 0.16)
_SWATCHES = ("fur", "pale", "accent", "gear", "gold")


@dataclass(frozen=True)
class Guide:
    parts: Callable
    markings: str
    iris: str
    colours: dict

    def body(self):
        head = lathe(
            [(1.3 + 0.44 * np.cos(a), 0.53 * np.sin(a), 0.47 * np.sin(a)) for a in np.linspace(0, np.pi, 15)], 26, _HEAD
        )
        body = lathe(
            [
                (0.98, 0.17, 0.16),
                (0.84, 0.28, 0.26),
                (0.7, 0.35, 0.32),
                (0.56, 0.39, 0.36),
                (0.43, 0.39, 0.36),
                (0.31, 0.345, 0.315),
                (0.22, 0.25, 0.23),
                (0.175, 0.12, 0.11),
                (0.17, 0, 0),
            ],
            20,
            _BODY,
        )
        head.soften(head.positions - (0, 1.1, -0.15), 0.8)
        return join([head.bind("Head"), body.bind("Spine").bind_below("Hips", 0.7, 0.35), *self.parts(), *_eyes()])

    def picture(self):
        shapes = glow("blush", "#FF6F9C") + box(0, 0, 512, 320, self.colours["fur"]) + self.markings
        shapes += "".join(box(384 + 25 * i, 320, 25, 192, self.colours[name]) for i, name in enumerate(_SWATCHES))
        return picture(512, 512, shapes + self._eye_cells())

    def _eye_cells(self):
        """Each side of the eye die is painted on the face's own colour, so that the model needs no transparency."""
        cells = box(0, 320, 384, 192, self.colours["pale"])
        for side, name in enumerate(EYE_SIDES[:3]):
            cells += placed(
                _bead(self.iris) if name == "open" else eyes.expression(name, eyes.STYLES[0], self.iris),
                64 + 128 * side,
                416,
                0.62,
            )
        return cells


def _bead(iris):
    return (
        gradient("bead", (0.35, eyes.LASH), (1, iris))
        + oval(0, 4, 68, 82, eyes.LASH)
        + oval(0, 6, 60, 73, "url(#bead)")
        + oval(0, 54, 32, 15, mix(iris, WHITE, 0.5), 0.8)
        + oval(-6, -28, 27, 28, WHITE)
        + sparkle(26, 24, 16, WHITE)
    )


def _colour(mesh, name):
    return mesh.paint(((396 + 25 * _SWATCHES.index(name)) / 512, 0.8))


def _eyes():
    square = np.stack(np.meshgrid(np.linspace(0, 1, 5), np.linspace(0, 1, 5)), -1)
    x, y = 0.2 + (square[..., 0] - 0.5) * 0.27, 0.02 - (square[..., 1] - 0.5) * 0.28
    z = _HEAD_RADII[2] * np.sqrt(1 - (x / _HEAD_RADII[0]) ** 2 - (y / _HEAD_RADII[1]) ** 2)
    for side in range(3):
        patch = grid(np.stack([x, y, z], -1) * 1.008 + RIG.head_centre, ((128 * side + 2, 354) + square * 124) / 512)
        patch.soften(patch.positions - (0, 1.1, -0.15), 0.8)
        yield on_die(RIG, "RightEyeDie", side, patch.mirrored())
        yield on_die(RIG, "LeftEyeDie", side, patch)


def _limbs(arm_radii, flat, arm_colour, foot_colour, foot_radii):
    path = [(0.27, y, 0.03, r) for y, r in zip((0.92, 0.84, 0.66, 0.48, 0.36, 0.32), arm_radii)]
    wing = _colour(tube(path, 10, 11, flat, X), arm_colour).bind("LeftArm").bind_below("LeftForearm", 0.75, 0.5)
    leg = (
        _colour(tube([(0.15, 0.36, 0, 0.1), (0.15, 0.22, 0, 0.08), (0.15, 0.06, 0, 0.07)], 6), foot_colour)
        .bind("LeftThigh")
        .bind_below("LeftShin", 0.34, 0.15)
    )
    shoe = _colour(ball(foot_radii, 12, 6).move((0.16, foot_radii[1], 0.07)), foot_colour).bind("LeftFoot")
    return join([wing, leg, shoe]).paired()


def _floppy(mesh):
    return mesh.bind("Head").bind("Hair", ramp(mesh.positions[:, 1], 1.65, 2.1))


def _pelio_parts():
    bill = ball((0.16, 0.05, 0.22), 14, 6).turn(euler(6)).move((0, 1.175, 0.5))
    pouch = ball((0.125, 0.09, 0.17), 12, 6).move((0, 1.1, 0.47)).shade(0.94)
    band = tube([(0.56 * np.sin(a), 1.3 + 0.48 * np.cos(a), -0.02, 0.045) for a in np.linspace(-1.5, 1.5, 15)], 6)
    cup = (
        lathe([(0.11, 0, 0), (0.1, 0.12, 0.12), (0.04, 0.19, 0.19), (-0.06, 0.18, 0.18)], 16)
        .turn(euler(roll=-90))
        .move((0.52, 1.3, -0.02))
    )
    badge = cushion(star_outline(0.1), 0.03).turn(euler(yaw=90)).move((0.63, 1.3, -0.02))
    crest = [
        tube(
            [
                (0, 1.68, 0.14, 0.04),
                (x * 0.5, 1.86, 0.17, 0.07),
                (x, 1.98 - abs(x) * 0.5, 0.1, 0.055),
                (x * 1.3, 2.03 - abs(x) * 0.7, 0.04, 0),
            ],
            6,
            6,
        )
        for x in (-0.16, 0, 0.16)
    ]
    tail = [
        tube([(0, 0.36, -0.28, 0.08), (x, 0.44, -0.46, 0.08), (x * 1.6, 0.58, -0.56, 0)], 6, 5)
        for x in (-0.09, 0, 0.09)
    ]
    on_head = [
        _colour(join([bill, pouch]), "accent"),
        _colour(join([band, cup.paired()]), "gear"),
        _colour(badge.paired(), "gold"),
    ]
    return [
        join(on_head).bind("Head"),
        _floppy(_colour(join(crest), "fur")),
        _colour(join(tail), "fur").bind("Hips"),
        _colour(bow(0.15).move((0, 0.84, 0.3)), "gear").bind("Spine"),
        _limbs((0, 0.09, 0.14, 0.13, 0.06, 0), 0.5, "fur", "accent", (0.14, 0.06, 0.2)),
    ]


def _mirune_parts():
    path = np.array(
        [
            (0.17, 1.62, 0, 0.07),
            (0.24, 1.88, 0, 0.13),
            (0.33, 2.13, 0.01, 0.135),
            (0.42, 2.3, 0.05, 0.075),
            (0.45, 2.34, 0.07, 0),
        ]
    )
    inner = path[:-1] * (1, 1, 1, 0.58) + (0, 0, 0.045, 0)
    inner[[0, -1], 3] = 0
    ears = join([_colour(tube(path, 10, 13, 0.5), "fur"), _colour(tube(inner, 6, 10, 0.5), "accent")])
    moon = tube(
        [
            (0.13 * np.cos(a), 0.13 * np.sin(a), 0, r)
            for a, r in zip(np.linspace(1.1, 5.6, 7), (0, 0.035, 0.055, 0.062, 0.055, 0.035, 0))
        ],
        6,
        10,
        0.6,
    )
    collar = lathe([(0.96, 0.22, 0.21), (0.92, 0.3, 0.285), (0.85, 0.325, 0.305), (0.81, 0.27, 0.25)], 20)
    angle, fall = np.meshgrid(np.radians(np.linspace(112, 248, 9)), np.linspace(0, 1, 4))
    girth = 0.3 + 0.22 * fall**0.7 + 0.03 * fall * (np.arange(9) % 2)
    cloth = np.stack([girth * np.sin(angle), 0.88 - 0.44 * fall, 0.92 * girth * np.cos(angle)], -1)
    cape = join([collar, grid(cloth), grid(cloth[:, ::-1]).shade(0.8)])
    return [
        _floppy(ears.paired()),
        _colour(moon.turn(euler(-32, 24)).move((0.24, 1.63, 0.31)), "gold").bind("Head"),
        _colour(cape, "gear").bind("Spine"),
        _colour(cushion(star_outline(0.1), 0.04).turn(euler(-20)).move((0, 0.84, 0.33)), "gold").bind("Spine"),
        _colour(ball(0.14, 8, 5).move((0, 0.31, -0.37)), "pale").bind("Hips"),
        _limbs((0, 0.08, 0.09, 0.1, 0.075, 0), 1, "fur", "pale", (0.12, 0.085, 0.2)),
    ]


def _coco_parts():
    ear = np.array([(0.2, 1.64, -0.02, 0.13), (0.26, 1.79, -0.01, 0.11), (0.31, 1.92, 0, 0.06), (0.33, 1.98, 0, 0)])
    inner = ear[:-1] * (1, 1, 1, 0.55) + (0.005, 0.01, 0.05, 0)
    inner[[0, -1], 3] = 0
    ears = join([_colour(tube(ear, 8, 8, 0.45), "fur"), _colour(tube(inner, 6, 7, 0.45), "accent")])
    tail = tube(
        [(0, 0.34, -0.3, 0.075), (0.12, 0.4, -0.5, 0.075), (0.24, 0.62, -0.62, 0.07), (0.25, 0.9, -0.6, 0.065),
         (0.16, 1.08, -0.5, 0.06), (0.08, 1.14, -0.44, 0.0)], 8, 14)
    tip = tail.positions[:, 1] > 1.0
    tail_fur, tail_tip = _colour(tail.copy(), "fur").without(tip), _colour(tail, "pale").without(~tip)
    angle = np.radians(np.linspace(-50, 50, 7))

    def cloth(rows):
        points = np.array([[(w * 1.06 * np.sin(a), y, d * 1.06 * np.cos(a)) for a in angle] for y, w, d in rows])
        return join([grid(points), grid(points[:, ::-1]).shade(0.75)])

    apron = cloth([(0.74, 0.355, 0.325), (0.6, 0.395, 0.365), (0.47, 0.405, 0.375), (0.38, 0.39, 0.36)])
    hem = cloth([(0.38, 0.39, 0.36), (0.32, 0.37, 0.34)])
    strap = tube([(0.25, 0.73, 0.25, 0.025), (0.2, 0.82, 0.22, 0.025), (0.15, 0.9, 0.17, 0.025)], 5)
    collar = lathe([(0.98, 0.19, 0.18), (0.94, 0.24, 0.23), (0.88, 0.25, 0.24), (0.84, 0.22, 0.21)], 20)
    return [
        ears.paired().bind("Head"),
        join([tail_fur, tail_tip]).bind("Hips"),
        _colour(apron, "gear").bind("Spine").bind_below("Hips", 0.45, 0.3),
        _colour(hem, "pale").bind("Hips"),
        _colour(strap, "gear").paired().bind("Spine"),
        _colour(collar, "accent").bind("Spine"),
        _colour(ball(0.055, 8, 5).move((0, 0.86, 0.25)), "gold").bind("Spine"),
        _colour(cushion(star_outline(0.085), 0.035).turn(euler(-12)).move((0.14, 0.64, 0.4)), "gold").bind("Spine"),
        _limbs((0, 0.08, 0.095, 0.1, 0.08, 0), 1, "fur", "pale", (0.12, 0.08, 0.19)),
    ]


_CHEEKS = both_sides(oval(60, 133, 17, 13, "url(#blush)", 0.7))
GUIDES = {
    "Pelio": Guide(
        _pelio_parts,
        placed(both_sides(oval(32, 100, 42, 58, WHITE)) + oval(0, 140, 66, 40, WHITE) + _CHEEKS, 128)
        + oval(128, 268, 62, 46, WHITE)
        + placed(star(0, 0, 24, GOLD), 128, 264, 0.8, 0.62),
        "#2F96F5",
        dict(fur="#4FDCC0", pale=WHITE, accent="#FFA53D", gear=PINK, gold=GOLD),
    ),
    "Mirune": Guide(
        _mirune_parts,
        box(0, 0, 512, 192, "#F3ECFF")
        + placed(
            _CHEEKS
            + fill("M-5 119H5L0 126Z", PINK)
            + line("M-5 119H5L0 126Z", PINK, 2)
            + line("M-12 133Q-6 142 0 130Q6 142 12 133", "#8C3546", 2.4),
            128,
        )
        + oval(128, 272, 54, 38, WHITE)
        + sparkle(128, 272, 16, MINT),
        "#8A5CFF",
        dict(fur="#E2D4FF", pale="#F3ECFF", accent="#FF9BC6", gear=PRIMARY, gold=GOLD),
    ),
    "Coco": Guide(
        _coco_parts,
        placed(
            both_sides(oval(32, 100, 42, 56, "#FFF4E6") + line("M44 132L84 124M46 140L86 142", "#B86A3C", 2.2))
            + oval(0, 140, 58, 30, "#FFF4E6")
            + _CHEEKS
            + fill("M-8 122H8L0 131Z", PINK)
            + line("M-12 136Q-6 145 0 133Q6 145 12 136", "#8C3546", 2.4)
            + fill("M-7 6H7L3 44H-3Z", "#E07F3A")
            + both_sides(fill("M20 8L32 12L16 40L12 38Z", "#E07F3A")),
            128,
        )
        + oval(128, 268, 58, 46, "#FFF4E6"),
        "#1FAE7A",
        dict(fur="#FFAE62", pale="#FFF4E6", accent="#FF7FA8", gear="#17B897", gold=GOLD),
    ),
}


def guide_clips():
    rest = pose(arms=arm(0.53, 0.88, 0.08), feet=foot(0.16, yaw=14))
    wave = pose(
        leaning(0.5, feet=foot(0.16, yaw=14)), left=rest["left"], right=arm(0.54, 1.5, 0.24, (0.5, -1, 0), (0, 0, 1))
    )
    cheer = pose(rest, arms=arm(0.62, 1.42, 0.18, (0.5, -1, 0), (0, 0, 1)), eyes="happy")
    bow_down = pose(rest, pelvis=(12, 0, 0), chest=(14, 0, 0), head=(10, 0, 0), eyes="shut")
    present = pose(rest, chest=(0, 16, -4), head=(-4, 14, -8), left=WIDE)
    return {
        "Idle01": held(rest, 2.5),
        "Greeting01": keyed(
            *alternate(wave, pose(wave, right=arm(0.66, 1.3, 0.18, (0.5, -1, 0), (0, 0, 1))), 0.22, 8),
            highlight=2,
            base=rest
        ),
        "Greeting02": keyed(
            (0.45, bow_down),
            (0.4, bow_down),
            (0.3, crouched(rest, 0.06)),
            *[(0.22, airborne(cheer, 0.22)), (0.22, crouched(cheer, 0.06))] * 2,
            highlight=3,
            base=rest
        ),
        "Explain01": keyed(
            *alternate(present, pose(present, head=(8, 0, -4)), 0.3, 3, 0.4),
            *alternate(flipped(present), pose(flipped(present), head=(8, 0, 4)), 0.3, 3, 0.5),
            (0.4, pose(rest, arms=WIDE, eyes="happy")),
            (0.4, pose(rest, arms=WIDE, eyes="happy")),
            highlight=0,
            base=rest
        ),
    }
