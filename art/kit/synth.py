"""Sound synthesis. A sound is an array of samples at `RATE`; a stereo sound has two columns."""

import re
import subprocess
import wave

import numpy as np

RATE = 44100
CEILING = 0.89  # A decibel of headroom, for encoding and resampling.
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note):
    """The frequency of a note such as "F#5"."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    key = 12 * int(octave) + _SEMITONES[letter] + {"": 0, "#": 1, "b": -1}[accidental]
    return 440 * 2 ** ((key - 57) / 12)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def glide(seconds, *frequencies):
    """Moves through evenly spaced frequencies at an even musical pace."""
    return np.exp(np.interp(clock(seconds), np.linspace(0, seconds, len(frequencies)), np.log(frequencies)))


def phase(frequency, seconds):
    """The running angle of an oscillator. Its frequency is one number, or one for each sample."""
    return 2 * np.pi * np.cumsum(np.broadcast_to(frequency, samples(seconds))) / RATE


def sine(frequency, seconds):
    return np.sin(phase(frequency, seconds))


def harmonics(frequency, seconds, cutoff, odd_only=False):
    """A sawtooth, or a square, that never aliases. It is dull above `cutoff`, which may move."""
    angle = phase(frequency, seconds)
    count = int(min(3 * np.max(cutoff), 16000) / np.max(frequency))
    return sum(np.sin(n * angle) / n / (1 + (n * frequency / cutoff) ** 3)
               for n in range(1, min(max(count, 1), 48) + 1, 2 if odd_only else 1))


def struck(frequency, seconds, partials):
    """Something hit, with partials of (frequency ratio, level, share of the length to die away in)."""
    return sum(level * sine(frequency * ratio, seconds) * decay(seconds, ring * seconds)
               for ratio, level, ring in partials if frequency * ratio < 16000)


def noise(seconds, seed=0):
    return np.random.default_rng(seed).uniform(-1, 1, samples(seconds))


def decay(seconds, ring=None, attack=0.001):
    """An envelope that starts at once and loses 43 decibels over `ring`, by default its whole length."""
    return np.exp(-5 * clock(seconds) / (ring or seconds)) * gate(seconds, attack, min(0.02, seconds / 4))


def gate(seconds, attack, release):
    time = clock(seconds)
    return np.minimum(time / attack, 1) * np.minimum((time[-1] - time) / release, 1)


def swell(seconds, peak=0.3):
    """An envelope that rises smoothly until `peak` of its length, and then falls."""
    return np.interp(clock(seconds), (0, peak * seconds, seconds), (0, 1, 0)) ** 2


def band(sound, low=0, high=None):
    """Keeps the frequencies between two corners. The sound is taken as circular, so a loop stays seamless."""
    frequencies = np.fft.rfftfreq(len(sound), 1 / RATE) + 1e-6
    response = 1 / np.sqrt((1 + (low / frequencies) ** 4) * (1 + (frequencies / (high or np.inf)) ** 4))
    return np.fft.irfft((np.fft.rfft(sound, axis=0).T * response).T, len(sound), axis=0)


def resonate(sound, centres, sharpness):
    """A resonant band-pass filter whose centre moves, sample by sample."""
    low = middle = 0.0
    result = []
    for sample, step in zip(sound.tolist(), (2 * np.sin(np.pi * centres / RATE)).tolist()):
        low += step * middle
        middle += step * (sample - low - middle / sharpness)
        result.append(middle)
    return unit(np.array(result))


def unit(sound):
    return sound / np.abs(sound).max()


def mix(*layers):
    """Adds sounds of any lengths. A layer is a sound, or (seconds of delay, sound)."""
    timed = [(samples(layer[0]), layer[1]) if isinstance(layer, tuple) else (0, layer) for layer in layers]
    result = np.zeros(max(start + len(sound) for start, sound in timed))
    for start, sound in timed:
        result[start:start + len(sound)] += sound
    return result


def looped(sound, length):
    """Folds what rings on after `length` samples back onto the start."""
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)


def reflections(sound, seconds, seed=1):
    """What a room adds to a sound, taken as circular."""
    response = band(noise(seconds, seed), 300, 5500) * decay(seconds, attack=0.015)
    response /= np.sqrt(np.sum(response ** 2))
    return np.fft.irfft(np.fft.rfft(sound) * np.fft.rfft(response, len(sound)), len(sound))


def in_room(sound, amount=0.2, seconds=0.35):
    padded = np.pad(sound, (0, samples(seconds)))
    return padded + amount * reflections(padded, seconds)


def loudness(sound):
    """Decibels below full scale of the loudest tenth of a second, without the bass that a phone cannot play."""
    window = samples(0.1)
    energy = np.cumsum(band(np.pad(sound, window), 200) ** 2)
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def levelled(sound, decibels):
    """Brings a sound to a loudness, rounding off any peak that would pass the ceiling."""
    return limited(sound * 10 ** ((decibels - loudness(sound)) / 20))


def limited(sound, knee=0.6):
    excess = np.maximum(np.abs(sound) - knee, 0)
    return np.clip(sound, -knee, knee) + np.sign(sound) * (CEILING - knee) * np.tanh(excess / (CEILING - knee))


def trimmed(sound):
    """Cuts off an inaudible tail, since a sound holds its player until it ends."""
    sound = sound[:np.flatnonzero(np.abs(sound) > 0.004 * np.abs(sound).max())[-1] + 1]
    return sound * gate(len(sound) / RATE, 0.0005, 0.01)


def write(path, sound):
    """Writes a WAV or an Ogg Vorbis file, by the path's suffix."""
    data = np.rint(sound * 32767).astype("<i2").tobytes()
    if path.suffix == ".ogg":
        subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={RATE}", "--quality=4",
                        "--serial=1", f"--output={path}", "-"], input=data, check=True)
        return
    with wave.open(str(path), "wb") as file:
        file.setparams((sound.ndim, 2, RATE, 0, "NONE", ""))
        file.writeframes(data)
