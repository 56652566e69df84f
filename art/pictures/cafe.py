"""The decorations that fandoms have put up in the cafe; cdn/Deco/deco.json lists them."""

from output import save_picture
from palette import CREAM, GOLD, INK, PINK, WHITE, darker, lighter
from posters import SIZE as WALL_SIZE
from shapes import confetti, dusk, headline, heart, sticker
from stars import backdrop, catalogue
from svg import at, box, clipped, document, line, text

CUP_SIZE = (512, 256)
CUP_STARS = (4, 13, 20, 15)
WALL_GREETINGS = ((4, "Happy birthday"), (5, "1,000 days"), (8, "We love you"), (15, "Welcome back"), (16, "Number one!"),
                  (23, "Best debut"))


def _wall_picture(star, greeting):
    """A snapshot of the star, taped to a card and signed by the fandom."""
    look = star.look
    photo = clipped(box(0, 0, 420, 420, WHITE, 10), backdrop(look, (420, 420), (210, 210), 3),
                    at(210, 210, sticker(look.motif(), border=2.4), scale=3.1))
    snapshot = (box(-232, -242, 476, 548, INK, 16, opacity=0.18) + box(-238, -252, 476, 548, WHITE, 16) + at(-210, -224, photo)
                + text(0, 266, star.name, 56, INK) + at(0, -252, box(-80, -20, 160, 40, GOLD, 4, opacity=0.85), turn=3))
    return document(WALL_SIZE, dusk(*WALL_SIZE, lighter(look.top, 0.55), lighter(look.bottom, 0.4)),
                    confetti((0, 0, *WALL_SIZE), 60, 11, len(greeting), (WHITE, CREAM, PINK)), at(300, 424, snapshot, turn=-3),
                    headline(300, 108, greeting, 72), at(530, 680, sticker(heart(0, 0, 48, turn=14), border=6)),
                    text(300, 794, f"from {star.fandom}", 40, darker(INK, 0.2)))


def _cup_sleeve(star):
    """Wraps round a cup, with the emblem on both sides."""
    look = star.look
    half = clipped(box(0, 0, 256, 256, WHITE), box(0, 0, 256, 256, look.bottom), at(128, 128, look.pattern, scale=1.4, opacity=0.18),
                   at(128, 126, sticker(look.motif()), scale=1.6))
    return document(CUP_SIZE, half, at(256, 0, half), line("M0,16H512M0,240H512", WHITE, 7))


def make():
    stars = catalogue()
    for number, (index, greeting) in enumerate(WALL_GREETINGS):
        save_picture(f"cdn/Deco/Wall{number}.jpg", _wall_picture(stars[index], greeting), 420)
    for number, index in enumerate(CUP_STARS):
        save_picture(f"cdn/Deco/Cup{number}.png", _cup_sleeve(stars[index]), 384, indexed=True)
