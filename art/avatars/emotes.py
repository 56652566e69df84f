"""The emotes: one-shots that start and end at rest."""
from clip import alternate, keyed
from gestures import (ASTRIDE, CLASPED, FIST_UP, ON_BELLY, ON_CHEEK, ON_EYE, ON_HIP, PIGEON_TOED, RAISED, airborne,
                      crouched, leaning)
from pose import arm, flipped, foot, pose


def hi():
    out = leaning(.6, right=arm(.62, 1.42, .14, (.5, -1, 0), (0, 0, 1), (.5, .3, 0)), mouth="laugh")
    return keyed(*alternate(out, pose(out, right=arm(.47, 1.46, .22, (1, -1, 0), (0, 0, 1), (-.1, 1, 0))), .19, 8), highlight=2)


def happy():
    ready = pose(hips=(0, -.13, 0), chest=(12, 0, 0), arms=FIST_UP, eyes="happy", mouth="laugh")
    up = airborne(pose(ready, chest=(-8, 0, 0), head=(-10, 0, 0), arms=RAISED), .28)
    land = pose(ready, hips=(0, -.01, 0), chest=(0, 0, 0))
    return keyed((.25, ready), *[(.07, land), (.17, up), (.17, land), (.12, ready)] * 3, highlight=2)


def in_love():
    swoon = leaning(1, arms=CLASPED, eyes="hearts", mouth="laugh", heart=True, right_foot=foot(.1, .1, -.2, 70))
    return keyed(*alternate(swoon, flipped(swoon), .5, 4, .4), highlight=2)


def funny():
    back = pose(hips=(0, -.02, .03), chest=(-14, 0, 0), head=(-14, 0, 5), arms=ON_BELLY, eyes="happy", mouth="laugh", feet=ASTRIDE)
    bent = pose(back, hips=(0, -.07, -.05), pelvis=(14, 0, 0), chest=(14, 0, 0), head=(-8, 0, -5), right=arm(.3, 1.3, .46, palm=(0, -1, 0)))
    return keyed(*alternate(back, pose(back, hips=(0, -.055, .03), chest=(-7, 0, 0)), .12, 7), *alternate(bent, crouched(bent, .11), .12, 7), highlight=2)


def cute():
    tilt = leaning(.8, arms=arm(.27, 1.32, .31, (.1, -1, .2), (0, 0, 1), (-.2, .6, 0)), head=(0, 0, -14), feet=PIGEON_TOED, left_eye="happy")
    return keyed(*alternate(tilt, flipped(tilt), .42, 5), highlight=2)


def what():
    shrug = pose(arms=arm(.52, 1.12, .17, (.1, -1, -.4), (0, 1, 0), (1, .1, 0)), head=(0, 8, 17), chest=(-4, 0, -4), mouth="round")
    return keyed((.35, shrug), (.6, shrug), (.35, flipped(shrug)), (.6, flipped(shrug)), highlight=1)


def fighting():
    low = pose(hips=(0, -.1, 0), chest=(10, -10, 0), head=(-6, 8, 0), arms=FIST_UP, feet=ASTRIDE, eyes="cross", mouth="grin")
    punch = pose(low, hips=(0, -.015, 0), chest=(-6, 10, -10), head=(-8, -6, -4), right=arm(.5, 1.6, .2, (1, -.5, 0)), mouth="laugh")
    return keyed(*alternate(low, punch, .24, 6), (.4, punch), highlight=6)


def hot():
    fan = pose(chest=(-5, 0, 4), head=(-12, 14, 8), left=ON_HIP, right=arm(.4, 1.33, .3, (.6, -1, 0), (-1, 0, -.5), (.9, .6, .3)), eyes="shut", mouth="wail")
    wipe = pose(fan, head=(12, -10, 6), right=arm(.2, 1.56, .42, (1, -.4, 0), (0, 0, 1), (-.8, .8, 0)), mouth="round")
    return keyed(*alternate(fan, pose(fan, right=arm(.33, 1.35, .32, (.6, -1, 0), (-1, 0, -.5), (-.4, 1, 0))), .12, 10), (.3, wipe),
                 (.4, pose(wipe, head=(0, 8, 0), right=RAISED)), highlight=2)


