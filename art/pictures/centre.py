"""The speech bubbles beside the community centre's keeper: a gift, and a bag of the shop's goods."""

from output import save_picture
from palette import CREAM, GOLD, INK, LILAC, MINT, PINK, ROSE, VIOLET, WHITE
from shapes import face, heart, slab, solid, sparkle, star, sticker
from svg import at, box, document, line, path


def _bubble(tail_right):
    """A round bubble whose tail points down towards the keeper, on the side it names."""
    tail = "M18,62Q26,78 44,86Q34,70 40,58Z" if tail_right else "M-18,62Q-26,78 -44,86Q-34,70 -40,58Z"
    return sticker(path("M0,-62C44,-62 66,-36 66,0C66,36 44,62 0,62C-44,62 -66,36 -66,0C-66,-36 -44,-62 0,-62Z", WHITE)
                   + path(tail, WHITE), border=3.6)


def _gift():
    lid = slab(-34, -20, 68, 18, ROSE, 5)
    return (slab(-28, -4, 56, 44, PINK, 6) + lid + box(-6, -20, 12, 60, GOLD) + box(-28, 8, 56, 8, GOLD)
            + at(-13, -28, heart(0, 0, 12, GOLD), turn=-50) + at(13, -28, heart(0, 0, 12, GOLD), turn=50)
            + face(0, 24, "smile", 0.7))


def _bag():
    handle = line("M-14,-16C-14,-40 14,-40 14,-16", VIOLET, 6)
    body = solid("M-32,-18H32L38,42Q38,48 32,48H-32Q-38,48 -38,42Z", MINT)
    return (handle + body + solid("M-32,-18H32L33,-6H-33Z", "#12A487") + star(0, 14, 15, GOLD)
            + sparkle(26, -30, 9, GOLD) + sparkle(-30, -34, 6, LILAC))


def make():
    for number, (drawing, tail_right) in enumerate(((_gift(), True), (_bag(), False))):
        picture = document((180, 180), at(90, 80, _bubble(tail_right), at(0, 2, drawing)),
                           at(90, 80, sparkle(-62, -56, 8, GOLD), sparkle(66, -50, 6, PINK)))
        save_picture(f"Images/Centre/Bubble{number}.png", picture, 256)
