"""Builds content/Places/*.glb. Usage: make.py [Lobby Partyroom Chatparty Podium Portal]"""
import importlib
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "content" / "Places"
PLACES = ["Lobby", "Partyroom", "Chatparty", "Podium", "Portal"]


def build(names):
    sys.dont_write_bytecode = True
    sys.path.insert(0, str(HERE))
    import bake
    import glb
    import prune

    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name in names:
        place = importlib.import_module(name.lower()).build()
        bake.bake(place)
        prune.prune(place)
        path = OUTPUT / f"{name}.glb"
        triangles, draws = glb.write(place, path)
        print(f"{path.name}: {triangles} triangles, {draws} draws, {path.stat().st_size // 1024} KB")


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
