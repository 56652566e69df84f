"""The fandom event's rewards: the medals of the first three places, the check-in's box shut and open, the card of
claimed points, and the mission's banner that the CDN serves."""

from output import save_picture
from palette import CREAM, GOLD, LILAC, MINT, ORANGE, PINK, ROSE, SKY, VIOLET, WHITE, lighter
from shapes import face, glow, gloss, rays, slab, solid, sparkle, star, sticker
from svg import at, box, circle, document, line, linear, paired, radial, ring, text

# Gold, silver and bronze: the disc's light, its colour, its rim and its ribbon.
METALS = [(("#FFF2B8", GOLD, "#E08A1E"), PINK), (("#FFFFFF", "#C9D1E3", "#8D97B5"), SKY),
          (("#FFE0C2", "#E0975F", "#A85A2E"), VIOLET)]


def _medal(place):
    (light, colour, rim), ribbon = METALS[place - 1]
    straps = (solid("M-30,-70L-10,-70L14,-18L-6,-14Z", ribbon) + solid("M30,-70L10,-70L-14,-18L6,-14Z",
                                                                       lighter(ribbon, 0.25)))
    disc = (circle(0, 12, 46, rim) + circle(0, 12, 40, radial((0, light), (0.7, colour), (1, colour)))
            + ring(0, 12, 32, lighter(colour, 0.35), 3) + star(0, 2, 13, WHITE, opacity=0.35)
            + text(0, 30, str(place), 40, rim) + gloss("M-26,-6Q-22,-20 -10,-25"))
    return straps + disc


def _box(lid_turn, lid_lift):
    body = slab(-46, -6, 92, 62, PINK, 9) + box(-9, -6, 18, 62, GOLD) + face(0, 28, "joy" if lid_lift else "calm", 1)
    bow = paired(line("M0,-2C12,-32 44,-20 20,-6Z", GOLD, 7))
    lid = slab(-52, -26, 104, 22, ROSE, 8) + box(-9, -26, 18, 22, GOLD) + at(0, -26, bow)
    return body + at(0, -lid_lift, lid, turn=lid_turn)


def _burst():
    """The light and the stars that leave an open box, drawn outside its sticker's edge."""
    return (glow(0, -30, 88, GOLD, 0.85) + rays(0, -30, 66, 12, CREAM, 0.3) + star(-34, -80, 11, GOLD)
            + star(30, -92, 9, WHITE) + sparkle(4, -112, 10, CREAM) + sparkle(-60, -52, 7, ROSE)
            + sparkle(62, -60, 8, MINT))


def _point_card():
    """A ticket of light; its middle stays plain for the points that the app writes."""
    edge = "".join(circle(x, y, 4, WHITE, opacity=0.5) for x in range(40, 560, 40) for y in (22, 298))
    return document((560, 320), box(0, 0, 560, 320, linear(VIOLET, PINK, start=(0, 0), end=(1, 1)), 40),
                    glow(280, 160, 260, WHITE, 0.3, 0.6), edge,
                    box(12, 12, 536, 296, "none", 32, stroke=GOLD, stroke_width=5),
                    at(70, 86, star(0, 0, 24, GOLD)), at(496, 236, star(0, 0, 20, GOLD)),
                    sparkle(500, 70, 14, CREAM), sparkle(64, 246, 12, CREAM), sparkle(120, 60, 7, WHITE),
                    sparkle(440, 268, 8, WHITE))


def mission():
    """The mission's spot: a clipboard of ticked tasks and a star for the last."""
    ticks = "".join(slab(-22, y - 7, 14, 14, MINT, 4) + line(f"M-19,{y}l3,4l6,-8", WHITE, 2.4)
                    + slab(-2, y - 3, 30, 6, LILAC, 3) for y in (-16, 4))
    return (slab(-34, -38, 68, 88, ORANGE, 8) + slab(-28, -30, 56, 74, CREAM, 5) + slab(-14, -44, 28, 14, VIOLET, 5)
            + ticks + slab(-22, 17, 14, 14, "#EEE7FF", 4) + slab(-2, 21, 30, 6, LILAC, 3)
            + at(24, 34, star(0, 0, 16, GOLD), turn=12))


def _mission_banner():
    """The mission popup's picture, 16:9: the clipboard of ticked tasks on a burst of light, with stars around it."""
    return document((640, 360), box(0, 0, 640, 360, linear(SKY, LILAC, start=(0, 0), end=(1, 1)), 0),
                    glow(320, 190, 230, CREAM, 0.55), rays(320, 190, 300, 16, WHITE, 0.16),
                    at(320, 186, sticker(mission()), scale=2.3), at(120, 96, star(0, 0, 26, GOLD)),
                    at(530, 278, star(0, 0, 22, PINK)), sparkle(516, 82, 16, WHITE), sparkle(104, 270, 13, CREAM),
                    sparkle(200, 50, 8, GOLD), sparkle(450, 320, 9, MINT))


def make():
    for place in (1, 2, 3):
        save_picture(f"Images/Rewards/Medal{place}.png", document((120, 160), at(60, 82, sticker(_medal(place)))), 160)
    for name, burst, drawing in (("BoxShut", "", _box(0, 0)), ("BoxOpen", _burst(), _box(-24, 34))):
        save_picture(f"Images/Rewards/{name}.png", document((200, 200), at(100, 120, burst, sticker(drawing))), 360)
    save_picture("Images/Rewards/PointCard.png", _point_card(), 560, indexed=True)
    save_picture("cdn/Images/Mission1.png", _mission_banner(), 720, indexed=True)
