"""The hair styles. Each is a function of `far` that gives a list of meshes."""
import numpy as np

from locks import CENTRE, GILT, PALE, RIBBON, Scalp
from mesh import ball, bow, cushion, grid, join, lathe, star_outline, tube
from rotation import euler, facing

_TIED_BACK = ((0, 58), (50, 62), (75, 92), (98, 96), (118, 124), (180, 136))
_SHORT = ((0, 58), (50, 62), (75, 90), (98, 92), (118, 116), (180, 126))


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
    return _both(scalp.lock([(azimuth - 4, 22, 0), (azimuth, (22 + drop) / 2, .016), (azimuth - curl, drop, 0)], width, free=6))


def _pinned(scalp, mesh, azimuth, drop, lift, colour, roll=0):
    """An ornament made in the XY plane, laid on the head."""
    place = scalp.at(azimuth, drop, lift)
    return [mesh.turn(facing(place - CENTRE) @ euler(roll=roll)).move(place).paint(colour).bind("Head")]


def _cowlick(scalp):
    return [] if scalp.far else scalp.tail([(0, 2.12, .04, .022), (.01, 2.25, .07, .03), (.1, 2.3, .1, .026), (.18, 2.24, .12, 0)], .6, sides=4, count=8)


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
    band = [(*scalp.at(90 * np.sign(d), abs(d), .028 if abs(d) < 80 else -.03) + (0, 0, .05), .05) for d in range(-100, 101, 25)]
    hair.append(tube(band, 4, 7 if far else 15, .55, (1, 0, 0)).paint(RIBBON).bind("Head"))
    return hair + ([] if far else _pinned(scalp, bow(.16), 48, 46, .1, RIBBON, -28))


def twin_tails(far):
    scalp = Scalp(far)
    hair = scalp.shell(_TIED_BACK, 6, .02, 11) + _side_locks(scalp, 130, .15)
    hair += _fringe(scalp, [(-44, 92), (-23, 84), (0, 90), (23, 84), (44, 92)])
    tail = scalp.tail([(.3, 1.98, -.14, .05), (.5, 2.02, -.19, .11), (.63, 1.8, -.22, .155), (.62, 1.48, -.22, .135), (.58, 1.2, -.2, .08), (.68, 1.02, -.2, 0)], .9, sides=8, count=12)
    ribbon = bow(.16, far).turn(euler(-10, 22, -38)).move((.37, 2.04, -.02)).paint(RIBBON).bind("Head")
    return hair + _both(tail + [ribbon])


def ponytail(far):
    scalp = Scalp(far)
    hair = scalp.shell(_TIED_BACK, 7, .02, 12) + _side_locks(scalp, 136, .15)
    hair += _fringe(scalp, [(-46, 88), (-20, 80), (4, 88), (26, 88), (47, 96)], .21, -28, 10)
    hair += scalp.tail([(0, 2.0, -.24, .06), (0, 2.17, -.44, .13), (.02, 1.96, -.66, .19), (.05, 1.56, -.62, .16), (.14, 1.14, -.6, 0)],
                       1.0, (0, 1, 1), 10, 14)
    return hair + [bow(.26, far).turn(euler(-18)).move((0, 2.19, -.24)).paint(RIBBON).bind("Head")]


def buns(far):
    scalp = Scalp(far)
    hair = scalp.shell(_TIED_BACK, 9, .02, 12) + _side_locks(scalp, 134, .14, curl=10)
    hair += _fringe(scalp, [(-42, 90), (-21, 83), (0, 84), (21, 83), (42, 90)], blunt=.35)
    bun = [scalp.puff((0, .07, 0), (.175, .16, .175), 12, 6)]
    if not far:
        bun.append(lathe([(.01, .15, .15), (-.025, .185, .185), (-.08, .14, .14)], 10).paint(RIBBON).bind("Head"))
    return hair + _both([join(bun).turn(euler(-10, 0, -40)).move(scalp.at(102, 42, .06))])


def _layer(scalp, azimuths, start, end, width, flick, swirl=0):
    meshes = []
    for i, azimuth in enumerate(azimuths):
        tip = end + (5 if i % 2 else -3)
        meshes += scalp.lock([(azimuth - swirl, start, .012), (azimuth, (start + tip) / 2, .03), (azimuth + swirl, tip, flick)], width)
    return [] if scalp.far else meshes


def curtains(far):
    scalp = Scalp(far)
    hair = scalp.shell(_SHORT, 11, .02, 11) + _side_locks(scalp, 114, .13, 72)
    for side, parting in ((1, 9), (-1, 5)):
        for reach, drop, lift in ((15, 86, .04), (35, 90, .03), (55, 94, .022)):
            path = [(parting, 44 - reach * .62, -.01), (parting + side * reach * .75, 55 - reach * .2, lift),
                    (parting + side * (reach + 7), 74, lift * .8), (parting + side * (reach + 1), drop, -.015)]
            hair += scalp.lock(path, .21, .04, free=5)
    return hair + _layer(scalp, range(92, 270, 29), 2, 102, .25, .035)


