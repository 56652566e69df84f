"""Animated chat emoticons and their table. Each is a function of the beat, which swings between -1 and 1."""

import math

from motifs import creatures, nature, things
from output import save_picture, save_text
from palette import (AQUA, BLUE, GOLD, ICE, INK, LEAF, LILAC, MINT, ORANGE, PEACH, PINK, RED, ROSE, SKY, SLATE, VIOLET,
                     WHITE, darker)
from shapes import confetti, glow, headline, heart, note, rays, solid, soft, sparkle, star, sticker
from svg import around, at, circle, document, line, oval, paired

# The chat plays an emoticon once and leaves its last frame showing, so it swings three times and comes to rest.
# One that goes round (a spin, an orbit, a heart blown away) runs its three poses in turn four times instead.
BEATS = (0, 1, -1)
SWING = (0, 1, 0, 2) * 3 + (0, )
ROUND = (0, 1, 2) * 4 + (0, )
DELAY = 0.11


def _sway(drawing, beat, degrees=10):
    return at(0, 36, at(0, -36, drawing, scale=0.86), turn=beat * degrees)


def _bounce(drawing, beat):
    return at(0, 40 - 7 * max(beat, 0), at(0, -40, drawing, scale=0.86), scale=(1 - 0.08 * beat, 1 + 0.08 * beat))


def _hello(beat):
    return _sway(nature.little_star("happy"), beat, 13)


def _love(beat):
    return _bounce(nature.little_star("love"), beat) + paired(heart(44, -32 - 5 * beat, 11 + 2 * beat, turn=18))


def _laugh(beat):
    return _sway(_bounce(nature.little_star("laugh"), abs(beat)), beat) + paired(_tear(42 + 4 * abs(beat), -22, -110))


def _cheer(beat):
    sticks = (at(side * 40, 34, things.light_stick(colour), scale=0.56, turn=side * 14 + beat * 14)
              for side, colour in ((-1, PINK), (1, VIOLET)))
    return _sway(nature.little_star("joy"), beat, 5) + "".join(sticks)


def _tear(x, y, turn=0):
    return at(x, y, solid("M0,-8q10,14 0,15q-10,-1 0,-15Z", SKY), turn=turn)


def _cry(beat):
    return _bounce(nature.cloud("sad", LILAC), beat * 0.4) + paired(_tear(14, 22 + 7 * beat))


def _cross(beat):
    return at(3 * beat, 0, _bounce(nature.flame("cross"), abs(beat)))


def _surprise(beat):
    return _bounce(creatures.ghost("wow"), beat)


def _sleep(beat):
    return _sway(nature.cloud("calm"), beat, 3) + headline(34, -24 - 4 * beat, "z", 26, WHITE, VIOLET) + headline(
        48, -40 - 6 * beat, "z", 17, WHITE, VIOLET)


def _thanks(beat):
    return _bounce(creatures.bunny("joy"), beat) + heart(42, -14 - 5 * beat, 11, turn=14)


def _birthday(beat):
    return "".join(confetti((-50, -52 + 5 * beat, 100, 30), 7, 4, 5)) + _bounce(things.cake(), beat * 0.7)


def _groove(beat):
    return _sway(things.headphones(), beat) + note(-44, -40 + 4 * beat, 10, VIOLET, -12) + note(
        45, -38 - 4 * beat, 10, PINK, 12)


def _okay(beat):
    return _sway(creatures.cat("wink" if beat <= 0 else "happy"), beat, 8)



# Helpers of the larger set. A round emoticon's three poses are its steps 0, 1 and 2.


def _step(beat):
    return int(beat % 3)


def _mitt(x, y, colour, turn=0, thumb=False, size=1):
    """A small round hand with a rim, so that it shows against a body of its own colour."""
    rim = {"stroke": darker(colour, 0.35), "stroke_width": 1.6}
    up = oval(1, -9, 3.6, 6, soft(colour), **rim) if thumb else ""
    return at(x, y, up, oval(0, 0, 9, 7.5, soft(colour), **rim), turn=turn, scale=size)


