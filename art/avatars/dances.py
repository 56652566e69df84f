"""The dances: about six seconds each, at 120 beats a minute."""
from clip import alternate, keyed
from gestures import ASTRIDE, CLASPED, FIST_UP, FLARED, FORWARD, ON_HIP, RAISED, WIDE, airborne, crouched, leaning
from pose import arm, flipped, foot, pose

BEAT = 0.5


def _bounced(poses, dip=0.09):
    """One pose a beat, sinking at the knees between them."""
    return [key for p in poses for key in ((BEAT / 2, crouched(p, dip)), (BEAT / 2, p))]


def _finish(p):
    return [(0.3, p), (0.5, p)]


def groove():
    """Step to the side, close and clap."""
    lifted = pose(
        hips=(-0.02, -0.02, 0), arms=WIDE, left_foot=foot(0.22, 0.08, 0), right_foot=foot(0.115), mouth="laugh"
    )
    apart = pose(lifted, hips=(0.12, -0.1, 0), chest=(4, 0, 7), left_foot=foot(0.38))
    closing = pose(lifted, hips=(0.26, -0.02, 0), left_foot=foot(0.38), right_foot=foot(-0.03, 0.08), arms=FIST_UP)
    clap = leaning(
        1,
        hips=(0.3, -0.08, 0),
        arms=CLASPED,
        left_foot=foot(0.38),
        right_foot=foot(-0.16, 0, -0.04, 25),
        eyes="happy",
        mouth="laugh",
    )
    home = pose(hips=(0, -0.08, 0), arms=CLASPED, head=(0, 0, 8), mouth="laugh")
    there_and_back = [lifted, apart, closing, clap, closing, apart, lifted, home]
    return keyed(
        *[(BEAT / 2, p) for p in there_and_back + [flipped(p) for p in there_and_back] + there_and_back], highlight=1
    )


def disco():
    high = leaning(
        1.3,
        left=ON_HIP,
        right=arm(0.58, 1.52, 0.12, (1, -0.5, 0), (-1, 0, 0.4)),
        head=(-10, -16, -4),
        feet=ASTRIDE,
        mouth="grin",
    )
    low = leaning(
        -1.2,
        hips=(-0.07, -0.09, 0),
        left=ON_HIP,
        right=arm(-0.04, 0.92, 0.3, (1, 0, 0.3), (-0.6, 0, -1)),
        chest=(10, 18, 8),
        head=(8, 10, 0),
        feet=ASTRIDE,
        mouth="grin",
    )
    roll = pose(
        hips=(0, -0.1, 0),
        feet=ASTRIDE,
        left=arm(0.08, 1.2, 0.33, (1, -0.3, 0), (0, -1, 0)),
        right=arm(0.08, 1, 0.28, (1, -0.3, 0), (0, -1, 0)),
        mouth="laugh",
    )
    return keyed(
        *alternate(high, low, 0.4, 5),
        *alternate(roll, pose(flipped(roll), hips=(0, -0.04, 0)), 0.17, 6),
        *alternate(flipped(high), flipped(low), 0.4, 5),
        (0.4, flipped(high)),
        highlight=2
    )


def cheer():
    """Arms sway overhead like light sticks, then pump."""
    sway = leaning(
        1.4,
        chest=(0, 0, -19),
        left=arm(0.62, 1.44, 0.1, (0.5, -1, 0), (0, 0, 1)),
        right=arm(0.46, 1.58, 0.2, (1, -0.5, 0), (0, 0, 1)),
        left_foot=ASTRIDE,
        right_foot=foot(0.2, pitch=22, yaw=16),
        eyes="happy",
        mouth="laugh",
    )
    ready = pose(hips=(0, -0.12, 0), arms=FIST_UP, feet=ASTRIDE, mouth="laugh")
    jump = airborne(pose(ready, right=RAISED, chest=(-5, 0, -8)), 0.18)
    return keyed(
        *_bounced([sway, flipped(sway)] * 3),
        (0.25, ready),
        *[(0.24, jump), (0.24, ready), (0.24, flipped(jump)), (0.24, ready)] * 2,
        highlight=3
    )


def robot():
    up, down = arm(0.45, 1.44, 0.06, (0.8, -0.8, -0.5), (-0.6, 0, 1)), arm(
        0.45, 0.98, 0.06, (0.8, 0.6, -0.7), (-1, 0, -0.4)
    )
    level = arm(0.26, 0.99, 0.25, (0, -1, -1))
    signal = pose(hips=(0, -0.04, 0), left=up, right=down, head=(0, 25, 0), feet=ASTRIDE, mouth="grin")
    turned = pose(signal, arms=level, pelvis=(0, 15, 0), chest=(0, 30, 0), head=(0, 0, 0))
    stooped = pose(turned, hips=(0, -0.1, -0.04), chest=(26, 30, 0), left=FORWARD)
    limp = pose(signal, chest=(24, 0, 8), head=(18, 0, 10), arms=arm(0.3, 0.85, 0.25), eyes="shut", mouth="round")
    moves = [
        signal,
        flipped(signal),
        turned,
        stooped,
        turned,
        flipped(turned),
        flipped(stooped),
        signal,
        flipped(signal),
        limp,
        pose(signal, arms=up, head=(0, 0, 0)),
    ]
    return keyed(*[key for p in moves for key in ((0.14, p), (BEAT - 0.14, p))], highlight=1)


