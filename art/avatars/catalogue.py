"""Names and ids of everything an avatar is made of. Ids are stored with accounts: never renumber them.

The digits of a part's id are gender (1 female, 2 male), part (1 hair, 2 face, 3 body), style and colour, all from 1.
"""
from dataclasses import dataclass

import eyes
from dances import DANCES
from emotes import EMOTES
from faces import FACES, SKIN_TONES
from hairstyles import STYLES
from locks import COLOURS
from outfits import OUTFITS
from stills import POSES

GENDERS = ("Female", "Male")
HAIR, FACE, BODY = range(3)
DESIGNS = {HAIR: STYLES, FACE: FACES, BODY: OUTFITS}
PALETTES = {HAIR: COLOURS, FACE: SKIN_TONES, BODY: SKIN_TONES}
ACTIONS = sorted(EMOTES + DANCES + POSES, key=lambda action: action[0])
MALE_ACTION_OFFSET = 400


@dataclass(frozen=True)
class Part:
    gender: str
    kind: int
    style: int
    colour: int = 1

    @property
    def id(self):
        return 1000 * (GENDERS.index(self.gender) + 1) + 100 * (self.kind + 1) + 10 * self.style + self.colour

    @property
    def design(self):
        return DESIGNS[self.kind][self.gender][self.style - 1]

    @property
    def colour_name(self):
        return list(PALETTES[self.kind])[self.colour - 1]

    @property
    def stem(self):
        return f"C{self.gender[0]}_{'HFB'[self.kind]}{self.style:02}"

    @property
    def model(self):
        return self.stem if self.kind == BODY else f"{self.stem}_01"

    @property
    def material(self):
        return f"Hair_{self.colour_name}" if self.kind == HAIR else f"{self.stem}_{self.colour_name}"

    @property
    def swatch(self):
        return f"{'Hair' if self.kind == HAIR else 'Skin'}_{self.colour_name}"


@dataclass(frozen=True)
class Eye:
    style: int
    colour: int = 1

    @property
    def id(self):
        return 100 + 10 * (self.style - 1) + self.colour - 1

    @property
    def design(self):
        return eyes.STYLES[self.style - 1]

    @property
    def colour_name(self):
        return list(eyes.COLOURS)[self.colour - 1]

    @property
    def stem(self):
        return f"Eye{self.style:02}"

    @property
    def swatch(self):
        return f"Eye_{self.colour_name}"

    def material(self, side):
        return f"{self.stem}_{self.colour_name}_{side}"


@dataclass(frozen=True)
class Look:
    hair: Part
    face: Part
    body: Part
    eye: Eye

    @staticmethod
    def of(gender, hair, face, outfit, skin, eye):
        """`hair` and `eye` are (style, colour)."""
        return Look(
            Part(gender, HAIR, *hair), Part(gender, FACE, face, skin), Part(gender, BODY, outfit, skin), Eye(*eye)
        )


PARTS = [
    Part(gender, kind, style + 1, colour + 1)
    for gender in GENDERS
    for kind in DESIGNS
    for style in range(len(DESIGNS[kind][gender]))
    for colour in range(len(PALETTES[kind]))
]
EYES = [Eye(style + 1, colour + 1) for style in range(len(eyes.STYLES)) for colour in range(len(eyes.COLOURS))]
PRESETS = (
    Look.of("Female", (3, 4), 1, 3, 1, (1, 2)),
    Look.of("Male", (1, 1), 1, 2, 2, (1, 3)),
    Look.of("Female", (5, 1), 2, 2, 3, (3, 1)),
    Look.of("Male", (2, 3), 3, 1, 4, (2, 4)),
)
