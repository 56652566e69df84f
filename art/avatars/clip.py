"""Turns key poses into clips: eased in-betweens, follow-through, blinks and swinging hair."""
from dataclasses import dataclass, field

import numpy as np

from mesh import ramp
from pose import SWITCHES, pose, solve, solve_switches
from rotation import Y, euler, quaternion

RATE = 30
# How loosely each part follows its keys, as (frequency in Hz, damping). Hips and feet follow exactly.
_FOLLOW_THROUGH = {"chest": (6, 0.6), "head": (4.5, 0.5), "left": (6.5, 0.6), "right": (6.5, 0.6)}
_INSTANT = 2e-4


@dataclass
class Clip:
    poses: list
    duration: float
    loop: bool = False
    speed: float = 0
    # The moment that the clip's icon shows.
    highlight: float = 0
    times: np.ndarray = field(init=False)

    def __post_init__(self):
        self.times = np.linspace(0, self.duration, len(self.poses))

    def frames(self, rig):
        """(joint rotations, hips position) of every pose."""
        frames = [solve(rig, p) for p in self.poses]
        for (rotations, _), swing, p in zip(frames, self._hair_swing(rig, frames), self.poses):
            rotations.update(solve_switches(rig, p), Hair=swing)
        return frames

    def skin(self, rig, time):
        return rig.skin_matrices(*self.frames(rig)[np.abs(self.times - time).argmin()])

    def tracks(self, rig):
        frames = self.frames(rig)
        switched = solve_switches(rig, self.poses[0])
        tracks = {("Hips", "translation"): _compact(self.times, np.array([hips for _, hips in frames]))}
        for joint in frames[0][0]:
            turns = np.array([quaternion(rotations[joint]) for rotations, _ in frames])
            turns[1:] *= np.cumprod(np.where((turns[1:] * turns[:-1]).sum(1) < 0, -1, 1))[:, None]
            tracks[joint, "rotation"] = (_stepped if joint in switched else _compact)(self.times, turns)
        return tracks

    def extras(self):
        return {"loop": self.loop, **({"speed": round(self.speed, 3)} if self.speed else {})}

    def _hair_swing(self, rig, frames):
        """Hair trails a weight that hangs behind the head on a spring."""
        heads = [r["Hips"] @ r["Spine"] @ r["Head"] for r, _ in frames]
        anchors = np.array(
            [hips + r["Hips"] @ r["Spine"] @ Y * 0.5 + head @ (0, 0, -0.3) for (r, hips), head in zip(frames, heads)]
        )
        trail = _followed(anchors, self.times[1], 2.2, 0.35, self.loop) - anchors
        for head, lag in zip(heads, trail):
            x, y, z = head.T @ (lag * 2.2 - Y * 0.5 - (0, 0, 0.022 * self.speed))
            pitch = np.clip(-55 * z + 30 * (y + 0.5), -7, 24)
            yield euler(pitch, 0, np.clip(55 * x, -16, 16))


def _compact(times, values):
    return (times[[0, -1]], values[[0, 0]]) if np.ptp(values, axis=0).max() < 1e-5 else (times, values)


def _stepped(times, values):
    """Keys that jump from one value to the next even when they are interpolated."""
    keys = [(0, values[0])]
    for i in np.flatnonzero(np.abs(np.diff(values, axis=0)).max(1) > 1e-5):
        moment = (times[i] + times[i + 1]) / 2
        keys += [(moment, values[i]), (moment + _INSTANT, values[i + 1])]
    return tuple(map(np.array, zip(*keys, (times[-1], values[-1]))))


def _followed(targets, step, frequency, damping, loop):
    """The path of a mass tied to `targets` by a spring. A loop runs until it settles; a one-shot ends on target."""
    substeps = int(np.ceil(step * 240))
    omega, dt = 2 * np.pi * frequency, step / substeps
    position, velocity = targets[0].copy(), 0
    for _ in range(4 if loop else 1):
        path = [position]
        for before, after in zip(targets, targets[1:]):
            for share in np.arange(1, substeps + 1) / substeps:
                velocity = velocity + dt * (
                    omega**2 * (before + (after - before) * share - position) - 2 * damping * omega * velocity
                )
                position = position + dt * velocity
            path.append(position)
    settle = ramp(np.arange(len(targets)) * step - (len(targets) - 1) * step, -0.2, 0)[:, None]
    return np.array(path) + (0 if loop else settle * (targets - path))


def _between(a, b, share):
    eased = ramp(share, 0, 1)
    return {
        name: (a if share < 0.5 else b)[name] if name in SWITCHES else a[name] + (b[name] - a[name]) * eased
        for name in a
    }


def keyed(*keys, highlight, base=None):
    """A one-shot that leaves the resting pose, passes through keys (seconds since the key before, pose) and returns.

    `highlight` is the number of the key that stands for the clip.
    """
    rest = base or pose()
    keys = [
        (0, rest),
        *keys,
        (0.36, pose(rest, spin=keys[-1][1]["spin"])),
        (0.14, pose(rest, spin=keys[-1][1]["spin"])),
    ]
    moments = np.cumsum([gap for gap, _ in keys])
    times = np.linspace(0, moments[-1], round(moments[-1] * RATE) + 1)
    poses = []
    for time in times:
        i = min(np.searchsorted(moments, time, "right"), len(keys) - 1)
        poses.append(_between(keys[i - 1][1], keys[i][1], (time - moments[i - 1]) / keys[i][0]))
    for name, spring in _FOLLOW_THROUGH.items():
        for p, value in zip(poses, _followed(np.array([p[name] for p in poses]), times[1], *spring, False)):
            p[name] = value
    return Clip(poses, moments[-1], highlight=moments[highlight + 1] + 0.03)


def alternate(a, b, gap, count, lead=0.3):
    """Keys that reach `a` after `lead` and then go to and fro between `a` and `b`."""
    return [(gap if i else lead, b if i % 2 else a) for i in range(count)]


def cycle(pose_at, duration, count, speed=0):
    """A loop of `count` frames; `pose_at` takes the phase, from 0 to 1."""
    return Clip([pose_at(i % count / count) for i in range(count + 1)], duration, True, speed)


def held(still, sway=1.0):
    """A pose that breathes and blinks. Its first frame is the pose itself."""

    def pose_at(phase):
        breath, drift = np.sin(4 * np.pi * phase), np.sin(2 * np.pi * phase) * sway
        blink = {eye: "shut" for eye in ("left_eye", "right_eye") if still[eye] == "open" and 0.7 < phase < 0.73}
        return pose(
            still,
            hips=still["hips"] + (0.012 * drift, -0.004 * (1 - np.cos(4 * np.pi * phase)), 0),
            chest=still["chest"] + (-1.2 * breath, 0, 1.2 * drift),
            head=still["head"] + (breath, 2 * drift, -2 * drift),
            **blink
        )

    return cycle(pose_at, 4, 32)
