"""The noises of things: feet, boards, paint, crashes and machines."""

import numpy as np

from kit.synth import (band, clock, decay, gate, glide, harmonics, in_room, looped, mix, noise, resonate, samples, sine,
                       struck, swell, unit)
from sound.instruments import hiss, thump

METAL = [(1, 1, 1), (1.59, 0.7, 0.8), (2.31, 0.6, 0.6), (3.47, 0.45, 0.4), (5.12, 0.3, 0.25)]
WOOD = [(1, 1, 1), (2.45, 0.6, 0.6), (4.1, 0.35, 0.35)]


def whoosh(seconds, *centres, peak=0.35, seed=0):
    return resonate(band(noise(seconds, seed), 0, 6000), glide(seconds, *centres), 2.5) * swell(seconds, peak)


def scatter(seconds, count, low, high, seed=0):
    """Small things falling: gravel, leaves or splinters, by their pitch."""
    random = np.random.default_rng(seed)
    times = seconds * random.random(count) ** 1.7
    return unit(mix(*[(time, (1.1 - time / seconds) * hiss(low, high, random.uniform(0.008, 0.03), seed + index))
                      for index, time in enumerate(times)]))


def footstep(pitch, seed):
    return mix(0.7 * thump(2.2 * pitch, pitch, 0.07), 0.6 * hiss(350, 1500, 0.05, seed),
               0.35 * scatter(0.06, 7, 1200, 4500, seed))


def spring(start, end, seconds):
    wobble = 1 + 0.16 * sine(21, seconds) * decay(seconds, 2 * seconds)
    return harmonics(glide(seconds, start, end * 0.9, end) * wobble, seconds, 1300, odd_only=True) * decay(seconds)


def springy_step(pitch, seed):
    return mix(footstep(0.6 * pitch, seed), 0.6 * spring(pitch, 1.7 * pitch, 0.17))


def scuff(pitch, seed):
    return mix(0.5 * footstep(pitch, seed), 0.6 * hiss(900, 3800, 0.12, seed, attack=0.015))


def jump():
    lift = sine(glide(0.16, 260, 430, 590), 0.16) * swell(0.16, 0.15)
    return mix(0.5 * footstep(130, 3), whoosh(0.26, 500, 1500, 2300, peak=0.25), 0.35 * lift)


def super_jump():
    return in_room(mix(spring(147, 587, 0.55), 0.5 * whoosh(0.45, 400, 1800, 3600, peak=0.2)), 0.15)


def landing():
    return mix(footstep(85, 4), (0.035, 0.7 * footstep(110, 5)), 0.3 * scatter(0.15, 14, 1000, 4000, 6))


def roll():
    bumps = [(0.04 + 0.1 * index, (0.7 - 0.15 * index) * footstep(100 + 12 * index, index)) for index in range(3)]
    return mix(whoosh(0.42, 1500, 650, 420, peak=0.2), *bumps)


def board_swish(seconds, *centres):
    """A whoosh with the hum of the board in it."""
    hum = harmonics(glide(seconds, *centres) / 5, seconds, 1200) * swell(seconds, 0.35)
    return mix(whoosh(seconds, *centres, seed=2), 0.22 * hum)


def board_kick(pitch, seconds):
    knock = mix(struck(pitch, seconds, WOOD), thump(260, 110, seconds), 0.6 * hiss(1500, 6000, 0.025))
    return in_room(knock, 0.15, 0.15)


def grind():
    scrape = resonate(noise(0.45), glide(0.45, 3300, 2500), 9) * decay(0.45, 0.8) * (0.7 + 0.3 * sine(47, 0.45))
    return mix(0.5 * struck(620, 0.3, METAL), 0.6 * thump(240, 110, 0.09), scrape)


def spray(seconds, centre):
    air = resonate(noise(seconds, 3), glide(seconds, centre, 1.12 * centre, 0.95 * centre), 1.8)
    return band(air, 1500, 9000) * gate(seconds, 0.02, 0.12) * (0.85 + 0.15 * sine(4, seconds))


def can_rattle():
    clicks = [mix(0.4 * struck(pitch, 0.06, METAL), hiss(2500, 7000, 0.02, pitch)) for pitch in (2150, 2570)]
    return mix(*[(0.105 * index, click) for index, click in enumerate(clicks * 3)])


def impact(weight):
    return mix(np.tanh(2 * thump(300, 65, 0.25 * weight)), 1.6 * hiss(350, 3200, 0.14 * weight, 8))


def stumble():
    return in_room(mix(impact(0.7), 0.7 * struck(310, 0.14, WOOD), (0.11, 0.6 * scuff(120, 1)),
                       (0.2, 0.4 * scuff(140, 2))))


