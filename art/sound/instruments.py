"""The harbour band, which plays both the music and the jingles. A voice takes a frequency and a note's seconds."""

import functools

import numpy as np

from kit.synth import band, clock, decay, gate, harmonics, hertz, mix, noise, phase, sine, struck, unit


def vibrato(frequency, seconds, depth=0.006):
    return frequency * (1 + depth * sine(5.6, seconds) * np.clip(clock(seconds) * 4 - 0.5, 0, 1))


@functools.cache
def steel_pan(frequency, seconds):
    seconds += 0.4
    ring = struck(frequency, seconds, [(1, 1, 1), (2.003, 0.55, 0.8), (3.01, 0.22, 0.5), (4.02, 0.12, 0.3)])
    angle = phase(frequency, seconds)
    return 0.55 * ring + 0.25 * np.sin(angle + 2.2 * np.sin(2 * angle) * decay(seconds, 0.2)) * decay(seconds, 0.3)


@functools.cache
def marimba(frequency, seconds):
    return 0.8 * struck(frequency, seconds + 0.25, [(1, 1, 1), (4, 0.4, 0.3), (9.9, 0.12, 0.08)])


@functools.cache
def chime(frequency, seconds):
    return 0.7 * struck(frequency, seconds + 0.4, [(1, 1, 1), (2, 0.25, 0.6), (3, 0.14, 0.4), (5.4, 0.07, 0.15)])


@functools.cache
def brass(frequency, seconds):
    time = clock(seconds)
    pitch = vibrato(frequency, seconds) * (1 - 0.025 * np.exp(-time / 0.015))
    cutoff = 1200 + 3200 * (1 - np.exp(-time / 0.02)) * (0.55 + 0.45 * np.exp(-time / 0.15))
    section = sum(harmonics(pitch * detune, seconds, cutoff) for detune in (0.9975, 1.0025))
    return 0.35 * section * gate(seconds, 0.012, 0.04)


@functools.cache
def squeezebox(frequency, seconds):
    reeds = harmonics(frequency * 0.998, seconds, 3000, odd_only=True) + harmonics(frequency * 1.002, seconds, 2600)
    return 0.35 * reeds * gate(seconds, 0.008, 0.035)


@functools.cache
def whistle(frequency, seconds):
    angle = phase(vibrato(frequency, seconds, 0.01) * (1 - 0.04 * np.exp(-clock(seconds) / 0.02)), seconds)
    breath = band(noise(seconds), frequency, 2 * frequency)
    return 0.6 * (np.sin(angle) + 0.12 * np.sin(2 * angle) + 0.15 * breath) * gate(seconds, 0.02, 0.05)


@functools.cache
def bass(frequency, seconds):
    string = harmonics(frequency, seconds, 480 + 1900 * np.exp(-clock(seconds) / 0.05))
    return np.tanh(1.2 * string) * decay(seconds, 1.6, attack=0.003)


def thump(start, end, seconds):
    """A drum skin, whose pitch drops as it is struck."""
    return sine(end + (start - end) * np.exp(-9 * clock(seconds) / seconds), seconds) * decay(seconds)


def hiss(low, high, seconds, seed=0, attack=0.001):
    return unit(band(noise(seconds, seed), low, high)) * decay(seconds, attack=attack)


def kick():
    return mix(np.tanh(1.8 * thump(190, 50, 0.24)), 0.25 * hiss(1200, 5000, 0.015))


def snare():
    claps = [(delay, 0.45 * hiss(900, 3200, 0.04, seed)) for seed, delay in enumerate((0, 0.009, 0.019))]
    return mix(0.6 * thump(290, 185, 0.12), 0.8 * hiss(1400, 8000, 0.22, 5), *claps)


def cymbal(seconds):
    return hiss(5500, 12000, seconds, 7)


def phrase(voice, notes, unit_seconds, octave=0, hold=0.92):
    """Plays notes such as "D5 F#5:1.5 -:2 D4+A4". A length is 1 unless given, "-" rests and "+" makes a chord."""
    layers, time = [], 0
    for word in notes.split():
        names, _, length = word.partition(":")
        seconds = float(length or 1) * unit_seconds
        if names != "-":
            layers += [(time, voice(hertz(name) * 2 ** octave, seconds * hold)) for name in names.split("+")]
        time += seconds
    return mix(*layers)
