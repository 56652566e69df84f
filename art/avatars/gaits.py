"""Standing, sitting, walking and running."""
import numpy as np

from clip import alternate, cycle, held, keyed
from mesh import ramp
from pose import arm, foot, pose

SEAT_HEIGHT = .45


def _gait(duration, travel, contact, lift, crouch, bounce, lean, swing, elbows):
    """A foot is down for the share `contact` of the cycle and meanwhile moves back by `travel` at an even speed."""
    def step(phase):
        phase %= 1
        if phase < contact:
            t = phase / contact
            return foot(.1, 0, travel * (.46 - t), -16 * ramp(t, .3, 0) + 38 * ramp(t, .55, 1), 3)
        t = (phase - contact) / (1 - contact)
        # The foot leaves and lands moving with the ground.
        drift = min(travel * (1 - contact) / contact, 1.3) * t * (1 - t) * (1 - 2 * t)
        return foot(.1, lift * np.sin(np.pi * t ** .72), travel * (ramp(t, 0, 1) - .54) - drift,
                    38 + 34 * np.sin(np.pi * min(t * 1.7, 1)) * lift / .2 - 54 * ramp(t, .35, .95), 3)

    def swung(forward):
        angle, length = np.radians(swing * forward - 4), .45 - elbows * (.75 + .25 * forward)
        return arm(.37 - .04 * forward, 1.215 - length * np.cos(angle) * .94, length * np.sin(angle) * .94 + elbows * .4, (.35, 0, -1))

    def pose_at(phase):
        turn = 2 * np.pi * phase
        stride, over = np.cos(turn), np.cos(turn - np.pi * contact)
        # A walk is highest over the standing leg, a run is highest in the air.
        rise = np.cos(2 * (turn - np.pi * contact)) * (1 if contact > .5 else -1)
        nod = np.sin(2 * (turn - np.pi * contact))
        return pose(hips=(.018 * over, bounce * rise - crouch, 0), pelvis=(lean * .5, -9 * stride, 3.5 * over),
                    chest=(lean * .5 + nod, 17 * stride, -4 * over), head=(-lean * .7 + 1.5 * nod, -7 * stride, 1.5 * over),
                    left=swung(-np.cos(turn - .25)), right=swung(np.cos(turn - .25)), left_foot=step(phase), right_foot=step(phase + .5))

    return cycle(pose_at, duration, 32, travel / (contact * duration))


def _sit():
    def pose_at(phase):
        kick, sway = np.sin(4 * np.pi * phase), np.sin(2 * np.pi * phase)
        return pose(hips=(0, SEAT_HEIGHT + .135 - .78, .03), pelvis=(-6, 0, 0), chest=(8, 0, 1.5 * sway), head=(-2, 7 * sway, -3 * sway),
                    arms=arm(.24, .88, .28, palm=(0, -1, 0), aim=(-.3, 0, .5)), eyes="shut" if .6 < phase < .63 else "open",
                    left_foot=foot(.11, .15 + .015 * kick, .42 + .07 * kick, -8 * kick), right_foot=foot(.11, .15 - .015 * kick, .42 - .07 * kick, 8 * kick))
    return cycle(pose_at, 4, 48)


def _look_around():
    left = pose(hips=(.04, -.012, 0), pelvis=(0, 8, 3), chest=(0, 12, -3), head=(-4, 30, -4))
    right = pose(hips=(-.04, -.012, 0), pelvis=(0, -8, -3), chest=(0, -12, 3), head=(-8, -32, 5))
    return keyed((.5, left), (.7, left), (.6, right), (.7, right), (.2, pose(right, eyes="shut", head=(0, -18, 2))), highlight=0)


def _stretch():
    gather = pose(hips=(0, -.04, 0), chest=(8, 0, 0), head=(8, 0, 0), arms=arm(.22, 1.15, .25))
    tall = pose(hips=(0, .03, 0), chest=(-10, 0, 7), head=(-12, 0, 4), arms=arm(.58, 1.52, .03, (1, -.5, -.3), (0, 0, 1)),
                feet=foot(pitch=20), eyes="shut", mouth="round")
    return keyed((.4, gather), *alternate(tall, pose(tall, chest=(-10, 0, -7), head=(-12, 0, -4)), .6, 3, .5), highlight=1)


def _twirl_on_the_spot():
    """Shows off the outfit: a look down each side, then a flourish."""
    peek = pose(pelvis=(0, 16, 0), chest=(6, 18, 0), head=(18, 20, 0), arms=arm(.55, .92, 0, palm=(0, -1, 0), aim=(.6, .3, 0)))
    other = pose(peek, pelvis=(0, -16, 0), chest=(6, -18, 0), head=(18, -20, 0))
    done = pose(arms=arm(.62, 1.05, .15, palm=(0, .5, 1)), head=(-5, 0, 9), right_foot=foot(.2, 0, .1, -20, 25), eyes="happy", mouth="laugh")
    return keyed((.45, peek), (.3, peek), (.5, other), (.3, other), (.35, done), (.6, done), highlight=4)


def basic_clips():
    return {
        "Stand01": held(pose()),
        "Walk01": _gait(.62, .68, .39, .17, .05, .022, 5, 42, .05),
        "Run01": _gait(.52, .68, .21, .3, .035, .045, 17, 62, .17),
        "Walk00": _gait(.9, .58, .56, .08, .03, .014, 2, 26, .015),
        "Idle01": _look_around(), "Idle02": _stretch(), "Sit01": _sit(), "Change01": _twirl_on_the_spot(),
    }
