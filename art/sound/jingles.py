"""Pickups, stingers and the sounds of the menus. All are in the music's key."""

from kit.synth import decay, glide, harmonics, hertz, in_room, mix, sine, struck, swell
from sound.foley import WOOD, whoosh
from sound.instruments import brass, chime, hiss, kick, marimba, phrase, snare, steel_pan, thump

COIN_METAL = [(1, 1, 1), (2, 0.35, 0.7), (2.76, 0.2, 0.35), (5.4, 0.1, 0.15)]


def coin():
    """One clear note, because the game plays it up a scale."""
    return mix(struck(hertz("D6"), 0.24, COIN_METAL), (0.03, 0.4 * struck(hertz("D7"), 0.16, COIN_METAL[:2])),
               0.2 * hiss(5000, 11000, 0.012))


def count_tick():
    return struck(hertz("A5"), 0.06, COIN_METAL)


def glitter(notes, step):
    return phrase(chime, notes, step, hold=0)


def power_up():
    return in_room(mix(phrase(steel_pan, "D5 F#5 A5 D6 F#6+A6", 0.05), 0.5 * whoosh(0.3, 900, 5000, peak=0.7)))


def power_down():
    sag = harmonics(glide(0.45, 440, 330, 147), 0.45, glide(0.45, 2500, 500), odd_only=True) * decay(0.45, 1)
    return in_room(mix(phrase(marimba, "A5 F#5 D5 A4", 0.075), 0.35 * sag))


def click():
    return mix(sine(glide(0.06, 440, 800, 880), 0.06) * decay(0.06), 0.35 * struck(1175, 0.03, WOOD))


def select():
    return in_room(mix(0.5 * thump(320, 147, 0.08), phrase(steel_pan, "A5 D6", 0.07)), 0.15)


def slide_in():
    return in_room(mix(0.7 * whoosh(0.2, 900, 3200, peak=0.6), (0.12, phrase(marimba, "F#5 A5", 0.07))))


def fanfare():
    return in_room(mix(phrase(brass, "F#4+A4 F#4+A4 G4+B4 F#4+A4+D5:4", 0.085),
                       (0.255, 0.5 * glitter("D6 F#6 A6", 0.05))))


def purchase():
    coins = [(0.1 + 0.045 * index, 0.3 * struck(hertz(note), 0.15, COIN_METAL))
             for index, note in enumerate("A6 F#6 B6 D7 A6 E7".split())]
    return in_room(mix(0.7 * struck(330, 0.07, WOOD), 0.6 * hiss(1500, 6000, 0.06), (0.08, chime(hertz("D6"), 0.4)),
                       *coins))


def notification():
    return in_room(phrase(steel_pan, "F#5:1.5 A5:1.5 D6:2", 0.09))


def flourish():
    """The whole band's last chord."""
    return mix(0.6 * phrase(brass, "D3+A3+F#4+A4+D5", 1.1) * decay(1.1 * 0.92, 3), 0.8 * kick(),
               0.5 * hiss(3500, 11000, 1.6), 0.45 * glitter("D6 F#6 A6 D7 B6 A6 F#6 A6 D7", 0.075))


def box_open():
    """The lid pops, and the band lands as the prize comes into view."""
    pop = mix(thump(700, 196, 0.12), 0.6 * struck(440, 0.08, WOOD))
    climb = 0.6 * phrase(steel_pan, "D4 F#4 A4 B4 D5 E5 F#5 A5 B5", 0.05)
    return in_room(mix(pop, (0.06, climb), 0.6 * whoosh(0.6, 500, 5000, peak=0.85), (0.55, flourish())), 0.3, 0.9)


def unlock():
    step = 0.11
    call = phrase(brass, "F#4+A4:1.5 A4+D5:1.5 F#4+A4 G4+B4:2 A4+C#5 A4+E5", step)
    drums = [(step * beat, 0.45 * snare()) for beat in (0, 1.5, 3, 4, 6, 6.5, 7, 7.5)]
    return in_room(mix(0.8 * call, *drums, (8 * step, flourish())), 0.3, 0.9)


def revive():
    rise = sum(harmonics(hertz(note) * glide(0.5, 0.5, 0.9, 1), 0.5, 2200) for note in ("D4", "A4")) * swell(0.5, 0.85)
    return in_room(mix(0.3 * rise, 0.7 * whoosh(0.5, 400, 4500, peak=0.85), (0.42, 0.7 * kick()),
                       (0.42, 0.5 * phrase(chime, "D5+A5+F#6", 0.6)),
                       (0.5, 0.4 * glitter("A6 B6 D7", 0.07))), 0.35, 0.7)
