/*
 * Hands out one fixed pool of display names, from which NPCController and PatreonCharacter draw at
 * random to label a figure.
 */
#include "world/npc/FanNames.h"

const QStringList& NameList() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls build nothing. A draw takes no name out, so two figures can show the
    // same one. Callers pick an item without checking the size, so the list must not become empty.
    static const QStringList names{
        "moonbeam_7",  "starlit-Jo",   "peachfizz",    "LumiLuv",     "encore_kid",  "glowstick99", "mochi_wave",
        "front-row",   "BiasWrecker",  "pastel_echo",  "cometcandy",  "Nari_sings",  "bubble-beat", "violetvibe",
        "hum_along",   "DreamyDuet",   "lilac_loop",   "sugar-synth", "twinkle_tae", "NeonNabi",    "chorus_cat",
        "berry_bop",   "midnight-mic", "Sora_sways",   "confetti22",  "dancebreak",  "plum_pop",    "AuroraAmy",
        "fancam_fox",  "honey-hook",   "jelly_jam",    "KeyChange",   "lantern_lu",  "mint-melody", "nova_noodle",
        "OrbitOllie",  "photocard_p",  "quokka-q",     "rosy_remix",  "SetlistSam",  "tiny_tempo",  "ultra-uni",
        "velvet_vee",  "WishWaver",    "xoxo_yuri",    "yuzu-yell",   "zigzag_zo",   "AllNighter",  "bridge_bee",
        "cloud-nine9", "daisy_disco",  "EchoEun",      "fizzy_fae",   "galaxy-gus",  "hi_note",     "IndigoIvy",
        "jump4joy",    "kiwi-kick",    "lyric_lark",   "MangoMood",   "night_owl3",  "opal-oh",     "pixel_pia",
        "QueueQueen",  "rhythm_rae",   "sparkle-su",   "taffy_tune",  "UpbeatUma",   "vinyl_vic",   "waffle-wow",
        "star_seed",   "YayYoon",      "zest_zara",    "b-side_bo",   "cherry_cue",  "DuskDancer",  "ever_fan",
        "firefly-fi",  "gummy_groove", "HeartHands",   "icy_idol",    "june-bug8",   "karaoke_kai", "LightUpLeo",
        "meteor_mo",   "nap-n-bop",    "olive_ovation"};
    return names;
}
