"""Animated chat emoticons and their table. Each is a function of the beat, which swings between -1 and 1."""

from motifs import creatures, nature, things
from output import save_picture, save_text
from palette import AQUA, GOLD, LILAC, PINK, RED, SKY, VIOLET, WHITE
from shapes import confetti, headline, heart, note, solid, sticker
from svg import at, document, paired

# The chat plays an emoticon once and leaves its last frame showing, so it swings three times and comes to rest.
BEATS = (0, 1, -1)
SEQUENCE = (0, 1, 0, 2) * 3 + (0, )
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


# One tuple for each tab of the picker: the animation, its caption and the caption's colour.
TABS = (
    ((_hello, "Hi!", AQUA), (_love, "Love it", PINK), (_laugh, "Ha ha", GOLD), (_cheer, "Let's go!", AQUA),
     (_groove, "My jam", PINK), (_birthday, "Hooray", GOLD)),
    ((_okay, "Okay", AQUA), (_thanks, "Thanks", PINK), (_surprise, "Whoa", GOLD), (_cry, "Oh no", SKY),
     (_cross, "Grr", RED), (_sleep, "Night", LILAC)),
)


def _row(tab, place, group, index, picture):
    return (f'  <ChatEmoticonInfo AnalyticsGroup="{place}" Group="{group}" Thumbnail="{int(index == 0)}" Type="{tab}" '
            f'Index="{index}" ImagePath="{picture}" Delay="{DELAY}"/>\n')


def make():
    rows = []
    entries = ((tab, place, entry) for tab, entries in enumerate(TABS) for place, entry in enumerate(entries, 1))
    for group, (tab, place, (animation, caption, colour)) in enumerate(entries, 1):
        pictures = [f"Images/Emoticons/RZ{group:02}_{pose}" for pose in range(len(BEATS))]
        for picture, beat in zip(pictures, BEATS):
            frame = sticker(animation(beat), headline(0, 60, caption, 27, colour))
            save_picture(f"{picture}.png", document((144, 144), at(72, 66, frame)), 216, indexed=True)
        rows += (_row(tab, place, group, index, pictures[pose]) for index, pose in enumerate(SEQUENCE))
    save_text("Data/ChatEmoticon.xml",
              f'<?xml version="1.0" encoding="UTF-8"?>\n<ChatEmoticonInfos>\n{"".join(rows)}</ChatEmoticonInfos>\n')
