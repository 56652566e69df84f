"""The decorations that fandoms have put up in the cafe; cdn/Deco/deco.json lists them."""

from output import save_picture
from palette import CREAM, GOLD, INK, PINK, WHITE, lighter
from shapes import confetti, dusk, headline, heart, sticker
from stars import backdrop, catalogue
from svg import at, box, clipped, document, line, text

WALL_SIZE = (760, 760)
CUP_SIZE = (768, 240)
CUP_STARS = (4, 13, 20, 15)
WALL_GREETINGS = ((4, "Happy birthday"), (35, "1,000 days"), (8, "We love you"), (15, "Welcome back"),
                  (16, "Number one!"), (23, "Best debut"))


def _wall_picture(star, greeting):
    """A snapshot of the star, taped to a card and signed by the fandom."""
    look = star.look
    photo = clipped(box(0, 0, 420, 420, WHITE, 10), backdrop(look, (420, 420), (210, 210), 3),
                    at(210, 210, sticker(look.motif(), border=2.4), scale=3.1))
    tape = at(0, -252, box(-80, -20, 160, 40, GOLD, 4, opacity=0.85), turn=3)
    card = box(-232, -242, 476, 548, INK, 16, opacity=0.18) + box(-238, -252, 476, 548, WHITE, 16)
    snapshot = card + at(-210, -224, photo) + text(0, 266, star.name, 54, INK) + tape
    hearts = (at(x, y, sticker(heart(0, 0, size, turn=turn), border=6))
              for x, y, size, turn in ((632, 530, 56, 14), (104, 290, 42, -16)))
    return document(WALL_SIZE, dusk(*WALL_SIZE, lighter(look.top, 0.45), lighter(look.bottom, 0.3)),
                    confetti((0, 130, 760, 530), 80, 12, len(greeting), (WHITE, CREAM, PINK)),
                    at(380, 394, snapshot, scale=0.94, turn=-3), hearts, headline(380, 104, greeting, 82),
                    text(380, 732, f"from {star.fandom}", 40, INK))


def _cup_sleeve(star):
    """Wraps round a cup: the emblem three times, the middle one at the front."""
    look = star.look
    third = clipped(box(0, 0, 256, 240, WHITE), box(0, 0, 256, 240, look.bottom),
                    at(128, 120, look.pattern, scale=1.4, opacity=0.18), at(128, 118, sticker(look.motif()), scale=1.7))
    return document(CUP_SIZE, (at(x, 0, third) for x in (0, 256, 512)), line("M0,12H768M0,228H768", WHITE, 7))


def make():
    stars = catalogue()
    for number, (index, greeting) in enumerate(WALL_GREETINGS):
        save_picture(f"cdn/Deco/Wall{number}.jpg", _wall_picture(stars[index], greeting), 448)
    for number, index in enumerate(CUP_STARS):
        save_picture(f"cdn/Deco/Cup{number}.png", _cup_sleeve(stars[index]), 384, indexed=True)
