"""The logo and its relatives."""

from output import save_picture
from palette import AQUA, GOLD, INK, LILAC, NIGHT, PEACH, PINK, ROSE, VIOLET, WHITE
from shapes import dusk, glow, sparkle, star
from svg import at, blur, box, circle, clipped, document, group, line, linear, oval, path, ring, text

LOGO_SIZE = (1200, 400)


def _letter_q(paint, tail_paint, swell=0):
    return ring(0, 0, 104, paint, 50 + swell) + line("M66,70L124,128", tail_paint, 48 + swell)


def emblem():
    """The Q: a portal ring with a star in it and a light stick for its tail. Reaches 150 units from the origin."""
    body = _letter_q(linear(GOLD, (0.4, PINK), (1, "#9466FF"), start=(0.1, 0), end=(0.8, 1)),
                     linear(AQUA, "#2FC8E8", end=(1, 1)))
    shine = line("M-104,-34A110,110 0 0 1 -52,-97M-31,-106l2,-.6", WHITE, 11, opacity=0.75) + line(
        "M76,66L104,94", WHITE, 9, opacity=0.75)
    return body + shine + star(-3, 0, 60, GOLD, -10) + line("M-15,-22L-10,-36", WHITE, 7, opacity=0.8)


def _lettering(fill, stroke, swell):
    return text(158, 104, "uovara", 236, fill, "start", stroke=stroke, stroke_width=12 + swell, letter_spacing=1)


def _silhouette(colour, swell):
    return _letter_q(colour, colour, swell) + circle(0, 0, 100, colour) + _lettering(colour, colour, swell)


def wordmark():
    """The logo about its centre, 1100 units wide."""
    paint = linear((0.45, WHITE), (1, "#FFD3EA"))
    sparkles = sparkle(905, -72, 38, GOLD) + sparkle(850, -104, 18, WHITE) + sparkle(136, -112, 24, WHITE)
    return at(-392, -14, group(_silhouette(PINK, 44), filter=blur(13), opacity=0.55), at(0, 13, _silhouette("#3B1C9C", 30)),
              _silhouette("#2A1470", 30), emblem(), _lettering(paint, paint, 0), sparkles)


def _window_icon():
    tile = box(8, 8, 240, 240, WHITE, 56)
    return document((256, 256), clipped(tile, dusk(256, 256, NIGHT, "#3B1C9C", VIOLET), glow(128, 128, 150, PINK, 0.4)),
                    at(124, 124, emblem(), scale=0.66), sparkle(212, 46, 15))


def _watermark():
    def mark(colour, swell):
        return _letter_q(colour, colour, swell) + _lettering(colour, colour, swell)

    return document(LOGO_SIZE, at(208, 186, group(mark(INK, 22), filter=blur(9), opacity=0.6), mark(WHITE, 0),
                                  star(-3, 0, 58, GOLD, -10)))


def _default_profile():
    figure = (path("M40,262C40,196 80,176 128,176S216,196 216,262Z", WHITE) + oval(128, 114, 62, 58, WHITE)
              + path("M64,122C52,28 204,28 192,122Q176,108 170,84Q148,106 112,104L118,88Q96,106 80,102Z", VIOLET))
    features = (oval(105, 128, 6, 8, INK) + oval(151, 128, 6, 8, INK) + line("M119,145q9,9 18,0", INK, 4)
                + oval(89, 143, 9, 5.5, ROSE) + oval(167, 143, 9, 5.5, ROSE))
    return document((256, 256), dusk(256, 256, LILAC, ROSE, PEACH), figure, features, star(172, 70, 17, GOLD, 15),
                    star(128, 218, 17, LILAC))


def make():
    save_picture("Images/Logo.png", document(LOGO_SIZE, at(600, 200, wordmark())), 1200)
    save_picture("Images/Emblem.png", document((320, 320), at(150, 148, emblem())), 512)
    save_picture("Images/WindowIcon.png", _window_icon(), 256)
    save_picture("Images/Watermark.png", _watermark(), 480)
    save_picture("Images/LeaderBoardImages/UI_img_ProfileDefault_001.png", _default_profile(), 256)
