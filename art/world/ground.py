"""The ground: one texture of surfaces side by side, each repeating along the track, and the strips laid with it."""

from dataclasses import replace
from itertools import product
from random import Random

import numpy as np

from kit.gltf import Material
from kit.mesh import join, surface
from kit.paint import Canvas
from kit.space import darker, lighter, mix
from world.palette import BALLAST, GOLD, GRASS, LEAF, PAPER, RAIL, SLEEPER, STONE, WATER
from world.shapes import LANES, ROW, SHADE, STRETCH, swept

GROUND = Material("Ground", "World/Ground")
TEXTURE_SIZE = (4096, 384)
MARGIN = 16
BED = 36
FAR = 400
GAUGE = 4.6
RAIL_HEIGHT = 0.8
RAIL_PIXELS = 59
DECK = "#9CC4C4"


def _scatter(canvas, count, draw):
    """Calls draw(random, x, y) at random places, three times each, so that the surface repeats without a seam."""
    places = Random(count)
    for index in range(count):
        x, y = places.uniform(0, canvas.width), places.uniform(0, canvas.height)
        for wrap in (-canvas.height, 0, canvas.height):
            draw(Random(index), x, y + wrap)


def _gravel(colour, weeds=0):
    def paint(canvas):
        def pebble(random, x, y):
            size = random.uniform(2.5, 6.5)
            canvas.ellipse((x - size, y - size + 2, x + size * 1.2, y + size), darker(colour, 0.14))
            canvas.ellipse((x - size, y - size, x + size, y + size * 0.6), lighter(colour, random.uniform(0, 0.35)))

        def tuft(random, x, y):
            x = (x / canvas.width - 0.5) * 70 % canvas.width
            for blade in range(-3, 4):
                tip = (x + blade * 5, y - random.uniform(16, 28) + abs(blade) * 3)
                canvas.polygon([(x + blade - 4, y), tip, (x + blade + 4, y)], mix(GRASS, LEAF, random.random()))
            if random.random() < 0.3:
                canvas.circle(x + 5, y - 18, 4.5, PAPER).circle(x + 5, y - 18, 2, GOLD)

        canvas.rectangle((0, 0, canvas.width, canvas.height), colour)
        _scatter(canvas, canvas.width * 2, pebble)
        _scatter(canvas, weeds, tuft)

    return paint


def _sleepers(canvas, colour):
    middle, random = canvas.width / 2, Random(3)
    for top in range(26, canvas.height, 96):
        left, right = middle - 92 + random.uniform(-4, 4), middle + 92 + random.uniform(-4, 4)
        canvas.rectangle((left - 2, top, right + 7, top + 47), "#40282A40", 8)
        canvas.rectangle((left, top, right, top + 41), darker(colour, 0.35), 5)
        canvas.rectangle((left, top, right, top + 32), lighter(colour, random.uniform(0, 0.14)), 5)
        for y in (8, 16, 24):
            start = random.uniform(left + 5, middle)
            canvas.line([(start, top + y), (start + random.uniform(40, 85), top + y)], darker(colour, 0.12), 1.6)
        for x in (middle - RAIL_PIXELS, middle + RAIL_PIXELS):
            canvas.rectangle((x - 16, top + 6, x + 16, top + 26), "#66728C", 4)


def _lane(bed, sleepers=None):
    """A bed, worn darker between the rails, with their shadows on it."""
    def paint(canvas):
        bed(canvas)
        middle = canvas.width / 2
        canvas.gradient((middle - 100, 0, middle, canvas.height), "#5A3A3000", "#5A3A3030", across=True)
        canvas.gradient((middle, 0, middle + 100, canvas.height), "#5A3A3030", "#5A3A3000", across=True)
        if sleepers is not None:
            _sleepers(canvas, sleepers)
        for x in (middle - RAIL_PIXELS, middle + RAIL_PIXELS):
            canvas.rectangle((x - 10, 0, x + 17, canvas.height), "#30243858")

    return paint


