"""Standing, sitting, walking and running."""
import numpy as np

from clip import alternate, cycle, held, keyed
from mesh import ramp
from pose import arm, foot, pose

SEAT_HEIGHT = 0.45


def _gait(duration, travel, contact, lift, crouch, bounce, lean, swing, elbows):
    """A foot is down for the share `contact` of the cycle and meanwhile moves back by `travel` at an even speed."""

    def step(phase):
        phase %= 1
        if phase < contact:
            t = phase / contact
            return foot(0.1, 0, travel * (0.46 - t), -16 * ramp(t, 0.3, 0) + 38 * ramp(t, 0.55, 1), 3)
        t = (phase - contact) / (1 - contact)
        # The foot leaves and lands moving with the ground.
        drift = min(travel * (1 - contact) / contact, 1.3) * t * (1 - t) * (1 - 2 * t)
        return foot(
            0.1,
            lift * np.sin(np.pi * t**0.72),
            travel * (ramp(t, 0, 1) - 0.54) - drift,
            38 + 34 * np.sin(np.pi * min(t * 1.7, 1)) * lift / 0.2 - 54 * ramp(t, 0.35, 0.95),
            3,
        )

    def swung(forward):
        angle, length = np.radians(swing * forward - 4), 0.45 - elbows * (0.75 + 0.25 * forward)
        return arm(
            0.37 - 0.04 * forward,
            1.215 - length * np.cos(angle) * 0.94,
            length * np.sin(angle) * 0.94 + elbows * 0.4,
            (0.35, 0, -1),
        )

    def pose_at(phase):
        turn = 2 * np.pi * phase
        stride, over = np.cos(turn), np.cos(turn - np.pi * contact)
        # A walk is highest over the standing leg, a run is highest in the air.
        rise = np.cos(2 * (turn - np.pi * contact)) * (1 if contact > 0.5 else -1)
        nod = np.sin(2 * (turn - np.pi * contact))
        return pose(
            hips=(0.018 * over, bounce * rise - crouch, 0),
            pelvis=(lean * 0.5, -9 * stride, 3.5 * over),
            chest=(lean * 0.5 + nod, 17 * stride, -4 * over),
            head=(-lean * 0.7 + 1.5 * nod, -7 * stride, 1.5 * over),
            left=swung(-np.cos(turn - 0.25)),
            right=swung(np.cos(turn - 0.25)),
            left_foot=step(phase),
            right_foot=step(phase + 0.5),
        )

    return cycle(pose_at, duration, 32, travel / (contact * duration))


def _sit():
    def pose_at(phase):
        kick, sway = np.sin(4 * np.pi * phase), np.sin(2 * np.pi * phase)
        return pose(
            hips=(0, SEAT_HEIGHT + 0.135 - 0.78, 0.03),
            pelvis=(-6, 0, 0),
            chest=(8, 0, 1.5 * sway),
            head=(-2, 7 * sway, -3 * sway),
            arms=arm(0.24, 0.88, 0.28, palm=(0, -1, 0), aim=(-0.3, 0, 0.5)),
            eyes="shut" if 0.6 < phase < 0.63 else "open",
            left_foot=foot(0.11, 0.15 + 0.015 * kick, 0.42 + 0.07 * kick, -8 * kick),
            right_foot=foot(0.11, 0.15 - 0.015 * kick, 0.42 - 0.07 * kick, 8 * kick),
        )

    return cycle(pose_at, 4, 48)


def _look_around():
    left = pose(hips=(0.04, -0.012, 0), pelvis=(0, 8, 3), chest=(0, 12, -3), head=(-4, 30, -4))
    right = pose(hips=(-0.04, -0.012, 0), pelvis=(0, -8, -3), chest=(0, -12, 3), head=(-8, -32, 5))
    return keyed(
        (0.5, left),
        (0.7, left),
        (0.6, right),
        (0.7, right),
        (0.2, pose(right, eyes="shut", head=(0, -18, 2))),
        highlight=0,
    )


def _stretch():
    gather = pose(hips=(0, -0.04, 0), chest=(8, 0, 0), head=(8, 0, 0), arms=arm(0.22, 1.15, 0.25))
    tall = pose(
        hips=(0, 0.03, 0),
        chest=(-10, 0, 7),
        head=(-12, 0, 4),
        arms=arm(0.58, 1.52, 0.03, (1, -0.5, -0.3), (0, 0, 1)),
        feet=foot(pitch=20),
        eyes="shut",
        mouth="round",
    )
    return keyed(
        (0.4, gather), *alternate(tall, pose(tall, chest=(-10, 0, -7), head=(-12, 0, -4)), 0.6, 3, 0.5), highlight=1
    )


def _twirl_on_the_spot():
    """Shows off the outfit: a look down each side, then a flourish."""
    peek = pose(
        pelvis=(0, 16, 0),
        chest=(6, 18, 0),
        head=(18, 20, 0),
        arms=arm(0.55, 0.92, 0, palm=(0, -1, 0), aim=(0.6, 0.3, 0)),
    )
    other = pose(peek, pelvis=(0, -16, 0), chest=(6, -18, 0), head=(18, -20, 0))
    done = pose(
        arms=arm(0.62, 1.05, 0.15, palm=(0, 0.5, 1)),
        head=(-5, 0, 9),
        right_foot=foot(0.2, 0, 0.1, -20, 25),
        eyes="happy",
        mouth="laugh",
    )
    return keyed((0.45, peek), (0.3, peek), (0.5, other), (0.3, other), (0.35, done), (0.6, done), highlight=4)


def basic_clips():
    return {
        "Stand01": held(pose()),
        "Walk01": _gait(0.62, 0.68, 0.39, 0.17, 0.05, 0.022, 5, 42, 0.05),
        "Run01": _gait(0.52, 0.68, 0.21, 0.3, 0.035, 0.045, 17, 62, 0.17),
        "Walk00": _gait(0.9, 0.58, 0.56, 0.08, 0.03, 0.014, 2, 26, 0.015),
        "Idle01": _look_around(),
        "Idle02": _stretch(),
        "Sit01": _sit(),
        "Change01": _twirl_on_the_spot(),
    }
