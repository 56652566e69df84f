"""Festival-goers in the style of the avatars. The origin is the middle of the head; the soles are at y = 350."""

from collections import namedtuple

from motifs.things import light_stick, microphone
from palette import AQUA, GOLD, INK, LILAC, MINT, PINK, SKY, SLATE, VIOLET, WHITE, darker, lighter, mix
from shapes import STAR, ball, egg, glow, heart, soft, solid, sparkle, star
from svg import at, box, circle, clipped, effect, element, group, line, linear, oval, paired, path

Fan = namedtuple("Fan", "style hair skin eyes top trim bottom skirt")

ROSIE = Fan("twintails", "#FF6FAE", "#FFE0CC", "#8A4DFF", "#FFFFFF", PINK, VIOLET, True)
JUNO = Fan("tousled", "#4757D6", "#EDB48C", "#1FB8C9", GOLD, WHITE, SLATE, False)
AMARA = Fan("buns", "#4A2860", "#B5744F", "#D98A2B", MINT, WHITE, PINK, True)
TEO = Fan("cap", "#F2A65A", "#FFD9BD", "#2E9E6B", VIOLET, AQUA, SLATE, False)
SELENE = Fan("long", "#C4ADFF", "#F7CBAA", "#E0489C", "#3D3A9E", GOLD, SKY, True)

_HEAD = "M-97,-10C-97,-75 -50,-98 0,-98S97,-75 97,-10C97,56 62,88 0,88S-97,56 -97,-10Z"
_CROWN = "M-106,26C-126,-76 -62,-122 0,-122S126,-76 106,26"
_SOFT_FRINGE = (_CROWN + "Q102,62 84,76Q94,26 84,-18Q74,-10 58,-8Q58,-30 50,-50Q42,-18 14,-10Q16,-34 8,-56"
                "Q-4,-22 -34,-10Q-34,-30 -40,-48Q-58,-16 -84,-14Q-94,26 -84,76Q-102,62 -106,26Z")
_SWEPT_FRINGE = (_CROWN + "L92,40Q94,4 80,-26Q72,-12 56,-6Q60,-34 48,-56Q30,-14 -6,-4Q4,-24 2,-44"
                 "Q-22,-14 -56,-10Q-48,-24 -48,-40Q-66,-18 -86,-12L-92,40Z")
_PIGTAIL = "M78,-88C160,-136 190,-30 168,44Q158,96 186,134Q142,138 130,100Q126,128 138,152C70,110 124,10 78,-40Z"
_LONG_LOCK = "M104,-30C134,40 104,90 138,150Q124,156 112,146Q122,180 100,204Q96,186 84,180Q78,196 58,198Q84,120 60,20Z"
_SPIKES = ("M-100,20L-126,4L-108,-16L-132,-50L-100,-58L-104,-98L-66,-98L-44,-138L-12,-116Q4,-152 38,-150"
           "Q24,-134 30,-116L80,-124L76,-96L122,-76L106,-48L130,-12L104,-4L100,30Z")
_ARMS = {
    "raised": ("M40,114Q104,116 136,66", (143, 52)),
    "waving": ("M40,114Q96,146 124,108", (131, 94)),
    "hip": ("M40,112Q104,156 66,184", (56, 189)),
}


def _hair_behind(fan):
    colour = darker(fan.hair, 0.14)
    strand = darker(fan.hair, 0.34)
    if fan.style == "twintails":
        return paired(solid(_PIGTAIL, colour), line("M134,-66Q160,-20 142,52", strand, 4, opacity=0.5),
                      egg(96, -80, 13, 22, GOLD, -30))
    if fan.style == "buns":
        return paired(ball(84, -104, 46, fan.hair), line("M72,-132Q104,-138 116,-108", lighter(fan.hair, 0.3), 6),
                      egg(68, -88, 36, 14, PINK, 38)) + oval(0, 10, 108, 74, colour)
    if fan.style == "long":
        locks = paired(solid(_LONG_LOCK, colour), line("M104,70Q98,110 108,140", strand, 4, opacity=0.5))
        return box(-80, 0, 160, 150, strand) + locks
    return solid(_SPIKES, fan.hair, stroke=fan.hair, stroke_width=5) if fan.style == "tousled" else ""


def _headwear(fan):
    if fan.style == "cap":
        return (solid("M-112,-46C-112,-160 112,-160 112,-46Q0,-84 -112,-46Z", PINK)
                + solid("M-114,-46Q-10,-100 112,-58Q160,-36 146,-20Q20,-62 -114,-38Z", AQUA) + star(0, -104, 19, GOLD))
    if fan.style == "long":
        return star(72, -66, 24, GOLD, 15) + star(96, -34, 13, WHITE, -10)
    return heart(-70, -52, 15, AQUA, -25) if fan.style == "twintails" else ""


def _eye(fan, x):
    iris = linear((0, INK), (0.5, fan.eyes), (1, lighter(fan.eyes, 0.55)))
    flick = "L31,-15L25,-2" if fan.skirt else "L24,-3"
    lash = at(x, 24, path(f"M-21,-6C-16,-30 16,-32 24,-12{flick}C16,-24 -12,-24 -21,-6Z", INK),
              scale=(1 if x > 0 else -1, 1))
    return (oval(x, 25, 21, 22, WHITE) + oval(x, 25, 17, 22, iris) + oval(x, 23, 8, 11, INK) + lash
            + circle(x - 6, 15, 6.5, WHITE) + circle(x + 7, 35, 3, WHITE))


