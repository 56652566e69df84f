"""The hair styles. Each is a function of `far` that gives a list of meshes."""
import numpy as np

from locks import CENTRE, GILT, PALE, RIBBON, Scalp
from mesh import ball, bow, cushion, join, lathe, star_outline, tube
from rotation import Y, euler, frame, unit

_TIED_BACK = ((0, 58), (50, 62), (75, 92), (100, 96), (125, 120), (180, 126))
_SHORT = ((0, 58), (50, 62), (75, 90), (100, 92), (125, 114), (180, 122))


def _both(meshes):
    return [mesh.paired() for mesh in meshes]


def _fringe(scalp, tips, width=.2, parting=0, sweep=0, blunt=0.0):
    """Locks from the crown to tips (azimuth, drop); every other one lies on top."""
    meshes = []
    for i, (azimuth, drop) in enumerate(tips):
        lift = .022 + .012 * (i % 2)
        path = [(parting + (azimuth - parting) * .6, 10, .004), (azimuth - sweep, drop * .56, lift + .012), (azimuth, drop, lift - .03)]
        meshes += scalp.lock(path, width, blunt=blunt)
    return meshes


def _side_locks(scalp, drop, width=.17, azimuth=66, curl=8):
    return _both(scalp.lock([(azimuth - 4, 22, .01), (azimuth, (22 + drop) / 2, .04), (azimuth - curl, drop, .012)], width))


def _pinned(scalp, mesh, azimuth, drop, lift, colour, roll=0):
    """An ornament made in the XY plane, laid on the head."""
    place = scalp.at(azimuth, drop, lift)
    out = unit(place - CENTRE)
    return [mesh.turn(frame(Y - out * out[1], out) @ euler(roll=roll)).move(place).paint(colour).bind("Head")]


def _cowlick(scalp):
    return [] if scalp.far else scalp.tail([(0, 2.12, .04, .022), (.01, 2.25, .07, .03), (.1, 2.3, .1, .026), (.18, 2.24, .12, 0)], .6, sides=4, count=5)


def long_straight(far):
    scalp = Scalp(far, ((120, 1), (160, .9), (195, .88), (215, .76)))
    hair = scalp.shell(((0, 58), (52, 62), (66, 128), (92, 142), (115, 186), (180, 198)), 16)
    hair += _fringe(scalp, [(-42, 88), (-21, 85), (0, 86), (21, 85), (42, 88)], blunt=.55)
    hair += _side_locks(scalp, 158, .16, 62, 6)
    return hair + _pinned(scalp, bow(.2, far), 180, 72, .07, RIBBON) + _pinned(scalp, cushion(star_outline(.07), .025), 50, 62, .085, GILT, 12)


def bob(far):
    scalp = Scalp(far, ((108, 1.07), (124, 1.08), (138, .98), (150, .78)))
    hair = scalp.shell(((0, 58), (52, 62), (66, 134), (180, 139)), 9)
    hair += _fringe(scalp, [(-44, 94), (-24, 88), (-3, 87), (19, 80), (46, 84)], .21, 30, -9)
    hair += _side_locks(scalp, 142, .18, 63, 12)
    band = [(*scalp.at(90 * np.sign(d), abs(d), .045) + (0, 0, .06), .045) for d in (-92, -60, -30, 0, 30, 60, 92)]
    hair.append(tube(band, 4, 5 if far else 10, .6, (1, 0, 0)).paint(RIBBON).bind("Head"))
    return hair + ([] if far else _pinned(scalp, bow(.13), 52, 44, .11, RIBBON, -28))


def twin_tails(far):
    scalp = Scalp(far)
    hair = scalp.shell(_TIED_BACK, 7, .02, 12) + _side_locks(scalp, 130, .13)
    hair += _fringe(scalp, [(-44, 92), (-23, 84), (0, 90), (23, 84), (44, 92)])
    tail = scalp.tail([(.3, 1.98, -.14, .05), (.5, 2.02, -.19, .11), (.63, 1.76, -.22, .155), (.61, 1.42, -.22, .125), (.68, 1.08, -.2, 0)], count=9)
    return hair + _both(tail + _pinned(scalp, bow(.125, True), 82, 46, .085, RIBBON))


def ponytail(far):
    scalp = Scalp(far)
    hair = scalp.shell(_TIED_BACK, 7, .02, 12) + _side_locks(scalp, 136, .13)
    hair += _fringe(scalp, [(-46, 88), (-20, 80), (4, 88), (26, 88), (47, 96)], .21, -28, 10)
    hair += scalp.tail([(0, 2.0, -.24, .06), (0, 2.17, -.44, .13), (.02, 1.96, -.66, .19), (.05, 1.56, -.62, .16), (.14, 1.14, -.6, 0)],
                       1.1, (0, 1, 1), 10, 10)
    return hair + [bow(.26, far).turn(euler(-18)).move((0, 2.19, -.24)).paint(RIBBON).bind("Head")]


def buns(far):
    scalp = Scalp(far)
    hair = scalp.shell(_TIED_BACK, 9, .02, 12) + _side_locks(scalp, 140, .12, curl=12)
    hair += _fringe(scalp, [(-42, 90), (-21, 83), (0, 84), (21, 83), (42, 90)], blunt=.35)
    bun = [scalp.puff((0, .07, 0), (.175, .16, .175), 10, 5)]
    if not far:
        bun.append(lathe([(.01, .15, .15), (-.025, .185, .185), (-.08, .14, .14)], 8).paint(RIBBON).bind("Head"))
    return hair + _both([join(bun).turn(euler(-10, 0, -40)).move(scalp.at(102, 42, .06))])


