"""Small illustrations for dialogs and empty lists."""

from motifs import creatures, nature, things
from output import save_picture
from rewards import mission
from palette import COCOA, CREAM, GOLD, LILAC, MINT, ORANGE, PEACH, PINK, ROSE, SKY, SLATE, VIOLET, WHITE
from shapes import ball, egg, face, gloss, heart, rounded_polygon, slab, solid, sparkle, sticker
from svg import around, at, box, circle, clipped, document, line, paired, path


def _error():
    bolt = solid(rounded_polygon([(-6, 14), (14, 14), (7, 28), (18, 28), (-8, 56), (-2, 36), (-13, 36)], 0.12), GOLD)
    drops = "".join(at(x, y, solid("M0,-9q11,16 0,17q-11,-1 0,-17Z", SKY)) for x, y in ((-28, 33), (31, 35)))
    return bolt + drops + at(0, -10, nature.cloud("sad", LILAC), scale=1.08)


def _maintenance():
    cone = "M-7,-44Q0,-50 7,-44L30,36H-30Z"
    cog = around(8, slab(-5, -24, 10, 12, LILAC, 3)) + ball(0, 0, 18, LILAC) + circle(0, 0, 7, WHITE)
    return at(29, -20, cog) + at(-7, 2, solid(cone, ORANGE),
                                 clipped(path(cone, WHITE), box(-40, -27, 80, 12, CREAM), box(-40, -4, 80, 27, CREAM)),
                                 slab(-39, 33, 78, 11, SLATE, 5), face(0, 7, "calm", 0.78))


def _download():
    arrow = solid(rounded_polygon([(-10, 8), (10, 8), (10, 28), (26, 28), (0, 56), (-26, 28), (-10, 28)], 0.16), MINT)
    return arrow + at(0, -13, nature.cloud("happy", SKY), scale=1.05)


def _empty():
    flaps = paired(solid("M34,6L52,-6L44,-14L28,0Z", PEACH))
    return (flaps + box(-33, -2, 66, 14, COCOA, 2) + at(0, -17, creatures.ghost("wow"), scale=0.72)
            + slab(-36, 6, 72, 40, "#F2B264", 5) + heart(0, 27, 10, CREAM))


def _tip():
    beams = "".join(at(0, -8, line("M0,-41V-48", ORANGE, 4.5), turn=turn) for turn in (-80, -40, 0, 40, 80))
    return (beams + egg(0, 45, 8, 6, SLATE)
            + solid("M-14,30C-14,16 -32,10 -32,-9A32,32 0 0 1 32,-9C32,10 14,16 14,30Z", GOLD)
            + slab(-15, 28, 30, 16, LILAC, 6) + gloss("M-22,-16Q-19,-28 -8,-32") + face(0, -5, "wink", 0.95))


def _bell():
    body = solid("M-40,30Q-46,24 -37,17C-26,6 -36,-38 0,-38S26,6 37,17Q46,24 40,30Z", GOLD)
    return at(0, 0, ball(0, 34, 11, ORANGE), ball(0, -40, 7, ORANGE), body, gloss("M-20,-16Q-18,-27 -9,-30"),
              face(0, 0, "happy", 0.95), paired(line("M38,-32Q47,-22 47,-9", PINK, 4)), turn=12)


def _exit():
    doorway = path("M-34,46V-14A32,32 0 0 1 30,-14V46Z", VIOLET) + path("M-27,46V-14A25,25 0 0 1 23,-14V46Z", SLATE)
    return (doorway + at(11, 10, nature.little_star("wink"), scale=0.66, turn=18)
            + solid("M-27,46V-14Q-27,-32 -9,-40V52Z", ROSE) + circle(-14, 10, 2.8, WHITE)
            + line("M44,-10q6,5 6,13", PINK, 3.5))


SPOTS = {
    "Error": _error,
    "Maintenance": _maintenance,
    "Update": things.rocket,
    "Download": _download,
    "Birthday": things.cake,
    "Star": nature.little_star,
    "Empty": _empty,
    "Tip": _tip,
    "Bell": _bell,
    "Exit": _exit,
    "Mission": mission,
}


def make():
    backdrop = path("M-60,-22C-48,-66 20,-72 50,-44S74,30 40,56S-74,50 -60,-22Z", LILAC, opacity=0.28)
    glitter = sparkle(-60, -46, 9, GOLD) + sparkle(64, 38, 7, PINK) + circle(58, -54, 3, MINT) + circle(
        -62, 46, 2.6, VIOLET)
    for name, draw in SPOTS.items():
        picture = document((150, 150), at(75, 75, backdrop, glitter, sticker(draw(), shadow=0.2)))
        save_picture(f"Images/Spots/{name}.png", picture, 384, indexed=True)