def _drop(x, y, size=1, colour=SKY, turn=0):
    return at(x, y, solid("M0,-8q10,14 0,15q-10,-1 0,-15Z", colour), scale=size, turn=turn)


def _mark(x, y, sign, size, colour, turn=0):
    return at(x, y, headline(0, 0, sign, size, colour), turn=turn)


def _lines(x, y, colour=INK, turn=0, opacity=0.55):
    """Three short strokes that say a thing moves or shakes."""
    return at(x, y, line("M0,-9l6,-3M2,0h7M0,9l6,3", colour, 2.4), turn=turn, opacity=opacity)


def _twinkles(beat, spots):
    """Sparkles that swell and shrink in turn, each (x, y, size, colour)."""
    return "".join(
        sparkle(x, y, size * (1 + 0.35 * beat * (-1)**i), colour) for i, (x, y, size, colour) in enumerate(spots))


# Faces


def _amazing(beat):
    spots = ((-46, -34, 15, GOLD), (47, -24, 13, AQUA), (36, -54, 9, PINK), (-40, 14, 8, SKY))
    return _twinkles(beat, spots) + _bounce(nature.little_star("starry"), beat)


def _happy_tears(beat):
    streams = paired(line(f"M16,7q12,{-6 - 3 * beat} 22,{10 + 4 * beat}", SKY, 4.5),
                     _drop(41 + 2 * beat, 26 + 5 * beat, 0.8))
    return _sway(nature.little_star("joy", ROSE) + streams, beat, 7)


def _sob(beat):
    lift = 5 * beat
    fountain = paired(line(f"M15,14Q30,{-4 - lift} 44,{12 - lift}", SKY, 5), _drop(46, 24 - lift, 0.9),
                      _drop(34, 34 + lift, 0.7))
    return _bounce(creatures.bunny("sob") + fountain, abs(beat) * 0.6)


def _omg(beat):
    cat = creatures.cat("wow") + paired(_mitt(33, 20, LILAC, -20))
    return (_mark(-46, -28, "!", 26, GOLD, -14) + _mark(48, -34, "!", 22, PINK, 12) + paired(_lines(54, 6))
            + at(3 * beat, 0, _bounce(cat, abs(beat) * 0.8)))


def _blush(beat):
    puffs = heart(-42, -30 - 4 * beat, 10, ROSE, -16) + heart(44, -38 + 4 * beat, 8, PINK, 14)
    return puffs + _sway(things.sweetheart("shy"), beat, 6)


def _mwah(beat):
    step = _step(beat)
    flying = heart(22 + 13 * step, -6 - 15 * step, 8 + 4 * step, "#FF2D75", 10 + 8 * step)
    return at(-6, 0, _sway(creatures.cat("kiss"), -0.6, 8)) + flying


def _hehe(beat):
    return _sway(nature.little_star("tongue", AQUA), beat, 12) + sparkle(42, -34 - 3 * beat, 10, GOLD)


def _dizzy(beat):
    spots = (_orbit(120 * i + 40 * _step(beat)) for i in range(3))
    orbit = "".join(
        star(32 * x, -36 + 11 * y, 11 + 3 * y, colour) for (x, y), colour in zip(spots, (GOLD, PINK, AQUA)))
    return at(0, 10, nature.cloud("dizzy", ICE), turn=6 * (_step(beat) - 1)) + orbit


def _orbit(degrees):
    return math.sin(math.radians(degrees)), math.cos(math.radians(degrees))


def _so_cool(beat):
    glint = sparkle(-8 + 18 * beat, -8, 13 - 3 * abs(beat), WHITE)
    return _bounce(at(0, 0, nature.sun(), turn=8 * beat) + glint, beat * 0.5)


def _yawn(beat):
    return _bounce(nature.moon("yawn"), -beat) + _drop(-30, 10, 0.55, ICE) + _mark(36, -42 - 3 * beat, "~", 26, LILAC)


