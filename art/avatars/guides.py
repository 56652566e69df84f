"""The two guides: Pelio, a sunny pelican chick in headphones, and Mirune, a moon rabbit.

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
from paint import GOLD, MINT, PINK, PRIMARY, WHITE, Panel, both_sides, box, fill, glow, gradient, line, mix, oval, picture, placed, sparkle, star
from pose import arm, flipped, foot, pose
from rig import EYE_SIDES, Rig
from rotation import X, euler

RIG = Rig(head_centre=(0, 1.3, 0), Hips=(0, .4, 0), Spine=(0, .5, 0), Head=(0, .92, 0), Hair=(0, 1.65, 0),
          LeftArm=(.27, .84, .03), LeftForearm=(.27, .63, .03), LeftHand=(.27, .43, .03),
          LeftThigh=(.15, .4, 0), LeftShin=(.15, .25, 0), LeftFoot=(.15, .1, 0), LeftEyeDie=(.08, 1.3, .18), MouthDie=(0, 1.2, .2))
_HEAD_RADII = np.array([.53, .44, .47])
_HEAD, _BODY = Panel(0, 0, 512, 192, 1.74, .86), Panel(0, 192, 512, 128, .98, .16)
_SWATCHES = ("fur", "pale", "accent", "gear", "gold")


@dataclass(frozen=True)
class Guide:
    parts: Callable
    markings: str
    iris: str
    colours: dict

    def body(self):
        head = lathe([(1.3 + .44 * np.cos(a), .53 * np.sin(a), .47 * np.sin(a)) for a in np.linspace(0, np.pi, 15)], 26, _HEAD)
        body = lathe([(.98, .17, .16), (.84, .28, .26), (.7, .35, .32), (.56, .39, .36), (.43, .39, .36), (.31, .345, .315), (.22, .25, .23), (.175, .12, .11),
                      (.17, 0, 0)], 20, _BODY)
        head.soften(head.positions - (0, 1.1, -.15), .8)
        return join([head.bind("Head"), body.bind("Spine").bind_below("Hips", .7, .35), *self.parts(), *_eyes()])

    def picture(self):
        shapes = glow("blush", "#FF6F9C") + box(0, 0, 512, 320, self.colours["fur"]) + self.markings
        shapes += "".join(box(384 + 25 * i, 320, 25, 192, self.colours[name]) for i, name in enumerate(_SWATCHES))
        return picture(512, 512, shapes + self._eye_cells())

    def _eye_cells(self):
        """Each side of the eye die is painted on the face's own colour, so that the model needs no transparency."""
        cells = box(0, 320, 384, 192, self.colours["pale"])
        for side, name in enumerate(EYE_SIDES[:3]):
            cells += placed(_bead(self.iris) if name == "open" else eyes.expression(name, eyes.STYLES[0], self.iris), 64 + 128 * side, 416, .62)
        return cells


def _bead(iris):
    return (gradient("bead", (.35, eyes.LASH), (1, iris)) + oval(0, 4, 68, 82, eyes.LASH) + oval(0, 6, 60, 73, "url(#bead)")
            + oval(0, 54, 32, 15, mix(iris, WHITE, .5), .8) + oval(-6, -28, 27, 28, WHITE) + sparkle(26, 24, 16, WHITE))


def _colour(mesh, name):
    return mesh.paint(((396 + 25 * _SWATCHES.index(name)) / 512, .8))


def _eyes():
    square = np.stack(np.meshgrid(np.linspace(0, 1, 5), np.linspace(0, 1, 5)), -1)
    x, y = .2 + (square[..., 0] - .5) * .27, .02 - (square[..., 1] - .5) * .28
    z = _HEAD_RADII[2] * np.sqrt(1 - (x / _HEAD_RADII[0]) ** 2 - (y / _HEAD_RADII[1]) ** 2)
    for side in range(3):
        patch = grid(np.stack([x, y, z], -1) * 1.008 + RIG.head_centre, ((128 * side + 2, 354) + square * 124) / 512)
        patch.soften(patch.positions - (0, 1.1, -.15), .8)
        yield on_die(RIG, "RightEyeDie", side, patch.mirrored())
        yield on_die(RIG, "LeftEyeDie", side, patch)


def _limbs(arm_radii, flat, arm_colour, foot_colour, foot_radii):
    path = [(.27, y, .03, r) for y, r in zip((.92, .84, .66, .48, .36, .32), arm_radii)]
    wing = _colour(tube(path, 10, 11, flat, X), arm_colour).bind("LeftArm").bind_below("LeftForearm", .75, .5)
    leg = _colour(tube([(.15, .36, 0, .1), (.15, .22, 0, .08), (.15, .06, 0, .07)], 6), foot_colour).bind("LeftThigh").bind_below("LeftShin", .34, .15)
    shoe = _colour(ball(foot_radii, 12, 6).move((.16, foot_radii[1], .07)), foot_colour).bind("LeftFoot")
    return join([wing, leg, shoe]).paired()


def _floppy(mesh):
    return mesh.bind("Head").bind("Hair", ramp(mesh.positions[:, 1], 1.65, 2.1))


