"""The hair styles. Each is a function of `far` that gives a list of meshes."""
import numpy as np

from locks import CENTRE, GILT, PALE, RIBBON, Scalp
from mesh import ball, bow, cushion, grid, join, lathe, ramp, star_outline, tube
from rotation import euler, facing

_TIED_BACK = ((0, 58), (50, 62), (75, 92), (98, 96), (118, 124), (180, 136))
_SHORT = ((0, 58), (50, 62), (75, 90), (98, 92), (118, 116), (180, 126))


def _both(meshes):
    return [mesh.paired() for mesh in meshes]


def _fringe(scalp, tips, width=0.2, parting=0, sweep=0, blunt=0.0):
    """Locks from the crown to tips (azimuth, drop); every other one lies on top."""
    meshes = []
    for i, (azimuth, drop) in enumerate(tips):
        lift = 0.022 + 0.012 * (i % 2)
        path = [
            (parting + (azimuth - parting) * 0.6, 10, 0.004),
            (azimuth - sweep, drop * 0.56, lift + 0.012),
            (azimuth, drop, lift - 0.03),
        ]
        meshes += scalp.lock(path, width, blunt=blunt)
    return meshes


def _side_locks(scalp, drop, width=0.17, azimuth=66, curl=8):
    return _both(
        scalp.lock([(azimuth - 4, 22, 0), (azimuth, (22 + drop) / 2, 0.016), (azimuth - curl, drop, 0)], width, free=6)
    )


def _pinned(scalp, mesh, azimuth, drop, lift, colour, roll=0):
    """An ornament made in the XY plane, laid on the head."""
    place = scalp.at(azimuth, drop, lift)
    return [mesh.turn(facing(place - CENTRE) @ euler(roll=roll)).move(place).paint(colour).bind("Head")]


def _cowlick(scalp):
    return (
        []
        if scalp.far
        else scalp.tail(
            [(0, 2.12, 0.04, 0.022), (0.01, 2.25, 0.07, 0.03), (0.1, 2.3, 0.1, 0.026), (0.18, 2.24, 0.12, 0)],
            0.6,
            sides=4,
            count=8,
        )
    )


def long_straight(far):
    scalp = Scalp(far, ((120, 1), (150, 0.94), (180, 0.86), (205, 0.76)))
    hair = scalp.shell(((0, 58), (52, 62), (66, 128), (100, 140), (122, 152), (142, 178), (180, 186)), 16)
    hair += _fringe(scalp, [(-42, 88), (-21, 85), (0, 86), (21, 85), (42, 88)], blunt=0.55)
    hair += _side_locks(scalp, 158, 0.16, 62, 6)
    return (
        hair
        + _pinned(scalp, bow(0.2, far), 180, 72, 0.07, RIBBON)
        + _pinned(scalp, cushion(star_outline(0.07), 0.025), 50, 62, 0.085, GILT, 12)
    )


def bob(far):
    scalp = Scalp(far, ((108, 1.07), (124, 1.08), (138, 0.98), (150, 0.78)))
    hair = scalp.shell(((0, 58), (52, 62), (66, 134), (180, 139)), 9)
    hair += _fringe(scalp, [(-44, 94), (-24, 88), (-3, 87), (19, 80), (46, 84)], 0.21, 30, -9)
    hair += _side_locks(scalp, 142, 0.18, 63, 12)
    band = [
        (*scalp.at(90 * np.sign(d), abs(d), 0.028 if abs(d) < 80 else -0.03) + (0, 0, 0.05), 0.05)
        for d in range(-100, 101, 25)
    ]
    hair.append(tube(band, 4, 7 if far else 15, 0.55, (1, 0, 0)).paint(RIBBON).bind("Head"))
    return hair + ([] if far else _pinned(scalp, bow(0.16), 48, 46, 0.1, RIBBON, -28))


def twin_tails(far):
    scalp = Scalp(far)
    hair = scalp.shell(_TIED_BACK, 6, 0.02, 11) + _side_locks(scalp, 130, 0.15)
    hair += _fringe(scalp, [(-44, 92), (-23, 84), (0, 90), (23, 84), (44, 92)])
    tail = scalp.tail(
        [
            (0.3, 1.98, -0.14, 0.05),
            (0.5, 2.02, -0.19, 0.11),
            (0.63, 1.8, -0.22, 0.155),
            (0.62, 1.48, -0.22, 0.135),
            (0.58, 1.2, -0.2, 0.08),
            (0.68, 1.02, -0.2, 0),
        ],
        0.9,
        sides=8,
        count=12,
    )
    ribbon = bow(0.16, far).turn(euler(-10, 22, -38)).move((0.37, 2.04, -0.02)).paint(RIBBON).bind("Head")
    return hair + _both(tail + [ribbon])