def _cross_mark(x, y, size):
    """The four bulging veins of a temper."""
    return at(x, y, around(4, line("M3,-9Q3,-3 9,-3", RED, 3.4), start=0), scale=size)


def _hmph(beat):
    huff = "".join(circle(x, y + 2 * beat, r, WHITE, stroke=ICE, stroke_width=2) for x, y, r in ((-40, 26, 6),
                                                                                                (-50, 20, 4)))
    return (_cross_mark(-38, -32, 1.2 + 0.25 * beat) + huff
            + _sway(creatures.bunny("pout") + paired(oval(20, 25, 7, 4.5, PINK, opacity=0.6)), beat, 5))


def _hmm(beat):
    return (_mark(42, -38 + 4 * beat, "?", 30, VIOLET, 12) + _mark(-42, -26 - 4 * beat, "?", 20, PINK, -12)
            + _sway(creatures.owl(), beat, 12))


def _eek(beat):
    sweat = _drop(32, -34 + 4 * abs(beat), 1.1) + _drop(-36, -20, 0.8)
    return (paired(_lines(50, 0, SKY)) + at(3 * beat, 0, _bounce(creatures.ghost("nervous"), 0.3 * abs(beat)))
            + sweat)


def _aww(beat):
    step = _step(beat)
    hearts = "".join(
        heart(x, -22 - 14 * ((step + i) % 3), 7 + 2 * ((step + i) % 3), colour, turn)
        for i, (x, colour, turn) in enumerate(((-44, PINK, -14), (44, ROSE, 14), (-34, "#FF2D75", -8))))
    return _bounce(creatures.chick("shiny"), 0.5 * (step - 1)) + hearts


def _lol(beat):
    ha = _mark(-44, -36, "ha", 20, GOLD, -16) if beat >= 0 else _mark(44, -38, "ha", 20, GOLD, 16)
    tears = paired(_drop(30, -16, 0.8, SKY, 40))
    return ha + at(0, 6, creatures.octopus() + tears, scale=0.9, turn=16 * beat)


def _sorry(beat):
    bow = max(beat, 0)
    bear = creatures.bear("sorry") + _mitt(-9, 40, PEACH) + _mitt(9, 40, PEACH) + _drop(36, -26, 0.9)
    return at(0, 40, at(0, -40, bear, scale=0.86), scale=(1, 1 - 0.12 * bow), turn=-4 * beat)


def _proud(beat):
    crowned = creatures.lion() + at(0, -47, things.crown(), scale=0.36, turn=-8)
    return _twinkles(beat, ((-46, -36, 12, GOLD), (48, -28, 10, AQUA))) + _bounce(crowned, beat)


def _meh(beat):
    # It comes to rest on all three dots.
    dots = "".join(circle(36 + 9 * i, -40, 3.6, INK) for i in range((_step(beat) + 2) % 3 + 1))
    return dots + _sway(creatures.cat("flat"), 0.5 * (_step(beat) - 1), 4)


def _yum(beat):
    return _sway(nature.little_star("yum", PEACH), beat, 6) + at(40, 24 - 4 * beat, things.doughnut(), scale=0.38,
                                                                    turn=20 * beat)


def _chills(beat):
    flakes = "".join(
        at(x, y, nature.snowflake(), scale=0.24, turn=30 * beat) for x, y in ((-48, -30), (48, -38), (44, 20)))
    return flakes + paired(_lines(52, 4, SKY)) + at(2.5 * beat, 0, at(0, 2, creatures.penguin(), scale=0.86))


def _no_way(beat):
    return paired(_lines(56, -16)) + at(0, 38, at(0, -38, creatures.frog(), scale=0.84), turn=11 * beat)


def _please(beat):
    shine = sparkle(-36, -30, 9 + 3 * beat, GOLD) + sparkle(38, -36, 8 - 3 * beat, PINK)
    bunny = creatures.bunny("plead") + _mitt(-7, 38, "#F6F0FF") + _mitt(7, 38, "#F6F0FF")
    return shine + _sway(bunny, beat, 5)