def stumble_bush():
    return mix(scatter(0.36, 70, 1800, 7000, 9), 0.6 * whoosh(0.3, 2600, 1200, peak=0.1),
               0.35 * struck(520, 0.05, WOOD))


def stumble_side():
    return in_room(mix(impact(0.6), 0.55 * struck(233, 0.38, METAL)))


def death():
    droop = harmonics(glide(0.5, 587, 440, 196) * (1 + 0.03 * sine(13, 0.5)), 0.5, 1500, odd_only=True)
    return in_room(mix(impact(1.4), 0.6 * struck(175, 0.6, METAL), 0.3 * scatter(0.35, 18, 900, 4000),
                       (0.14, 0.25 * droop * gate(0.5, 0.03, 0.25))))


def body_fall():
    return mix(impact(0.9), (0.13, 0.4 * impact(0.5)), 0.4 * scatter(0.3, 24, 900, 3800, 2))


def train_hit():
    seconds = 0.75
    horn = sum(harmonics(pitch * glide(seconds, 1, 0.98, 0.84), seconds, 1900) for pitch in (294, 370, 440))
    return in_room(mix(impact(1.5), 0.5 * struck(140, 0.5, METAL), 0.2 * horn * gate(seconds, 0.03, 0.4)), 0.25)


def board_crash():
    fizzle = harmonics(glide(0.5, 900, 200, 70), 0.5, 2500) * decay(0.5, 0.9) * (0.6 + 0.4 * sine(34, 0.5))
    return in_room(mix(impact(1.5), 0.7 * struck(420, 0.12, WOOD), 0.7 * scatter(0.5, 36, 1200, 6500, 4),
                       0.35 * fizzle))


def board_start():
    motor = harmonics(glide(0.5, 73, 220, 294, 294), 0.5, glide(0.5, 500, 3800, 1500)) * gate(0.5, 0.03, 0.25)
    return in_room(mix(0.5 * board_kick(380, 0.08), 0.5 * motor, 0.7 * whoosh(0.45, 500, 3200)))


def ignition():
    return in_room(mix(0.7 * impact(1), whoosh(0.9, 300, 1400, 3000, peak=0.2), 0.4 * scatter(0.6, 40, 500, 3000)))


# In a loop every oscillator makes a whole number of turns.

def jetpack_loop():
    roar = unit(band(noise(2, 1), 120, 900)) * (0.8 + 0.2 * sine(23, 2))
    return roar + 0.3 * unit(band(noise(2, 2), 2200, 6000)) * (0.85 + 0.15 * sine(1.5, 2))


def magnet_loop():
    hum = harmonics(147, 2, 650 + 350 * sine(3, 2)) + 0.6 * harmonics(220.5, 2, 700)
    return (hum + 0.12 * sine(882 + 14 * sine(6, 2), 2)) * (0.7 + 0.3 * sine(6, 2))


def bark(pitch, seed):
    throat = unit(harmonics(glide(0.15, 0.8 * pitch, 1.25 * pitch, pitch, 0.6 * pitch), 0.15, 3200))
    mouth = resonate(throat + 0.25 * noise(0.15, seed), glide(0.15, 700, 1400, 1100, 600), 2)
    return in_room(mouth * swell(0.15, 0.2), 0.15)


def guard_loop():
    """Heavy boots and a terrier that pants and yaps."""
    boots = [(0.3 * step, 0.5 * footstep(70 + 8 * (step % 2), step)) for step in range(12)]
    pants = [(0.15 * breath, 0.12 * whoosh(0.11, 1300 + 500 * (breath % 2), 1500, seed=breath)) for breath in range(24)]
    barks = [(time, bark(pitch, seed)) for seed, (time, pitch) in enumerate(((0.2, 520), (0.42, 490), (2.15, 540)))]
    return looped(mix(*boots, *pants, *barks), samples(3.6))


def train_loop():
    wheels = [(half + time, mix(0.35 * struck(pitch, 0.1, METAL), 0.7 * impact(0.35)))
              for half in (0, 0.8) for time, pitch in ((0.05, 330), (0.16, 290), (0.38, 320), (0.49, 275))]
    rumble = unit(band(noise(1.6), 60, 500)) + 0.25 * unit(band(noise(1.6, 1), 900, 3000))
    return 0.6 * rumble + looped(mix(*wheels), samples(1.6))


def turntable_loop():
    ticks = [(time, struck(900 + 200 * (index % 2), 0.04, WOOD)) for index, time in enumerate(clock(1)[::samples(0.1)])]
    return 0.25 * harmonics(110, 1, 500) + looped(mix(*ticks), samples(1))
