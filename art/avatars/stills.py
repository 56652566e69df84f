"""The poses that a figure holds for a photo."""
from functools import partial

from clip import held
from gestures import ASTRIDE, BEHIND, ON_HIP, PIGEON_TOED, leaning
from pose import arm, foot, pose

_STILLS = (
    (128, "BigHeart", "Big heart", leaning(.7, arms=arm(.52, 1.56, .17, (1, -.3, 0), (-1, -.3, 0), (-.3, 1.2, 0)), head=(0, 0, -2),
                                           right_foot=foot(.2, 0, .06, -18, 25), eyes="happy", mouth="laugh", heart=True)),
    (129, "Bang", "Bang!", leaning(1, chest=(-3, -8, -8), head=(0, -8, -6), left=ON_HIP, right=arm(.52, 1.27, .34, (0, -1, 0), (-1, 0, .6)),
                                   feet=ASTRIDE, left_eye="happy", mouth="grin", fingers=True)),
    (130, "Heart4U", "Heart for you", pose(hips=(0, -.03, -.05), pelvis=(10, 0, 0), chest=(4, 0, 0), head=(-12, 0, 10),
                                           arms=arm(.13, 1.17, .4, (1, -.6, 0), (-1, -.6, 0), (-1, .8, 0)),
                                           right_foot=foot(.12, .2, -.26, 80), eyes="hearts", heart=True)),
    (131, "Flower", "Flower", leaning(-.5, arms=arm(.12, 1.28, .29, (0, -1, .4), (-.4, 1, 0), (1.6, .3, 0)), head=(-3, 0, 6), feet=PIGEON_TOED, eyes="happy")),
    (132, "LookAtMe", "Look at me", leaning(1.2, pelvis=(0, 30, 6), chest=(-6, 6, -9), head=(-6, -30, 6), left=ON_HIP,
                                            right=arm(.47, 1.52, -.02, (1, -.1, .3), (-1, 0, 0), (-.3, 1, -.2)),
                                            left_foot=foot(.1, 0, -.06, 0, 35), right_foot=foot(.22, 0, .16, 35, -10), mouth="grin")),
    (134, "Peekaboo", "Peekaboo", leaning(-1, chest=(8, 0, 18), head=(-6, 0, 6), left=arm(.18, 1.44, .39, (.7, -1, 0), (0, 0, -1), (0, 1.5, -.1)),
                                          right=arm(.45, 1.42, .26, (.4, -1, 0), (0, 0, 1), (.3, 1, 0)), left_foot=foot(.24, pitch=30), mouth="laugh")),
    (135, "Crouch", "Crouch", pose(hips=(0, -.44, -.12), pelvis=(14, 0, 0), chest=(8, 0, 0), head=(-22, 0, 8),
                                   arms=arm(.25, 1.3, .29, (0, -1, .3), (-1, .4, -.4), (.4, 1, 0)), feet=foot(.14, pitch=14, yaw=12))),
    (136, "Hipster", "Hipster", pose(hips=(-.05, -.08, 0), pelvis=(-4, -14, -5), chest=(-6, -6, 10), head=(8, 16, 6),
                                     left=arm(-.03, 1.07, .25, (1, -.5, .6), (0, 0, -1), (-1, .2, -.4)),
                                     right=arm(.12, 1.26, .33, (.5, -1, .4), (0, 0, -1), (-1, .7, 0)),
                                     left_foot=foot(.3, 0, .16, -24, 35), right_foot=foot(.16, yaw=25), eyes="cross", mouth="grin", fingers=True)),
    (137, "GyaruPeace", "Gyaru peace", pose(hips=(.04, -.06, -.07), pelvis=(16, 0, 5), chest=(5, 0, -9), head=(-18, 0, -9), left=BEHIND,
                                            right=arm(.33, 1.3, .44, (.3, -1, 0), (0, .3, 1), (0, -2.2, -.5)),
                                            feet=foot(.2, yaw=-14), right_eye="happy", mouth="laugh", fingers=True)),
)
POSES = tuple((number, state, label, partial(held, still, .4)) for number, state, label, still in _STILLS)