# Cheers


def _clap(beat):
    gap = {0: 16, 1: 8, -1: 23}[beat]
    burst = at(0, 28, around(7, line("M0,-19V-29", ORANGE, 3.4), start=-90)) if beat == 1 else ""
    mitts = _mitt(-gap, 30, GOLD, 30, size=1.25) + _mitt(gap, 30, GOLD, -30, size=1.25)
    return _bounce(nature.little_star("laugh") + burst + mitts, 0.4 * beat)


def _heart_hands(beat):
    held = (heart(0, -44, 24 + 3 * beat, "#FF2D75") + _mitt(-25, -44, LILAC, 60, size=1.2)
            + _mitt(25, -44, LILAC, -60, size=1.2))
    return _bounce(creatures.cat("joy") + held, 0.6 * beat)


def _bye(beat):
    wave = at(42, 0, _mitt(0, 0, "#F6F0FF", size=1.6), turn=24 * beat)
    arcs = at(42, 0, line("M-12,-18q12,-9 24,0M-16,-26q16,-12 32,0", LILAC, 3), turn=24 * beat)
    return _sway(creatures.bunny("happy") + wave + arcs, beat, 4)


def _nice(beat):
    thumb = _mitt(40, 14 - 3 * beat, PEACH, -10, thumb=True, size=1.45)
    return sparkle(48, -24, 11 + 3 * beat, GOLD) + _bounce(creatures.bear() + thumb, beat * 0.6)


def _lit(beat):
    step = _step(beat)
    sparks = "".join(
        circle(x, -44 + 12 * ((step + i) % 3) - 8 * i, 3.4 - (step + i) % 3 * 0.7, colour)
        for i, (x, colour) in enumerate(((-30, GOLD), (30, ORANGE), (-6, "#FF6238"), (14, GOLD))))
    flame = nature.flame("joy")
    return (glow(0, 10, 58, GOLD, 0.35) + sparks
            + at(0, 40, at(0, -40, flame, scale=0.88), scale=(1 + 0.04 * (step - 1), 1 - 0.06 * (step - 1))))


def _encore(beat):
    waves = paired(at(38, -36, line("M0,-10q8,10 0,20M8,-16q12,16 0,32", VIOLET, 3), opacity=0.7))
    notes = note(-44, -20 - 6 * beat, 10, PINK, -12) + note(46, -6 + 6 * beat, 9, AQUA, 12)
    return waves + notes + _sway(things.microphone(), beat, 10)


def _party(beat):
    pop = "".join(confetti((-66, -62, 132, 44), 9, 4, 11 + int(beat % 3)))
    return pop + _bounce(nature.little_star("joy") + at(8, -40, things.party_hat(), scale=0.9, turn=16), beat)


def _fighting(beat):
    band = line("M-33,-12Q0,-24 33,-12", RED, 7) + line("M33,-12l12,-8M33,-12l14,2", RED, 5)
    brows = paired(line("M7,-12L19,-9", INK, 2.6))
    fist = _mitt(-42, 2 - 10 * max(beat, 0), "#FFDE59", 20, size=1.35)
    lines = _lines(-52, -6 - 10 * max(beat, 0), INK, 180, 0.6 if beat > 0 else 0)
    return _bounce(creatures.chick() + band + brows, 0.5 * beat) + fist + lines


def _slay(beat):
    return (_twinkles(beat, ((-46, -32, 13, GOLD), (46, -40, 11, PINK), (48, 12, 9, AQUA)))
            + rays(0, 0, 60, 12, GOLD, 0.18, 10 * beat) + _bounce(things.crown(), beat))


def _number_one(beat):
    falling = "".join(confetti((-60, -58 + 6 * beat, 120, 40), 8, 4, 21))
    return falling + _bounce(things.trophy(), beat) + sparkle(-26, -30, 11 + 3 * beat, WHITE)


