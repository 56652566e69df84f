"""The pieces that bodies are put together from, and the layout of a body's picture.

Limbs are made for the left side. Rings are (y, half width, half depth[, z]), top first.
"""
import numpy as np

from mesh import ball, grid, join, lathe, ramp, tube
from paint import Panel
from rig import AVATAR
from rotation import Y, unit

TRUNK = Panel(0, 0, 512, 256, 1.40, .68)
SKIRT = Panel(0, 256, 256, 128, .96, .50)
ARM = Panel(256, 256, 128, 128, 1.32, .72)
LEG = Panel(384, 256, 128, 256, .82, .06)
SHOE = Panel(256, 384, 128, 128, .20, -.08)
SWATCHES = ("skin", "main", "second", "trim", "white", "dark")
HEEL_HEIGHT = .06

_SHOULDER, _HIP = AVATAR.at["LeftArm"], AVATAR.at["LeftThigh"]
_NECK = [(1.40, .068, .068), (1.315, .07, .068)]
_CROTCH = [(.68, .05, .06)]

FITTED_TOP = [(1.30, .1, .085), (1.255, .18, .118), (1.14, .182, .15, .008), (.99, .15, .125), (.9, .165, .135), (.76, .205, .15)]
TUCKED_TOP = [(1.305, .105, .09), (1.26, .19, .125), (1.15, .2, .15), (.98, .195, .155), (.89, .19, .15), (.76, .212, .155)]
LOOSE_TOP = [(1.31, .11, .1), (1.265, .195, .135), (1.15, .215, .168), (.9, .238, .19), (.83, .232, .185), (.775, .222, .17), (.77, .2, .14)]
JACKET = [(1.345, .115, .105), (1.29, .112, .1), (1.26, .2, .13), (1.14, .205, .16), (.96, .19, .152), (.785, .235, .18), (.78, .2, .14)]

BARE_ARM = [(1.02, .054), (.975, .053), (.93, .052), (.74, .041)]
SLEEVE = [(1.278, 0), (1.262, .048), (1.205, .076), (1.02, .072), (.93, .07), (.77, .066), (.765, .036)]
PUFFED_SLEEVE = [(1.282, 0), (1.264, .052), (1.2, .084), (1.02, .086), (.93, .092), (.825, .088), (.795, .06), (.75, .054), (.748, .03)]
SHORT_SLEEVE = [(1.28, 0), (1.264, .05), (1.21, .078), (1.07, .088), (1.065, .054)] + BARE_ARM
CAP_SLEEVE = [(1.3, 0), (1.278, .066), (1.21, .102), (1.135, .084), (1.105, .056)] + BARE_ARM

BARE_LEG = [(.8, .085), (.68, .097), (.49, .076), (.42, .071), (.33, .073), (.12, .054)]
TROUSERS = [(.8, .09), (.7, .106), (.49, .092), (.39, .088), (.17, .09), (.165, .05)]
JOGGERS = [(.8, .09), (.7, .108), (.49, .1), (.39, .098), (.25, .092), (.205, .066), (.13, .06)]
BOOTS = BARE_LEG[:3] + [(.41, .071), (.405, .087), (.3, .08), (.1, .06)]


def shorts(hem):
    return [(.8, .09), (.72, .108), (hem, .112), (hem - .004, .08), (.47, .075), (.38, .072), (.12, .054)]


def swatch(name):
    return np.array([20 + 40 * SWATCHES.index(name), 448]) / 512


