"""Makes the avatars, their clips, the guides and the tables that list them, under content/."""
import shutil
from pathlib import Path

import icons
from catalogue import ACTIONS, BODY, EYES, FACE, GENDERS, PARTS
from faces import eye_meshes
from figure import clips, eye_picture, part_mesh, part_picture
from glb import Glb
from guides import GUIDES, RIG, guide_clips
from paint import png
from patrons import material_name, patron_materials
from rig import AVATAR
from tables import icon_name, tables
from tailor import HEEL_HEIGHT

CONTENT = Path(__file__).resolve().parents[2] / "content"
STYLES = [part for part in PARTS if part.colour == 1]
NEAR_BUDGET, FAR_BUDGET = 3000, 800


def model(part):
    glb = Glb(AVATAR)
    material = glb.material()
    glb.mesh(part.model, part_mesh(part), material)
    glb.mesh(f"{part.model}_Far", part_mesh(part, far=True), material)
    if part.kind == FACE:
        for name, mesh in zip(("LeftEye", "RightEye"), eye_meshes(part.design)):
            glb.mesh(name, mesh, material)
    if part.kind == BODY and part.design.heeled:
        glb.marker("HeelHeight_Top", (0, 0, 0))
        glb.marker("HeelHeight_Bottom", (0, -HEEL_HEIGHT, 0))
    return glb.bytes()


def animated(rig, named_clips, guide=None):
    glb = Glb(rig)
    if guide:
        glb.mesh("Body", guide.body(), glb.material(png(guide.picture())))
    for name, clip in named_clips.items():
        glb.animation(name, clip.tracks(rig), clip.extras())
    return glb.bytes()


def heaviest_figure(far):
    def triangles(part):
        eyes = eye_meshes(part.design) if part.kind == FACE and not far else []
        return sum(len(mesh.triangles) for mesh in [part_mesh(part, far), *eyes])

    return max(
        sum(max(triangles(p) for p in STYLES if (p.gender, p.kind) == (gender, kind)) for kind in range(3))
        for gender in GENDERS
    )


def pictures():
    """(path under content/Avatar, picture)"""
    sources = {
        material_name(*source): source for source in [(part, 0) for part in PARTS] + list(patron_materials().values())
    }
    yield from ((f"Materials/{name}", part_picture(*source)) for name, source in sources.items())
    yield from ((f"Materials/{eye.material(side)}", eye_picture(eye, side)) for eye in EYES for side in "LR")
    yield from ((f"Thumbnails/{part.stem}", icons.part_thumbnail(part)) for part in STYLES)
    yield from ((f"Thumbnails/{eye.stem}", icons.eye_thumbnail(eye)) for eye in EYES if eye.colour == 1)
    yield from ((f"Swatches/{name}", swatch) for name, swatch in icons.swatches().items())
    yield from (
        (f"Emotes/{icon_name(gender, state)}", icons.emote_icon(gender, state))
        for gender in GENDERS
        for _, state, _, _ in ACTIONS
    )


def main():
    near, far = heaviest_figure(False), heaviest_figure(True)
    print(f"avatars: the heaviest figure has {near} triangles, and {far} far away")
    if near > NEAR_BUDGET or far > FAR_BUDGET:
        raise SystemExit(f"avatars: over the budget of {NEAR_BUDGET} and {FAR_BUDGET}")

    files = {path: text.encode() for path, text in tables().items()}
    files.update({f"Avatar/Models/{part.model}.glb": model(part) for part in STYLES})
    files.update({f"Avatar/{path}.png": png(picture) for path, picture in pictures()})
    files.update({f"Guides/{name}.glb": animated(RIG, guide_clips(), guide) for name, guide in GUIDES.items()})
    files["Avatar/Clips.glb"] = animated(AVATAR, clips())

    shutil.rmtree(CONTENT / "Avatar", ignore_errors=True)
    for path, data in files.items():
        (CONTENT / path).parent.mkdir(parents=True, exist_ok=True)
        (CONTENT / path).write_bytes(data)
    print(f"avatars: {len(files)} files, {sum(map(len, files.values())) / 1e6:.1f} MB")


if __name__ == "__main__":
    main()
