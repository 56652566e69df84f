"""Thumbnails, swatches and emote icons. All but the swatches are renders of the figures themselves."""
from dataclasses import replace

import eyes
from catalogue import BODY, FACE, HAIR, Eye, Look
from faces import SKIN_TONES
from figure import highlight, layers
from locks import COLOURS
from paint import WHITE, gradient, line, mix, oval, picture
from render import render

_SITTERS = {"Female": Look.of("Female", (2, 2), 1, 1, 1, (1, 1)), "Male": Look.of("Male", (1, 2), 1, 1, 2, (1, 1))}
_PERFORMERS = {"Female": Look.of("Female", (5, 4), 1, 1, 1, (1, 2)), "Male": Look.of("Male", (1, 2), 1, 1, 2, (1, 3))}


def part_thumbnail(part):
    sitter, still = _SITTERS[part.gender], highlight("Stand01")
    if part.kind == BODY:
        return render(layers(replace(sitter, body=replace(part, colour=2)), parts=("body",)), still, (0, .68, 0), 1.62, yaw=-16)
    if part.kind == FACE:
        return render(layers(replace(sitter, face=replace(part, colour=sitter.face.colour)), parts=("hair", "face")), still, (0, 1.72, 0), 1.1, pitch=0)
    look = replace(sitter, hair=replace(part, colour=2))
    return render(layers(look, parts=("hair", "face")), still, (0, 1.72, 0), 1.62 if part.gender == "Female" else 1.4, yaw=-24)


def eye_thumbnail(eye):
    return render(layers(replace(_SITTERS["Female"], eye=Eye(eye.style, 2)), parts=("hair", "face")), highlight("Stand01"), (0, 1.72, 0), 1.1, pitch=0)


def emote_icon(gender, state):
    return render(layers(_PERFORMERS[gender]), highlight(state), (0, 1.3, 0), 2.7, yaw=-8)


def swatches():
    """{name: picture}"""
    colours = {f"Hair_{name}": (root, body, tips) for name, (root, body, tips, _) in COLOURS.items()}
    colours.update({f"Skin_{name}": (skin,) * 3 for name, skin in SKIN_TONES.items()})
    colours.update({f"Eye_{name}": (mix(iris, eyes.LASH, .45), iris, mix(iris, WHITE, .4)) for name, iris in eyes.COLOURS.items()})
    return {name: picture(96, 96, gradient("tone", *zip((0, .5, 1), stops)) + oval(48, 48, 47, 47, "url(#tone)")
                          + line("M19 38Q24 23 39 18", WHITE, 6, .45)) for name, stops in colours.items()}
