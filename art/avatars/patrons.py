"""The material names that patrons ask for, and the avatar pictures behind them."""
from catalogue import BODY, FACE, GENDERS, HAIR, PARTS, Part

# The skin tone of the plain faces and bodies, of the faces ending in 11 and of those ending in 21.
# One female look pairs the plain face with the bodies of the last group, so those two agree.
_PLAIN, _FIRST, _SECOND = {"Female": 1, "Male": 2}, {"Female": 3, "Male": 1}, {"Female": 1, "Male": 4}
# (gender, outfit, skin tone, {name ending: turn of the main colour's hue})
_COLOURWAYS = (
    ("Female", 1, _FIRST, {"011": 0, "012": 95, "013": -70, "014": 40}),
    ("Female", 1, _SECOND, {"021": -35, "022": 95, "023": -70, "024": 40}),
    ("Male", 2, _FIRST, {"102": 0, "103": -130, "105": 175, "106": -85}),
    ("Male", 2, _SECOND, {"022": 0, "023": -130, "025": 175, "026": -85}),
    ("Male", 3, _FIRST, {"102": 0, "103": 35, "104": -55}),
    ("Male", 4, _FIRST, {"102": 0}),
    ("Male", 5, _FIRST, {"101": 0}),
)


def material_name(part, hue):
    return f"{part.material}_{hue % 360}" if hue else part.material


def patron_materials():
    """{patron's material name: (part, hue)}"""
    materials = {}
    for part in PARTS:
        if part.kind == HAIR:
            materials[f"{part.stem}_{part.colour:02}"] = part, 0
        elif part.colour == _PLAIN[part.gender]:
            materials[part.model] = part, 0
    for gender in GENDERS:
        for style in (1, 2, 3):
            for ending, tones in (("11", _FIRST), ("21", _SECOND)):
                face = Part(gender, FACE, style, tones[gender])
                materials[f"{face.stem}_{ending}"] = face, 0
    for gender, style, tones, hues in _COLOURWAYS:
        body = Part(gender, BODY, style, tones[gender])
        materials.update({f"{body.stem}_{ending}": (body, hue) for ending, hue in hues.items()})
    return dict(sorted(materials.items()))