def _simplified(rings, count):
    """The `count` rings that keep the outline best."""
    rings = list(rings)
    while len(rings) > count:
        p = np.array([ring[:2] for ring in rings])
        before, after = p[1:-1] - p[:-2], p[2:] - p[1:-1]
        at_joint = np.isclose(p[1:-1, :1], (.93, .42, .39, .38), atol=.006).any(1)
        del rings[1 + np.argmin(np.abs(before[:, 0] * after[:, 1] - before[:, 1] * after[:, 0]) + at_joint * .004)]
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
        trunk.soften(trunk.positions * (1, 0, 1), .35).shade(1 - .2 * ramp(y, 1.28, 1.4)).shade(1 - .18 * ramp(y, .775, .7))
        return self.worn(trunk)

    def arms(self, rings):
        arm = self._lathe([(y, r, r) for y, r in rings], 8, ARM, 5, 5).move(_SHOULDER * (1, 0, 1))
        arm.soften((arm.positions - _SHOULDER) * (1, .1, 1), .4).bind("LeftArm").bind_below("LeftForearm", 1.04, .91)
        return join([arm.paired(), self._hands()])

    def _hands(self):
        rings = [(.775, .032, .035), (.715, .052, .062), (.655, .056, .074), (.605, .038, .053), (.588, 0, 0)]
        hand = [lathe(rings[::2], 4) if self.far else lathe(rings, 8)]
        if not self.far:
            thumb = tube([(-.008, .71, .03, .032), (-.014, .692, .102, .026), (-.016, .686, .122, 0)], 5, facing=Y)
            hand.append(thumb.soften(thumb.positions - (0, .68, .03), .5))
        hands = [join(hand).move(_SHOULDER * (1, 0, 1)).bind("LeftHand").paired()]
        if not self.far:
            # Two fingers lie folded in the right mitten; half a turn of their joint makes a V sign.
            for spread in (-1, 1):
                finger = tube([(0, 0, spread * .012, .024), (0, .145, spread * .04, .022), (0, .162, spread * .043, 0)], 4)
                hands.append(finger.move(AVATAR.at["RightFingers"]).bind("RightFingers"))
        return join(hands).paint(swatch("skin"))

    def legs(self, rings):
        leg = self._lathe([(y, r, r * 1.05) for y, r in rings], 8, LEG, 5, 4).move(_HIP * (1, 0, 1))
        leg.soften((leg.positions - _HIP) * (1, 0, 1), .6).shade(1 - .16 * ramp(leg.positions[:, 1], .5, .75))
        return leg.bind("LeftThigh").bind_below("LeftShin", .52, .35).paired()

    def sneakers(self):
        return self._shoes([(.185, .058, .062), (.125, .078, .105, .025), (.09, .09, .148, .048), (.04, .094, .158, .05), (0, .09, .152, .05), (0, 0, 0, .05)])

    def flats(self):
        return self._shoes([(.15, .052, .056), (.1, .068, .1, .028), (.06, .08, .134, .044), (0, .077, .134, .044), (0, 0, 0, .044)])

    def platforms(self):
        low = -HEEL_HEIGHT
        return self._shoes([(.16, .06, .064), (.08, .074, .105, .025), (.02, .083, .138, .046), (low, .083, .14, .046), (low, 0, 0, .046)])

    def _shoes(self, rings):
        shoe = lathe([rings[0], rings[2], rings[-2], rings[-1]], 5, SHOE, 0) if self.far else lathe(rings, 10, SHOE)
        return shoe.move(_HIP * (1, 0, 1)).bind("LeftFoot").paired()

    def skirt(self, rings, pleat=.07, sides=24):
        """A skirt whose every other fold stands out by `pleat`; its hem follows the thighs."""
        sides, rings = (8, [rings[0], rings[-1]]) if self.far else (sides, rings)
        outside = lathe(rings, sides, SKIRT)
        points = outside.positions.reshape(len(rings), sides + 1, 3).copy()
        fold = np.arange(sides + 1) % 2 * np.linspace(0, not self.far, len(rings))[:, None]
        points[..., ::2] *= 1 - pleat * fold[..., None]
        uvs = outside.uvs.reshape(len(rings), sides + 1, 2)
        cloth = [grid(points, uvs).soften(outside.normals, .6).shade(1 - .13 * fold.ravel())]
        if not self.far:
            hem = points[-1, ::2]
            cloth.append(grid(np.array([hem, hem * (.3, 0, .3) + (0, hem[0, 1] + .06, 0)]), uvs[1, 0]).shade(.7))
        skirt = join(cloth)
        x, y, z = skirt.positions.T
        follow = ramp(y, .92, .64) * (.42 + .26 * unit(skirt.positions * (1, 0, 1))[:, 2])
        follow *= .7 + .3 * ramp(np.abs(x), 0, .1)
        return skirt.bind("Hips").bind("LeftThigh", follow * (x > 1e-4)).bind("RightThigh", follow * (x <= 1e-4))

    def hood(self, colour):
        rim = [(.03, 1.27, .125, .025), (.15, 1.315, .03, .052), (.12, 1.31, -.13, .062), (0, 1.29, -.19, .066)]
        rim = tube(rim + [(-x, y, z, r) for x, y, z, r in rim[-2::-1]], 5, 9, facing=Y)
        bag = ball((.15, .12, .085), *((4, 2) if self.far else (8, 4))).move((0, 1.2, -.175)).shade(.93)
        return self.worn(join([bag] if self.far else [rim, bag]), colour)

    @staticmethod
    def worn(mesh, colour=None):
        """Binds something that sits on the trunk."""
        return (mesh.paint(swatch(colour)) if colour else mesh).bind("Spine").bind_below("Hips", 1.05, .82)

    def details(self, *meshes):
        return [] if self.far else list(meshes)
