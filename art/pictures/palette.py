"""The colours of all pictures, and ways to derive shades from them."""

INK = "#231942"
MUTED = "#6B6385"
WHITE = "#FFFFFF"
TINT = "#F4F0FF"
LINE = "#E4DEF5"
VIOLET = "#6C3FE8"
PINK = "#FF4F9A"
MINT = "#19C9A7"
GOLD = "#FFC53D"
RED = "#F2435F"

NIGHT = "#1B1450"
LILAC = "#B79CFF"
ROSE = "#FFA6CB"
PEACH = "#FFB08A"
ORANGE = "#FF8A3D"
CREAM = "#FFF1D6"
SKY = "#6CCBFF"
ICE = "#C9EEFF"
BLUE = "#3D7BFF"
AQUA = "#7DF3DC"
LEAF = "#4CC96B"
COCOA = "#B5744A"
SLATE = "#40356E"

LIGHTS = (PINK, GOLD, AQUA, LILAC, SKY)


def mix(first, second, amount):
    """The colour `amount` of the way from `first` to `second`."""
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in channels)


def lighter(colour, amount=0.3):
    return mix(colour, WHITE, amount)


def darker(colour, amount=0.2):
    """Shades lean to plum, as shadows do at dusk; black would muddy them."""
    return mix(colour, "#4A1272", amount)
