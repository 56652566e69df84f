"""Eye pictures: the open eye, large, and beside it the other sides of the eye die.

Shapes are drawn for the figure's left eye in a square from -100 to 100, with the nose towards -x.
"""
from dataclasses import dataclass

import numpy as np

from paint import PINK, WHITE, bled, clipped, fill, gradient, heart, line, mix, oval, picture, placed, sparkle
from rig import EYE_SIDES

LASH = "#2E1832"
COLOURS = {"Cocoa": "#A8623A", "Violet": "#8A5CFF", "Ocean": "#2F96F5", "Mint": "#1FBF9A", "Rose": "#FF5C9F"}
_WIDTH, _HEIGHT = 640, 256


@dataclass(frozen=True)
class Style:
    name: str
    white: str
    lashes: str
    lower: str
    iris: tuple
    starry: bool = False


STYLES = (
    Style(
        "Round",
        "M-62 8C-62 -40 -34 -60 2 -60C40 -60 66 -36 66 6C66 48 44 70 2 70C-40 70 -62 48 -62 8Z",
        "M-68 2C-68 -48 -36 -72 2 -72C34 -72 56 -60 68 -40L80 -34L76 -24C78 -10 75 6 68 20"
        "C66 -28 42 -52 2 -52C-36 -52 -58 -34 -68 2Z",
        "M-16 71Q10 76 36 65",
        (-2, 8, 49, 62),
    ),
    Style(
        "Cool",
        "M-66 6C-56 -30 -26 -44 8 -44C36 -44 58 -38 72 -24C70 30 46 62 2 62C-36 62 -60 42 -66 6Z",
        "M-74 8C-62 -38 -28 -56 8 -56C38 -56 64 -52 88 -42C82 -30 76 -14 69 2C68 -10 66 -18 62 -24"
        "C46 -34 28 -37 8 -37C-26 -37 -54 -26 -74 8Z",
        "M-8 63Q22 65 44 50",
        (-2, 4, 46, 58),
    ),
    Style(
        "Starry",
        "M-62 0C-56 -44 -30 -60 0 -60C38 -60 64 -32 70 16C62 54 38 72 2 72C-40 72 -64 46 -62 0Z",
        "M-68 -2C-62 -52 -32 -72 0 -72C12 -72 22 -70 30 -67L44 -84L46 -60L54 -54L74 -66L66 -40L71 -32L92 -34L78 -12"
        "C80 2 78 16 71 30C62 -24 38 -51 0 -51C-32 -51 -54 -36 -68 -2Z",
        "M-14 73Q14 77 40 65L50 73",
        (-1, 9, 51, 63),
        True,
    ),
)


def uv(side, points):
    """Where points of the unit square fall in the cell of the die's side."""
    x, y, size = _cell(side)
    return (np.array([x, y]) + points * size) / (_WIDTH, _HEIGHT)


def _cell(side):
    return (0, 0, 256) if side == 0 else (256 + (side - 1) % 3 * 128, (side - 1) // 3 * 128, 128)


def _eyeball(style, colour, flip):
    x, y, rx, ry = style.iris
    deep, bright = mix(colour, LASH, 0.72), mix(colour, "#FFF6D8", 0.55)
    shine = oval(-19, -20, 16, 17, WHITE) + oval(22, 30, 7, 7, WHITE, 0.95)
    if style.starry:
        shine = (
            sparkle(-17, -16, 30, WHITE)
            + oval(-17, -16, 10, 10, WHITE)
            + sparkle(23, 30, 14, WHITE)
            + oval(24, -18, 4, 4, WHITE)
        )
    return (
        gradient("iris", (0.12, deep), (0.55, colour), (1, bright))
        + fill(style.white, WHITE)
        + line(style.white, "#CFC2E8", 1)
        + oval(0, -62, 84, 42, "#D5CAEE")
        + oval(x, y, rx, ry, deep)
        + oval(x, y, rx - 4.5, ry - 4.5, "url(#iris)")
        + oval(x, y + ry * 0.58, rx * 0.58, ry * 0.26, bright, 0.75)
        + oval(x, y - 4, rx * 0.44, ry * 0.46, mix(colour, LASH, 0.88))
        + placed(shine, x, y, flip)
    )


def open_eye(style, colour, flip=1):
    """`flip` is -1 for an eye that will be mirrored: both eyes catch the light from one side."""
    return (
        clipped("open", style.white, _eyeball(style, colour, flip))
        + fill(style.lashes, LASH)
        + line(style.lower, LASH, 4, 0.75)
    )


def expression(name, style, colour, flip=1):
    if name == "happy":
        return fill("M-66 36C-52 -42 52 -42 68 22L84 20L70 42C44 -16 -40 -16 -66 36Z", LASH) + line(
            "M-62 32C-42 -28 44 -28 68 34", LASH, 11
        )
    if name == "shut":
        return line("M-62 18C-34 54 36 54 68 14", LASH, 13) + line("M54 30L72 42M32 42L42 58", LASH, 7)
    if name == "cross":
        white = "M-62 12L68 -34C72 30 46 64 2 64C-34 64 -56 46 -62 12Z"
        return (
            clipped("cross", white, _eyeball(style, colour, flip))
            + line("M-66 12L76 -38", LASH, 17)
            + line("M-16 66Q14 70 40 56", LASH, 4, 0.75)
        )
    if name == "tears":
        return (
            fill("M-22 6C-34 36 -40 52 -34 66C-22 82 20 82 30 66C36 52 32 36 26 14Z", "#7FD4FF")
            + line("M-14 34Q-20 50 -16 60", WHITE, 7)
            + line("M56 -52L-52 -6L58 16", LASH, 16)
        )
    if name == "hearts":
        return heart(0, 8, 80, "#C21860") + heart(0, 7, 70, PINK) + oval(-32 * flip, -22, 15, 12, WHITE)
    return open_eye(style, colour, flip)


def eye_picture(style, colour, flip):
    cells = ""
    for side, name in enumerate(EYE_SIDES):
        x, y, size = _cell(side)
        cells += placed(expression(name, style, colour, flip), x + size / 2, y + size / 2, size / 200)
    return bled(picture(_WIDTH, _HEIGHT, cells))
