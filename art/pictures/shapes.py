"""Shapes and finishes that all pictures share."""

import math
import random

from palette import GOLD, INK, LIGHTS, PINK, WHITE, darker, lighter
from svg import (around, at, box, circle, effect, element, group, line, linear, oval, paired, path, radial, text)

HEART = "M0,42C-20,28 -47,10 -47,-14C-47,-42 -12,-48 0,-22C12,-48 47,-42 47,-14C47,10 20,28 0,42Z"
SPARKLE = "M0,-50C5,-14 14,-5 50,0C14,5 5,14 0,50C-5,14 -14,5 -50,0C-14,-5 -5,-14 0,-50Z"


def polar(radius, degrees):
    """The point at an angle clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def rounded_polygon(points, rounding):
    """The outline through `points`, with each corner taking the share `rounding` of its two sides."""
    outline = ""
    for i, (x, y) in enumerate(points):
        start, end = (f"{x + (px - x) * rounding:.2f},{y + (py - y) * rounding:.2f}"
                      for px, py in (points[i - 1], points[(i + 1) % len(points)]))
        outline += f"{'L' if i else 'M'}{start}Q{x:.2f},{y:.2f} {end}"
    return outline + "Z"


def star_outline(outer=56, inner=29, points=5, rounding=0.26):
    return rounded_polygon([polar(inner if i % 2 else outer, 180 * i / points) for i in range(2 * points)], rounding)


STAR = star_outline()


def soft(colour):
    """A fill lit from the upper left, which makes a flat shape look like a toy."""
    return linear((0, lighter(colour, 0.32)), (0.5, colour), (1, darker(colour, 0.13)), start=(0.25, 0), end=(0.7, 1))


def solid(outline, colour, **style):
    return path(outline, soft(colour), **style)


def ball(x, y, radius, colour):
    return circle(x, y, radius, soft(colour))


def egg(x, y, radius_x, radius_y, colour, turn=0):
    return at(x, y, oval(0, 0, radius_x, radius_y, soft(colour)), turn=turn)


def slab(x, y, width, height, colour, corner=4):
    return box(x, y, width, height, soft(colour), corner)


def gloss(outline, width=4):
    return line(outline, WHITE, width, opacity=0.65)


def heart(x, y, size, colour=PINK, turn=0, **style):
    return at(x, y, solid(HEART, colour), scale=size / 50, turn=turn, **style)


def star(x, y, size, colour, turn=0, **style):
    return at(x, y, solid(STAR, colour), scale=size / 50, turn=turn, **style)


def sparkle(x, y, size, colour=WHITE, **style):
    return at(x, y, path(SPARKLE, colour), scale=size / 50, **style)


def note(x, y, size, colour, turn=0):
    heads = oval(-26, 30, 17, 14, colour) + oval(24, 20, 17, 14, colour)
    stems = line("M-14,28V-30L36,-42V18", colour, 10) + path("M-14,-30L36,-42V-18L-14,-6Z", colour)
    return at(x, y, heads, stems, scale=size / 50, turn=turn)


def glow(x, y, radius, colour, opacity=0.6, squash=1):
    halo = radial((0, colour, opacity), *((step / 6, colour, opacity * (1 - step / 6)**2.2) for step in range(1, 7)))
    return oval(x, y, radius, radius * squash, halo)


def rays(x, y, length, count, colour, opacity, turn=0):
    spread = length * math.tan(math.pi / count / 2)
    return at(x, y, around(count, path(f"M0,0L{-spread},{-length}H{spread}Z", colour)), turn=turn, opacity=opacity)


def confetti(area, count, size, seed, colours=LIGHTS):
    """Scatters paper and sparkles over the area (x, y, width, height)."""
    chance = random.Random(seed)
    for i in range(count):
        colour = colours[i % len(colours)]
        piece = chance.choice((box(-1, -0.45, 2, 0.9, colour, 0.25), circle(0, 0, 0.55, colour),
                               sparkle(0, 0, 1.4, colour), line("M-1.2,0q.6,-.9 1.2,0t1.2,0", colour, 0.45)))
        yield at(area[0] + chance.random() * area[2], area[1] + chance.random() * area[3], piece,
                 scale=size * chance.uniform(0.6, 1.2), turn=chance.uniform(-50, 50))


def sticker(*children, border=3.2, shadow=0.28):
    """Gives a drawing the white die-cut edge and the shadow of a sticker."""
    return group(
        *children, filter=effect(
            element("feGaussianBlur", stdDeviation=border / 1.6),
            element("feColorMatrix", values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 22 -0.7", result="edge"),
            element("feColorMatrix", values=f"0 0 0 0 .16  0 0 0 0 .07  0 0 0 0 .36  0 0 0 {shadow} 0"),
            element("feGaussianBlur", stdDeviation=border * 0.5), element("feOffset", dy=border, result="shadow"),
            element("feMerge", (element("feMergeNode", in_=layer) for layer in ("shadow", "edge", "SourceGraphic"))),
            margin=0.3))


def headline(x, y, words, size, fill=WHITE, edge=INK, anchor="middle"):
    """Chunky display lettering with an outline and a raised side."""
    outline = {"stroke": edge, "stroke_width": size * 0.2}
    return (text(x, y + size * 0.07, words, size, edge, anchor, **outline)
            + text(x, y, words, size, edge, anchor, **outline)
            + text(x, y, words, size, fill, anchor, stroke=fill, stroke_width=size * 0.035))


def _open_eye(x):
    return oval(x, 0, 3.7, 4.6, INK) + circle(x - 1.1, -1.7, 1.4, WHITE)


_OPEN_EYES = _open_eye(-12) + _open_eye(12)
_SMILE = line("M-4,5Q0,9.5 4,5", INK, 2)
_GRIN = path("M-4.5,4.5H4.5Q6,4.5 5.8,6.2C5,15 -5,15 -5.8,6.2Q-6,4.5 -4.5,4.5Z", INK) + oval(0, 10.2, 3, 2, "#FF7A9E")
_FROWN = line("M-4,9.5Q0,5 4,9.5", INK, 2)
_GASP = oval(0, 9, 3.2, 4.2, INK)
_TONGUE = "#FF7A9E"
_WINK = _open_eye(-12) + line("M16,-3.5L8.5,0L16,3", INK, 2.4)
_CLOSED = paired(line("M8,1.5Q12,-5 16,1.5", INK, 2.4))
_SLEEPY = paired(line("M8,-.5Q12,4.5 16,-.5", INK, 2.2))
_SAD_BROWS = paired(line("M8,-9.5L16,-6.5", INK, 1.8))
_WOBBLE = line("M-6,9q1.5,-2.2 3,0t3,0t3,0t3,0", INK, 1.8)


def _spiral(x):
    turns = "L".join(f"{x + 0.42 * step * math.sin(step / 2):.2f},{0.42 * step * -math.cos(step / 2):.2f}"
                     for step in range(1, 16))
    return line("M" + turns, INK, 1.9)


def _star_eye(x):
    return at(x, 0, path(STAR, INK), scale=0.19) + circle(x - 1.6, -2.2, 1.6, WHITE)


def _big_eye(x):
    return oval(x, -0.5, 5, 6.2, INK) + circle(x - 1.6, -2.8, 2.3, WHITE) + circle(x + 1.7, 2, 1.1, WHITE)

_EXPRESSIONS = {
    "smile":
    _OPEN_EYES + _SMILE,
    "happy":
    _OPEN_EYES + _GRIN,
    "joy":
    paired(line("M8,1.5Q12,-5 16,1.5", INK, 2.4)) + _GRIN,
    "laugh":
    paired(line("M16,-4L8.5,0L16,3", INK, 2.4)) + _GRIN,
    "calm":
    paired(line("M8,-.5Q12,4.5 16,-.5", INK, 2.2)) + _SMILE,
    "wink":
    _open_eye(-12) + line("M16,-3.5L8.5,0L16,3", INK, 2.4) + _GRIN,
    "wow":
    _OPEN_EYES + _GASP,
    "sad":
    _OPEN_EYES + paired(line("M8,-9.5L16,-6.5", INK, 1.8)) + _FROWN,
    "cross":
    _OPEN_EYES + paired(line("M7,-4.5L17,-9", INK, 2.4)) + _FROWN,
    "love":
    paired(heart(12, -1, 7.5, "#FF2D75")) + _GRIN,
    "cool":
    paired(path("M1,-5H22Q22,6 12,6T1,-2Z", INK), line("M0,-4H22", INK, 2.4)) + gloss("M-16,1l3,-3M8,1l3,-3", 1.4)
    + line("M-3,10Q2,13 6,8.5", INK, 2),
    "eyes":
    _OPEN_EYES,
    "starry":
    _star_eye(-12) + _star_eye(12) + _GRIN,
    "sob":
    paired(line("M16,-4L8.5,0L16,3", INK, 2.4)) + _SAD_BROWS
    + path("M-7,6Q0,3 7,6Q6.5,17 0,17T-7,6Z", INK) + oval(0, 14, 3.6, 2.2, _TONGUE),
    "shy":
    _CLOSED + line("M-4,7.5q2,-2.2 4,0t4,0", INK, 1.8) + paired(oval(20, 7, 6.5, 3.8, "#FF5C8A", opacity=0.5))
    + paired(line("M16,5l-1.5,4M20,5l-1.5,4M24,5l-1.5,4", "#FF2D75", 1.1)),
    "kiss":
    _WINK + line("M0,3.5q5,1.2 .8,3.6q4.8,1.2 -.6,3.6", INK, 2),
    "tongue":
    _WINK + path("M-6,4.5H6Q6,12 0,12T-6,4.5Z", INK) + path("M-1.5,8.5h6.5v4.5a3.25,3.25 0 0 1 -6.5,0Z", _TONGUE),
    "dizzy":
    _spiral(-12) + _spiral(12) + _WOBBLE,
    "yawn":
    _SLEEPY + oval(0, 9.5, 4.2, 5.6, INK) + oval(0, 12.4, 2.7, 2, _TONGUE),
    "pout":
    paired(line("M8,.5H16", INK, 2.4), line("M7,-5L16,-9", INK, 2.2)) + line("M-3.5,10Q0,6.5 3.5,10", INK, 2),
    "nervous":
    _OPEN_EYES + _SAD_BROWS + _WOBBLE,
    "flat":
    paired(path("M8.3,-.5H15.7Q15.7,4.6 12,4.6T8.3,-.5Z", INK), line("M7.5,-1H16.5", INK, 2.2))
    + line("M-4,8H4", INK, 2),
    "yum":
    _CLOSED + path("M-6,4.5H6Q6,11 0,11T-6,4.5Z", INK) + egg(5.5, 7.5, 3.4, 4.4, _TONGUE, -35),
    "plead":
    _big_eye(-12) + _big_eye(12) + paired(line("M7,-10L16,-8", INK, 1.6)) + line("M-3,9Q0,7 3,9", INK, 1.8),
    "shiny":
    _big_eye(-12) + _big_eye(12),
    "sorry":
    _SLEEPY + _SAD_BROWS,
    "fierce":
    _OPEN_EYES + paired(line("M6.5,-6.5L16.5,-10.5", INK, 2.6)) + _GRIN,
}


def face(x, y, mood="smile", scale=1):
    cheeks = paired(oval(20, 7, 4.8, 3, PINK, opacity=0.45))
    return at(x, y, cheeks, _EXPRESSIONS[mood], scale=scale)


def dusk(width, height, *colours):
    return box(0, 0, width, height, linear(*colours, start=(0.35, 0), end=(0.65, 1)))
