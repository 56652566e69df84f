"""Thumbnails, swatches and emote icons. All but the swatches are renders of the figures themselves."""
from dataclasses import replace

import numpy as np
from PIL import Image, ImageChops

import eyes
from catalogue import BODY, FACE, Eye, Look
from doodles import DOODLES
from emotes import EMOTES
from faces import SKIN_TONES
from figure import highlight, layers
from locks import COLOURS
from mesh import ramp
from paint import WHITE, gradient, line, mix, oval, picture
from render import render
from rig import AVATAR, INDEX

_SITTERS = {"Female": Look.of("Female", (4, 2), 1, 1, 1, (1, 1)), "Male": Look.of("Male", (1, 2), 1, 1, 2, (1, 1))}
_PERFORMERS = {"Female": Look.of("Female", (5, 4), 1, 1, 1, (1, 2)), "Male": Look.of("Male", (1, 2), 1, 1, 2, (1, 3))}
_EMOTE_STATES = {state for _, state, _, _ in EMOTES}


def part_thumbnail(part):
    sitter, still = _SITTERS[part.gender], highlight("Stand01")
    if part.kind == BODY:
        return render(
            layers(replace(sitter, body=replace(part, colour=2)), parts=("body",)), still, (0, 0.67, 0), 1.64, yaw=-16
        )
    if part.kind == FACE:
        look = replace(sitter, face=replace(part, colour=sitter.face.colour))
        return _portrait(look, 0.86)
    look = replace(sitter, hair=replace(part, colour=2))
    return _faded(render(layers(look), still, (0, 1.7, -0.14), 1.66 if part.gender == "Female" else 1.42, yaw=-28))


def eye_thumbnail(eye):
    return _portrait(replace(_SITTERS["Female"], eye=Eye(eye.style, 2)), 0.66)


def _portrait(look, span):
    """The face close up, in a round window."""
    image = render(layers(look), highlight("Stand01"), (0, 1.67, 0), span, pitch=0)
    image.putalpha(
        ImageChops.multiply(image.getchannel("A"), picture(256, 256, oval(128, 128, 122, 122, WHITE)).getchannel("A"))
    )
    return image


def emote_icon(gender, state):
    """Face and hands tell an emote, so it is shown from the waist up; dances and poses are shown whole."""
    skin = highlight(state)
    head = skin[INDEX["Head"]] @ (*AVATAR.head_centre, 1)
    if state in _EMOTE_STATES:
        centre, span = (
            head * (0.6, 1, 0) + (0, 0.02 if state == "InLove01" else -0.17, 0),
            2.05 if state == "InLove01" else 1.72,
        )
        icon = _faded(render(layers(_PERFORMERS[gender]), skin, centre, span, pitch=0))
    else:
        top = head[1] + (1.05 if state in ("BigHeart", "Heart4U") else 0.64)
        icon = render(layers(_PERFORMERS[gender]), skin, (head[0] * 0.5, top / 2 - 0.03, 0), top + 0.1, yaw=-6)
    icon.alpha_composite(picture(256, 256, DOODLES.get(state, "")))
    return icon


def _faded(image):
    pixels = np.array(image)
    pixels[..., 3] = pixels[..., 3] * ramp(np.arange(image.height), image.height, image.height * 0.88)[:, None]
    return Image.fromarray(pixels)


def swatches():
    """{name: picture}"""
    colours = {f"Hair_{name}": (root, body, tips) for name, (root, body, tips, _) in COLOURS.items()}
    colours.update({f"Skin_{name}": (skin,) * 3 for name, skin in SKIN_TONES.items()})
    colours.update(
        {
            f"Eye_{name}": (mix(iris, eyes.LASH, 0.45), iris, mix(iris, WHITE, 0.4))
            for name, iris in eyes.COLOURS.items()
        }
    )
    return {
        name: picture(
            96,
            96,
            gradient("tone", *zip((0, 0.5, 1), stops))
            + oval(48, 48, 47, 47, "url(#tone)")
            + line("M19 38Q24 23 39 18", WHITE, 6, 0.45),
        )
        for name, stops in colours.items()
    }
