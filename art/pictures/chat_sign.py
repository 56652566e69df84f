"""The three faces of the chat party's sign in the party room's doorway, 3:2.

On air and reserved keep their lower half plain: the app writes the party's title and head count, or the reserved time,
there. Closed is whole.
"""

from motifs import nature
from output import save_picture
from palette import CREAM, GOLD, INK, LILAC, MUTED, NIGHT, PINK, RED, ROSE, SLATE, VIOLET, WHITE
from shapes import dusk, glow, headline, heart, slab, solid, sparkle, star, sticker
from svg import at, box, circle, document, line, linear, path, ring, text

SIZE = (600, 400)


def _frame(*colours):
    """The panel with a soft rim and the band that the app's words sit on."""
    return (dusk(*SIZE, *colours) + box(12, 12, 576, 376, "none", 26, stroke=WHITE, stroke_width=4, opacity=0.35))


def _chat_bubbles(x, y, colour, scale=1.0):
    bubble = path("M-30,-20H30Q40,-20 40,-10V10Q40,20 30,20H-6L-20,32V20H-30Q-40,20 -40,10V-10Q-40,-20 -30,-20Z",
                  colour)
    dots = "".join(circle(dx, 0, 4.5, WHITE) for dx in (-14, 0, 14))
    return at(x, y, bubble, dots, scale=scale)


def _on_air():
    lamp = (glow(300, 96, 190, RED, 0.75) + slab(144, 52, 312, 88, RED, 44)
            + box(150, 58, 300, 40, linear((0, WHITE, 0.35), (1, WHITE, 0)), 38)
            + circle(188, 96, 14, WHITE) + circle(188, 96, 8, "#FFD4DC")
            + text(322, 116, "ON AIR", 52, WHITE, stroke=WHITE, stroke_width=1.5))
    band = box(40, 196, 520, 170, INK, 26, opacity=0.55)
    return document(SIZE, _frame(NIGHT, "#4A24B0", "#A835A8"), band, lamp,
                    _chat_bubbles(82, 96, PINK, 0.85), _chat_bubbles(518, 96, VIOLET, 0.85),
                    sparkle(60, 170, 9, GOLD), sparkle(540, 172, 11, ROSE), sparkle(470, 40, 7, WHITE),
                    sparkle(130, 36, 7, WHITE))


def _reserved():
    ribbon = (solid("M96,56H504L484,96L504,136H96L116,96Z", GOLD) + box(116, 62, 368, 12, WHITE, 6, opacity=0.3)
              + headline(300, 117, "RESERVED", 56, WHITE, "#B8741A"))
    clock = (circle(0, 0, 30, WHITE) + ring(0, 0, 30, GOLD, 6) + line("M0,-16V0L11,8", INK, 5))
    band = box(40, 196, 520, 170, INK, 26, opacity=0.45)
    return document(SIZE, _frame("#35208F", VIOLET, "#C25BD6"), band, ribbon,
                    at(56, 96, clock, scale=0.9), at(544, 96, clock, scale=0.9),
                    sparkle(150, 168, 9, CREAM), sparkle(452, 166, 10, ROSE), star(300, 166, 9, GOLD))


def _closed():
    tag = (line("M300,40L200,138M300,40L400,138", CREAM, 5) + circle(300, 40, 9, GOLD)
           + solid("M130,132H470Q490,132 490,152V300Q490,320 470,320H130Q110,320 110,300V152Q110,132 130,132Z",
                   "#F6E7FF")
           + box(126, 148, 348, 156, "none", 16, stroke=LILAC, stroke_width=4, stroke_dasharray="10 10")
           + headline(300, 232, "CLOSED", 66, SLATE, WHITE)
           + text(300, 280, "See you at the next party", 22, MUTED))
    moon = at(520, 70, sticker(nature.moon()), scale=0.55)
    return document(SIZE, _frame("#2A1F5E", SLATE, "#6A5A9E"), tag, moon,
                    sparkle(70, 60, 8, CREAM), sparkle(100, 350, 7, LILAC), sparkle(510, 350, 9, CREAM),
                    heart(80, 200, 10, ROSE), heart(520, 220, 8, PINK))


def make():
    for name, draw in (("OnAir", _on_air), ("Reserved", _reserved), ("Closed", _closed)):
        save_picture(f"Images/ChatPartySign/{name}.png", draw(), 600, indexed=True)
