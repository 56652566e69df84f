"""Motion graphics for the screens. A film is a function from its progress, 0 to 1, to a frame; the hall films loop."""

import json
import math
import subprocess

import fans
import festival
from motifs import nature, things
from output import _destination, save_text, save_video
from palette import AQUA, GOLD, INK, LIGHTS, NIGHT, PINK, SKY, VIOLET, WHITE, mix
from shapes import HEART, confetti, dusk, glow, headline, note, rays, sticker
from stars import backdrop, catalogue
from svg import at, box, circle, clipped, document, group, path, ring

SIZE = (640, 360)
FRAMES_PER_SECOND = 15
HALL_SECONDS = 6
COUNTDOWN_SECONDS = 9
LINE_UP = (1, 2, 5, 8, 3, 20)


def _wave(progress, cycles, phase=0):
    return math.sin(2 * math.pi * (progress * cycles + phase))


def _pop(progress):
    """Grows from 0 to 1 with a little overshoot."""
    rest = min(progress, 1) - 1
    return max(1 + 2.7 * rest**3 + 1.7 * rest**2, 0.01)


def _dancing_star(progress):
    hop, sway = abs(_wave(progress, 6)), _wave(progress, 3, 0.25)
    heights = (70 + 55 * _wave(progress, 6 + 3 * (i % 3), i * 0.37) + 1.4 * (i - 7.5)**2 for i in range(16))
    bars = (box(5 + i * 40, 360 - height, 30, height + 20, LIGHTS[i % 5], 15) for i, height in enumerate(heights))
    dancer = at(320 + 40 * sway, 196 - 44 * hop, sticker(nature.little_star("cool")),
                scale=(2.5 - 0.25 * hop, 2.15 + 0.3 * hop), turn=12 * sway)
    return document(SIZE, dusk(*SIZE, "#3A1FB0", VIOLET), rays(320, 170, 460, 12, WHITE, 0.14, progress * 90),
                    glow(320, 170, 260, PINK, 0.9), bars, note(96, 84 + 14 * sway, 34, AQUA, -14 * sway),
                    note(544, 84 - 14 * sway, 34, GOLD, -14 * sway), dancer)


def _line_up(progress):
    """Each star's card opens out of the middle of the one before."""

    def card(index, age):
        name, _, look = stars[LINE_UP[index % len(LINE_UP)]]
        return (backdrop(look, SIZE, (320, 150), 3 + 0.25 * age) + headline(320, 326, name, 62 * _pop(age * 2.5))
                + at(320, 140, sticker(look.motif()), scale=2.2 * _pop(age * 2.5), turn=6 * _wave(age, 1)))

    stars = catalogue()
    # Starting mid-card makes the first frame, which a paused screen shows, a whole one.
    current, age = divmod(progress * len(LINE_UP) + 0.6, 1)
    radius = 1 + age * 1300
    return document(SIZE, card(int(current) - 1, 1 + age), circle(320, 150, radius + 14, WHITE),
                    clipped(circle(320, 150, radius, WHITE), card(int(current), age)))


def _heart_tunnel(progress):
    colours = (PINK, "#FF8FC0", GOLD, "#A05CFF")
    depth = progress * 2 * len(colours)
    hearts = (at(320, 176, path(HEART, colours[(i - int(depth)) % len(colours)]), scale=0.12 * 1.5**(i + depth % 1))
              for i in range(13, -1, -1))
    sway = _wave(progress, 6)
    cheering = (at(x, 520, at(0, -420, fans.figure(fan, "joy", light, tilt=5 * sway * side)), scale=(0.62 * side, 0.62),
                   turn=6 * sway) for x, fan, light, side in ((116, fans.JUNO, AQUA, 1), (524, fans.AMARA, SKY, -1)))
    word = ("Sing", "Dance", "Cheer")[int(progress * 3)]
    return document(SIZE, hearts, cheering,
                    at(320, 104, headline(0, 30, word + "!", 108), scale=_pop(0.3 + progress * 3 % 1 * 4)))


def _numeral(second, age):
    colour = LIGHTS[second]
    sweep = ring(0, 0, 128, colour, 18, stroke_dasharray=f"{804 * (1 - age)} 900")
    return (dusk(*SIZE, NIGHT, mix(colour, VIOLET, 0.65)) + rays(320, 180, 460, 12, WHITE, 0.08, 15 * (second + age))
            + ring(320, 180, 140 + 260 * age, colour, 10, opacity=0.6 *
                   (1 - age)) + circle(320, 180, 128, INK) + at(320, 180, sweep, turn=-90)
            + at(320, 180, headline(0, 62, str(5 - second), 180), scale=_pop(0.2 + age * 3)))


def _celebration(age):
    bursts = ((110, 100, GOLD, 0), (530, 90, AQUA, 0.35), (70, 230, SKY, 0.6), (570, 220, WHITE, 0.8))
    fireworks = (group(festival.firework(x, y, 20 + 90 * math.sqrt((age + delay) % 1), colour), opacity=1 -
                       ((age + delay) % 1)**3) for x, y, colour, delay in bursts)
    return group(dusk(*SIZE, VIOLET, PINK), rays(320, 140, 460, 12, WHITE, 0.14, 15 * age), fireworks,
                 confetti((0, -300 + 70 * age, 640, 660), 50, 8, 1),
                 at(320, 136, sticker(things.trophy()), scale=2.2 * _pop(age * 2), turn=6 * _wave(age, 1)),
                 headline(320, 322, "The results are in!", 60, GOLD))


