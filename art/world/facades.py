"""Painters for the fronts of buildings. Six pixels stand for a unit."""

from random import Random

from kit.space import darker, lighter
from world.palette import (BRICK, BUTTER, GLASS, GOLD, INK, IRON, LAMPLIGHT, LEAF, PAPER, RED, ROSE, STONE, TEAL,
                           TIMBER, WHITE)

SHADOW = "#2A2A6030"


def masonry(canvas, colour, width, height, box=None, mortar=None, radius=1):
    """Courses of bricks, stones or tiles over a box or the whole canvas."""
    left, top, right, bottom = box or (0, 0, canvas.width, canvas.height)
    random = Random(width)
    canvas.rectangle((left, top, right, bottom), darker(colour, 0.18) if mortar is None else mortar)
    for course, y in enumerate(range(top, bottom, height)):
        for x in range(left - course % 2 * width // 2, right, width):
            tone = random.choice((darker, lighter))(colour, random.uniform(0, 0.11))
            canvas.rectangle((max(left, x + 0.7), y + 0.7, min(right, x + width - 0.7), min(bottom, y + height - 0.7)),
                             tone, radius)


def glazing(canvas, box, radius=0, colour=GLASS):
    """A pane with the sky in it and a streak of sun."""
    left, top, right, bottom = box
    canvas.rectangle(box, colour, radius)
    inset, width = radius / 2, right - left
    canvas.gradient((left + inset, top + inset, right - inset, bottom - inset), "#10204A40", "#BFF0FF70")
    canvas.polygon([(left + width * 0.5, top), (left + width * 0.75, top), (left + width * 0.35, bottom),
                    (left + width * 0.1, bottom)], "#FFFFFF30")


def window(canvas, x, top, width=30, height=44, shutters=None, flowers=False, lit=False):
    left, right, bottom = x - width / 2, x + width / 2, top + height
    if shutters is not None:
        canvas.rectangle((left - 13, top - 1, right + 13, bottom + 1), shutters, 2)
    canvas.rectangle((left - 4, top - 4, right + 4, bottom + 3), PAPER, 2)
    glazing(canvas, (left, top, right, bottom), colour=LAMPLIGHT if lit else GLASS)
    canvas.line([(x, top), (x, bottom)], PAPER, 2.4).line([(left, top + height * 0.42), (right, top + height * 0.42)],
                                                          PAPER, 2.4)
    canvas.rectangle((left - 6, bottom + 5, right + 6, bottom + 11), SHADOW)
    canvas.rectangle((left - 7, bottom + 1, right + 7, bottom + 6), PAPER, 1)
    if flowers:
        for index, petal in enumerate(range(int(left), int(right) + 1, 6)):
            canvas.circle(petal, bottom, 5, LEAF).circle(petal + 1, bottom - 3, 2.6, (RED, ROSE, GOLD)[index % 3])
        canvas.rectangle((left - 4, bottom + 2, right + 4, bottom + 10), darker(TIMBER), 2)


def door(canvas, x, colour):
    floor = canvas.height
    canvas.rectangle((x - 22, floor - 84, x + 22, floor + 30), PAPER, 20)
    canvas.rectangle((x - 17, floor - 79, x + 17, floor + 30), LAMPLIGHT, 16)
    canvas.rectangle((x - 17, floor - 62, x + 17, floor), colour)
    for left in (x - 12, x + 2):
        for top in (floor - 56, floor - 29):
            canvas.rectangle((left, top, left + 10, top + 21), darker(colour), 1)
    canvas.circle(x + 13, floor - 32, 2.2, GOLD)


def plaster(canvas, colour):
    """A painted wall with a few bricks showing through, a plinth, and shade under the eaves."""
    random = Random(7)
    canvas.rectangle((0, 0, canvas.width, canvas.height), colour)
    for _ in range(22):
        x, y = random.uniform(0, canvas.width), random.uniform(0, canvas.height)
        canvas.rectangle((x, y, x + 15, y + 6), darker(colour, 0.07), 2)
    canvas.rectangle((0, canvas.height - 16, canvas.width, canvas.height), darker(colour, 0.25))
    canvas.gradient((0, 0, canvas.width, 22), "#2A2A6048", "#2A2A6000")


def quoins(canvas):
    for course, y in enumerate(range(0, canvas.height, 14)):
        reach = 7 + course % 2 * 5
        for left in (0, canvas.width - reach):
            canvas.rectangle((left, y + 0.6, left + reach, y + 13.4), PAPER)


def upper_floors(canvas, colour, accent, shuttered):
    plaster(canvas, colour)
    columns = (52, 128) if shuttered else (40, 90, 140)
    for floor, top in enumerate((26, 108)):
        for index, x in enumerate(columns):
            window(canvas, x, top, shutters=accent if shuttered else None, flowers=floor == 1,
                   lit=(index, floor) == (2, 0))
    if shuttered:
        quoins(canvas)
    canvas.rectangle((0, 178, canvas.width, 187), SHADOW).rectangle((0, 175, canvas.width, 182), PAPER)


def house_front(colour, accent, shuttered):
    def paint(canvas):
        upper_floors(canvas, colour, accent, shuttered)
        door(canvas, 46, accent)
        window(canvas, 124, 208, 52, 44)

    return paint


def shop_front(colour, accent, name, goods):
    def paint(canvas):
        upper_floors(canvas, colour, accent, len(name) % 2)
        canvas.rectangle((4, 168, 176, canvas.height), accent)
        canvas.rectangle((10, 172, 170, 198), darker(accent, 0.35), 3).text(90, 185, name, 21, PAPER)
        glazing(canvas, (12, 212, 120, 270), colour=LAMPLIGHT)
        glazing(canvas, (134, 212, 168, 280))
        for shelf in (240, 266):
            canvas.line([(12, shelf + 2), (120, shelf + 2)], darker(TIMBER), 3)
            for x in range(22, 116, 15):
                canvas.circle(x, shelf - 6, 6, goods)

    return paint


def flank(canvas):
    """The end of a house, in greys, to be tinted."""
    plaster(canvas, "#F4F4F4")
    for top in (26, 108, 204):
        for x in (45, 135):
            window(canvas, x, top, 26, 40)
    canvas.rectangle((0, 175, canvas.width, 182), WHITE)


def warehouse_front(name):
    def paint(canvas):
        masonry(canvas, BRICK, 16, 8, mortar=lighter(BRICK, 0.25))
        for x in (0, 84, 172, 256):
            canvas.rectangle((x + 14, 0, x + 19, canvas.height), SHADOW).rectangle((x, 0, x + 14, canvas.height),
                                                                                  "#FFD9B040")
        canvas.rectangle((22, 16, 248, 52), INK, 3).text(135, 34, name, 25, PAPER)
        for x in (49, 135, 221):
            _mill_window(canvas, x, 68)
        for x in (49, 221):
            _mill_window(canvas, x, 160)
        canvas.rectangle((100, 156, 170, 290), STONE, 22).rectangle((105, 161, 165, 290), "#3E8C7E", 18)
        for x in range(115, 165, 10):
            canvas.line([(x, 168), (x, 260)], "#2C6E66", 1.5)
        canvas.rectangle((0, 0, canvas.width, 8), STONE)

    return paint


def booking_hall(canvas):
    masonry(canvas, BUTTER, 34, 16)
    for x in (45, 135, 225):
        _mill_window(canvas, x, 22)
        door(canvas, x, TEAL)
    canvas.rectangle((0, 98, canvas.width, 106), PAPER)


def _mill_window(canvas, x, top):
    canvas.rectangle((x - 24, top - 4, x + 24, top + 60), STONE, 20)
    canvas.rectangle((x - 24, top + 30, x + 24, top + 68), STONE)
    canvas.rectangle((x - 19, top + 1, x + 19, top + 50), darker(GLASS, 0.15), 17)
    glazing(canvas, (x - 19, top + 18, x + 19, top + 61))
    for offset in (-7, 7):
        canvas.line([(x + offset, top + 2), (x + offset, top + 61)], IRON, 1.5)
    for y in (18, 32, 46):
        canvas.line([(x - 19, top + y), (x + 19, top + y)], IRON, 1.5)
