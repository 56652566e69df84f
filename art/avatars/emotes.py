"""The emotes: one-shots that start and end at rest."""
from clip import alternate, keyed
from gestures import (
    ASTRIDE,
    CLASPED,
    FIST_UP,
    ON_BELLY,
    ON_CHEEK,
    ON_EYE,
    ON_HIP,
    PIGEON_TOED,
    RAISED,
    airborne,
    crouched,
    leaning,
)
from pose import arm, flipped, foot, pose


def hi():
    out = leaning(0.6, right=arm(0.62, 1.42, 0.14, (0.5, -1, 0), (0, 0, 1), (0.5, 0.3, 0)), mouth="laugh")
    return keyed(
        *alternate(out, pose(out, right=arm(0.47, 1.46, 0.22, (1, -1, 0), (0, 0, 1), (-0.1, 1, 0))), 0.19, 8),
        highlight=2
    )


def happy():
    ready = pose(
        hips=(0, -0.13, 0),
        chest=(12, 0, 0),
        arms=arm(0.36, 1.26, 0.27, (0.4, -1, 0), (-1, 0, 0.2)),
        eyes="happy",
        mouth="laugh",
    )
    up = airborne(pose(ready, chest=(-8, 0, 0), head=(-10, 0, 0), arms=RAISED), 0.28)
    land = pose(ready, hips=(0, -0.01, 0), chest=(0, 0, 0))
    return keyed((0.25, ready), *[(0.07, land), (0.17, up), (0.17, land), (0.12, ready)] * 3, highlight=2)


def in_love():
    swoon = leaning(1, arms=CLASPED, eyes="hearts", mouth="laugh", heart=True, right_foot=foot(0.1, 0.1, -0.2, 70))
    return keyed(*alternate(swoon, flipped(swoon), 0.5, 4, 0.4), highlight=2)


def funny():
    back = pose(
        hips=(0, -0.02, 0.03),
        chest=(-14, 0, 0),
        head=(-14, 0, 5),
        arms=ON_BELLY,
        eyes="happy",
        mouth="laugh",
        feet=ASTRIDE,
    )
    bent = pose(
        back,
        hips=(0, -0.07, -0.05),
        pelvis=(14, 0, 0),
        chest=(14, 0, 0),
        head=(-8, 0, -5),
        right=arm(0.3, 1.3, 0.46, palm=(0, -1, 0)),
    )
    return keyed(
        *alternate(back, pose(back, hips=(0, -0.055, 0.03), chest=(-7, 0, 0)), 0.12, 7),
        *alternate(bent, crouched(bent, 0.11), 0.12, 7),
        highlight=2
    )


def cute():
    tilt = leaning(
        0.8,
        arms=arm(0.27, 1.32, 0.31, (0.1, -1, 0.2), (0, 0, 1), (-0.2, 0.6, 0)),
        head=(0, 0, -14),
        feet=PIGEON_TOED,
        left_eye="happy",
    )
    return keyed(*alternate(tilt, flipped(tilt), 0.42, 5), highlight=2)


def what():
    shrug = pose(
        arms=arm(0.52, 1.12, 0.17, (0.1, -1, -0.4), (0, 1, 0), (1, 0.1, 0)),
        head=(0, 8, 17),
        chest=(-4, 0, -4),
        mouth="round",
    )
    return keyed((0.35, shrug), (0.6, shrug), (0.35, flipped(shrug)), (0.6, flipped(shrug)), highlight=1)


def fighting():
    low = pose(
        hips=(0, -0.1, 0), chest=(10, -10, 0), head=(-6, 8, 0), arms=FIST_UP, feet=ASTRIDE, eyes="cross", mouth="grin"
    )
    punch = pose(
        low,
        hips=(0, -0.015, 0),
        chest=(-6, 10, -10),
        head=(-8, -6, -4),
        right=arm(0.5, 1.6, 0.2, (1, -0.5, 0)),
        mouth="laugh",
    )
    return keyed(*alternate(low, punch, 0.24, 6), (0.4, punch), highlight=6)


def hot():
    fan = pose(
        chest=(-5, 0, 4),
        head=(-12, 14, 8),
        left=ON_HIP,
        right=arm(0.4, 1.33, 0.3, (0.6, -1, 0), (-1, 0, -0.5), (0.9, 0.6, 0.3)),
        eyes="shut",
        mouth="wail",
    )
    wipe = pose(
        fan, head=(4, -10, 6), right=arm(0.3, 1.5, 0.42, (1, -0.4, 0), (0, 0, 1), (-0.3, 0.6, 0.2)), mouth="round"
    )
    return keyed(
        *alternate(fan, pose(fan, right=arm(0.33, 1.35, 0.32, (0.6, -1, 0), (-1, 0, -0.5), (-0.4, 1, 0))), 0.12, 10),
        (0.3, wipe),
        (0.4, pose(wipe, head=(0, 8, 0), right=RAISED)),
        highlight=2
    )