def _slabs(colour, width, length, radius, variety):
    def paint(canvas):
        rows = round(canvas.height / length)
        height = canvas.height / rows
        canvas.rectangle((0, 0, canvas.width, canvas.height), darker(colour, 0.17))
        for column in range(canvas.width // width + 1):
            for row in range(-1, rows):
                random = Random(column * 100 + row % rows)
                x, y = column * width, (row + column % 2 / 2) * height
                tone = random.choice((darker, lighter, lighter))(colour, random.uniform(0, variety))
                canvas.rectangle((x + 1, y + 1.5, x + width - 1, y + height - 1.5), tone, radius)

    return paint


def _deck_plates(canvas):
    """The viaduct's deck: painted steel, riveted along its seams."""
    _slabs(DECK, 72, 192, 3, 0.12)(canvas)
    for x in range(0, canvas.width, 72):
        for left, y in product((x + 9, x + 63), range(12, canvas.height, 24)):
            canvas.circle(left + 1, y + 1.5, 3.4, darker(DECK, 0.25)).circle(left, y, 3, lighter(DECK, 0.45))


def _grass(canvas):
    def patch(random, x, y):
        canvas.ellipse((x - 22, y - 22, x + 22, y + 22), random.choice(("#B5DE6040", "#4FA84A38")))

    def flower(random, x, y):
        canvas.ellipse((x - 2, y - 4, x + 2, y + 4), random.choice((PAPER, "#FFE066", "#5FA845", "#5FA845")))

    canvas.rectangle((0, 0, canvas.width, canvas.height), GRASS)
    _scatter(canvas, 50, patch)
    _scatter(canvas, 130, flower)


def _water(canvas):
    def swell(random, x, y):
        canvas.ellipse((x - 30, y - 26, x + 30, y + 26), random.choice(("#1C90C430", "#5FD6E230")))

    def glint(random, x, y):
        half = random.uniform(5, 15)
        canvas.rectangle((x - half, y - 5, x + half, y + 5), "#E6FFFFB0", 5)

    canvas.rectangle((0, 0, canvas.width, canvas.height), WATER)
    _scatter(canvas, 40, swell)
    _scatter(canvas, 14, glint)


WOOD = mix(SLEEPER, "#C98A52", 0.6)

# name: (painter of the bed, colour of its sleepers)
BEDS = {
    "ballast": (_gravel(lighter(BALLAST, 0.2), 3), WOOD),
    "overgrown": (_gravel("#CDB784", 46), WOOD),
    "granite": (_gravel("#B4B6C2"), "#E4DCCB"),
    "cinders": (_gravel("#B3A39E", 7), darker(WOOD, 0.1)),
    "setts": (_slabs("#F0CFA8", 30, 38, 7, 0.2), None),
    "decking": (_deck_plates, lighter(WOOD, 0.08)),
}

# name: (pixels across, units across, painter)
SURFACES = {
    "steel": (32, 100, lambda canvas: None),
    **{f"{name} lane": (288, 20, _lane(*bed)) for name, bed in BEDS.items()},
    **{f"{name} shoulder": (112, 6, bed[0]) for name, bed in BEDS.items()},
    "paving": (256, 40, _slabs(STONE, 28, 64, 2, 0.14)),
    "cobbles": (256, 40, _slabs("#DDBBA2", 16, 26, 5, 0.2)),
    "concrete": (256, 70, _slabs("#D3CDC4", 64, 192, 1, 0.1)),
    "grass": (288, 60, _grass),
    "water": (288, 110, _water),
}


def paint_ground():
    sheet, left = Canvas(*TEXTURE_SIZE), 0
    for width, _, painter in SURFACES.values():
        column = Canvas(width, sheet.height)
        painter(column)
        sheet.paste(column, left, 0)
        left += width
    return sheet


def _column(name):
    """Where a surface lies across the texture, less a margin that keeps its neighbours out of the mip maps."""
    widths = [width for width, _, _ in SURFACES.values()]
    index = list(SURFACES).index(name)
    left = sum(widths[:index])
    return (left + MARGIN) / TEXTURE_SIZE[0], (left + widths[index] - MARGIN) / TEXTURE_SIZE[0]


def strip(name, start, end, length=STRETCH):
    """A surface between two (x, y) points, in as many widths of its picture as fit."""
    start, end = sorted((start, end))
    left, right = _column(name)
    rows = round(length / ROW)
    span = np.hypot(*np.subtract(end, start)) / SURFACES[name][1]
    edges = np.linspace(start, end, max(1, round(span)) + 1)
    right = left + (right - left) * min(1, span)
    zs = np.linspace(0, length, rows + 1)
    return join(surface([[(*first, z), (*second, z)] for z in zs], (left, -rows, right, 0))
                for first, second in zip(edges, edges[1:]))


def level(name, side, near, far, y=0):
    return strip(name, (side * near, y), (side * far, y))


def track_bed(bed="ballast", length=STRETCH):
    """The three lanes with their rails, and a shoulder that darkens towards whatever stands beside it."""
    shoulders = join(strip(f"{bed} shoulder", (side * 30, 0), (side * BED, 0), length) for side in (-1, 1))
    shoulders = shoulders.tinted(SHADE, (np.abs(shoulders.positions[:, 0]) > 31) * 0.9)
    lanes = [strip(f"{bed} lane", (x - 10, 0), (x + 10, 0), length) for x in LANES]
    rails = join(_rail(length).moved(x + offset) for x in LANES for offset in (-GAUGE, GAUGE))
    return join(rails.without(_is_beyond_the_lanes), lanes, shoulders)


def _is_beyond_the_lanes(centres, normals):
    """The outer sides of the outermost rails, which the camera never gets round."""
    return (np.abs(centres[:, 0]) > max(LANES)) & (normals[:, 0] * np.sign(centres[:, 0]) > 0.5)


def _rail(length):
    left, right = (-0.45, RAIL_HEIGHT), (0.45, RAIL_HEIGHT)
    rail = join(swept([(-0.5, 0), left], length).coloured("#8E8A94"), swept([left, right], length).coloured(RAIL),
                swept([right, (0.5, 0)], length).coloured("#5C5F78"))
    return replace(rail, uvs=rail.uvs + (_column("steel")[0], 0))
