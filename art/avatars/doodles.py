"""The comic marks drawn over emote icons, which are 256 pixels square."""
from paint import GOLD, MINT, PINK, PRIMARY, WHITE, fill, heart, line, oval, placed, sparkle, star

_RED, _WATER, _VIOLET, _ORANGE = "#F0405C", "#4DB8FF", "#9070FF", "#FF9A3D"


def _mark(path, colour, x, y, scale=1, angle=0):
    """A stroke with a white edge, so that it shows on any background."""
    return placed(line(path, WHITE, 12) + line(path, colour, 7), x, y, scale, angle=angle)


def _drop(x, y, scale=1, angle=0):
    shape = "M0 -18C5 -8 12 -2 12 6A12 12 0 0 1 -12 6C-12 -2 -5 -8 0 -18Z"
    return placed(line(shape, WHITE, 5) + fill(shape, _WATER) + oval(-4, 6, 2.5, 4, WHITE), x, y, scale, angle=angle)


def _flower(x, y, scale, colour):
    return placed(
        "".join(placed(oval(0, -10, 7.5, 8.5, colour), angle=72 * i) for i in range(5)) + oval(0, 0, 5.5, 5.5, GOLD),
        x,
        y,
        scale,
    )


_WAVES, _BURST = "M-12 -2Q-10 -14 2 -17M-25 -2Q-22 -25 0 -31", "M-20 -4L-30 -16M0 -12V-28M20 -4L30 -16"
_QUESTION, _BANG, _ZED = (
    "M-12 -12C-12 -30 14 -30 14 -13C14 -3 0 -3 0 8M0 22V22.1",
    "M0 -24V6M0 21V21.1",
    "M-10 -11H10L-10 11H10",
)
_VEIN = "M-18 -6Q-6 -6 -6 -18M18 -6Q6 -6 6 -18M-18 6Q-6 6 -6 18M18 6Q6 6 6 18"
_SHIVER, _SCRIBBLE = (
    "M0 -30L8 -18L-2 -6L8 6L-2 18L6 30",
    "M-20 10C-24 -22 14 -22 8 2C2 20 -18 4 0 -10C20 -22 30 10 14 14",
)
_RING, _CROSS, _TICK = (
    "M0 -19A19 19 0 1 0 0 19A19 19 0 1 0 0 -19",
    "M-16 -16L16 16M16 -16L-16 16",
    "M-18 0L-5 14L19 -14",
)
_QUAVER = "M0 10V-20Q6 -10 15 -8M0 10A6 5 0 1 1 -12 11A6 5 0 1 1 0 10"
_SUN = oval(0, 0, 15, 15, _ORANGE) + "".join(placed(line("M0 -22V-28", _ORANGE, 5), angle=45 * i) for i in range(8))
_BOWL = (
    oval(0, -2, 19, 13, "#FFE9B8")
    + fill("M-26 -2H26Q24 18 10 21V25H-10V21Q-24 18 -26 -2Z", _RED)
    + line("M-10 -20q-5 -6 0 -12M6 -20q-5 -6 0 -12", _VIOLET, 4)
)
_CLOUD = (
    oval(0, 0, 24, 11, "#8E9BD4")
    + oval(-7, -9, 12, 11, "#8E9BD4")
    + oval(9, -6, 10, 9, "#8E9BD4")
    + line("M-12 19l-3 9M1 19l-3 9M14 19l-3 9", _WATER, 4)
)
_SPARKLES = sparkle(226, 72, 22, GOLD) + sparkle(28, 48, 15, GOLD)
_MUSIC = _mark(_QUAVER, PRIMARY, 224, 42, 1, 10) + _mark(_QUAVER, PINK, 30, 186, 0.8, -14)

DOODLES = {
    "Hi01": _mark(_WAVES, GOLD, 36, 98),
    "Hi02": _mark(_WAVES, GOLD, 34, 80) + _mark(_WAVES, GOLD, 224, 124, -1),
    "Happy01": _SPARKLES,
    "InLove01": heart(36, 120, 18, PINK) + heart(228, 160, 14, PINK),
    "Funny01": _mark(_BURST, GOLD, 34, 110, 0.8, -70) + _mark(_BURST, GOLD, 222, 110, 0.8, 70),
    "Cute01": heart(30, 84, 17, PINK) + sparkle(226, 176, 18, GOLD),
    "What01": _mark(_QUESTION, PRIMARY, 222, 70, 1.3, 14),
    "Fighting01": star(28, 44, 17, _ORANGE) + _mark(_BURST, _ORANGE, 226, 140, 0.7, 70),
    "Hot01": placed(_SUN, 34, 36) + _drop(208, 104, 1, -15),
    "Angry01": _mark(_VEIN, _RED, 218, 86, 1.15, 14),
    "Annoyed01": _mark(_SCRIBBLE, _VIOLET, 34, 84, 1.1),
    "Crying01": _drop(36, 132, 1, 55) + _drop(220, 132, 1, -55),
    "Hungry01": placed(_BOWL, 222, 160, 1.1),
    "Ok01": _mark(_RING, MINT, 222, 96, 1.1),
    "Ok02": _mark(_TICK, MINT, 224, 110, 1.2),
    "Omg01": _mark(_BANG, _RED, 214, 96, 1.1, 10) + _mark(_BANG, _RED, 236, 104, 1, 18),
    "Scared01": _mark(_SHIVER, _WATER, 30, 140) + _mark(_SHIVER, _WATER, 222, 140),
    "Sleepy01": _mark(_ZED, _VIOLET, 46, 84, 0.9, -10) + _mark(_ZED, _VIOLET, 28, 42, 1.25, -14),
    "Sad01": placed(_CLOUD, 224, 112, 1.1),
    "No01": _mark(_CROSS, _RED, 32, 110, 1.1),
    "Bang": star(26, 98, 16, GOLD),
    "Flower": _flower(42, 110, 1.2, PINK) + _flower(214, 140, 1, _VIOLET),
    "LookAtMe": _SPARKLES,
    **{f"Dance{number:02}": _MUSIC for number in range(1, 8)},
}
