"""The full-screen pictures behind loading and sign-in."""

import fans
import festival
from output import save_picture
from palette import AQUA, GOLD, NIGHT, PINK, SKY
from shapes import confetti
from svg import at, box, document, linear

SIZE = (festival.WIDTH, festival.HEIGHT)


def _loading():
    """The upper middle stays open for the logo, and the foot dark for the progress bar."""
    foot = box(0, 940, SIZE[0], 140, linear((0, NIGHT, 0), (1, "#120A33", 0.7)))
    clouds = festival.cloud(170, 520, 1.3), festival.cloud(1500, 560, 1.1), festival.cloud(640, 600, 0.7)
    fireworks = (festival.firework(240, 330, 135, PINK), festival.firework(450, 470, 62, GOLD),
                 festival.firework(1610, 290, 96, AQUA))
    fairground = (festival.stage_beams(960, 826, 0.88), festival.ferris_wheel(1720, 570, 0.84),
                  festival.balloon(1450, 500, 0.8), festival.tent(470, 836, 0.8, PINK),
                  festival.tent(1470, 838, 0.72, SKY), confetti((300, 440, 1320, 260), 50, 6, 4),
                  festival.stage(960, 826, 0.88))
    lights = (festival.string_lights((-30, 130), (620, -40), 50, 12),
              festival.string_lights((1300, -40), (1950, 130), 50, 12), festival.bokeh(26, 1))
    friends = (at(196, 806, fans.figure(fans.JUNO, "open", AQUA, "hip", tilt=4), scale=(-0.84, 0.84), turn=-2),
               at(412, 922, fans.figure(fans.ROSIE, "wink", tilt=5), scale=0.8, turn=4),
               at(1722, 826, fans.figure(fans.TEO, "joy", SKY, "hip", tilt=3), scale=0.84, turn=2),
               at(1520, 930, fans.figure(fans.AMARA, "open", GOLD, tilt=4), scale=(-0.8, 0.8), turn=-4))
    return document(SIZE, festival.sky(960), clouds, fireworks, festival.city(), fairground, festival.crowd(960),
                    lights, foot, friends)


def _sign_in():
    """Three friends greet the viewer; the right third stays quiet for the card."""
    clouds = festival.cloud(240, 520, 1.2), festival.cloud(1640, 520, 1.5), festival.cloud(1180, 440, 0.7, 0.4)
    fireworks = (festival.firework(1130, 250, 120, GOLD), festival.firework(130, 300, 80, AQUA),
                 festival.firework(1800, 190, 90, PINK))
    fairground = (festival.stage_beams(660, 826, 1.2), festival.ferris_wheel(1620, 560, 0.92),
                  confetti((0, 300, 1250, 330), 50, 8, 6), festival.stage(660, 826, 1.22, mascot=False),
                  festival.tent(1400, 836, 0.8, PINK), festival.tent(1830, 838, 0.7, SKY))
    lights = (festival.string_lights((-30, 80), (820, -40), 50, 16),
              festival.string_lights((700, -40), (1950, 10), 50, 22), festival.bokeh(30, 2))
    friends = (at(270, 812, fans.figure(fans.AMARA, "joy", GOLD, tilt=5), scale=(-1.04, 1.04), turn=-5),
               at(1030, 812, fans.figure(fans.JUNO, "open", AQUA, "hip", tilt=4), scale=1.04, turn=5),
               at(644, 752, fans.figure(fans.ROSIE, "wink", tilt=-5), scale=1.22))
    return document(SIZE, festival.sky(760), clouds, fireworks, festival.city(), fairground, festival.crowd(660),
                    lights, friends)


def make():
    save_picture("Images/Loading.jpg", _loading(), 1920)
    save_picture("Images/SignIn.jpg", _sign_in(), 1920)