def _fly_high(beat):
    trail = "".join(circle(-24 - 9 * i, 30 + 9 * i, 6 - i, colour, opacity=0.8)
                    for i, colour in enumerate((GOLD, PINK, LILAC, AQUA)))
    return (trail + _twinkles(beat, ((44, -46, 10, GOLD), (-44, -34, 8, AQUA)))
            + at(2 * beat, -4 * abs(beat), things.rocket(), scale=0.86))


def _for_you(beat):
    popped = heart(0, -54 + 4 * abs(beat), 12 + 3 * max(beat, 0), "#FF2D75", 6 * beat)
    return popped + _bounce(at(0, 6, things.gift(), scale=0.9), beat)


def _congrats(beat):
    bits = "".join(confetti((-62, -56, 124, 60), 8, 3.5, 31 + int(beat % 3)))
    return bits + _sway(nature.tulip(), beat, 9)


def _hug(beat):
    squeeze = 1 + 0.12 * beat
    held = at(0, 32, heart(0, 0, 17, "#FF2D75"), scale=(1 / squeeze, squeeze))
    mitts = _mitt(-19 + 3 * beat, 30, "#40356E") + _mitt(19 - 3 * beat, 30, "#40356E")
    return _bounce(creatures.panda() + held + mitts, 0.4 * beat) + heart(42, -34, 8, PINK, 14)


def _snap(beat):
    flash = (glow(-24, -28, 40, WHITE, 0.9) + rays(-24, -28, 34, 10, GOLD, 0.8) + sparkle(-24, -28, 18, WHITE)
             if beat == 1 else "")
    return at(0, 6, things.camera(), turn=-6 * beat) + flash


def _tickets(beat):
    return (_twinkles(beat, ((-44, -34, 12, GOLD), (46, -38, 10, PINK), (40, 28, 8, AQUA)))
            + at(0, -2, things.ticket(), scale=1.02, turn=-12 + 10 * beat))


def _la_la(beat):
    notes = note(-18, -38 - 6 * beat, 10, PINK, -10) + note(10, -52 + 6 * beat, 8, VIOLET, 12)
    return notes + at(8, 10 + 3 * beat, creatures.whale(), scale=0.92, turn=4 * beat)


def _dance(beat):
    notes = note(-48, -34 + 5 * beat, 9, PINK, -14) + note(48, -30 - 5 * beat, 9, AQUA, 14)
    return notes + paired(_lines(54, 10, VIOLET)) + at(0, 40, at(0, -40, creatures.penguin(), scale=0.84),
                                                       turn=14 * beat)


def _yay(beat):
    hop = {0: 0, 1: -14, -1: 4}[beat]
    shadow = oval(0, 44, 30 - abs(hop), 4, INK, opacity=0.14)
    squash = 1 + 0.08 * (beat == -1) - 0.04 * (beat == 1)
    return (shadow + _twinkles(beat, ((-46, -30, 11, GOLD), (46, -32, 10, PINK)))
            + at(0, 40 + hop, at(0, -40, creatures.frog(), scale=0.84), scale=(squash, 1 / squash)))


def _repeat(beat):
    arrow = line("M-40,-30A50,50 0 0 1 30,-40", PINK, 5) + solid("M30,-48L42,-38L26,-32Z", PINK)
    return around(2, arrow, start=-10) + at(0, 0, things.record(), scale=0.84, turn=120 * _step(beat))


def _good_luck(beat):
    return (_twinkles(beat, ((-44, -34, 12, GOLD), (46, -30, 10, MINT), (-40, 26, 8, AQUA)))
            + _sway(nature.clover(), beat, 10))


