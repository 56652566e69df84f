"""Builds content/Places/*.glb. Usage: make.py [Lobby Partyroom Chatparty Podium Portal Centre]

A place's module builds one place, or a set of props by their resource names under Places/.
"""
import importlib
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "content" / "Places"
PLACES = ["Lobby", "Partyroom", "Chatparty", "Podium", "Portal", "Centre"]
MODULES = {"Centre": "centre_props"}


def build(names):
    sys.dont_write_bytecode = True
    sys.path.insert(0, str(HERE))
    import bake
    import glb
    import prune

    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name in names:
        built = importlib.import_module(MODULES.get(name, name.lower())).build()
        for resource, place in (built.items() if isinstance(built, dict) else [(name, built)]):
            if any(piece.baked for piece in place.pieces):
                bake.bake(place)
            prune.prune(place)
            path = OUTPUT / f"{resource}.glb"
            path.parent.mkdir(parents=True, exist_ok=True)
            triangles, draws = glb.write(place, path)
            print(f"{resource}.glb: {triangles} triangles, {draws} draws, {path.stat().st_size // 1024} KB")


def main():
    if "bpy" in sys.modules:
        return build(sys.argv[sys.argv.index("--") + 1:])
    names = sys.argv[1:] or PLACES
    if not set(names) <= set(PLACES):
        sys.exit(__doc__)
    # Baking casts its rays with Blender's BVH, so the script starts again inside Blender.
    blender = ["blender", "--background", "--factory-startup", "--threads", "2", "--python-exit-code", "1"]
    sys.exit(subprocess.call([*blender, "--python", __file__, "--", *names]))


if __name__ == "__main__":
    main()