def angry():
    fume = pose(hips=(0, -.05, 0), chest=(12, 0, 0), head=(-5, 0, 0), arms=arm(.46, .95, -.06, (1, .3, -.6)), feet=ASTRIDE, eyes="cross", mouth="wail")
    knee = pose(fume, hips=(.06, -.015, 0), chest=(4, 0, -6), arms=arm(.46, 1.25, .2, (.6, -1, 0)), right_foot=foot(.22, .24, .12, 0, 16))
    return keyed((.25, fume), *[(.22, knee), (.1, fume), (.22, flipped(knee)), (.1, fume)] * 2, (.4, pose(fume, mouth="frown")), highlight=1)


def annoyed():
    sulk = leaning(.7, left=arm(-.03, 1.06, .24, (1, -.5, .6), (0, 0, -1), (-1, .2, -.4)), right=arm(-.02, 1.12, .28, (1, -.5, .6), (0, 0, -1), (-1, .2, -.4)),
                   head=(-8, 26, -4), right_foot=foot(.17, 0, .1, 0, 24), eyes="cross", mouth="frown")
    return keyed(*alternate(sulk, pose(sulk, right_foot=foot(.17, 0, .1, -26, 24)), .19, 11, .4), highlight=3)


def crying():
    sob = pose(hips=(0, -.03, 0), chest=(4, 5, 0), head=(-4, 5, 4), arms=arm(.32, 1.38, .33, (.8, -1, 0), (0, -.3, -1), (-.6, .8, 0)),
               feet=PIGEON_TOED, eyes="tears", mouth="wail")
    return keyed(*alternate(sob, pose(flipped(sob), hips=(0, -.065, 0), chest=(9, -5, 0)), .19, 11), highlight=2)


def hungry():
    rub = pose(hips=(0, -.04, 0), chest=(9, 0, 0), head=(12, 0, 7), left=ON_BELLY, right=arm(.1, 1.05, .27, (1, 0, 0), (0, 0, -1), (-1, 0, -.3)), mouth="frown")
    beg = pose(rub, chest=(0, 0, 0), head=(-6, 0, -6), right=arm(.14, 1.3, .41, (.6, -1, 0), (0, 0, -1), (-.7, 1, -.3)), mouth="round")
    return keyed(*alternate(rub, pose(rub, right=arm(.2, .92, .25, (1, 0, 0), (0, 0, -1), (-1, 0, -.3))), .24, 6),
                 *alternate(beg, pose(beg, mouth="wail", right=arm(.2, 1.26, .44, (.6, -1, 0), (0, 0, -1), (-.7, 1, -.3))), .2, 5), highlight=8)


def hello():
    wave = leaning(1, left=arm(.64, 1.36, .1, (.5, -1, 0), (0, 0, 1), (.6, 0, 0)), right=arm(.5, 1.53, .2, (1, -.6, 0), (0, 0, 1)), eyes="happy", mouth="laugh",
                   right_foot=foot(.17, pitch=25))
    return keyed(*alternate(wave, flipped(wave), .3, 7), highlight=2)


def ok():
    thumb = leaning(-.6, left=ON_HIP, right=arm(.36, 1.24, .42, (.4, -1, 0), (-1, 0, 0), (-.2, -.2, .5)), left_eye="happy", mouth="grin")
    return keyed((.25, pose(right=FIST_UP, hips=(0, -.05, 0))), (.2, thumb), *alternate(thumb, pose(thumb, head=(10, 0, 4)), .22, 5, .2), highlight=2)


def omg():
    gasp = pose(hips=(0, -.04, -.06), chest=(-10, 0, 0), head=(0, 0, 0), arms=ON_CHEEK, mouth="round", feet=PIGEON_TOED)
    return keyed((.15, crouched(pose(), .08)), (.16, airborne(pose(gasp, arms=RAISED), .16)), (.18, gasp), (.4, gasp),
                 *alternate(pose(gasp, head=(0, 14, 0)), pose(gasp, head=(0, -14, 0)), .2, 4, .2), highlight=3)


