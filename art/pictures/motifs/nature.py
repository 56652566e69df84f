"""The sky, the weather and things that grow."""

from palette import (AQUA, BLUE, COCOA, CREAM, GOLD, ICE, LEAF, LILAC, MINT, ORANGE, PEACH, PINK, RED, ROSE, SKY,
                     VIOLET, WHITE)
from shapes import (STAR, ball, egg, face, gloss, heart, rounded_polygon, slab, solid, sparkle, star)
from svg import around, at, circle, line, oval, paired, path

CLOUD = "M-28,28A20,20 0 0 1 -32,-11A25,25 0 0 1 13,-21A17,17 0 0 1 35,-7A18,18 0 0 1 30,28Z"


def sun():
    return around(12, solid("M-8,-33Q0,-62 8,-33Z", ORANGE)) + ball(0, 0, 35, GOLD) + face(0, 0, "cool", 1.15)


def moon(mood="calm"):
    return (solid("M4,-46A46,46 0 1 0 45,17A36,36 0 0 1 4,-46Z", "#FFE08A") + star(27, -19, 15, ROSE, 12)
            + face(-16, 16, mood, 0.85))


def bolt():
    corners = [(-14, -50), (32, -50), (16, -16), (46, -16), (-20, 58), (-6, 14), (-38, 14)]
    return solid(rounded_polygon(corners, 0.14), GOLD) + gloss("M-8,-40L-14,-24") + face(-1, -5, "wink", 0.8)


def planet():
    return at(0, 0, line("M-52,0A52,15 0 0 1 52,0", GOLD, 7), ball(0, 0, 34, LILAC), face(0, -8, "happy", 0.9),
              line("M-52,0A52,17 0 0 0 52,0", GOLD, 7), turn=-16)


def ringed_star():
    return at(0, 0, line("M-52,12A52,14 0 0 1 52,12", AQUA, 5), star(0, 0, 46, SKY), face(0, -1, "wink", 0.8),
              line("M-52,12A52,14 0 0 0 52,12", AQUA, 5), turn=14)


def little_star(mood="happy", colour=GOLD):
    return at(0, 4, solid(STAR, colour), gloss("M-8,-27L-2,-38"), face(0, 1, mood))


def comet():
    trail = "".join(
        line(f"M{10 + 9 * i},{-10 + 9 * i}l{-42 + 6 * abs(i)},{42 - 6 * abs(i)}", colour, 12)
        for i, colour in ((-1, PINK), (0, LILAC), (1, AQUA)))
    return trail + at(11, -12, little_star("joy"), scale=0.74, turn=14)


def cloud(mood="calm", colour=ICE):
    return solid(CLOUD, colour) + face(0, 6, mood)


def rain_cloud():
    return (at(0, -12, cloud()) + heart(-22, 32, 9, PINK) + heart(0, 38, 9, GOLD) + heart(22, 32, 9, MINT))


def rainbow():
    bands = "".join(
        line(f"M{-r},14A{r},{r} 0 0 1 {r},14", colour, 9.5)
        for r, colour in ((42, PINK), (33, GOLD), (24, MINT), (15, VIOLET)))
    return bands + paired(at(29, 20, cloud("joy"), scale=0.52))


def snowflake():
    arm = line("M0,0V-46M-11,-39L0,-29L11,-39", SKY, 7)
    return around(6, arm) + ball(0, 0, 23, ICE) + face(0, -2, "calm", 0.75)


def flame(mood="happy"):
    return (solid("M2,-52C10,-34 22,-30 24,-16L31,-27C52,6 40,46 0,46S-50,12 -31,-19L-24,-9C-24,-28 -6,-32 2,-52Z",
                  "#FF6238") + solid("M0,-18C8,-4 27,2 27,20Q26,42 0,42T-27,20C-27,2 -8,-4 0,-18Z", GOLD)
            + face(0, 19, mood, 0.85))


def mountain():
    return (ball(27, -25, 15, GOLD) + solid(rounded_polygon([(-6, -48), (56, 36), (-56, 36)], 0.12), VIOLET)
            + path("M-12,-38Q-5,-46 2,-38L19,-14L8,-7L-1,-16L-11,-6L-18,-15L-27,-13Z", WHITE)
            + oval(-2, 15, 26, 16, LILAC) + face(-2, 12, "calm", 0.85))


def blossom():
    return around(5, egg(0, -28, 19, 21, ROSE), line("M0,-20V-33", PINK, 2.5)) + ball(0, 0, 21, GOLD) + face(
        0, -2, "joy", 0.72)