def spikes(far):
    """Locks that leave the head in flicks, all swept to one side."""
    scalp = Scalp(far)
    hair = scalp.shell(_SHORT, 12, .02, 9) + _side_locks(scalp, 114, .13, 70)
    hair += _fringe(scalp, [(-46, 90), (-24, 82), (-2, 91), (22, 80), (45, 87)], .2, 0, 9)
    flicks = [(a, 22, 70, .16) for a in (74, 122, 160, 200, 238, 286)]
    flicks += [(a, 58, 104, .115) for a in (() if far else (104, 142, 180, 218, 256))]
    for azimuth, root, tip, lift in flicks:
        path = [(*scalp.at(azimuth - 8, root, -.03), .1), (*scalp.at(azimuth, (root + tip) / 2 + 4, .035), .125), (*scalp.at(azimuth + 9, tip, lift), 0)]
        hair += scalp.tail(path, .5, scalp.at(azimuth, root) - CENTRE, 4, 3 if far else 5)
    for x, z, height in ((-.17, .12, .2), (.02, .17, .25), (.19, .08, .2), (-.08, -.1, .24), (.13, -.13, .2)):
        y = 2.06 - .9 * (x * x + z * z)
        path = [(x * .7, y, z * .8, .13), (x * 1.1 + .015, y + height * .75, z, .1), (x * 1.5 + .11, y + height * 1.25, z - .06, 0)]
        hair += scalp.tail(path, .75, sides=4, count=3 if far else 4)
    return hair


def mushroom(far):
    scalp = Scalp(far)
    hair = scalp.shell(_SHORT, 7, .012, 11) + _cowlick(scalp)
    for i, azimuth in enumerate(range(0, 360, 40 if far else 24)):
        drop = np.interp(min(azimuth, 360 - azimuth), [0, 40, 75, 180], [85, 88, 100, 112])
        lift = .026 + .01 * (i % 2)
        hair += scalp.lock([(azimuth, 1, .025), (azimuth, drop * .55, lift), (azimuth + 3, drop, lift - .025)], .36 if far else .235, blunt=.55)
    return hair


def curls(far):
    scalp = Scalp(far)
    hair = scalp.shell(((0, 68), (50, 72), (75, 96), (98, 96), (118, 122), (180, 133)), 5, .01, 8)
    if far:
        return hair + [scalp.puff(scalp.at(a, d, -.09), .24) for a, d in ((0, 44), (70, 55), (-70, 55), (140, 70), (-140, 70), (180, 15))]
    hair[0].without(hair[0].positions[:, 1] > 2).shade(.8)
    rings = ((0, [0]), (31, range(30, 360, 60)), (61, range(0, 360, 36)), (92, range(100, 270, 40)), (116, (140, 180, 220)))
    for drop, azimuths in rings:
        for i, azimuth in enumerate(azimuths):
            hair.append(scalp.curl(azimuth, drop + 3 * (i % 2), (.175 if drop < 100 else .15) + .012 * (i % 3)))
    return hair


def cap(far):
    scalp = Scalp(far)
    mass, lining = scalp.shell(((0, 58), (50, 62), (75, 94), (98, 98), (118, 120), (180, 128)), 13, .03)
    hair = [mass.without(mass.positions[:, 1] > 1.88), lining]
    for azimuth, drop in ((-66, 116), (-44, 93), (-22, 87), (0, 91), (23, 86), (45, 93), (66, 116)):
        hair += scalp.lock([(azimuth - 7, 48, -.04), (azimuth - 4, (48 + drop) / 2, -.008), (azimuth, drop, 0)], .2, .026)
    rings = [(2.25, 0, 0), (2.235, .14, .135), (2.18, .28, .27), (2.09, .385, .37), (1.98, .445, .425), (1.87, .468, .446), (1.86, .41, .39)]
    sides = 8 if far else 18
    hat = [lathe(rings[:5:2] + rings[5:6] if far else rings, sides).paint(RIBBON), _peak(4 if far else 10).paint(GILT)]
    if not far:
        hat += [cushion(star_outline(.09), .025).turn(euler(-28)).move((0, 2.08, .385)).paint(PALE), ball(.04, 6, 3).move((0, 2.255, 0)).paint(GILT),
                cushion([(-.11, -.025), (.11, -.025), (.11, .025), (-.11, .025)], .02).move((0, 1.905, -.446)).paint(PALE)]
    return hair + [join(hat).turn(euler(-9) @ euler(yaw=28), CENTRE).bind("Head")]


def _peak(segments):
    angle = np.radians(np.linspace(-66, 66, segments + 1))
    reach = np.cos(angle * 90 / 66).clip(0) ** .6
    root = np.column_stack([.455 * np.sin(angle), np.full_like(angle, 1.885), .43 * np.cos(angle)])
    edge = root + np.outer(reach, (0, -.01, .3)) - np.outer(reach * np.sin(angle) ** 2, (0, .12, 0))
    return grid(np.array([root + (0, .07, -.02), edge + (0, .012, 0), edge - (0, .012, 0), root - (0, .02, 0)]))


STYLES = {"Female": (long_straight, bob, twin_tails, ponytail, buns), "Male": (curtains, spikes, mushroom, curls, cap)}


def hair_mesh(style, far=False):
    return join(style(far))
