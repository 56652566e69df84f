"""The pieces that bodies are put together from, and the layout of a body's picture.

Limbs are made for the left side. Rings are (y, half width, half depth[, z]), top first.
"""
import numpy as np

from mesh import ball, grid, join, lathe, ramp, tube
from paint import Panel
from rig import AVATAR
from rotation import Y, unit

TRUNK = Panel(0, 0, 512, 256, 1.40, 0.68)
SKIRT = Panel(0, 256, 256, 128, 0.96, 0.50)
ARM = Panel(256, 256, 128, 128, 1.32, 0.72)
LEG = Panel(384, 256, 128, 256, 0.82, 0.06)
SHOE = Panel(256, 384, 128, 128, 0.20, -0.08)
SWATCHES = ("skin", "main", "second", "trim", "white", "dark")
HEEL_HEIGHT = 0.06

_SHOULDER, _HIP = AVATAR.at["LeftArm"], AVATAR.at["LeftThigh"]
_NECK = [(1.40, 0.068, 0.068), (1.315, 0.07, 0.068)]
_CROTCH = [(0.68, 0.05, 0.06)]

FITTED_TOP = [
    (1.30, 0.1, 0.085),
    (1.255, 0.18, 0.118),
    (1.14, 0.182, 0.15, 0.008),
    (0.99, 0.15, 0.125),
    (0.9, 0.165, 0.135),
    (0.76, 0.205, 0.15),
]
TUCKED_TOP = [
    (1.305, 0.105, 0.09),
    (1.26, 0.19, 0.125),
    (1.15, 0.2, 0.15),
    (0.98, 0.195, 0.155),
    (0.89, 0.19, 0.15),
    (0.76, 0.212, 0.155),
]
LOOSE_TOP = [
    (1.31, 0.11, 0.1),
    (1.265, 0.195, 0.135),
    (1.15, 0.215, 0.168),
    (0.9, 0.238, 0.19),
    (0.83, 0.232, 0.185),
    (0.775, 0.222, 0.17),
    (0.77, 0.2, 0.14),
]
JACKET = [
    (1.345, 0.115, 0.105),
    (1.29, 0.112, 0.1),
    (1.26, 0.2, 0.13),
    (1.14, 0.205, 0.16),
    (0.96, 0.19, 0.152),
    (0.785, 0.235, 0.18),
    (0.78, 0.2, 0.14),
]

BARE_ARM = [(1.02, 0.054), (0.975, 0.053), (0.93, 0.052), (0.74, 0.041)]
SLEEVE = [(1.278, 0), (1.262, 0.048), (1.205, 0.076), (1.02, 0.072), (0.93, 0.07), (0.77, 0.066), (0.765, 0.036)]
PUFFED_SLEEVE = [
    (1.282, 0),
    (1.264, 0.052),
    (1.2, 0.084),
    (1.02, 0.086),
    (0.93, 0.092),
    (0.825, 0.088),
    (0.795, 0.06),
    (0.75, 0.054),
    (0.748, 0.03),
]
SHORT_SLEEVE = [(1.28, 0), (1.264, 0.05), (1.21, 0.078), (1.07, 0.088), (1.065, 0.054)] + BARE_ARM
CAP_SLEEVE = [(1.3, 0), (1.278, 0.066), (1.21, 0.102), (1.135, 0.084), (1.105, 0.056)] + BARE_ARM

BARE_LEG = [(0.8, 0.085), (0.68, 0.097), (0.49, 0.076), (0.42, 0.071), (0.33, 0.073), (0.12, 0.054)]
TROUSERS = [(0.8, 0.09), (0.7, 0.106), (0.49, 0.092), (0.39, 0.088), (0.17, 0.09), (0.165, 0.05)]
JOGGERS = [(0.8, 0.09), (0.7, 0.108), (0.49, 0.1), (0.39, 0.098), (0.25, 0.092), (0.205, 0.066), (0.13, 0.06)]
BOOTS = BARE_LEG[:3] + [(0.41, 0.071), (0.405, 0.087), (0.3, 0.08), (0.1, 0.06)]


def shorts(hem):
    return [(0.8, 0.09), (0.72, 0.108), (hem, 0.112), (hem - 0.004, 0.08), (0.47, 0.075), (0.38, 0.072), (0.12, 0.054)]


def swatch(name):
    return np.array([20 + 40 * SWATCHES.index(name), 448]) / 512


def _simplified(rings, count):
    """The `count` rings that keep the outline best."""
    rings = list(rings)
    while len(rings) > count:
        p = np.array([ring[:2] for ring in rings])
        before, after = p[1:-1] - p[:-2], p[2:] - p[1:-1]
        at_joint = np.isclose(p[1:-1, :1], (0.93, 0.42, 0.39, 0.38), atol=0.006).any(1)
        del rings[1 + np.argmin(np.abs(before[:, 0] * after[:, 1] - before[:, 1] * after[:, 0]) + at_joint * 0.004)]
    return rings


