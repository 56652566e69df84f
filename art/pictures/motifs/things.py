"""Toys, treats and instruments."""

from palette import (AQUA, COCOA, CREAM, GOLD, ICE, INK, LILAC, MINT, ORANGE, PINK, RED, ROSE, SKY, SLATE, VIOLET,
                     WHITE)
from shapes import HEART, ball, egg, face, gloss, heart, polar, rounded_polygon, slab, solid, sparkle, star
from svg import at, box, circle, clipped, line, oval, paired, path, ring


def sweetheart(mood="joy"):
    return at(0, 2, solid(HEART, "#FF6FAB"), gloss("M-37,-14Q-37,-26 -26,-28"), face(0, -1, mood, 1.05))


def rocket():
    hull = "M0,-54C26,-34 26,4 17,28H-17C-26,4 -26,-34 0,-54Z"
    return at(0, 0, solid("M-11,28Q-12,44 0,58Q12,44 11,28Z", GOLD), paired(solid("M18,0Q38,12 34,38L15,26Z", RED)),
              solid(hull, "#EDE6FF"), clipped(path(hull, WHITE), oval(0, -48, 30, 19, RED)), ball(0, -7, 14, SLATE),
              ball(0, -7, 10, SKY), box(-18, 20, 36, 8, SLATE, 3), turn=38)


def crown():
    jewels = ball(-42, -23, 7, PINK) + ball(0, -38, 8, AQUA) + ball(42, -23, 7, PINK)
    return (solid("M-42,-22L-20,-4L0,-36L20,-4L42,-22L34,30H-34Z", GOLD) + jewels + slab(-37, 26, 74, 12, ORANGE, 6)
            + face(0, 9, "calm", 0.9))


def gem():
    return (solid("M-28,-34H28L48,-9L0,46L-48,-9Z", AQUA)
            + path("M-28,-34L-18,-9H-48ZM28,-34L18,-9H48ZM0,-34L18,-9H-18Z", ICE) + path("M-48,-9H-18L0,46Z", SKY)
            + path("M48,-9H18L0,46Z", LILAC) + sparkle(30, -34, 15, GOLD))


def cassette():
    return at(0, 0, slab(-47, -32, 94, 64, PINK, 9), box(-39, -24, 78, 38, CREAM, 5), box(-39, -19, 78, 4, MINT),
              box(-28, -11, 56, 20, SLATE, 10), paired(ring(17, -1, 5, WHITE, 3)),
              path("M-26,32L-21,19H21L26,32Z", VIOLET), line("M-6,24Q0,29 6,24", WHITE, 2.4), turn=-10)


def record():
    return (ball(0, 0, 47, "#2E2459") + ring(0, 0, 39, SLATE, 1.6) + ring(0, 0, 32, "#5A4C94", 1.6)
            + gloss("M-36,-15A39,39 0 0 1 -15,-36M36,15A39,39 0 0 1 15,36", 3) + ball(0, 0, 24, ORANGE)
            + face(0, -2, "cool", 0.78))


def headphones():
    return (line("M-39,6C-44,-56 44,-56 39,6", SLATE, 8) + ball(0, 8, 33, AQUA) + paired(slab(29, -8, 19, 38, PINK, 9))
            + face(0, 8, "calm"))


def microphone():
    return at(0, 0, solid("M-12,4H12L8,52Q0,57 -8,52Z", VIOLET), ball(0, -22, 28, LILAC), slab(-19, 0, 38, 10, GOLD, 5),
              star(0, 24, 6, WHITE), face(0, -24, "joy", 0.85), turn=20)


def ice_cream():
    return (solid("M-25,8H25L4,52Q0,57 -4,52Z", "#F2B264")
            + line("M-16,22L6,40M-4,14L13,28M16,22L-6,40M4,14L-13,28", COCOA, 1.6)
            + solid("M-30,-2C-40,-52 40,-52 30,-2Q40,12 22,14Q12,22 2,14Q-10,22 -20,14Q-40,12 -30,-2Z", AQUA)
            + ball(3, -43, 8, RED) + face(0, -10, "joy", 0.9))