def angry():
    fume = pose(
        hips=(0, -0.05, 0),
        chest=(12, 0, 0),
        head=(-5, 0, 0),
        arms=arm(0.46, 0.95, -0.02, (0.6, 0, -1)),
        feet=ASTRIDE,
        eyes="cross",
        mouth="wail",
    )
    knee = pose(
        fume,
        hips=(0.06, -0.015, 0),
        chest=(4, 0, -6),
        arms=arm(0.42, 1.2, 0.24, (0.6, -0.8, -0.6)),
        right_foot=foot(0.22, 0.24, 0.12, 0, 16),
    )
    return keyed(
        (0.25, fume),
        *[(0.22, knee), (0.1, fume), (0.22, flipped(knee)), (0.1, fume)] * 2,
        (0.4, pose(fume, mouth="frown")),
        highlight=1
    )


def annoyed():
    sulk = leaning(
        0.7,
        left=arm(-0.03, 1.06, 0.24, (1, -0.5, 0.6), (0, 0, -1), (-1, 0.2, -0.4)),
        right=arm(-0.02, 1.12, 0.28, (1, -0.5, 0.6), (0, 0, -1), (-1, 0.2, -0.4)),
        head=(-8, 26, -4),
        right_foot=foot(0.17, 0, 0.1, 0, 24),
        eyes="cross",
        mouth="frown",
    )
    return keyed(*alternate(sulk, pose(sulk, right_foot=foot(0.17, 0, 0.1, -26, 24)), 0.19, 11, 0.4), highlight=3)


def crying():
    sob = pose(
        hips=(0, -0.03, 0),
        chest=(4, 5, 0),
        head=(-4, 5, 4),
        arms=arm(0.32, 1.38, 0.33, (0.8, -1, 0), (0, -0.3, -1), (-0.6, 0.8, 0)),
        feet=PIGEON_TOED,
        eyes="tears",
        mouth="wail",
    )
    return keyed(*alternate(sob, pose(flipped(sob), hips=(0, -0.065, 0), chest=(9, -5, 0)), 0.19, 11), highlight=2)


def hungry():
    rub = pose(
        hips=(0, -0.04, 0),
        chest=(9, 0, 0),
        head=(12, 0, 7),
        left=ON_BELLY,
        right=arm(0.1, 1.05, 0.27, (1, 0, 0), (0, 0, -1), (-1, 0, -0.3)),
        mouth="frown",
    )
    beg = pose(
        rub,
        chest=(0, 0, 0),
        head=(-6, 0, -6),
        right=arm(0.14, 1.3, 0.41, (0.6, -1, 0), (0, 0, -1), (-0.7, 1, -0.3)),
        mouth="round",
    )
    return keyed(
        *alternate(rub, pose(rub, right=arm(0.2, 0.92, 0.25, (1, 0, 0), (0, 0, -1), (-1, 0, -0.3))), 0.24, 6),
        *alternate(
            beg, pose(beg, mouth="wail", right=arm(0.2, 1.26, 0.44, (0.6, -1, 0), (0, 0, -1), (-0.7, 1, -0.3))), 0.2, 5
        ),
        highlight=8
    )


def hello():
    wave = leaning(
        1,
        left=arm(0.64, 1.36, 0.1, (0.5, -1, 0), (0, 0, 1), (0.6, 0, 0)),
        right=arm(0.5, 1.53, 0.2, (1, -0.6, 0), (0, 0, 1)),
        eyes="happy",
        mouth="laugh",
        right_foot=foot(0.17, pitch=25),
    )
    return keyed(*alternate(wave, flipped(wave), 0.3, 7), highlight=2)


def ok():
    thumb = leaning(
        -0.6,
        left=ON_HIP,
        right=arm(0.36, 1.24, 0.42, (0.4, -1, 0), (-1, 0, 0), (-0.2, -0.2, 0.5)),
        left_eye="happy",
        mouth="grin",
    )
    return keyed(
        (0.25, pose(right=FIST_UP, hips=(0, -0.05, 0))),
        (0.2, thumb),
        *alternate(thumb, pose(thumb, head=(10, 0, 4)), 0.22, 5, 0.2),
        highlight=2
    )


def omg():
    gasp = pose(
        hips=(0, -0.04, -0.06), chest=(-10, 0, 0), head=(0, 0, 0), arms=ON_CHEEK, mouth="round", feet=PIGEON_TOED
    )
    return keyed(
        (0.15, crouched(pose(), 0.08)),
        (0.16, airborne(pose(gasp, arms=RAISED), 0.16)),
        (0.18, gasp),
        (0.4, gasp),
        *alternate(pose(gasp, head=(0, 14, 0)), pose(gasp, head=(0, -14, 0)), 0.2, 4, 0.2),
        highlight=3
    )