def _face(fan, mood):
    shut = line("M24,30Q44,4 64,30", INK, 7)
    eyes = {"open": _eye(fan, -43) + _eye(fan, 43), "wink": _eye(fan, -43) + shut, "joy": paired(shut)}[mood]
    mouth = "M-15,52Q0,55 15,52Q14,74 0,74T-15,52Z"
    return (paired(glow(64, 52, 30, PINK, 0.75, 0.62)) + eyes + oval(0, 42, 3, 2, darker(fan.skin, 0.25))
            + path(mouth, "#8F2350")
            + clipped(path(mouth, WHITE), oval(0, 73, 11, 9, "#FF8FA8"), box(-15, 50, 30, 7, WHITE)))


def _head(fan, mood):
    fringe = _SWEPT_FRINGE if fan.style in ("tousled", "cap") else _SOFT_FRINGE
    shade = clipped(path(_HEAD, WHITE), at(0, 9, path(fringe, mix(fan.skin, "#C2457A", 0.28))))
    shine = line("M-76,-62Q-60,-86 -36,-92M-18,-96h10M30,-94Q48,-90 60,-80", lighter(fan.hair, 0.55), 8, opacity=0.8)
    return (paired(oval(97, 26, 13, 17, darker(fan.skin, 0.08))) + path(_HEAD, fan.skin) + shade + _face(fan, mood)
            + solid(fringe, fan.hair) + shine + _headwear(fan))


def _legs(fan):
    shoe = (solid("M10,322Q28,304 48,320Q68,328 66,344H8Z", WHITE)
            + box(6, 340, 62, 11, fan.trim if fan.skirt else fan.top, 5) + line("M28,324h14", LILAC, 4))
    if not fan.skirt:
        return paired(line("M24,210L30,304", fan.bottom, 42), shoe, line("M13,312H47", lighter(fan.bottom), 11))
    pleats = line("M-24,204L-34,250M0,204V254M24,204L34,250", darker(fan.bottom, 0.3), 3)
    return (paired(line("M24,230L28,310", fan.skin, 29), line("M27,296L28,318", WHITE, 31),
                   line("M14,292H40", fan.trim, 5), shoe) + solid("M-48,192H48L76,244Q0,270 -76,244Z", fan.bottom)
            + pleats + line("M-70,238Q0,262 70,238", WHITE, 4))


def _hoodie(fan):
    return (path("M-40,88H40Q58,130 58,194Q0,212 -58,194Q-58,130 -40,88Z", soft(fan.top))
            + line("M-52,197Q0,211 52,197", fan.trim, 12) + egg(0, 92, 56, 21, darker(fan.top, 0.16))
            + line("M-16,108v22M16,108v22", fan.trim, 4) + star(0, 162, 23, fan.trim))


def _arm(fan, pose, held=""):
    sleeve, (x, y) = _ARMS[pose]
    fingers = line("M-7,-6l-4,-15M1,-8v-17M8,-5l5,-14M-10,4l-11,-5", fan.skin, 9.5) if pose == "waving" else ""
    hand = circle(0, 0, 15, fan.skin) + fingers
    return (line(sleeve, darker(fan.top, 0.14), 35) + at(0, -3, line(sleeve, fan.top, 27))
            + at(x, y, circle(-4, 8, 18, fan.trim), held, hand))


def _stage_lit(*children):
    """A dark keyline that lifts a figure off any ground, and a warm rim of light inside its upper edge."""
    return group(
        *children, filter=effect(
            element("feGaussianBlur", stdDeviation=3),
            element("feColorMatrix", values="0 0 0 0 .18  0 0 0 0 .08  0 0 0 0 .4  0 0 0 14 -0.9", result="keyline"),
            element("feOffset", in_="SourceGraphic", dx=-3.5, dy=5, result="shifted"),
            element("feComposite", in_="SourceGraphic", in2="shifted", operator="out"),
            element("feColorMatrix", values="0 0 0 0 1  0 0 0 0 .76  0 0 0 0 .84  0 0 0 .6 0", result="rim"),
            element("feMerge", (element("feMergeNode", in_=layer) for layer in ("keyline", "SourceGraphic", "rim"))),
            margin=0.1))


def figure(fan, mood="open", light=PINK, free_arm="waving", tilt=0):
    """A cheering fan with a light stick of the colour `light`, or a singer with a microphone when that is None."""
    held = at(0, 0, light_stick(light), scale=1.55, turn=14) if light else at(8, -30, microphone(), scale=0.95)
    body = _stage_lit(at(0, 0, _hair_behind(fan), turn=tilt), _legs(fan), at(0, 0, _arm(fan, free_arm), scale=(-1, 1)),
                      _arm(fan, "raised", held), _hoodie(fan), at(0, 0, _head(fan, mood), turn=tilt))
    if not light:
        return body
    globe = (166, -41)
    shine = at(*globe, path(STAR, WHITE), scale=0.44, turn=14) + sparkle(194, -72, 20)
    return glow(*globe, 190, light, 0.95) + body + glow(*globe, 84, lighter(light, 0.3), 0.8) + shine