def lollipop():
    spiral = "M" + "L".join("{:.1f},{:.1f}".format(*polar(step * 0.4, step * 12)) for step in range(84))
    return at(0, 0, line("M0,10V54", CREAM, 8), at(0, -14, ball(0, 0, 36, CREAM), line(spiral, PINK, 6.5)),
              paired(solid("M0,29L19,21V39Z", MINT)), ball(0, 29, 5, MINT), turn=18)


def doughnut():
    dough = ring(0, 0, 29, "#F2B264", 35) + ring(0, -2, 27, "#FF8FC0", 27)
    sprinkles = "".join(
        at(*polar(24 + 9 * (i % 2), i * 26), line("M-2.5,0H2.5", (WHITE, GOLD, AQUA, VIOLET)[i % 4], 3), turn=i * 70)
        for i in range(14))
    return dough + at(0, -2, sprinkles)


def teacup():
    return (line("M-12,-26q-7,-7 0,-13t0,-9M8,-26q-7,-7 0,-13", CREAM, 4.5) + egg(-2, 37, 44, 8, LILAC)
            + ring(35, 5, 12, SKY, 7) + solid("M-38,-14H34C34,22 20,36 -2,36S-38,22 -38,-14Z", SKY)
            + oval(-2, -14, 36, 7, ICE) + oval(-2, -13, 30, 4.4, COCOA) + face(-2, 9, "calm", 0.95))


def cake():
    candles = "".join(
        slab(x - 3, -34, 6, 22, colour, 2) + solid(f"M{x},-52q11,14 0,16q-11,-2 0,-16Z", ORANGE)
        for x, colour in ((-20, MINT), (0, VIOLET), (20, SKY)))
    return (candles + egg(0, 41, 50, 7, LILAC) + slab(-40, -14, 80, 55, ROSE, 10) + solid(
        "M-41,-5Q-41,-16 -30,-16H30Q41,-16 41,-5V2q-7,12 -16,0q-8,9 -16,-1q-9,9 -18,0q-8,10 -16,1q-9,12 -16,0Z", CREAM)
            + face(0, 21, "joy"))


def lighthouse():
    tower = "M-13,-18H13L22,44H-22Z"
    return (paired(path("M0,-28L48,-42V-14Z", "#FFE9A3")) + solid(tower, "#F6F0FF")
            + clipped(path(tower, WHITE), line("M-30,6L30,-8M-30,32L30,18", RED, 12)) + slab(-10, -37, 20, 18, GOLD, 2)
            + solid("M-16,-36L0,-52L16,-36Z", RED) + slab(-18, -22, 36, 6, SLATE, 3) + slab(-34, 38, 68, 11, SLATE, 5))


def bow():
    half = (solid("M4,2L34,36L21,36L16,47L-2,10Z", "#E23A82") + solid("M0,-4C22,-44 50,-40 48,-8S24,20 0,2Z", PINK)
            + line("M12,-5L28,-13", "#C92D74", 3) + circle(36, -20, 3, WHITE) + circle(36, 3, 3, WHITE))
    return paired(half) + slab(-11, -14, 22, 24, ROSE, 8)


def kite():
    return (line("M-6,24Q-10,46 -26,42T-46,34", SLATE, 2.4) + heart(-20, 43, 7, PINK) + heart(-40, 36, 7, GOLD)
            + at(6, -10, path("M0,-42L34,-10H0Z", ROSE), path("M0,-42L-34,-10H0Z", GOLD), path("M0,40L34,-10H0Z", AQUA),
                 path("M0,40L-34,-10H0Z", LILAC), face(0, -8, "happy", 0.85), turn=20))


def anchor():
    return (ring(0, -37, 9, GOLD, 7) + line("M0,-27V42M-19,-15H19M-37,14C-32,50 32,50 37,14", GOLD, 10)
            + paired(solid(rounded_polygon([(40, -2), (52, 24), (24, 19)], 0.15), GOLD)) + heart(0, 8, 15, RED))


