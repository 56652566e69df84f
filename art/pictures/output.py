"""Renders SVG documents and writes them to content/."""

import io
import subprocess
from pathlib import Path

import numpy
from PIL import Image

CONTENT = Path(__file__).resolve().parents[2] / "content"


def _destination(name):
    file = CONTENT / name
    file.parent.mkdir(parents=True, exist_ok=True)
    return file


def render(document, width):
    png = subprocess.run(["rsvg-convert", "--width", str(width)], input=document.encode(), stdout=subprocess.PIPE,
                         check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def _indexed(picture):
    """The quantiser's palette is good, but its own mapping leaves stray pixels in smooth gradients."""

    def premultiplied(colours):
        return numpy.column_stack((colours[:, :3] * (colours[:, 3:] / 255), colours[:, 3]))

    def colours_of(image):
        pixels = numpy.asarray(image.convert("RGBA")).view(numpy.uint32).ravel()
        packed, places = numpy.unique(pixels, return_inverse=True)
        return packed.view(numpy.uint8).reshape(-1, 4), places

    palette, _ = colours_of(picture.quantize(256, Image.Quantize.LIBIMAGEQUANT))
    colours, places = colours_of(picture)
    wanted = premultiplied(colours)
    nearest = numpy.argmin([numpy.square(wanted - entry).sum(axis=1) for entry in premultiplied(palette)], axis=0)
    result = Image.frombytes("P", picture.size, nearest[places].astype(numpy.uint8).tobytes())
    result.putpalette(palette.tobytes(), "RGBA")
    return result


def save_picture(name, document, width, indexed=False):
    """Writes a JPEG or a PNG, as `name` says. An `indexed` PNG has 256 colours and a third of the size."""
    picture = render(document, width)
    if name.endswith(".jpg"):
        picture.convert("RGB").save(_destination(name), quality=88, subsampling=0, optimize=True)
        return
    if indexed:
        picture = _indexed(picture)
    picture.save(_destination(name), optimize=True)


def save_video(name, documents, width, frames_per_second, bitrate):
    """Writes a silent VP8 video with one frame for each document."""
    frames = [render(document, width).convert("RGB") for document in documents]
    source = [
        "-f", "rawvideo", "-pixel_format", "rgb24", "-video_size", "{}x{}".format(*frames[0].size), "-framerate",
        str(frames_per_second), "-i", "-"
    ]
    encoding = [
        "-c:v", "libvpx", "-pix_fmt", "yuv420p", "-b:v", bitrate, "-g",
        str(2 * frames_per_second), "-threads", "1", "-fflags", "+bitexact"
    ]
    subprocess.run(["ffmpeg", "-y", "-loglevel", "error", *source, *encoding,
                    _destination(name)], input=b"".join(frame.tobytes() for frame in frames), check=True)


def save_text(name, content):
    _destination(name).write_text(content, encoding="utf-8")
