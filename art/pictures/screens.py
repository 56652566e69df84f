"""What the big screens show while no video plays."""

import brand
import fans
import festival
from motifs import nature, things
from output import save_picture
from palette import AQUA, GOLD, INK, LIGHTS, NIGHT, PINK, ROSE, SKY, VIOLET, WHITE
from shapes import confetti, dusk, glow, headline, note, rays, rounded_polygon, solid, sticker
from svg import at, box, circle, document, linear, ring, text

SIZE = (festival.WIDTH, festival.HEIGHT)


def _normal():
    friends = ((fans.TEO, "joy", SKY), (fans.AMARA, "open", GOLD), (fans.ROSIE, "wink", PINK),
               (fans.JUNO, "open", AQUA), (fans.SELENE, "joy", VIOLET))
    row = (at(220 + i * 362, 836 + 26 * (i % 2), fans.figure(*friend, tilt=(-5, 5)[i % 2]), scale=0.95)
           for i, friend in enumerate(friends))
    return document(SIZE, dusk(*SIZE, "#4A2BD1", "#B845D6", PINK, "#FFB07A"), rays(960, 330, 1500, 22, WHITE, 0.1),
                    glow(960, 330, 900, WHITE, 0.45, 0.6), confetti((20, 20, 1880, 700), 70, 15, 9), row,
                    at(960, 280, brand.wordmark(), scale=1.35), headline(960, 600, "Welcome to the festival!", 104))


def _soon():
    """The lower third stays plain: the app writes the event's own words there."""
    return document(SIZE, dusk(*SIZE, VIOLET, "#35208F", NIGHT), rays(960, 290, 1500, 20, WHITE, 0.06),
                    festival.beam(120, 900, 50, ROSE, 1300, 190), festival.beam(1800, 900, -50, AQUA, 1300, 190),
                    box(0, 600, 1920, 480, linear((0, NIGHT, 0), (0.4, NIGHT), (1, NIGHT))),
                    confetti((60, 40, 1800, 440), 44, 14, 3), glow(960, 280, 520, GOLD, 0.7),
                    at(960, 280, sticker(things.trophy(), border=2), scale=4.2),
                    at(590, 360, sticker(nature.little_star("wow", ROSE)), scale=1.9, turn=14),
                    at(1330, 360, sticker(nature.little_star("wow", AQUA)), scale=1.9, turn=-14),
                    headline(960, 680, "Revealed soon", 150, GOLD))


def _party_idle():
    heights = (90, 170, 260, 140, 320, 210, 120, 60)
    bars = (box(960 + side * (330 + i * 76) - 22, 380 - height / 2, 44, height, LIGHTS[i % 5], 22) for side in (-1, 1)
            for i, height in enumerate(heights))
    play = (glow(0, 0, 520, PINK, 0.8) + ring(0, 0, 236, WHITE, 6, opacity=0.35)
            + circle(0, 0, 200, linear(PINK, VIOLET))
            + solid(rounded_polygon([(-72, -116), (128, 0), (-72, 116)], 0.14), WHITE))
    return document(SIZE, dusk(*SIZE, NIGHT, "#4A24B0", "#A835A8"), festival.beam(300, 1080, 14, SKY, 1200, 200),
                    festival.beam(1620, 1080, -14, ROSE, 1200, 200), bars, at(960, 380, play),
                    note(560, 130, 56, GOLD, -12), note(1380, 140, 46, AQUA, 12),
                    festival.crowd_row(1050, 1.2, INK, PINK, 7), headline(960, 770, "The show starts soon", 132),
                    text(960, 872, "Get your light stick ready", 66, GOLD))


def _calendar():
    rings = "".join(box(x - 9, -150, 18, 56, "#8A6CF0", 9) for x in (-70, 70))
    page = (box(-160, -124, 320, 270, WHITE, 36) + box(-160, -124, 320, 80, PINK, 36) + box(-160, -74, 320, 30, PINK)
            + rings + text(0, -66, "SOON", 46, WHITE))
    days = "".join(box(-124 + column * 64, -22 + row * 52, 44, 36, "#EEE7FF", 10)
                   for row in range(3) for column in range(4) if (row, column) != (1, 2))
    star_day = at(36, 52, solid(rounded_polygon([(0, -30), (9, -10), (30, -8), (14, 6), (19, 28), (0, 17), (-19, 28),
                                                 (-14, 6), (-30, -8), (-9, -10)], 0.2), GOLD))
    return page + days + star_day


def _reminder():
    """A party that is only announced: its calendar page under the lights. The lower third is left for words."""
    return document(SIZE, dusk(*SIZE, "#2A1B7A", VIOLET, "#B845D6"), rays(960, 330, 1500, 20, WHITE, 0.07),
                    festival.beam(140, 900, 40, SKY, 1300, 180), festival.beam(1780, 900, -40, PINK, 1300, 180),
                    box(0, 640, 1920, 440, linear((0, NIGHT, 0), (0.45, NIGHT, 0.75), (1, NIGHT))),
                    confetti((60, 40, 1800, 520), 40, 14, 5), glow(960, 330, 560, ROSE, 0.55),
                    at(960, 320, sticker(_calendar(), border=4), scale=1.35, turn=-4),
                    at(560, 250, sticker(things.light_stick(PINK)), scale=1.5, turn=-24),
                    at(1360, 250, sticker(things.light_stick(AQUA)), scale=1.5, turn=24),
                    note(480, 520, 50, GOLD, -14), note(1450, 500, 44, AQUA, 12),
                    headline(960, 720, "A party is on its way", 110))


def make():
    for name, draw in (("Normal", _normal), ("Soon", _soon), ("PartyIdle", _party_idle), ("Reminder", _reminder)):
        save_picture(f"Images/Screens/{name}.jpg", draw(), 1280)