def scared():
    cower = pose(hips=(.012, -.17, -.08), pelvis=(12, 0, 0), chest=(8, 12, 0), head=(-8, -14, 3), arms=arm(.13, 1.25, .31, (.3, -1, 0), (0, 0, -1), (0, 1, 0)),
                 feet=foot(.15, yaw=-24), mouth="wail")
    shiver = pose(cower, hips=(-.012, -.17, -.08), head=(-8, -10, -3))
    return keyed(*alternate(cower, shiver, .067, 14, .2), *alternate(pose(cower, eyes="shut", arms=ON_EYE), pose(shiver, eyes="shut", arms=ON_EYE), .067, 14, .2), highlight=8)


def sleepy():
    yawn = pose(chest=(-8, 0, 0), head=(-12, 0, 0), left=RAISED, right=arm(.14, 1.33, .4, (.6, -1, 0), (0, 0, -1), (-.7, 1, 0)), eyes="shut", mouth="wail")
    doze = leaning(.7, head=(6, 0, -22), left=arm(.36, 1.3, .2, (.2, -1, .2), (-1, 1, 0), (.8, .6, 0)), right=arm(-.14, 1.27, .27, (.3, -1, .6), (-1, -1, 0), (-1, .6, -.3)),
                   eyes="shut", mouth="round")
    return keyed((.5, yawn), (.6, yawn), *alternate(doze, pose(doze, hips=(.05, -.06, 0), head=(12, 0, -26)), .55, 3, .55), highlight=4)


def sad():
    droop = pose(hips=(0, -.04, -.02), chest=(13, 0, 0), head=(11, 0, 5), arms=arm(.24, .8, .2), feet=PIGEON_TOED, eyes="shut", mouth="frown")
    scuff = pose(droop, chest=(13, 8, 0), right_foot=foot(.13, 0, -.14, 35, -16))
    return keyed((.4, pose(chest=(-6, 0, 0), head=(-8, 0, 0), mouth="frown")), (.6, droop), *alternate(scuff, droop, .45, 4, .45), highlight=2)


def yes():
    up = pose(arms=arm(.38, 1.2, .38, (.4, -1, 0), (-1, 0, 0), (0, -.3, .6)), head=(-10, 0, 0), eyes="happy", mouth="grin")
    return keyed(*alternate(up, pose(up, hips=(0, -.06, 0), chest=(8, 0, 0), head=(18, 0, 0)), .23, 7), highlight=2)


def no():
    cross = pose(chest=(-4, 0, 0), head=(0, 24, 0), left=arm(-.05, 1.2, .3, (1, -1, .6), (0, 0, 1), (-.5, .7, 0)), right=arm(-.05, 1.2, .38, (1, -1, .6), (0, 0, 1), (-.5, .7, 0)),
                 eyes="shut", mouth="frown")
    return keyed(*alternate(cross, pose(cross, head=(0, -24, 0)), .23, 8), highlight=2)


# (female id, state, label, clip)
EMOTES = (
    (100, "Hi01", "Hi", hi), (101, "Happy01", "Happy", happy), (102, "InLove01", "In love", in_love), (103, "Funny01", "Funny", funny),
    (104, "Cute01", "Cute", cute), (105, "What01", "What?", what), (106, "Fighting01", "Fighting!", fighting), (107, "Hot01", "Hot", hot),
    (108, "Angry01", "Angry", angry), (109, "Annoyed01", "Annoyed", annoyed), (110, "Crying01", "Crying", crying),
    (111, "Hungry01", "Hungry", hungry), (112, "Hi02", "Hello!", hello), (113, "Ok01", "OK", ok), (117, "Omg01", "OMG", omg),
    (118, "Scared01", "Scared", scared), (119, "Sleepy01", "Sleepy", sleepy), (120, "Sad01", "Sad", sad), (121, "Ok02", "Yes!", yes),
    (122, "No01", "No", no),
)
