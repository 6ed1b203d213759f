"""The ground: one texture of surfaces side by side, each repeating along the track, and the strips laid with it."""

from dataclasses import replace
from random import Random

import numpy as np

from kit.gltf import Material
from kit.mesh import join, surface
from kit.paint import Canvas
from kit.space import darker, lighter, mix
from world.palette import BALLAST, GRASS, PAPER, RAIL, SLEEPER, STONE, WATER
from world.shapes import LANES, ROW, SHADE, STRETCH, swept

GROUND = Material("Ground", "World/Ground")
TEXTURE_SIZE = (2048, 384)
MARGIN = 16
BED = 36
FAR = 400
GAUGE = 4.6
RAIL_HEIGHT = 0.8


def _scatter(canvas, count, draw):
    """Calls draw(random, x, y) at random places, three times each, so that the surface repeats without a seam."""
    places = Random(count)
    for index in range(count):
        x, y = places.uniform(0, canvas.width), places.uniform(0, canvas.height)
        for wrap in (-canvas.height, 0, canvas.height):
            draw(Random(index), x, y + wrap)


def _gravel(canvas, colour):
    def pebble(random, x, y):
        size = random.uniform(2.5, 6.5)
        canvas.ellipse((x - size, y - size + 2, x + size * 1.2, y + size), darker(colour, 0.16))
        canvas.ellipse((x - size, y - size, x + size, y + size * 0.6), lighter(colour, random.uniform(0, 0.3)))

    canvas.rectangle((0, 0, canvas.width, canvas.height), colour)
    _scatter(canvas, canvas.width * 2, pebble)


def _lane(canvas):
    _gravel(canvas, BALLAST)
    middle, random = canvas.width / 2, Random(3)
    wood = mix(SLEEPER, "#B9794A", 0.45)
    canvas.gradient((middle - 110, 0, middle, canvas.height), "#5A3A3000", "#5A3A3038", across=True)
    canvas.gradient((middle, 0, middle + 110, canvas.height), "#5A3A3038", "#5A3A3000", across=True)
    for top in range(26, canvas.height, 96):
        left, right = middle - 96 + random.uniform(-4, 4), middle + 96 + random.uniform(-4, 4)
        canvas.rectangle((left - 2, top, right + 7, top + 50), "#40282A50", 8)
        canvas.rectangle((left, top, right, top + 44), darker(SLEEPER, 0.1), 5)
        canvas.rectangle((left, top, right, top + 34), lighter(wood, random.uniform(0, 0.12)), 5)
        for y in (9, 17, 25):
            start = random.uniform(left + 5, middle)
            canvas.line([(start, top + y), (start + random.uniform(40, 85), top + y)], darker(wood, 0.16), 1.6)
        for x in (middle - 59, middle + 59):
            canvas.rectangle((x - 16, top + 6, x + 16, top + 28), "#566072", 4)
    for x in (middle - 59, middle + 59):
        canvas.rectangle((x - 9, 0, x + 17, canvas.height), "#30243860")


def _slabs(colour, columns, rows, radius, variety):
    def paint(canvas):
        width, height = canvas.width / columns, canvas.height / rows
        canvas.rectangle((0, 0, canvas.width, canvas.height), darker(colour, 0.17))
        for column in range(columns):
            for row in range(-1, rows):
                random = Random(column * 100 + row % rows)
                x, y = column * width, (row + column % 2 / 2) * height
                tone = random.choice((darker, lighter, lighter))(colour, random.uniform(0, variety))
                canvas.rectangle((x + 1, y + 1.5, x + width - 1, y + height - 1.5), tone, radius)

    return paint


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


# name: (pixels across, units across, painter)
SURFACES = {
    "steel": (32, 100, lambda canvas: None),
    "lane": (288, 20, _lane),
    "gravel": (288, 20, lambda canvas: _gravel(canvas, BALLAST)),
    "paving": (256, 40, _slabs(STONE, 6, 4, 2, 0.14)),
    "cobbles": (256, 40, _slabs("#DDBBA2", 12, 10, 8, 0.2)),
    "concrete": (256, 70, _slabs("#D3CDC4", 4, 2, 1, 0.1)),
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
    return join(surface([[(*first, z), (*second, z)] for z in np.linspace(0, length, rows + 1)], (left, -rows, right, 0))
                for first, second in zip(edges, edges[1:]))


def level(name, side, near, far, y=0):
    return strip(name, (side * near, y), (side * far, y))


def track_bed(length=STRETCH):
    """The three lanes with their rails, and a shoulder that darkens towards whatever stands beside it."""
    shoulders = join(strip("gravel", (side * 30, 0), (side * BED, 0), length) for side in (-1, 1))
    shoulders = shoulders.tinted(SHADE, (np.abs(shoulders.positions[:, 0]) > 31) * 0.9)
    lanes = [strip("lane", (x - 10, 0), (x + 10, 0), length) for x in LANES]
    return join([_rail(length).moved(x + offset) for x in LANES for offset in (-GAUGE, GAUGE)], lanes, shoulders)


def _rail(length):
    left, right = (-0.45, RAIL_HEIGHT), (0.45, RAIL_HEIGHT)
    rail = join(swept([(-0.5, 0), left], length).coloured("#8E8A94"), swept([left, right], length).coloured(RAIL),
                swept([right, (0.5, 0)], length).coloured("#5C5F78"))
    return replace(rail, uvs=rail.uvs + (_column("steel")[0], 0))