def ponytail(far):
    scalp = Scalp(far)
    hair = scalp.shell(_TIED_BACK, 7, 0.02, 12) + _side_locks(scalp, 136, 0.15)
    # The tail's shadow sets it off from the head behind it.
    x, _, z = hair[0].positions.T
    hair[0].shade(1 - 0.2 * ramp(np.abs(x), 0.4, 0.15) * ramp(z, 0, -0.2))
    hair += _fringe(scalp, [(-46, 88), (-20, 80), (4, 88), (26, 88), (47, 96)], 0.21, -28, 10)
    hair += scalp.tail(
        [
            (0, 2.0, -0.24, 0.06),
            (0, 2.17, -0.44, 0.13),
            (0.02, 1.96, -0.66, 0.19),
            (0.05, 1.56, -0.62, 0.16),
            (0.14, 1.14, -0.6, 0),
        ],
        1.0,
        (0, 1, 1),
        10,
        14,
    )
    return hair + [bow(0.26, far).turn(euler(-18)).move((0, 2.19, -0.24)).paint(RIBBON).bind("Head")]


def buns(far):
    scalp = Scalp(far)
    hair = scalp.shell(_TIED_BACK, 9, 0.02, 12) + _side_locks(scalp, 134, 0.14, curl=10)
    hair += _fringe(scalp, [(-42, 90), (-21, 83), (0, 84), (21, 83), (42, 90)], blunt=0.35)
    bun = [scalp.puff((0, 0.07, 0), (0.175, 0.16, 0.175), 12, 6)]
    if not far:
        bun.append(
            lathe([(0.01, 0.15, 0.15), (-0.025, 0.185, 0.185), (-0.08, 0.14, 0.14)], 10).paint(RIBBON).bind("Head")
        )
    return hair + _both([join(bun).turn(euler(-10, 0, -40)).move(scalp.at(102, 42, 0.06))])


def _layer(scalp, azimuths, start, end, width, flick):
    meshes = []
    for i, azimuth in enumerate(azimuths):
        tip = end + (5 if i % 2 else -3)
        meshes += scalp.lock(
            [(azimuth, start, 0.02), (azimuth, (start + tip) / 2, 0.022), (azimuth, tip, flick)], width
        )
    return [] if scalp.far else meshes


def curtains(far):
    scalp = Scalp(far)
    hair = scalp.shell(_SHORT, 11, 0.02, 11) + _side_locks(scalp, 114, 0.13, 72)
    for side, parting in ((1, 9), (-1, 5)):
        for reach, drop, lift in ((15, 86, 0.04), (35, 90, 0.03), (55, 94, 0.022)):
            path = [
                (parting, 44 - reach * 0.62, -0.01),
                (parting + side * reach * 0.75, 55 - reach * 0.2, lift),
                (parting + side * (reach + 7), 74, lift * 0.8),
                (parting + side * (reach + 1), drop, -0.015),
            ]
            hair += scalp.lock(path, 0.21, 0.04, free=5)
    return hair + _layer(scalp, range(92, 270, 29), 2, 104, 0.25, 0.02)


def spikes(far):
    """Locks that leave the head in flicks, all swept to one side."""
    scalp = Scalp(far)
    hair = scalp.shell(_SHORT, 12, 0.02, 9) + _side_locks(scalp, 114, 0.13, 70)
    hair += _fringe(scalp, [(-46, 90), (-24, 82), (-2, 91), (22, 80), (45, 87)], 0.2, 0, 9)
    flicks = [(a, 22, 70, 0.16) for a in (74, 122, 160, 200, 238, 286)]
    flicks += [(a, 58, 104, 0.115) for a in (() if far else (104, 142, 180, 218, 256))]
    for azimuth, root, tip, lift in flicks:
        path = [
            (*scalp.at(azimuth - 8, root, -0.03), 0.1),
            (*scalp.at(azimuth, (root + tip) / 2 + 4, 0.035), 0.125),
            (*scalp.at(azimuth + 9, tip, lift), 0),
        ]
        hair += scalp.tail(path, 0.5, scalp.at(azimuth, root) - CENTRE, 4, 3 if far else 5)
    for x, z, height in (
        (-0.17, 0.12, 0.2),
        (0.02, 0.17, 0.25),
        (0.19, 0.08, 0.2),
        (-0.08, -0.1, 0.24),
        (0.13, -0.13, 0.2),
    ):
        y = 2.06 - 0.9 * (x * x + z * z)
        path = [
            (x * 0.7, y, z * 0.8, 0.13),
            (x * 1.1 + 0.015, y + height * 0.75, z, 0.1),
            (x * 1.5 + 0.11, y + height * 1.25, z - 0.06, 0),
        ]
        hair += scalp.tail(path, 0.75, sides=4, count=3 if far else 4)
    return hair


