"""Makes the 2D art in content/. Arguments choose sets by name; with none, all are made."""

import importlib
import sys

SETS = ("brand", "key_art", "spots", "stars", "posters", "billboards", "screens", "cafe", "products", "emoticons",
        "centre", "chat_sign", "rewards", "videos")


def main(names):
    unknown = [name for name in names if name not in SETS]
    if unknown:
        sys.exit(f"No picture set named {', '.join(unknown)}; choose from {', '.join(SETS)}")
    for name in names or SETS:
        print(f"  {name}", flush=True)
        importlib.import_module(name).make()


if __name__ == "__main__":
    main(sys.argv[1:])