# The emoticons in the order of their numbers: the picker tab, the animation, its caption and the caption's colour.
# One whose poses go round, not to and fro, says so last.
EMOTICONS = (
    (0, _hello, "Hi!", AQUA),
    (0, _love, "Love it", PINK),
    (0, _laugh, "Ha ha", GOLD),
    (0, _cheer, "Let's go!", AQUA),
    (0, _groove, "My jam", PINK),
    (0, _birthday, "Hooray", GOLD),
    (1, _okay, "Okay", AQUA),
    (1, _thanks, "Thanks", PINK),
    (1, _surprise, "Whoa", GOLD),
    (1, _cry, "Oh no", SKY),
    (1, _cross, "Grr", RED),
    (1, _sleep, "Night", LILAC),
    (0, _amazing, "Amazing", GOLD),
    (0, _happy_tears, "So happy", PINK),
    (0, _sob, "Waaah", SKY),
    (0, _omg, "OMG", GOLD),
    (0, _blush, "Blush", PINK),
    (0, _mwah, "Mwah", ROSE, ROUND),
    (0, _hehe, "Hehe", AQUA),
    (0, _dizzy, "Dizzy", LILAC, ROUND),
    (0, _so_cool, "So cool", SKY),
    (0, _yawn, "Yawn", LILAC),
    (0, _hmph, "Hmph", RED),
    (0, _hmm, "Hmm?", VIOLET),
    (0, _eek, "Eek!", SKY),
    (0, _aww, "Aww", PINK, ROUND),
    (0, _lol, "LOL", GOLD),
    (0, _sorry, "Sorry", LILAC),
    (0, _proud, "Proud", GOLD),
    (0, _meh, "Meh", LILAC, ROUND),
    (0, _yum, "Yum!", PEACH),
    (0, _chills, "Chills!", SKY),
    (0, _no_way, "No way!", LEAF),
    (0, _please, "Please", PINK),
    (1, _clap, "Clap!", GOLD),
    (1, _heart_hands, "Luv u", PINK),
    (1, _bye, "Bye!", AQUA),
    (1, _nice, "Nice!", GOLD),
    (1, _lit, "Lit!", ORANGE, ROUND),
    (1, _encore, "Encore!", VIOLET),
    (1, _party, "Party!", PINK),
    (1, _fighting, "Fight!", RED),
    (1, _slay, "Slay", GOLD),
    (1, _number_one, "No. 1", GOLD),
    (1, _fly_high, "Fly high", SKY),
    (1, _for_you, "For you", PINK),
    (1, _congrats, "Congrats", MINT),
    (1, _hug, "Hug", ROSE),
    (1, _snap, "Snap!", SKY),
    (1, _tickets, "Got tix!", GOLD),
    (1, _la_la, "La la la", BLUE),
    (1, _dance, "Dance!", VIOLET),
    (1, _yay, "Yay!", LEAF),
    (1, _repeat, "Repeat", PINK, ROUND),
    (1, _good_luck, "Lucky!", MINT),
)


def _row(tab, place, group, index, picture):
    return (f'  <ChatEmoticonInfo AnalyticsGroup="{place}" Group="{group}" Thumbnail="{int(index == 0)}" Type="{tab}" '
            f'Index="{index}" ImagePath="{picture}" Delay="{DELAY}"/>\n')


def make():
    rows = []
    places = {}
    for group, (tab, animation, caption, colour, *order) in enumerate(EMOTICONS, 1):
        places[tab] = places.get(tab, 0) + 1
        pictures = [f"Images/Emoticons/RZ{group:02}_{pose}" for pose in range(len(BEATS))]
        for picture, beat in zip(pictures, BEATS):
            frame = sticker(animation(beat), headline(0, 60, caption, 27, colour))
            save_picture(f"{picture}.png", document((144, 144), at(72, 66, frame)), 216, indexed=True)
        sequence = order[0] if order else SWING
        rows += (_row(tab, places[tab], group, index, pictures[pose]) for index, pose in enumerate(sequence))
    save_text("Data/ChatEmoticon.xml",
              f'<?xml version="1.0" encoding="UTF-8"?>\n<ChatEmoticonInfos>\n{"".join(rows)}</ChatEmoticonInfos>\n')