def mushroom(far):
    scalp = Scalp(far)
    hair = scalp.shell(_SHORT, 7, 0.012, 11) + _cowlick(scalp)
    for i, azimuth in enumerate(range(0, 360, 40 if far else 24)):
        drop = np.interp(min(azimuth, 360 - azimuth), [0, 40, 75, 180], [85, 88, 100, 112])
        lift = 0.026 + 0.01 * (i % 2)
        hair += scalp.lock(
            [(azimuth, 1, 0.025), (azimuth, drop * 0.55, lift), (azimuth + 3, drop, lift - 0.025)],
            0.36 if far else 0.235,
            blunt=0.55,
        )
    return hair


def curls(far):
    scalp = Scalp(far)
    hair = scalp.shell(((0, 68), (50, 72), (75, 96), (98, 96), (118, 122), (180, 133)), 5, 0.01, 8)
    if far:
        return hair + [
            scalp.puff(scalp.at(a, d, -0.09), 0.24)
            for a, d in ((0, 44), (70, 55), (-70, 55), (140, 70), (-140, 70), (180, 15))
        ]
    hair[0].without(hair[0].positions[:, 1] > 2).shade(0.8)
    rings = (
        (0, [0]),
        (31, range(30, 360, 60)),
        (61, range(0, 360, 36)),
        (92, range(100, 270, 40)),
        (116, (140, 180, 220)),
    )
    for drop, azimuths in rings:
        for i, azimuth in enumerate(azimuths):
            hair.append(scalp.curl(azimuth, drop + 3 * (i % 2), (0.175 if drop < 100 else 0.15) + 0.012 * (i % 3)))
    return hair


def cap(far):
    scalp = Scalp(far)
    mass, lining = scalp.shell(((0, 58), (50, 62), (75, 94), (98, 98), (118, 120), (180, 128)), 13, 0.03)
    hair = [mass.without(mass.positions[:, 1] > 1.88), lining]
    for azimuth, drop in ((-66, 116), (-44, 93), (-22, 87), (0, 91), (23, 86), (45, 93), (66, 116)):
        hair += scalp.lock(
            [(azimuth - 7, 48, -0.04), (azimuth - 4, (48 + drop) / 2, -0.008), (azimuth, drop, 0)], 0.2, 0.026
        )
    rings = [
        (2.25, 0, 0),
        (2.235, 0.14, 0.135),
        (2.18, 0.28, 0.27),
        (2.09, 0.385, 0.37),
        (1.98, 0.445, 0.425),
        (1.87, 0.468, 0.446),
        (1.86, 0.41, 0.39),
    ]
    sides = 8 if far else 18
    crown = lathe(rings[:5:2] + rings[5:6] if far else rings, sides).paint(RIBBON)
    seams = np.arange(len(crown.positions)) % (sides + 1) % 3 == 0
    hat = [crown.shade(1 - 0.16 * seams), _peak(4 if far else 10).paint(GILT)]
    if not far:
        hat += [
            cushion(star_outline(0.09), 0.025).turn(euler(-28)).move((0, 2.08, 0.385)).paint(PALE),
            ball(0.04, 6, 3).move((0, 2.255, 0)).paint(GILT),
            cushion([(-0.11, -0.025), (0.11, -0.025), (0.11, 0.025), (-0.11, 0.025)], 0.02)
            .move((0, 1.905, -0.446))
            .paint(PALE),
        ]
    return hair + [join(hat).turn(euler(-9) @ euler(yaw=28), CENTRE).bind("Head")]


def _peak(segments):
    angle = np.radians(np.linspace(-66, 66, segments + 1))
    reach = np.cos(angle * 90 / 66).clip(0) ** 0.6
    root = np.column_stack([0.455 * np.sin(angle), np.full_like(angle, 1.885), 0.43 * np.cos(angle)])
    edge = root + np.outer(reach, (0, -0.01, 0.3)) - np.outer(reach * np.sin(angle) ** 2, (0, 0.12, 0))
    return grid(
        np.array(
            [root + np.outer(reach, (0, 0.05, -0.02)), edge + (0, 0.012, 0), edge - (0, 0.012, 0), root - (0, 0.02, 0)]
        )
    )


STYLES = {"Female": (long_straight, bob, twin_tails, ponytail, buns), "Male": (curtains, spikes, mushroom, curls, cap)}


def hair_mesh(style, far=False):
    return join(style(far))
