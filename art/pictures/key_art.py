"""The full-screen pictures behind loading and sign-in."""

import fans
import festival
from output import save_picture
from palette import AQUA, GOLD, NIGHT, PINK, SKY
from shapes import confetti, glow
from svg import at, box, document, linear

SIZE = (festival.WIDTH, festival.HEIGHT)


def _foot_shade(top, opacity):
    return box(0, top, SIZE[0], SIZE[1] - top, linear((0, NIGHT, 0), (1, "#120A33", opacity)))


def _loading():
    """The upper middle stays open for the logo, and the foot dark for the progress bar."""
    return document(
        SIZE, festival.sky(960), festival.cloud(170, 520, 1.3), festival.cloud(1500, 560, 1.1), festival.cloud(640, 600, 0.7),
        festival.firework(250, 290, 140, PINK), festival.firework(440, 440, 66, GOLD), festival.firework(1690, 270, 110, AQUA),
        festival.balloon(1490, 440, 0.8), festival.city(), festival.ferris_wheel(1690, 590, 0.84),
        festival.stage_beams(960, 826, 0.88), festival.stage(960, 826, 0.88),
        festival.tent(440, 836, 0.8, PINK), festival.tent(1470, 838, 0.72, SKY), festival.crowd(960),
        confetti((300, 470, 1320, 380), 70, 6, 4),
        festival.string_lights((-30, 150), (620, -40), 56, 12), festival.string_lights((1300, -40), (1950, 150), 56, 12),
        festival.bokeh(26, 1), _foot_shade(860, 0.8),
        at(150, 800, fans.figure(fans.JUNO, "joy", fans.lit_stick(AQUA), tilt=-4), scale=0.98, turn=-3),
        at(385, 868, fans.figure(fans.ROSIE, "wink", tilt=5), scale=0.9, turn=4),
        at(1770, 830, fans.figure(fans.AMARA, "open", fans.lit_stick(GOLD), tilt=4), scale=(-1, 1), turn=-3))


def _sign_in():
    """Three friends greet the viewer; the right third stays quiet for the card."""
    return document(
        SIZE, festival.sky(900), festival.cloud(240, 500, 1.2), festival.cloud(1640, 520, 1.5), festival.cloud(1180, 440, 0.7, 0.4),
        festival.firework(1080, 210, 130, GOLD), festival.firework(850, 330, 70, AQUA), festival.firework(1800, 150, 90, PINK),
        festival.city(), festival.ferris_wheel(210, 500, 1.02), festival.stage_beams(1010, 826, 0.8), festival.stage(1010, 826, 0.8),
        festival.tent(1560, 836, 0.8, PINK), festival.tent(1800, 838, 0.7, SKY), festival.crowd(1010),
        festival.string_lights((-30, 110), (820, -40), 60, 16), festival.string_lights((700, -40), (1950, 10), 50, 22),
        festival.bokeh(30, 2), _foot_shade(860, 0.6), glow(450, 760, 560, PINK, 0.4, 0.7),
        at(160, 770, fans.figure(fans.AMARA, "joy", fans.lit_stick(GOLD), tilt=5), scale=(-1.08, 1.08), turn=-3),
        at(745, 790, fans.figure(fans.JUNO, "open", fans.lit_stick(AQUA), "hip", tilt=4), scale=1.08, turn=4),
        at(450, 730, fans.figure(fans.ROSIE, "wink", tilt=-5), scale=1.28),
        confetti((0, 280, 1250, 330), 50, 8, 6))


def make():
    save_picture("Images/Loading.jpg", _loading(), 1920)
    save_picture("Images/SignIn.jpg", _sign_in(), 1920)