def _layer(scalp, azimuths, start, end, width, flick, swirl=0):
    meshes = []
    for i, azimuth in enumerate(azimuths):
        tip = end + (5 if i % 2 else -3)
        meshes += scalp.lock([(azimuth - swirl, start, .012), (azimuth, (start + tip) / 2, .045), (azimuth + swirl, tip, flick)], width)
    return [] if scalp.far else meshes


def curtains(far):
    scalp = Scalp(far)
    hair = scalp.shell(_SHORT, 11, .02, 11) + _side_locks(scalp, 114, .13, 72)
    for side, parting in ((1, 9), (-1, 5)):
        for reach, drop, lift in ((17, 88, .055), (38, 92, .045), (58, 94, .035)):
            path = [(parting, 44 - reach * .55, .0), (parting + side * reach * .75, 56 - reach * .12, lift + .02),
                    (parting + side * (reach + 8), 76, lift), (parting + side * (reach + 3), drop, 0)]
            hair += scalp.lock(path, .21, .045)
    return hair + _layer(scalp, range(92, 270, 29), 6, 98, .25, .045)


def spikes(far):
    scalp = Scalp(far)
    hair = scalp.shell(_SHORT, 13, .02, 11) + _side_locks(scalp, 114, .13, 70)
    hair += _fringe(scalp, [(-46, 88), (-24, 80), (-2, 90), (22, 78), (45, 86)], .19, 0, 8)
    rings = [(0, 0, .17)] + [(a, 32, .17) for a in range(25, 360, 62)] + [(a, 62, .15) for a in range(72, 300, 43)]
    for azimuth, drop, height in rings + ([] if far else [(a, 90, .11) for a in range(120, 250, 40)]):
        root, tip = scalp.at(azimuth, drop + 4, -.04), scalp.at(azimuth + 8, drop, height) + (0, .02, -.07)
        path = [(*root, .15), (*(root * .45 + tip * .55 + (0, -.012, .015)), .088), (*tip, 0)]
        hair += scalp.tail(path[::2] if far else path, .8, (.3, .1, 1) if drop < 40 else Y, 4, 2 if far else 3)
    return hair


def mushroom(far):
    scalp = Scalp(far, ((104, 1), (118, .9), (135, .7)))
    hair = scalp.shell(_SHORT, 7, .012, 11) + _cowlick(scalp)
    for i, azimuth in enumerate(range(0, 360, 40 if far else 24)):
        drop = np.interp(min(azimuth, 360 - azimuth), [0, 40, 75, 180], [85, 88, 100, 112])
        lift = .045 + .012 * (i % 2)
        hair += scalp.lock([(azimuth, 2, .02), (azimuth, drop * .55, lift), (azimuth + 3, drop, lift - .025)], .36 if far else .235, blunt=.7)
    return hair


def curls(far):
    scalp = Scalp(far)
    hair = scalp.shell(((0, 70), (50, 72), (75, 96), (100, 96), (125, 118), (180, 126)), 4, .01, 8)
    if far:
        return hair + [scalp.puff(scalp.at(a, d, -.06), .22) for a, d in ((0, 48), (70, 55), (-70, 55), (140, 70), (-140, 70), (180, 15))]
    rings = ((0, [0]), (32, range(30, 360, 60)), (63, range(0, 360, 36)), (94, range(96, 270, 42)))
    for drop, azimuths in rings:
        for i, azimuth in enumerate(azimuths):
            place = scalp.at(azimuth, drop + 3 * (i % 2), -.025)
            out = unit(place - CENTRE)
            radius = .165 + .015 * (i % 3)
            dome = lathe([(radius * .8, 0, 0), (radius * .62, radius * .6, radius * .6), (radius * .15, radius, radius),
                          (-radius * .5, radius * .85, radius * .85)], 6)
            dome.turn(frame(out, (.3, .2, 1))).paint((.2, .45))
            dome.shade(np.repeat([1, 1, .92, .7], 7))
            hair.append(dome.soften(out, .25).move(place).bind("Head"))
    return hair


def cap(far):
    scalp = Scalp(far, ((110, .98), (128, .86), (145, .9)))
    mass, lining = scalp.shell(((0, 58), (50, 62), (75, 94), (100, 100), (125, 122), (180, 128)), 15, .03)
    hair = [mass.without(mass.positions[:, 1] > 1.88), lining]
    for azimuth, drop in ((-66, 116), (-42, 92), (-20, 87), (3, 91), (26, 86), (46, 92), (66, 116)):
        hair += scalp.lock([(azimuth - 8, 56, -.015), (azimuth - 4, (56 + drop) / 2, .012), (azimuth, drop, .01)], .17, .028)
    rings = [(2.23, 0, 0), (2.2, .19, .185), (2.11, .35, .335), (1.98, .445, .425), (1.87, .475, .452), (1.86, .41, .39)]
    crown = lathe(rings[::2] if far else rings, 8 if far else 16).paint(RIBBON)
    peak = ball((.33, .028, .3), 6 if far else 12, 2 if far else 4).turn(euler(4)).move((0, 1.895, .41)).paint(PALE)
    hat = [crown, peak.without(peak.positions[:, 2] < .3)]
    if not far:
        hat += [cushion(star_outline(.085), .025).turn(euler(-28)).move((0, 2.05, .395)).paint(GILT), ball(.04, 5, 3).move((0, 2.235, 0)).paint(PALE)]
    return hair + [join(hat).turn(euler(-9, 0, 0), CENTRE).bind("Head")]


STYLES = {"Female": (long_straight, bob, twin_tails, ponytail, buns), "Male": (curtains, spikes, mushroom, curls, cap)}


def hair_mesh(style, far=False):
    return join(style(far))
