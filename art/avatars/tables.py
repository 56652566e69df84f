"""The data tables that list the parts, eyes, emotes, presets and patron materials."""
import json
from xml.sax.saxutils import quoteattr

from catalogue import ACTIONS, EYES, GENDERS, MALE_ACTION_OFFSET, PARTS, PRESETS
from patrons import material_name, patron_materials


def _xml(record, rows):
    lines = (
        f"  <{record} " + " ".join(f"{name}={quoteattr(str(value))}" for name, value in row.items()) + "/>\n"
        for row in rows
    )
    head = '<?xml version="1.0" encoding="utf-8"?>\n<!-- Made by art/avatars. -->\n'
    return f"{head}<{record}s>\n{''.join(lines)}</{record}s>\n"


def _choice(item):
    """A style is offered once, by the row of its first colour."""
    return dict(
        ID=item.id,
        Group=item.style,
        Color=item.colour,
        Display=int(item.colour == 1),
        CategoryEvent=0,
        ColorEvent=0,
        ImagePath=f"Avatar/Thumbnails/{item.stem}",
        FilterName=item.colour_name,
        FilterImage=f"Avatar/Swatches/{item.swatch}",
    )


def _costume(part):
    return dict(
        _choice(part),
        Gender=part.gender,
        Part=part.kind,
        ImageName=part.stem,
        ModelName=part.model,
        ModelPath=f"Avatar/Models/{part.model}",
        MaterialName=part.material,
        MaterialPath=f"Avatar/Materials/{part.material}",
    )


def _eye(eye):
    return dict(
        _choice(eye),
        LMaterialName=eye.material("L"),
        LMaterialPath=f"Avatar/Materials/{eye.material('L')}",
        RMaterialName=eye.material("R"),
        RMaterialPath=f"Avatar/Materials/{eye.material('R')}",
    )


def icon_name(gender, state):
    return f"{gender}_{state}"


def _emotes():
    for gender in GENDERS:
        for analytics, (number, state, label, _) in enumerate(ACTIONS, 1):
            icon = icon_name(gender, state)
            yield dict(
                ID=number + MALE_ACTION_OFFSET * (gender == "Male"),
                Gender=gender,
                AnimationName=state,
                Display=label,
                AnalyticsName=analytics,
                ImageName=icon,
                ImagePath=f"Avatar/Emotes/{icon}",
            )


def tables():
    """{path under content/: text}"""
    presets = [
        dict(gender=look.face.gender, hair=look.hair.id, face=look.face.id, body=look.body.id, eye=look.eye.id)
        for look in PRESETS
    ]
    patrons = {name: f"Avatar/Materials/{material_name(*source)}" for name, source in patron_materials().items()}
    return {
        "Data/CostumeInfo.xml": _xml("CostumeInfo", map(_costume, PARTS)),
        "Data/EyeInfo.xml": _xml("EyeInfo", map(_eye, EYES)),
        "Data/EmoteInfo.xml": _xml("EmoteInfo", _emotes()),
        "Data/AvatarPresets.json": json.dumps(presets, indent=2) + "\n",
        "Patreon/Materials.json": json.dumps(patrons, indent=2) + "\n",
    }
