"""The game's tune, "Harbour Line": 32 bars of ska in D, which loop."""

import numpy as np

from kit import synth
from kit.jobs import Job
from sound import instruments as play

EIGHTH = 60 / 126 / 2
BAR = 8 * EIGHTH

# A chord's bass notes (root, fifth, octave) and its voicing.
CHORDS = {
    "D": ("D2", "A2", "D3", "A3+D4+F#4"),
    "Em": ("E2", "B2", "E3", "B3+E4+G4"),
    "F#m": ("F#2", "C#3", "F#3", "A3+C#4+F#4"),
    "G": ("G1", "D2", "G2", "B3+D4+G4"),
    "A": ("A1", "E2", "A2", "A3+C#4+E4"),
    "Bm": ("B1", "F#2", "B2", "B3+D4+F#4"),
}

# One bar a row, in eighths.
VERSE = [
    ("D", "F#5:1.5 A5:1.5 F#5 E5 D5 - A4"),
    ("Bm", "B4:1.5 D5:1.5 F#5:2 - E5 D5"),
    ("G", "G5:1.5 B5:1.5 G5 F#5 E5 - D5"),
    ("A", "E5:1.5 C#5:1.5 A4:2 - C#5:.5 D5:.5 E5"),
    ("D", "F#5:1.5 A5:1.5 F#5 E5 D5 - A4"),
    ("F#m", "C#5:1.5 F#5:1.5 A5:2 - B5 A5"),
    ("Em", "G5:1.5 E5:1.5 B4 E5 F#5 G5 B5"),
    ("A", "A5:3 - A4 B4 C#5 E5"),
]
CHORUS = [
    ("G", "- B5 B5 A5 B5:1.5 G5:1.5 D5"),
    ("A", "E5 A5:2 G5 A5:1.5 E5:1.5 C#5"),
    ("F#m", "- A5 A5 F#5 A5:1.5 C#6:1.5 A5"),
    ("Bm", "B5:3 F#5:2 - D5 F#5"),
    ("Em", "G5:1.5 F#5:1.5 E5 B5:2 G5 E5"),
    ("A", "A5:1.5 G5:1.5 E5 C#5 E5 A5 C#6"),
    ("D", "D6:3 A5 F#5 A5 E5 F#5"),
    ("D", "D5:4 -:4"),
]
BRIDGE = [
    ("Bm", "F#5:3 B5:3 A5 F#5"),
    ("Bm", "D5:2 E5 F#5:3 -:2"),
    ("G", "G5:3 D6:3 B5 A5"),
    ("G", "B5:2 A5 G5:3 -:2"),
    ("Em", "E5:1.5 G5:1.5 B5:3 A5 G5"),
    ("F#m", "F#5:1.5 A5:1.5 C#6:3 B5 A5"),
    ("G", "G5:1.5 B5:1.5 D6:3 C#6 D6"),
    ("A", "E6:4 C#6 A5 -:2"),
]

BASS_LINE = "{0}:1.5 {0}:.5 - {2}:.5 -:.5 {1}:1.5 {0}:.5 {2} {1}"
SKANK = "- {3}:.7 -:1.3 {3}:.7 -:1.3 {3}:.7 -:1.3 {3}:.45 -:.05 {3}:.45 -:.05"

# Sixteenths: "x" is a hit and "o" a soft one.
GROOVE = {"kick": "x.....x.x.......", "snare": "....x.......x...", "hat": "o.x.o.xoo.x.o.xo"}
DRIVE = {"kick": "x...x...x...x...", "snare": "....x..o....x...", "hat": "oo.ooo.ooo.ooo.o", "open": "..x...x...x...x."}
SPARSE = {"kick": "x......x..x.....", "snare": "........x.......", "hat": "x.o.x.o.x.o.x.oo",
          "conga": "...x..o....ox.x."}
FILL = {"kick": "x...x...x.......", "snare": "....x...x.oo..xx", "hat": "o.x.o.x.", "conga": "..........xxxx.."}

# The bars, the drum pattern, and who plays the tune: (track, voice, octave).
SECTIONS = [
    (VERSE, GROOVE, [("lead", play.steel_pan, 0)]),
    (CHORUS, DRIVE, [("lead", play.brass, -1), ("double", play.steel_pan, 0)]),
    (BRIDGE, SPARSE, [("lead", play.whistle, 0)]),
    (CHORUS, DRIVE, [("lead", play.brass, -1), ("double", play.steel_pan, 0), ("sparkle", play.chime, 1)]),
]

# Level, place from left (-1) to right (1), and share of the room.
TRACKS = {
    "lead": (0.46, 0, 0.3), "double": (0.24, 0.3, 0.35), "sparkle": (0.07, -0.4, 0.5), "chords": (0.2, -0.3, 0.2),
    "ripple": (0.13, 0.55, 0.3), "bass": (0.34, 0, 0), "kick": (0.46, 0, 0), "snare": (0.55, 0, 0.25),
    "hat": (0.24, 0.3, 0.05), "open": (0.2, -0.25, 0.1), "conga": (0.22, -0.5, 0.2), "crash": (0.2, 0.2, 0.3),
}


def ripple(chord):
    """The marimba's figure over a chord."""
    low, middle, high = CHORDS[chord][3].split("+")
    notes = f"{low} {high}:.5 {middle}:.5 - {high} {low}:.5 {middle}:.5 {high} - {middle}"
    return play.phrase(play.marimba, notes, EIGHTH, octave=1)


def drum_bar(pattern, drums):
    return [(name, step * EIGHTH / 2, drums[name] * (1 if hit == "x" else 0.45))
            for name, hits in pattern.items() for step, hit in enumerate(hits) if hit != "."]


def perform():
    """Yields (track, seconds, sound) for the whole piece."""
    drums = {"kick": play.kick(), "snare": play.snare(), "hat": play.cymbal(0.06), "open": play.cymbal(0.24),
             "conga": play.thump(390, 294, 0.16)}
    start = 0
    for bars, pattern, players in SECTIONS:
        yield "crash", start, play.hiss(3500, 11000, 1.8)
        for index, (chord, tune) in enumerate(bars):
            for track, voice, octave in players:
                yield track, start, play.phrase(voice, tune, EIGHTH, octave)
            yield "bass", start, play.phrase(play.bass, BASS_LINE.format(*CHORDS[chord]), EIGHTH)
            yield "chords", start, play.phrase(play.squeezebox, SKANK.format(*CHORDS[chord]), EIGHTH)
            if bars is not VERSE or index >= 4:
                yield "ripple", start, ripple(chord)
            for track, time, sound in drum_bar(FILL if index == len(bars) - 1 else pattern, drums):
                yield track, start + time, sound
            start += BAR


def render():
    length = synth.samples(BAR * sum(len(bars) for bars, _, _ in SECTIONS))
    events = list(perform())
    stereo, room = np.zeros((length, 2)), np.zeros(length)
    for name, (level, place, share) in TRACKS.items():
        track = level * synth.looped(synth.mix(*[event[1:] for event in events if event[0] == name]), length)
        angle = (place + 1) * np.pi / 4
        stereo += np.outer(track, (np.cos(angle), np.sin(angle)))
        room += share * track
    stereo += 0.7 * np.column_stack([synth.reflections(room, 1.1, seed) for seed in (1, 2)])
    stereo = synth.band(stereo, 35) + 0.7 * synth.band(stereo, 2200)
    return synth.limited(stereo * 0.165 / stereo.std())


def bake(out):
    synth.write(out / "sounds/music.ogg", render())


def jobs():
    return [Job("sound/music", bake)]
