"""The harbour behind the music: water at the quay, and the sounds that come and go over it.

Every loop is as long as the water's, so that a layer that starts where the water is stays with it. Their slow
envelopes turn a whole number of times in a loop, and `looped` folds what rings over the end back to the start, so
none of them clicks where it comes round.
"""

import numpy as np

from kit import synth
from kit.jobs import Job
from kit.synth import band, clock, glide, harmonics, hertz, looped, mix, noise, samples, sine, struck, swell

SECONDS = 24
LENGTH = samples(SECONDS)

BELL = [(1, 1, 1), (2.0, 0.5, 0.7), (2.4, 0.45, 0.55), (3.0, 0.3, 0.4), (4.2, 0.2, 0.3), (5.4, 0.12, 0.2)]
PING = [(1, 1, 1), (2.76, 0.5, 0.5), (5.4, 0.25, 0.3), (8.9, 0.1, 0.2)]


def turns(*cycles):
    """An envelope from 0 to 1 that rises and falls with slow waves, each turning a whole number of times a loop."""
    time = clock(SECONDS)
    wave = sum(np.sin(2 * np.pi * count * time / SECONDS + offset) for count, offset in cycles)
    return (wave - wave.min()) / np.ptp(wave)


def water():
    """Small waves slapping the quay, over the low wash of the bay."""
    wash = band(noise(SECONDS, 1), 60, 380) * (0.6 + 0.4 * turns((3, 0), (5, 1.3)))
    lapping = band(noise(SECONDS, 2), 300, 1700) * turns((6, 0), (10, 2.1), (4, 0.7)) ** 2
    return 0.8 * synth.unit(wash) + synth.unit(lapping)


def gull(start, seconds, seed):
    """A cry that drops and rises again, through a throat that narrows it."""
    pitch = glide(seconds, start, 0.7 * start, 0.9 * start, 0.62 * start)
    throat = harmonics(pitch * (1 + 0.02 * sine(24, seconds)), seconds, 2600) + 0.08 * noise(seconds, seed)
    return band(throat, 700, 4500) * swell(seconds, 0.15)


def gulls():
    calls = [(time, gull(pitch, length, seed)) for seed, (time, pitch, length) in enumerate(
        ((1.2, 1250, 0.5), (1.9, 1180, 0.42), (2.5, 1300, 0.6), (9.4, 1400, 0.45), (15.6, 1150, 0.55),
         (16.3, 1220, 0.38), (20.8, 1320, 0.5)))]
    return looped(synth.in_room(mix(*calls), 0.5, 0.8), LENGTH)


def bell_buoy():
    """The buoy at the harbour mouth, rung by the swell, on the music's D and A."""
    strikes = [(time, struck(hertz(note), 5, BELL)) for time, note in
               ((0.4, "A4"), (3.1, "D5"), (7.9, "A4"), (12.6, "D5"), (14.2, "A4"), (19.5, "D5"))]
    return looped(mix(*strikes), LENGTH)


def rigging():
    """Halyards tapping on the masts of moored boats."""
    random = np.random.default_rng(4)
    taps = [(time, struck(random.uniform(1900, 2600), 0.35, PING) * random.uniform(0.4, 1))
            for time in np.sort(random.uniform(0, SECONDS, 26))]
    return looped(mix(*taps), LENGTH)


def ship_horn():
    """A ship far out, sounding twice on a low fifth."""
    def blast(seconds):
        tone = harmonics(hertz("D2"), seconds, 700) + 0.7 * harmonics(hertz("A2"), seconds, 800)
        return tone * np.minimum(swell(seconds, 0.2) * 3, 1) ** 1.5
    return looped(mix((3, blast(2.6)), (6.4, blast(1.6))), LENGTH)


def wind():
    """A breeze through the cranes, now and then whistling."""
    breeze = band(noise(SECONDS, 5), 150, 1200) * turns((2, 0), (3, 1.9))
    whistle = band(noise(SECONDS, 6), 820, 960) * turns((4, 0.4), (7, 2.6)) ** 3
    return synth.unit(breeze) + 0.5 * synth.unit(whistle)


def hulls():
    """Boats knocking softly against the fenders, and their ropes creaking."""
    random = np.random.default_rng(7)
    knocks = [(time, struck(random.uniform(140, 190), 0.3, [(1, 1, 1), (2.3, 0.4, 0.5)]))
              for time in np.sort(random.uniform(0, SECONDS, 9))]
    creaks = [(time, band(harmonics(glide(0.5, 95, 120, 88), 0.5, 1400), 300, 2400) * swell(0.5, 0.5) * 0.3)
              for time in np.sort(random.uniform(0, SECONDS, 5))]
    return looped(mix(*knocks, *creaks), LENGTH)


def motor_boat():
    """A launch putting across the bay, from one side to the other."""
    seconds = 14
    pulses = harmonics(glide(seconds, 58, 55, 52), seconds, 420) * (0.6 + 0.4 * np.abs(sine(6.2, seconds)))
    return looped(mix((4, band(pulses, 50, 900) * swell(seconds, 0.5))), LENGTH)


# Loudness in decibels. The game plays the water at a volume of 0.2 and each layer at 0.3 to 0.6, which keeps them well
# under the music.
SOUNDS = {
    "harbour_water": (-22, water),
    "harbour_gulls": (-24, gulls),
    "harbour_bell": (-25, bell_buoy),
    "harbour_rigging": (-27, rigging),
    "harbour_horn": (-25, ship_horn),
    "harbour_wind": (-26, wind),
    "harbour_hulls": (-25, hulls),
    "harbour_boat": (-31, motor_boat),
}


def bake(out):
    for name, (decibels, make) in SOUNDS.items():
        sound = make()
        synth.write(out / f"sounds/{name}.ogg", synth.levelled(sound - sound.mean(), decibels))


def jobs():
    return [Job("sound/harbour", bake)]
