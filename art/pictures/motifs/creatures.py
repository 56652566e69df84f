"""Animals and other beings."""

from palette import (AQUA, BLUE, COCOA, CREAM, GOLD, ICE, INK, LEAF, LILAC, MINT, ORANGE, PEACH, PINK, RED, ROSE, SKY,
                     SLATE, VIOLET, WHITE)
from shapes import ball, egg, face, gloss, heart, note, slab, solid, star
from svg import around, at, box, circle, clipped, line, oval, paired, path

FUR = "#F6F0FF"


def _muzzle(y):
    return oval(0, y, 4, 2.8, INK) + paired(line(f"M0,{y + 2}q2,7 7,3", INK, 1.8))


def cat(mood="wink"):
    ears = paired(solid("M12,-26Q26,-46 38,-44Q44,-28 38,-8Z", LILAC), path("M22,-26L34,-36L34,-18Z", ROSE))
    return (ears + egg(0, 6, 44, 36, LILAC) + line("M0,-28v10M-10,-27l1,7M10,-27l-1,7", VIOLET, 3.5)
            + paired(line("M35,6l15,-3M35,14l14,3", SLATE, 2)) + face(0, 7, mood, 1.15))


def fox():
    ears = paired(solid("M8,-24Q22,-46 38,-48Q46,-28 36,-6Z", ORANGE), path("M21,-24L34,-38L34,-16Z", SLATE))
    return (ears + solid("M0,-30C30,-30 38,-10 50,12Q28,38 0,42Q-28,38 -50,12C-38,-10 -30,-30 0,-30Z", ORANGE)
            + paired(path("M50,12Q14,0 0,30V42Q28,38 50,12Z", CREAM)) + face(0, 5, "eyes", 1.3)
            + oval(0, 29, 5.5, 4, INK))


def bunny(mood="happy"):
    ears = paired(egg(17, -26, 11, 27, FUR, 10), egg(17, -26, 5, 18, ROSE, 10))
    return ears + egg(0, 17, 37, 30, FUR) + star(27, -5, 10, GOLD, 15) + face(0, 17, mood)


def bear(mood="eyes"):
    return (paired(ball(30, -27, 15, COCOA), circle(30, -27, 8, PEACH)) + egg(0, 4, 43, 38, COCOA)
            + oval(0, 17, 15, 12, CREAM) + face(0, 0, mood, 1.4) + _muzzle(13))


def panda():
    patches = paired(egg(18, 2, 10, 13, SLATE, -25), circle(17, 1, 3.6, WHITE), oval(29, 19, 6, 3.6, ROSE))
    return paired(ball(31, -27, 15, SLATE)) + egg(0, 4, 44, 37, FUR) + patches + _muzzle(16)


def lion():
    return (around(11, ball(0, -35, 15, "#E8652E")) + paired(ball(23, -23, 9, GOLD)) + ball(0, 1, 32, GOLD)
            + oval(0, 13, 13, 10, CREAM) + face(0, -2, "eyes", 1.1) + _muzzle(9))


def owl():
    eyes = paired(circle(17, -9, 17, CREAM), circle(16, -9, 8, INK), circle(18, -12, 2.8, WHITE))
    return (solid("M-37,-45Q-18,-34 0,-37Q18,-34 37,-45C46,10 40,46 0,46S-46,10 -37,-45Z", "#8C86C9") + eyes
            + paired(egg(36, 16, 9, 21, SLATE, 10)) + solid("M-6,1H6L0,14Z", ORANGE)
            + line("M-17,23q5,7 11,0M6,23q5,7 11,0M-5,32q5,7 10,0", CREAM, 2.6))


def penguin():
    return (paired(egg(38, 12, 8, 21, SLATE, -28), egg(15, 44, 11, 5, ORANGE)) + egg(0, 0, 37, 45, SLATE)
            + path("M0,-18C14,-40 36,-20 28,4Q32,42 0,42T-28,4C-36,-20 -14,-40 0,-18Z", WHITE) + face(0, -9, "eyes")
            + solid("M-7,-5Q0,-10 7,-5L0,4Z", ORANGE) + paired(solid("M0,18L14,11V25Z", RED)) + circle(0, 18, 3.5, RED))


def chick(mood="eyes"):
    return (line("M-9,36v10M9,36v10M0,-30q-2,-12 -9,-13M1,-30q2,-10 8,-11", ORANGE, 4)
            + paired(egg(36, 6, 8, 15, GOLD, 50)) + ball(0, 4, 35, "#FFDE59") + face(0, -1, mood, 1.1)
            + solid("M-7,5L0,0L7,5L0,12Z", ORANGE) + note(36, -33, 12, PINK, 10))