def _pelio_parts():
    bill = ball((.16, .05, .22), 14, 6).turn(euler(6)).move((0, 1.175, .5))
    pouch = ball((.125, .09, .17), 12, 6).move((0, 1.1, .47)).shade(.94)
    band = tube([(.56 * np.sin(a), 1.3 + .48 * np.cos(a), -.02, .045) for a in np.linspace(-1.5, 1.5, 15)], 6)
    cup = lathe([(.11, 0, 0), (.1, .12, .12), (.04, .19, .19), (-.06, .18, .18)], 16).turn(euler(roll=-90)).move((.52, 1.3, -.02))
    badge = cushion(star_outline(.1), .03).turn(euler(yaw=90)).move((.63, 1.3, -.02))
    crest = [tube([(0, 1.68, .14, .04), (x * .5, 1.86, .17, .07), (x, 1.98 - abs(x) * .5, .1, .055), (x * 1.3, 2.03 - abs(x) * .7, .04, 0)], 6, 6) for x in (-.16, 0, .16)]
    tail = [tube([(0, .36, -.28, .08), (x, .44, -.46, .08), (x * 1.6, .58, -.56, 0)], 6, 5) for x in (-.09, 0, .09)]
    on_head = [_colour(join([bill, pouch]), "accent"), _colour(join([band, cup.paired()]), "gear"), _colour(badge.paired(), "gold")]
    return [join(on_head).bind("Head"), _floppy(_colour(join(crest), "fur")), _colour(join(tail), "fur").bind("Hips"),
            _colour(bow(.15).move((0, .84, .3)), "gear").bind("Spine"), _limbs((0, .09, .14, .13, .06, 0), .5, "fur", "accent", (.14, .06, .2))]


def _mirune_parts():
    path = np.array([(.17, 1.62, 0, .07), (.24, 1.88, 0, .13), (.33, 2.13, .01, .135), (.42, 2.3, .05, .075), (.45, 2.34, .07, 0)])
    inner = path[:-1] * (1, 1, 1, .58) + (0, 0, .045, 0)
    inner[[0, -1], 3] = 0
    ears = join([_colour(tube(path, 10, 13, .5), "fur"), _colour(tube(inner, 6, 10, .5), "accent")])
    moon = tube([(.13 * np.cos(a), .13 * np.sin(a), 0, r) for a, r in zip(np.linspace(1.1, 5.6, 7), (0, .035, .055, .062, .055, .035, 0))], 6, 10, .6)
    collar = lathe([(.96, .22, .21), (.92, .3, .285), (.85, .325, .305), (.81, .27, .25)], 20)
    angle, fall = np.meshgrid(np.radians(np.linspace(112, 248, 9)), np.linspace(0, 1, 4))
    girth = .3 + .22 * fall ** .7 + .03 * fall * (np.arange(9) % 2)
    cloth = np.stack([girth * np.sin(angle), .88 - .44 * fall, .92 * girth * np.cos(angle)], -1)
    cape = join([collar, grid(cloth), grid(cloth[:, ::-1]).shade(.8)])
    return [_floppy(ears.paired()), _colour(moon.turn(euler(-32, 24)).move((.24, 1.63, .31)), "gold").bind("Head"),
            _colour(cape, "gear").bind("Spine"), _colour(cushion(star_outline(.1), .04).turn(euler(-20)).move((0, .84, .33)), "gold").bind("Spine"),
            _colour(ball(.14, 8, 5).move((0, .31, -.37)), "pale").bind("Hips"), _limbs((0, .08, .09, .1, .075, 0), 1, "fur", "pale", (.12, .085, .2))]


_CHEEKS = both_sides(oval(60, 133, 17, 13, "url(#blush)", .7))
GUIDES = {
    "Pelio": Guide(_pelio_parts, placed(both_sides(oval(32, 100, 42, 58, WHITE)) + oval(0, 140, 66, 40, WHITE) + _CHEEKS, 128)
                   + oval(128, 268, 62, 46, WHITE) + placed(star(0, 0, 24, GOLD), 128, 264, .8, .62),
                   "#2F96F5", dict(fur="#4FDCC0", pale=WHITE, accent="#FFA53D", gear=PINK, gold=GOLD)),
    "Mirune": Guide(_mirune_parts, box(0, 0, 512, 192, "#F3ECFF") + placed(_CHEEKS + fill("M-5 119H5L0 126Z", PINK) + line("M-5 119H5L0 126Z", PINK, 2)
                                                                           + line("M-12 133Q-6 142 0 130Q6 142 12 133", "#8C3546", 2.4), 128)
                    + oval(128, 272, 54, 38, WHITE) + sparkle(128, 272, 16, MINT),
                    "#8A5CFF", dict(fur="#E2D4FF", pale="#F3ECFF", accent="#FF9BC6", gear=PRIMARY, gold=GOLD)),
}


def guide_clips():
    rest = pose(arms=arm(.53, .88, .08), feet=foot(.16, yaw=14))
    wave = pose(leaning(.5, feet=foot(.16, yaw=14)), left=rest["left"], right=arm(.62, 1.42, .18, (.5, -1, 0), (0, 0, 1)))
    cheer = pose(rest, arms=arm(.62, 1.42, .18, (.5, -1, 0), (0, 0, 1)), eyes="happy")
    bow_down = pose(rest, pelvis=(12, 0, 0), chest=(14, 0, 0), head=(10, 0, 0), eyes="shut")
    present = pose(rest, chest=(0, 16, -4), head=(-4, 14, -8), left=WIDE)
    return {
        "Idle01": held(rest, 2.5),
        "Greeting01": keyed(*alternate(wave, pose(wave, right=arm(.66, 1.2, .2, (.5, -1, 0), (0, 0, 1)), eyes="open"), .22, 8), highlight=2, base=rest),
        "Greeting02": keyed((.45, bow_down), (.4, bow_down), (.3, crouched(rest, .06)), *[(.22, airborne(cheer, .22)), (.22, crouched(cheer, .06))] * 2,
                            highlight=3, base=rest),
        "Explain01": keyed(*alternate(present, pose(present, head=(8, 0, -4)), .3, 3, .4), *alternate(flipped(present), pose(flipped(present), head=(8, 0, 4)), .3, 3, .5),
                           (.4, pose(rest, arms=WIDE, eyes="happy")), (.4, pose(rest, arms=WIDE, eyes="happy")), highlight=0, base=rest),
    }
