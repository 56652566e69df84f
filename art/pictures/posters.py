"""Concert and album posters of six stars."""

import fans
import festival
from motifs import nature, things
from output import save_picture
from palette import AQUA, CREAM, GOLD, INK, NIGHT, PINK, ROSE, SLATE, VIOLET, WHITE, darker
from shapes import confetti, glow, headline, note, sparkle, sticker
from stars import backdrop, catalogue
from svg import BODY_FONT, at, box, circle, clipped, document, line, linear, oval, path, text

SIZE = (600, 900)


def _concert(singer, mood):

    def scene(look):
        lights = festival.beam(40, 680, 24, WHITE, 700) + festival.beam(560, 680, -24, WHITE, 700)
        emblems = at(84, 250, sticker(look.motif()), scale=1.05, turn=-14) + at(516, 560, sticker(look.motif()),
                                                                                scale=0.95, turn=12)
        return (lights + oval(300, 700, 380, 70, darker(look.top, 0.4)) + glow(300, 680, 300, WHITE, 0.7, 0.16)
                + "".join(confetti((20, 170, 560, 420), 30, 9, 2)) + emblems
                + at(296, 330, fans.figure(singer, mood, None, "hip", tilt=-4)))

    return scene


def _moonlit_sea(look):
    glints = "".join(
        line(f"M{300 - width + i % 2 * 24},{596 + i * 20}h{2 * width}", CREAM, 7, opacity=0.8 - i * 0.1)
        for i, width in enumerate((110, 80, 96, 54, 34)))
    return (festival.cloud(100, 540, 0.8, 0.8) + festival.cloud(520, 560, 0.7, 0.8)
            + box(0, 574, 600, 266, linear(VIOLET, NIGHT)) + glints + glow(300, 360, 330, GOLD, 0.55)
            + at(300, 364, sticker(look.motif(), border=2), scale=3.5))


def _orchard(fruit):

    def scene(look):
        small = ((84, 240, -20), (520, 260, 16), (76, 590, 14), (524, 600, -12))
        return (circle(300, 420, 212, WHITE, opacity=0.3) + circle(300, 420, 186, WHITE, opacity=0.4)
                + "".join(at(x, y, sticker(fruit()), scale=0.9, turn=turn)
                          for x, y, turn in small) + at(300, 420, sticker(look.motif(), border=2), scale=3.3)
                + sparkle(470, 430, 26) + sparkle(120, 400, 20))

    return scene


def _retro_sunset(look):
    slats = "".join(box(0, 400 + i * 38, 600, 4 + i * 4, VIOLET) for i in range(5))
    grid = "".join(line(f"M{300 + i * 44},580L{300 + i * 170},840", AQUA, 3) for i in range(-7, 8))
    rungs = "".join(line(f"M0,{580 + i * i * 7}H600", AQUA, 3) for i in range(6))
    return (clipped(circle(300, 410, 220, WHITE), box(80, 190, 440, 440, linear(GOLD, PINK, PINK)), slats)
            + box(0, 580, 600, 260, SLATE) + grid + rungs
            + at(300, 470, sticker(things.cassette(), border=2), scale=3.5) + note(70, 300, 34, WHITE, -14)
            + note(534, 260, 28, GOLD, 12))


# The star's index, the title, the line below it, the title's colour and the scene.
POSTERS = (
    (28, "Comet Tail Tour", "LIVE ON THE MAIN STAGE", GOLD, _concert(fans.SELENE, "wink")),
    (6, "Two of a Kind", "THE NEW SINGLE", ROSE, _orchard(nature.blossom)),
    (3, "Full Charge", "ONE NIGHT ONLY", GOLD, _concert(fans.JUNO, "open")),
    (2, "Sleepless Tide", "THE SECOND ALBUM", CREAM, _moonlit_sea),
    (21, "Rewind Me", "SUMMER MIXTAPE", AQUA, _retro_sunset),
    (30, "Tangerine Moonrise", "FIRST FAN MEETING", "#FFB45E", _orchard(nature.moon)),
)


def make():
    stars = catalogue()
    for number, (index, title, subtitle, colour, scene) in enumerate(POSTERS):
        name, _, look = stars[index]
        foot = path("M0,746Q300,708 600,746V900H0Z", INK)
        words = (headline(300, 134, name, min(96, (780 if name.isupper() else 1000) / len(name)))
                 + text(300, 806, title, 54, colour)
                 + text(300, 854, subtitle, 22, WHITE, font=BODY_FONT, letter_spacing=4))
        picture = document(SIZE, backdrop(look, SIZE, (300, 440), 4.6), at(0, 40, scene(look)), foot, words)
        save_picture(f"Images/Posters/Poster{number}.jpg", picture, 480)