def _countdown(progress):
    seconds = progress * COUNTDOWN_SECONDS
    return document(SIZE, _numeral(int(seconds), seconds % 1) if seconds < 5 else _celebration(seconds - 5))


def _frames(film, seconds):
    count = seconds * FRAMES_PER_SECOND
    return (film(frame / count) for frame in range(count))


def make():
    for number, film in enumerate((_dancing_star, _line_up, _heart_tunnel)):
        save_video(f"Videos/Hall{number}.webm", _frames(film, HALL_SECONDS), 320, FRAMES_PER_SECOND, "320k")
    save_video("cdn/Videos/Countdown.webm", _frames(_countdown, COUNTDOWN_SECONDS), 640, FRAMES_PER_SECOND, "420k")
    make_site()
    make_reminder_screen()


# The local video site's catalogue: each clip has its own palette, tone and title, and shows its seconds, so that
# watchers can tell who is ahead. Small on purpose: 320 x 180, 15 frames a second.
SITE_CLIPS = (
    ("qvStarlit01", "Starlit Rehearsal", 35, "#6C3FE8", "#FF4F9A", 440.0),
    ("qvNeonTide2", "Neon Tide (Dance Cut)", 50, "#19C9A7", "#231942", 523.25),
    ("qvBloom0003", "Midnight Bloom Live", 28, "#FFC53D", "#D92D4B", 659.25),
)
SITE_SIZE = (320, 180)
TITLE_FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
NUMBER_FONT = "/usr/share/fonts/opentype/inter/Inter-Bold.otf"


def _site_clip(video_id, title, seconds, first, second, tone):

    width, height = SITE_SIZE
    picture = (f"gradients=s={width}x{height}:c0={first}:c1={second}:x0=0:y0=0:x1={width}:y1={height}"
               f":speed=0.02:d={seconds}:r={FRAMES_PER_SECOND}")
    words = title.replace(":", r"\:").replace("'", r"\'")
    drawn = (f"drawtext=fontfile={TITLE_FONT}:text='{words}':fontsize=22:fontcolor=white:x=(w-tw)/2:y=22:"
             f"shadowcolor=0x23194280:shadowx=2:shadowy=2,"
             f"drawtext=fontfile={NUMBER_FONT}:text='%{{eif\\:t\\:d}}':fontsize=84:fontcolor=white:"
             f"x=(w-tw)/2:y=(h-th)/2+12:shadowcolor=0x23194280:shadowx=3:shadowy=3,"
             f"drawbox=x=0:y=ih-8:w=iw:h=8:color=0x23194299:t=fill,format=yuv420p")
    media = _destination(f"cdn/Site/{video_id}.webm")
    subprocess.run([
        "ffmpeg", "-y", "-loglevel", "error", "-f", "lavfi", "-i", picture, "-f", "lavfi", "-i",
        f"sine=frequency={tone}:beep_factor=2:duration={seconds}", "-vf", drawn, "-c:v", "libvpx", "-b:v", "110k",
        "-g", "15", "-c:a", "libvorbis", "-q:a", "0", "-ac", "1", "-ar", "22050", "-cues_to_front", "1", "-threads",
        "1", "-fflags", "+bitexact", "-shortest", str(media)
    ], check=True)
    subprocess.run(["ffmpeg", "-y", "-loglevel", "error", "-ss", "1.5", "-i", str(media), "-frames:v", "1", "-q:v", "4",
                    str(_destination(f"cdn/Site/{video_id}.jpg"))], check=True)
    return {"id": video_id, "title": title, "frames": seconds * FRAMES_PER_SECOND, "rate": FRAMES_PER_SECOND,
            "media": f"{video_id}.webm", "still": f"{video_id}.jpg"}


def make_reminder_screen():
    """The big screen of a party room while a streaming party is only announced."""
    words = "A Streaming Party is coming soon"
    drawn = (f"drawtext=fontfile={TITLE_FONT}:text='{words}':fontsize=58:fontcolor=white:x=(w-tw)/2:y=h/2-70:"
             f"shadowcolor=0x23194280:shadowx=3:shadowy=3,"
             f"drawtext=fontfile={NUMBER_FONT}:text='Stay close to the screen':fontsize=34:fontcolor=0xFFC53D:"
             f"x=(w-tw)/2:y=h/2+20")
    subprocess.run(["ffmpeg", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
                    "gradients=s=1024x576:c0=#231942:c1=#6C3FE8:c2=#FF4F9A:x0=0:y0=576:x1=1024:y1=0:nb_colors=3",
                    "-vf", drawn, "-frames:v", "1", "-q:v", "3",
                    str(_destination("Images/Screens/Reminder.jpg"))], check=True)


def make_site():
    entries = [_site_clip(*clip) for clip in SITE_CLIPS]
    save_text("cdn/Site/Videos.json", json.dumps(entries, indent=1) + "\n")