def lotus():
    petal = "M0,0C-26,-16 -20,-50 0,-68C20,-50 26,-16 0,0Z"
    sides = paired(at(0, 30, solid(petal, PINK), turn=62, scale=0.85), at(0, 30, solid(petal, "#FF7DB4"), turn=32))
    return egg(0, 31, 42, 11, MINT) + sides + at(0, 32, solid(petal, "#FFD0E4"), scale=(1.3, 1.1)) + face(
        0, 2, "calm", 0.72)


def tulip():
    return (line("M0,10V48", LEAF, 6) + paired(solid("M0,47Q4,18 36,18Q32,46 0,47Z", LEAF)) + egg(0, -24, 16, 25, PINK)
            + solid("M-31,-42Q-10,-40 0,-24Q10,-40 31,-42C38,0 22,18 0,18S-38,0 -31,-42Z", "#FF7F96")
            + face(0, -6, "smile", 0.9))


def clover():
    return (line("M0,0Q4,34 20,48", "#2E9E57", 6) + around(4, heart(0, -22, 27, LEAF), start=45)
            + circle(0, 0, 22, "#9BE88F") + face(0, -2, "wink", 0.78))


def cactus():
    return (line("M-14,6H-24Q-34,6 -34,-6V-14M14,0H24Q34,0 34,-10V-22", LEAF, 13) + slab(-21, -42, 42, 70, LEAF, 21)
            + solid("M-24,26H24L19,48H-19Z", ORANGE) + slab(-28, 19, 56, 11, PEACH) + star(10, -42, 10, PINK)
            + face(0, -13, "cool", 0.78))


def mushroom():
    spots = circle(-24, -16, 7, WHITE) + circle(3, -29, 8, WHITE) + circle(27, -12, 6, WHITE)
    return (solid("M-21,0H21Q34,46 0,46T-21,0Z", CREAM) + solid("M-47,0C-47,-58 47,-58 47,0Q47,9 0,9T-47,0Z", RED)
            + spots + face(0, 24, "smile", 0.8))


def cherries():
    return (line("M-23,4Q-16,-26 6,-42Q20,-20 24,8", "#2E9E57", 4) + solid("M6,-42Q28,-54 42,-32Q20,-24 6,-42Z", LEAF)
            + ball(-23, 15, 24, RED) + ball(23, 22, 24, "#FF5C7C") + face(-24, 14, "smile", 0.72)
            + face(23, 21, "wink", 0.72))


def strawberry():
    seeds = "".join(
        oval(x, y, 1.7, 2.8, CREAM) for x, y in ((-27, -11), (27, -11), (-13, 24), (13, 24), (0, 35), (0, -13)))
    return (solid("M0,-32C50,-44 50,8 12,43Q0,53 -12,43C-50,8 -50,-44 0,-32Z", RED) + seeds
            + line("M0,-34L4,-48", LEAF, 6)
            + solid("M0,-40Q20,-46 29,-30L14,-29L13,-18L0,-27L-13,-18L-14,-29L-29,-30Q-20,-46 0,-40Z", LEAF)
            + face(0, 2, "joy"))


def tangerine():
    return (egg(0, 7, 45, 38, ORANGE) + line("M0,-29V-38", COCOA, 5) + solid("M1,-33Q14,-56 38,-42Q24,-22 1,-33Z", LEAF)
            + gloss("M-33,-4Q-29,-16 -18,-21") + face(0, 8, "happy", 1.1) + sparkle(-33, -36, 10, GOLD))


def peach():
    return (solid("M0,-44C14,-28 44,-22 44,8C44,40 10,44 0,38C-10,44 -44,40 -44,8C-44,-22 -14,-28 0,-44Z", "#FFA294")
            + paired(solid("M0,40Q18,22 42,38Q20,56 0,40Z", LEAF)) + gloss("M-32,-2Q-28,-14 -18,-20")
            + face(0, 5, "wink", 1.1))


def melon():
    seeds = "".join(oval(x, y, 2, 3.2, "#5A1E3C") for x, y in ((-30, -8), (30, -8), (-12, 16), (12, 16)))
    return at(0, -2, solid("M-51,-16A51,55 0 0 0 51,-16Z", LEAF), path("M-45,-16A45,48 0 0 0 45,-16Z", CREAM),
              solid("M-41,-16A41,43 0 0 0 41,-16Z", "#FF5C7C"), seeds, face(0, -3, "joy", 0.85), turn=-14)


def shell():
    ribs = "".join(
        at(0, 32, solid("M0,0L-15,-56A15,16 0 0 1 15,-56Z", colour), turn=turn, scale=size)
        for turn, colour, size in ((-52, LILAC, 0.82), (52, LILAC, 0.82), (-26, ROSE, 0.98), (26, ROSE, 0.98),
                                   (0, "#FFD0E4", 1.06)))
    return ribs + slab(-24, 26, 48, 16, BLUE, 8) + ball(0, 14, 20, "#F1EAFF") + face(0, 13, "calm", 0.66)