def twirl():
    glide = leaning(1, left=RAISED, right=WIDE, right_foot=foot(0.28, 0, -0.04, 40, 30), eyes="happy")
    wound = pose(hips=(0, -0.11, 0), chest=(6, -25, 0), arms=CLASPED)
    turn = pose(
        hips=(0, 0.04, 0),
        arms=WIDE,
        head=(-8, 0, 0),
        left_foot=foot(0.02, pitch=28),
        right_foot=foot(0.1, 0.2, -0.08, 60, 35),
        eyes="happy",
        mouth="laugh",
    )
    curtsy = pose(
        hips=(0, -0.13, -0.03),
        chest=(14, 0, 0),
        head=(6, 0, 9),
        arms=FLARED,
        right_foot=foot(-0.04, 0, -0.22, 45),
        eyes="happy",
        spin=(720,),
    )
    return keyed(
        *_bounced([glide, flipped(glide)] * 2),
        (0.3, wound),
        (0.2, turn),
        (0.8, pose(turn, spin=(360,))),
        (0.25, pose(wound, spin=(360,))),
        (0.2, pose(turn, arms=RAISED, spin=(360,))),
        (0.8, pose(turn, arms=RAISED, spin=(720,))),
        *_finish(curtsy),
        highlight=1
    )


def shuffle():
    knee = pose(
        hips=(0, 0, 0),
        chest=(6, -10, 0),
        left=arm(0.36, 0.95, -0.14, (0.3, 0, -1)),
        right=FIST_UP,
        left_foot=foot(0.11, 0.26, 0.16, 20),
        mouth="grin",
    )
    split = pose(
        hips=(0, -0.1, 0),
        chest=(12, 0, 0),
        arms=arm(0.34, 1, 0.18),
        left_foot=foot(0.11, 0, 0.2),
        right_foot=foot(0.11, 0, -0.22, 25),
        mouth="grin",
    )
    kick = leaning(
        -1,
        hips=(-0.05, -0.05, 0),
        left=WIDE,
        right=arm(0.02, 1.1, 0.3, (1, -0.3, 0), (0, -1, 0)),
        left_foot=foot(0.42, 0.14, 0.1, -25, 35),
        eyes="happy",
        mouth="laugh",
    )
    between = pose(hips=(0, -0.1, 0), arms=FIST_UP, mouth="laugh")
    steps = [knee, split, flipped(knee), flipped(split)] * 2
    return keyed(*[(0.22, p) for p in steps + [kick, between, flipped(kick), between] * 2 + steps], highlight=8)


def idol():
    """A chorus routine: point across the crowd, shimmy, and end on a wink."""
    point = leaning(
        -1,
        left=ON_HIP,
        right=arm(0.56, 1.3, 0.3, (0, -1, 0), (0, -1, 0)),
        head=(0, -18, 6),
        feet=ASTRIDE,
        mouth="laugh",
    )
    ahead = pose(point, right=FORWARD, head=(0, 0, 6))
    shimmy = leaning(
        1.4, arms=arm(0.3, 1.3, 0.3, (0.4, -1, 0), (0, -1, 0.6), (0, 0.2, 0.8)), feet=ASTRIDE, eyes="happy"
    )
    ending = leaning(
        1,
        left=ON_HIP,
        right=arm(0.42, 1.44, 0.3, (1, -0.8, 0), (0, 0, 1), (-0.2, 0.8, 0)),
        right_foot=foot(0.16, 0.16, -0.2, 70),
        left_eye="happy",
        mouth="laugh",
        fingers=True,
    )
    return keyed(
        *_bounced([point, ahead, flipped(point), flipped(ahead)]),
        *alternate(shimmy, flipped(shimmy), BEAT / 2, 8, BEAT / 2),
        *_bounced([pose(arms=CLASPED, feet=ASTRIDE), pose(arms=RAISED, feet=ASTRIDE, mouth="laugh")], 0.14),
        *_finish(ending),
        highlight=21
    )


DANCES = (
    (114, "Dance01", "Groove", groove),
    (115, "Dance02", "Disco", disco),
    (116, "Dance03", "Cheer", cheer),
    (126, "Dance04", "Robot", robot),
    (127, "Dance05", "Twirl", twirl),
    (133, "Dance06", "Shuffle", shuffle),
    (138, "Dance07", "Idol", idol),
)
