"""The logo and its relatives."""

from motifs.nature import little_star
from output import save_picture
from palette import AQUA, GOLD, INK, LILAC, NIGHT, PINK, VIOLET, WHITE
from shapes import dusk, glow, sparkle, star
from svg import at, blur, box, circle, clipped, document, group, line, linear, path, ring, text

LOGO_SIZE = (1200, 400)
OUTLINE = "#2A1470"

_TAIL = "M4,30L30,14C66,40 84,84 120,102Q144,113 170,108C150,152 88,152 54,108Q30,74 4,30Z"


def _letter_q(colour, swell):
    return ring(0, 0, 104, colour, 50 + swell) + path(_TAIL, colour, stroke=colour, stroke_width=4 + swell)


def emblem():
    """The Q: a portal ring, and a star that has flown into it and left its trail for a tail."""
    portal = ring(0, 0, 104, linear(GOLD, (0.4, PINK), (1, "#9466FF"), start=(0.1, 0), end=(0.8, 1)), 50)
    trail = (clipped(circle(0, 0, 129, WHITE), path(_TAIL, OUTLINE, stroke=OUTLINE, stroke_width=18))
             + path(_TAIL, linear(GOLD, (0.3, "#C8F7B0"), (0.55, AQUA), (1, "#2FC8E8"), end=(1, 0.7))))
    shine = line("M-104,-34A110,110 0 0 1 -52,-97M-31,-106l2,-.6", WHITE, 11, opacity=0.75)
    return (circle(0, 0, 90, OUTLINE) + portal + shine + trail + line("M66,94Q88,126 120,127", WHITE, 7, opacity=0.7)
            + star(-3, -2, 62, GOLD, -14) + line("M-17,-24L-13,-38", WHITE, 7, opacity=0.8))


def _lettering(fill, stroke, swell):
    return text(146, 84, "uovara", 236, fill, "start", stroke=stroke, stroke_width=12 + swell, letter_spacing=1)


def _silhouette(colour, swell):
    return _letter_q(colour, swell) + box(0, -26, 910, 92, colour) + _lettering(colour, colour, swell)


def wordmark():
    """The logo about its centre, 1100 units wide."""
    paint = linear((0.45, WHITE), (1, "#FFD3EA"))
    sparkles = sparkle(912, -104, 36, GOLD) + sparkle(856, -122, 17) + sparkle(142, -116, 24)
    return at(-400, -8, group(_silhouette(PINK, 44), filter=blur(13), opacity=0.55),
              at(0, 13, _silhouette("#3B1C9C", 30)), _silhouette(OUTLINE, 30), emblem(), _lettering(paint, paint, 0),
              sparkles)


def _window_icon():
    tile = box(8, 8, 240, 240, WHITE, 56)
    return document((256, 256), clipped(tile, dusk(256, 256, NIGHT, "#3B1C9C", VIOLET), glow(128, 128, 150, PINK, 0.4)),
                    at(119, 124, emblem(), scale=0.66), sparkle(212, 46, 15))


def _watermark():

    def mark(colour, swell):
        return _letter_q(colour, swell) + _lettering(colour, colour, swell)

    return document(
        LOGO_SIZE,
        at(208, 186, group(mark(INK, 22), filter=blur(9), opacity=0.6), mark(WHITE, 0), star(-3, 0, 58, GOLD, -10)))


def _default_profile():
    return document((256, 256), dusk(256, 256, LILAC, "#8A68F0"), at(128, 126, little_star("calm", WHITE), scale=1.75),
                    sparkle(54, 62, 11), sparkle(208, 168, 8))


def make():
    save_picture("Images/Logo.png", document(LOGO_SIZE, at(600, 200, wordmark())), 1200)
    save_picture("Images/Emblem.png", document((330, 330), at(143, 161, emblem())), 512)
    save_picture("Images/WindowIcon.png", _window_icon(), 256)
    save_picture("Images/Watermark.png", _watermark(), 480)
    save_picture("Images/LeaderBoardImages/UI_img_ProfileDefault_001.png", _default_profile(), 256)