def scared():
    cower = pose(
        hips=(0.012, -0.17, -0.08),
        pelvis=(12, 0, 0),
        chest=(8, 12, 0),
        head=(-8, -14, 3),
        arms=arm(0.13, 1.25, 0.31, (0.3, -1, 0), (0, 0, -1), (0, 1, 0)),
        feet=foot(0.17, yaw=-10),
        mouth="wail",
    )
    shiver = pose(cower, hips=(-0.012, -0.17, -0.08), head=(-8, -10, -3))
    return keyed(
        *alternate(cower, shiver, 0.067, 14, 0.2),
        *alternate(pose(cower, eyes="shut", arms=ON_EYE), pose(shiver, eyes="shut", arms=ON_EYE), 0.067, 14, 0.2),
        highlight=8
    )


def sleepy():
    yawn = pose(
        chest=(-8, 0, 0),
        head=(-12, 0, 0),
        left=RAISED,
        right=arm(0.14, 1.33, 0.4, (0.6, -1, 0), (0, 0, -1), (-0.7, 1, 0)),
        eyes="shut",
        mouth="wail",
    )
    doze = leaning(
        0.7,
        head=(6, 0, -22),
        left=arm(0.38, 1.27, 0.22, (0.2, -1, 0.2), (-1, 1, 0), (0.8, 0.6, 0)),
        right=arm(-0.14, 1.27, 0.27, (0.3, -1, 0.6), (-1, -1, 0), (-1, 0.6, -0.3)),
        eyes="shut",
        mouth="round",
    )
    return keyed(
        (0.5, yawn),
        (0.6, yawn),
        *alternate(doze, pose(doze, hips=(0.05, -0.06, 0), head=(12, 0, -26)), 0.55, 3, 0.55),
        highlight=4
    )


def sad():
    droop = pose(
        hips=(0, -0.04, -0.02),
        chest=(11, 0, 0),
        head=(4, 0, 9),
        arms=arm(0.24, 0.8, 0.2),
        feet=PIGEON_TOED,
        eyes="shut",
        mouth="frown",
    )
    scuff = pose(droop, chest=(13, 8, 0), right_foot=foot(0.13, 0, -0.14, 35, -16))
    return keyed(
        (0.4, pose(chest=(-6, 0, 0), head=(-8, 0, 0), mouth="frown")),
        (0.6, droop),
        *alternate(scuff, droop, 0.45, 4, 0.45),
        highlight=2
    )


def yes():
    up = pose(
        arms=arm(0.38, 1.2, 0.38, (0.4, -1, 0), (-1, 0, 0), (0, -0.3, 0.6)),
        head=(-10, 0, 0),
        eyes="happy",
        mouth="grin",
    )
    return keyed(*alternate(up, pose(up, hips=(0, -0.06, 0), chest=(8, 0, 0), head=(18, 0, 0)), 0.23, 7), highlight=2)


def no():
    cross = pose(
        chest=(-4, 0, 0),
        head=(0, 24, 0),
        left=arm(-0.07, 1.22, 0.28, (1, -1, 0.3), (0, 0, -1), (-0.5, 0.9, 0)),
        right=arm(-0.06, 1.21, 0.36, (1, -1, 0.3), (0, 0, -1), (-0.5, 0.9, 0)),
        eyes="shut",
        mouth="frown",
    )
    return keyed(*alternate(cross, pose(cross, head=(0, -24, 0)), 0.23, 8), highlight=2)


# (female id, state, label, clip)
EMOTES = (
    (100, "Hi01", "Hi", hi),
    (101, "Happy01", "Happy", happy),
    (102, "InLove01", "In love", in_love),
    (103, "Funny01", "Funny", funny),
    (104, "Cute01", "Cute", cute),
    (105, "What01", "What?", what),
    (106, "Fighting01", "Fighting!", fighting),
    (107, "Hot01", "Hot", hot),
    (108, "Angry01", "Angry", angry),
    (109, "Annoyed01", "Annoyed", annoyed),
    (110, "Crying01", "Crying", crying),
    (111, "Hungry01", "Hungry", hungry),
    (112, "Hi02", "Hello!", hello),
    (113, "Ok01", "OK", ok),
    (117, "Omg01", "OMG", omg),
    (118, "Scared01", "Scared", scared),
    (119, "Sleepy01", "Sleepy", sleepy),
    (120, "Sad01", "Sad", sad),
    (121, "Ok02", "Yes!", yes),
    (122, "No01", "No", no),
)