def umbrella():
    return at(0, 0, line("M0,-46V36q0,10 -9,10t-9,-9", SLATE, 5),
              solid("M-48,6C-46,-54 46,-54 48,6q-12,-10 -24,0q-12,-10 -24,0q-12,-10 -24,0q-12,-10 -24,0Z", GOLD),
              face(0, -18, "smile", 0.9), solid("M28,16q12,18 0,20q-12,-2 0,-20Z", SKY), turn=-12)


def balloon():
    envelope = "M-13,24C-62,-12 -36,-50 0,-50S62,-12 13,24Z"
    return (line("M-11,24L-8,38M11,24L8,38", SLATE, 2) + solid(envelope, PINK)
            + solid("M-7,24C-36,-12 -22,-50 0,-50S36,-12 7,24Z", CREAM) + slab(-11, 35, 22, 15, COCOA)
            + face(0, -17, "joy", 0.75))


def dice():

    def die(colour, pip, pips):
        return slab(-25, -25, 50, 50, colour, 11) + "".join(circle(x * 12, y * 13, 4.6, pip) for x, y in pips)

    six = [(x, y) for x in (-1, 1) for y in (-1, 0, 1)]
    return at(-18, -15, die(GOLD, INK, six), turn=-16) + at(19, 17, die(RED, WHITE, six), turn=14)


def gift():
    return (paired(line("M0,-22C10,-52 42,-36 18,-24Z", GOLD, 6)) + slab(-35, -8, 70, 52, VIOLET, 7)
            + slab(-41, -23, 82, 20, LILAC, 6) + box(-7, -23, 14, 67, GOLD) + star(-21, 20, 7, WHITE)
            + heart(21, 20, 7, ROSE))


def trophy():
    return (paired(line("M26,-32H43Q44,-4 20,0", ORANGE, 6)) + slab(-6, 8, 12, 26, ORANGE)
            + slab(-24, 31, 48, 15, VIOLET, 5) + solid("M-31,-42H31C33,0 18,16 0,16S-33,0 -31,-42Z", GOLD)
            + gloss("M-23,-34v9") + face(0, -17, "joy", 0.85))


def light_stick(colour=PINK):
    """Its grip is at the origin and its globe 62 units above."""
    return (slab(-6.5, -42, 13, 58, "#F6F0FF", 6) + circle(0, -20, 2.6, colour) + ball(0, -62, 23, colour)
            + circle(0, -62, 18, WHITE, opacity=0.3) + star(0, -61, 14, WHITE) + slab(-10, -43, 20, 7, GOLD, 3))


def camera():
    return (slab(-34, -33, 20, 14, CREAM, 4) + slab(16, -30, 14, 9, PINK, 3) + slab(-44, -24, 88, 58, SKY, 14)
            + box(-44, -6, 88, 6, "#4FB3EE") + ball(4, 6, 23, SLATE) + circle(4, 6, 16, "#2E2459")
            + ball(4, 6, 10, LILAC) + circle(0, 1, 4, WHITE, opacity=0.85) + star(-31, 22, 8, GOLD))


def ticket(mood="joy"):
    outline = ("M-38,-26H38Q46,-26 46,-18V-8A8,8 0 0 0 46,8V18Q46,26 38,26H-38Q-46,26 -46,18V8A8,8 0 0 0 -46,-8"
               "V-18Q-46,-26 -38,-26Z")
    return (solid(outline, GOLD) + clipped(path(outline, WHITE), box(-46, -26, 92, 9, PINK))
            + line("M20,-12V20", ORANGE, 2.4, stroke_dasharray="3 5") + star(33, 4, 10, PINK)
            + face(-10, 4, mood, 0.9))


def party_hat():
    """Its brim is at the origin."""
    cone = "M-16,0L0,-36L16,0Q0,6 -16,0Z"
    dots = circle(-5, -8, 3, GOLD) + circle(6, -16, 2.6, AQUA) + circle(-1, -24, 2.2, GOLD)
    return solid(cone, PINK) + clipped(path(cone, WHITE), dots) + ball(0, -37, 6, GOLD)