def frog():
    eyes = paired(ball(23, -21, 17, LEAF), circle(23, -22, 10.5, WHITE), circle(22, -21, 6, INK),
                  circle(24, -24, 2, WHITE))
    return (egg(0, 10, 47, 32, LEAF) + eyes + path("M-18,9H18Q16,28 0,28T-18,9Z", INK) + oval(0, 23, 9, 4.5, ROSE)
            + paired(oval(32, 10, 6.5, 4, ROSE)))


def whale():
    body = ("M-48,8C-48,-30 14,-32 22,4Q32,8 33,-6Q22,-12 24,-24Q34,-22 38,-15Q44,-22 53,-20Q52,-8 44,-5"
            "C46,48 -48,56 -48,8Z")
    return (line("M-14,-24V-34q-2,-12 -13,-7M-14,-34q2,-12 13,-7", AQUA, 5) + solid(body, BLUE)
            + clipped(path(body, WHITE), oval(-12, 42, 44, 20, ICE)) + face(-14, 4, "happy", 0.95))


def fish():
    stripes = line("M8,-34Q18,0 8,34M28,-30Q33,0 28,30", WHITE, 7)
    return (solid("M24,0L48,-22Q54,0 48,22Z", GOLD) + egg(0, -27, 18, 11, GOLD, 15) + egg(-7, 0, 41, 31, ORANGE)
            + clipped(oval(-7, 0, 41, 31, WHITE), stripes) + face(-20, -1, "wow", 0.85) + ball(-36, -37, 6, ICE))


def jellyfish():
    arms = "".join(
        line(f"M{x},10q-7,10 0,18t0,{length}", colour, 6)
        for x, length, colour in ((-24, 12, AQUA), (-8, 19, ROSE), (8, 16, AQUA), (24, 12, ROSE)))
    return (arms + solid("M-41,6C-44,-60 44,-60 41,6q-8,14 -20,4q-10,12 -21,0q-11,12 -21,0q-12,10 -20,-4Z", "#E59BFF")
            + gloss("M-28,-20Q-22,-32 -10,-35") + face(0, -11, "calm"))


def octopus():
    arms = paired(line("M20,10Q40,28 46,10M14,16Q22,46 37,34M5,18Q4,40 12,44", "#F2607F", 11))
    return arms + egg(0, -9, 35, 34, "#FF7390") + solid("M-24,-34Q-6,-58 22,-40Q0,-30 -24,-34Z", SLATE) + face(
        0, -4, "wink")


def butterfly():
    wings = paired(egg(21, 22, 16, 20, LILAC, -30), egg(26, -14, 21, 28, PINK, 35), heart(29, -17, 10, CREAM, 25),
                   circle(23, 25, 6, AQUA), line("M2,-24Q4,-40 12,-44", SLATE, 2.6), circle(12, -44, 3.6, GOLD))
    return wings + egg(0, 8, 6.5, 25, SLATE) + ball(0, -20, 9, SLATE)


def bee():
    stripes = clipped(oval(0, 10, 43, 31, WHITE), line("M12,-24Q21,10 12,44M31,-24Q38,10 31,44", SLATE, 9))
    return (egg(2, -28, 12, 19, ICE, -12) + egg(22, -25, 11, 17, ICE, 30) + path("M40,4L54,11L40,17Z", SLATE)
            + line("M-24,-14Q-26,-28 -34,-31", SLATE, 3) + circle(-35, -32, 4, SLATE) + egg(0, 10, 43, 31, GOLD)
            + stripes + face(-17, 9, "happy", 0.85))


def ghost(mood="laugh"):
    return (paired(egg(37, 2, 7, 13, FUR, 45))
            + solid("M-35,-8C-35,-58 35,-58 35,-8V38q-6,12 -17,1q-9,12 -18,0q-9,12 -18,0q-11,11 -17,-1Z", FUR)
            + face(0, -10, mood, 1.1))


def robot():
    return (line("M0,-28V-42", SLATE, 4) + ball(0, -44, 7, PINK) + paired(slab(36, -6, 12, 26, PINK, 5))
            + slab(-40, -29, 80, 68, SKY, 18) + box(-31, -19, 62, 47, INK, 12)
            + paired(line("M8,0Q14,-10 20,0", AQUA, 4.5)) + line("M-10,15v2M-3,13v6M4,13v6M11,15v2", GOLD, 3.5))


def saucer():
    lamps = "".join(circle(x, y, 3.6, GOLD) for x, y in ((-32, 10), (-12, 15), (12, 15), (32, 10)))
    return at(0, -2, path("M-16,20H16L28,46H-28Z", CREAM), ball(0, -12, 28, ICE), ball(0, -8, 19, MINT),
              face(0, -14, "smile", 0.66), egg(0, 10, 50, 15, VIOLET), lamps, turn=-10)
