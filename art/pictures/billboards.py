"""The plaza's billboards, and the festival-season versions that the first patch brings."""

from collections import namedtuple

import fans
import festival
from motifs import creatures, nature, things
from output import save_picture
from palette import AQUA, GOLD, INK, MINT, NIGHT, ORANGE, PINK, SKY, VIOLET, WHITE, darker
from shapes import confetti, dusk, glow, headline, rays, sticker
from svg import at, box, document, text

Advert = namedtuple("Advert", "lines slogan season_slogan colours picture")
Layout = namedtuple("Layout", "name size pixels_wide picture_centre words_corner anchor")

LAYOUTS = (
    Layout("Billboard", (960, 540), 640, (730, 260), (44, 110), "start"),
    Layout("Tall", (540, 810), 360, (270, 574), (39, 52), "middle"),
)


def _trio(main, left, right):
    return (at(0, -10, sticker(main(), border=2.2), scale=3.4, turn=6)
            + at(-132, 160, sticker(left()), scale=1.35, turn=-14)
            + at(138, 164, sticker(right()), scale=1.35, turn=12))


def _party_goers():
    return (at(62, -4, fans.figure(fans.TEO, "joy", AQUA, "hip", tilt=3), scale=0.72, turn=2)
            + at(-80, 60, fans.figure(fans.AMARA, "wink", GOLD, "hip", tilt=4), scale=(-0.68, 0.68), turn=-3))


ADVERTS = (
    Advert(("Starlight", "Cup"), "Cheer your star to the top", "The season has begun!", (VIOLET, PINK),
           lambda: _trio(things.trophy, nature.little_star, things.crown)),
    Advert(("Festival", "Cafe"), "Sweet talk on the terrace", "Open late all season", (MINT, SKY),
           lambda: _trio(things.teacup, things.doughnut, nature.strawberry)),
    Advert(("Watch", "Party"), "Bring your light stick", "Encores every night", (ORANGE, PINK), _party_goers),
    Advert(("Happy", "Mimi Day"), "Love, your Whiskerlings", "Join the birthday parade", (PINK, "#A06BFF"),
           lambda: _trio(creatures.cat, things.cake, things.gift)),
)


def _words(layout, lines, slogan, pill):
    x = 231 if layout.anchor == "middle" else 6
    return at(*layout.words_corner, headline(x, 92, lines[0], 104, anchor=layout.anchor),
              headline(x, 204, lines[1], 104, GOLD, anchor=layout.anchor), box(0, 246, 462, 60, pill, 30),
              text(231, 287, slogan, 32, INK))


def _everyday(advert, layout):
    size, centre = layout.size, layout.picture_centre
    return document(size, dusk(*size, *advert.colours), rays(*centre, 900, 16, WHITE, 0.12),
                    glow(*centre, 380, WHITE, 0.6),
                    confetti((10, 10, size[0] - 20, 60), size[0] // 60, 10, 1, (WHITE, GOLD)),
                    at(*centre, advert.picture()), _words(layout, advert.lines, advert.slogan, WHITE))


def _festival_season(advert, layout):
    (width, height), (x, y) = layout.size, layout.picture_centre
    first, second = advert.colours
    return document(layout.size, dusk(width, height, darker(NIGHT, 0.3), darker(first, 0.45), second),
                    glow(x, y, 420, PINK, 0.7), festival.firework(x - 186, y - 120, 62, AQUA),
                    festival.firework(x + 180, y - 110, 74, GOLD),
                    at(0, height - 540, festival.crowd_row(1030, 1.1, NIGHT, PINK, 8), scale=0.5),
                    festival.string_lights((-20, -6), (width + 20, -6), width // 36, width // 54),
                    at(x, y, advert.picture()), _words(layout, advert.lines, advert.season_slogan, GOLD))


def make():
    for layout in LAYOUTS:
        for number, advert in enumerate(ADVERTS):
            name = f"Images/Billboards/{layout.name}{number}.jpg"
            save_picture(name, _everyday(advert, layout), layout.pixels_wide)
            save_picture(f"cdn/Patch/{name}", _festival_season(advert, layout), layout.pixels_wide)
