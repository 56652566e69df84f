"""Builds each mesh, picture and clip once, and puts figures together from them."""
from dataclasses import replace
from functools import cache

import eyes
from catalogue import ACTIONS, BODY, FACE, HAIR
from faces import SKIN_TONES, eye_meshes, face_mesh, face_picture
from gaits import basic_clips
from hairstyles import hair_mesh
from locks import COLOURS, hair_picture
from rig import AVATAR


def part_mesh(part, far=False):
    return _style_mesh(replace(part, colour=1), far)


@cache
def _style_mesh(part, far):
    if part.kind == BODY:
        return part.design.mesh(far)
    return (hair_mesh if part.kind == HAIR else face_mesh)(part.design, far)


@cache
def part_picture(part, hue=0):
    if part.kind == HAIR:
        return hair_picture(*COLOURS[part.colour_name])
    skin = SKIN_TONES[part.colour_name]
    return face_picture(part.design, skin) if part.kind == FACE else part.design.picture(skin, hue)


@cache
def eye_picture(eye, side):
    return eyes.eye_picture(eye.design, eyes.COLOURS[eye.colour_name], 1 if side == "L" else -1)


@cache
def clips():
    return {**basic_clips(), **{state: make() for _, state, _, make in ACTIONS}}


@cache
def highlight(state):
    """The skin matrices of the moment that stands for a clip."""
    return clips()[state].skin(AVATAR, clips()[state].highlight)


def layers(look, far=False, parts=("hair", "face", "body")):
    """What the renderer draws for a look."""
    drawn = [(part_mesh(getattr(look, name), far), part_picture(getattr(look, name))) for name in parts]
    if "face" in parts and not far:
        drawn += zip(eye_meshes(look.face.design), (eye_picture(look.eye, side) for side in "LR"))
    return drawn
