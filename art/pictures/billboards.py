"""The plaza's billboards, and the festival-season versions that the first patch brings."""

from collections import namedtuple

import fans
import festival
from motifs import creatures, nature, things
from output import save_picture
from palette import AQUA, GOLD, INK, MINT, NIGHT, ORANGE, PINK, SKY, VIOLET, WHITE, darker
from shapes import confetti, dusk, glow, headline, rays, sticker
from svg import at, box, document, text

SIZE = (960, 540)

Advert = namedtuple("Advert", "lines slogan season_slogan colours picture")


def _trio(main, left, right):
    return (at(730, 250, sticker(main(), border=2.2), scale=3.4, turn=6) + at(598, 420, sticker(left()), scale=1.35, turn=-14)
            + at(868, 424, sticker(right()), scale=1.35, turn=12))


def _party_goers():
    return (at(838, 300, fans.figure(fans.TEO, "joy", AQUA, tilt=5), scale=0.74, turn=4)
            + at(664, 330, fans.figure(fans.AMARA, "wink", GOLD, tilt=4), scale=(-0.8, 0.8), turn=-3))


ADVERTS = (
    Advert(("Starlight", "Cup"), "Cheer your star to the top", "The season has begun!", (VIOLET, PINK),
           lambda: _trio(things.trophy, nature.little_star, things.crown)),
    Advert(("Festival", "Cafe"), "Sweet talk on the terrace", "Open late all season", (MINT, SKY),
           lambda: _trio(things.teacup, things.doughnut, nature.strawberry)),
    Advert(("Watch", "Party"), "Bring your light stick", "Encores every night", (ORANGE, PINK), _party_goers),
    Advert(("Happy", "Mimi Day"), "Love, your Whiskerlings", "Join the birthday parade", (PINK, "#A06BFF"),
           lambda: _trio(creatures.cat, things.cake, things.gift)),
)


def _words(lines, slogan, pill):
    return (headline(50, 214, lines[0], 108, anchor="start") + headline(50, 334, lines[1], 108, GOLD, anchor="start")
            + box(44, 384, 462, 68, pill, 34) + text(275, 429, slogan, 32, INK))


def _everyday(advert):
    return document(SIZE, dusk(*SIZE, *advert.colours), rays(730, 260, 900, 16, WHITE, 0.12), glow(730, 260, 380, WHITE, 0.6),
                    confetti((10, 10, 940, 90), 16, 10, 1, (WHITE, GOLD)), advert.picture(),
                    _words(advert.lines, advert.slogan, WHITE))


def _festival_season(advert):
    first, second = advert.colours
    return document(SIZE, dusk(*SIZE, darker(NIGHT, 0.3), darker(first, 0.45), second), glow(730, 280, 420, GOLD, 0.6),
                    festival.firework(520, 180, 90, AQUA), festival.firework(890, 130, 80, GOLD),
                    at(0, 0, festival.crowd_row(1030, 1.1, NIGHT, PINK, 8), scale=0.5),
                    festival.string_lights((-20, 0), (980, 0), 34, 18), advert.picture(),
                    _words(advert.lines, advert.season_slogan, GOLD))


def make():
    for number, advert in enumerate(ADVERTS):
        name = f"Images/Billboards/Billboard{number}.jpg"
        save_picture(name, _everyday(advert), 768)
        save_picture(f"cdn/Patch/{name}", _festival_season(advert), 768)