class Tailor:
    """Makes the pieces for the full model, or with `far` for the light one."""

    def __init__(self, far):
        self.far = far

    def _lathe(self, rings, sides, panel, far_sides, far_rings):
        return lathe(_simplified(rings, far_rings), far_sides, panel) if self.far else lathe(rings, sides, panel)

    def trunk(self, rings):
        trunk = self._lathe(_NECK + rings + _CROTCH, 14, TRUNK, 8, 6)
        y = trunk.positions[:, 1]
        trunk.soften(trunk.positions * (1, 0, 1), 0.35).shade(1 - 0.2 * ramp(y, 1.28, 1.4)).shade(
            1 - 0.18 * ramp(y, 0.775, 0.7)
        )
        return self.worn(trunk)

    def arms(self, rings):
        arm = self._lathe([(y, r, r) for y, r in rings], 8, ARM, 5, 5).move(_SHOULDER * (1, 0, 1))
        arm.soften((arm.positions - _SHOULDER) * (1, 0.1, 1), 0.4).bind("LeftArm").bind_below("LeftForearm", 1.04, 0.91)
        return join([arm.paired(), self._hands()])

    def _hands(self):
        rings = [
            (0.775, 0.032, 0.035),
            (0.715, 0.052, 0.062),
            (0.655, 0.056, 0.074),
            (0.605, 0.038, 0.053),
            (0.588, 0, 0),
        ]
        hand = [lathe(rings[::2], 4) if self.far else lathe(rings, 8)]
        if not self.far:
            thumb = tube(
                [(-0.008, 0.71, 0.03, 0.032), (-0.014, 0.692, 0.102, 0.026), (-0.016, 0.686, 0.122, 0)], 5, facing=Y
            )
            hand.append(thumb.soften(thumb.positions - (0, 0.68, 0.03), 0.5))
        hands = [join(hand).move(_SHOULDER * (1, 0, 1)).bind("LeftHand").paired()]
        if not self.far:
            # Two fingers lie folded in the right mitten; half a turn of their joint makes a V sign.
            for spread in (-1, 1):
                finger = tube(
                    [(0, 0, spread * 0.012, 0.024), (0, 0.145, spread * 0.04, 0.022), (0, 0.162, spread * 0.043, 0)], 4
                )
                hands.append(finger.move(AVATAR.at["RightFingers"]).bind("RightFingers"))
        return join(hands).paint(swatch("skin"))

    def legs(self, rings):
        leg = self._lathe([(y, r, r * 1.05) for y, r in rings], 8, LEG, 5, 4).move(_HIP * (1, 0, 1))
        leg.soften((leg.positions - _HIP) * (1, 0, 1), 0.6).shade(1 - 0.16 * ramp(leg.positions[:, 1], 0.5, 0.75))
        return leg.bind("LeftThigh").bind_below("LeftShin", 0.52, 0.35).paired()

    def sneakers(self):
        return self._shoes(
            [
                (0.185, 0.058, 0.062),
                (0.125, 0.078, 0.105, 0.025),
                (0.09, 0.09, 0.148, 0.048),
                (0.04, 0.094, 0.158, 0.05),
                (0, 0.09, 0.152, 0.05),
                (0, 0, 0, 0.05),
            ]
        )

    def flats(self):
        return self._shoes(
            [
                (0.15, 0.052, 0.056),
                (0.1, 0.068, 0.1, 0.028),
                (0.06, 0.08, 0.134, 0.044),
                (0, 0.077, 0.134, 0.044),
                (0, 0, 0, 0.044),
            ]
        )

    def platforms(self):
        low = -HEEL_HEIGHT
        return self._shoes(
            [
                (0.16, 0.06, 0.064),
                (0.08, 0.074, 0.105, 0.025),
                (0.02, 0.083, 0.138, 0.046),
                (low, 0.083, 0.14, 0.046),
                (low, 0, 0, 0.046),
            ]
        )

    def _shoes(self, rings):
        shoe = lathe([rings[0], rings[2], rings[-2], rings[-1]], 5, SHOE, 0) if self.far else lathe(rings, 10, SHOE)
        return shoe.move(_HIP * (1, 0, 1)).bind("LeftFoot").paired()

    def skirt(self, rings, pleat=0.07, sides=24):
        """A skirt whose every other fold stands out by `pleat`; its hem follows the thighs."""
        sides, rings = (8, [rings[0], rings[-1]]) if self.far else (sides, rings)
        outside = lathe(rings, sides, SKIRT)
        points = outside.positions.reshape(len(rings), sides + 1, 3).copy()
        fold = np.arange(sides + 1) % 2 * np.linspace(0, not self.far, len(rings))[:, None]
        points[..., ::2] *= 1 - pleat * fold[..., None]
        uvs = outside.uvs.reshape(len(rings), sides + 1, 2)
        cloth = [grid(points, uvs).soften(outside.normals, 0.6).shade(1 - 0.13 * fold.ravel())]
        if not self.far:
            hem = points[-1, ::2]
            cloth.append(grid(np.array([hem, hem * (0.3, 0, 0.3) + (0, hem[0, 1] + 0.06, 0)]), uvs[1, 0]).shade(0.7))
        skirt = join(cloth)
        x, y, z = skirt.positions.T
        follow = ramp(y, 0.92, 0.64) * (0.42 + 0.26 * unit(skirt.positions * (1, 0, 1))[:, 2])
        follow *= 0.7 + 0.3 * ramp(np.abs(x), 0, 0.1)
        return skirt.bind("Hips").bind("LeftThigh", follow * (x > 1e-4)).bind("RightThigh", follow * (x <= 1e-4))

    def hood(self, colour):
        rim = [
            (0.03, 1.27, 0.125, 0.025),
            (0.15, 1.315, 0.03, 0.052),
            (0.12, 1.31, -0.13, 0.062),
            (0, 1.29, -0.19, 0.066),
        ]
        rim = tube(rim + [(-x, y, z, r) for x, y, z, r in rim[-2::-1]], 5, 9, facing=Y)
        bag = ball((0.15, 0.12, 0.085), *((4, 2) if self.far else (8, 4))).move((0, 1.2, -0.175)).shade(0.93)
        return self.worn(join([bag] if self.far else [rim, bag]), colour)

    @staticmethod
    def worn(mesh, colour=None):
        """Binds something that sits on the trunk."""
        return (mesh.paint(swatch(colour)) if colour else mesh).bind("Spine").bind_below("Hips", 1.05, 0.82)

    def details(self, *meshes):
        return [] if self.far else list(meshes)
