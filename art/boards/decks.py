"""Deck art. A painter draws on a `Deck` in the board's own units, with the nose towards +y."""

import numpy as np

from cast.look import CREAM, GOLD, INK
from cast.shapes import oval, star_outline
from kit.paint import Canvas
from kit.space import darker, lighter

HALF_SIZE = np.array([3, 4.8])
PIXELS_PER_UNIT = 32
RED, TEAL, PINK, GREEN, SKY = "#E5484D", "#1F8A9E", "#FF8FB1", "#4FAE54", "#3FA7E8"


class Deck:
    def __init__(self, colour):
        self.colour = colour
        self.canvas = Canvas(*(2 * HALF_SIZE * PIXELS_PER_UNIT).astype(int).tolist(), colour)

    def fill(self, points, colour):
        self.canvas.polygon(self._pixels(points), colour)

    def line(self, points, colour, width=0.12):
        self.canvas.line(self._pixels(points), colour, width * PIXELS_PER_UNIT)

    def dot(self, x, y, radius, colour, height=None):
        self.fill(oval(x, y, radius, height or radius), colour)

    def band(self, low, high, colour, left=-3, right=3):
        self.fill([(left, low), (right, low), (right, high), (left, high)], colour)

    def star(self, x, y, radius, colour, points=5):
        self.fill(star_outline(radius, points) + (x, y), colour)

    def wave(self, y, colour, height=0.2, pitch=4):
        """Floods the deck from a wavy line to the tail."""
        across = np.linspace(-3, 3, 49)
        self.fill([*zip(across, y + height * np.cos(across * pitch)), (3, -5), (-3, -5)], colour)

    def eyes(self, x, y, radius=0.32):
        for side in (-x, x):
            self.dot(side, y, radius, CREAM)
            self.dot(side, y + radius * 0.2, radius * 0.55, INK)

    def scatter(self, count):
        """Evenly but irregularly spread places."""
        return [((index * 0.7549) % 1 * 4 - 2, (index * 0.5698) % 1 * 8.4 - 4.2) for index in range(count)]

    @staticmethod
    def _pixels(points):
        return (np.multiply(points, (1, -1)) + HALF_SIZE) * PIXELS_PER_UNIT


def anchor(deck):
    deck.band(-5, 5, CREAM, -0.95, 0.95)
    for y in (-3.2, 2.7):
        deck.band(y, y + 0.5, RED)
    for points in ([(0, 1.1), (0, -1.4)], [(-0.5, 0.6), (0.5, 0.6)], oval(0, -0.6, 0.7, 0.8, 180, 360),
                   oval(0, 1.4, 0.28, 0.28)):
        deck.line(points, INK, 0.2)


def tide(deck):
    for index, y in enumerate((2.4, 1, -0.4, -1.8, -3.1)):
        deck.wave(y + 0.2, CREAM)
        deck.wave(y, darker(deck.colour, 0.12 * index + 0.1))


def flatfish(deck):
    for x, y in deck.scatter(26):
        deck.dot(x, y * 0.7 - 0.4, 0.2, "#F07A2E")
    deck.line([(0, -3), (0, 2)], darker(deck.colour))
    deck.eyes(0.45, 2.8, 0.38)


def sunburst(deck):
    for angle in range(0, 360, 30):
        deck.fill([(0, 0), *oval(0, 0, 7, 7, angle, angle + 15, 1)], "#FF6A3D")
    deck.dot(0, 0, 1.05, CREAM)
    deck.dot(0, 0, 0.85, GOLD)


def manta(deck):
    for side in (-1, 1):
        deck.fill(np.array([(0.2, 1.9), (2.4, 0.1), (0.9, 0.5), (0.3, -1)]) * (side, 1), "#BFE9F5")
    deck.eyes(0.7, 2.6, 0.24)


def planks(deck):
    for x in (-1, -0.35, 0.3, 0.9):
        deck.line([(x + 0.08 * np.sin(y * 2 + x * 5), y) for y in np.linspace(-5, 5, 30)], darker(deck.colour, 0.3),
                  0.07)
    deck.dot(0.6, 0.5, 0.22, darker(deck.colour, 0.4), 0.4)
    for y in (-2.8, -2.5, 2.3, 2.6):
        deck.band(y, y + 0.22, "#F3E0B0")


def postcard(deck):
    for y in np.arange(-4, 4, 0.8):
        deck.fill([(-3, y), (3, y + 2), (3, y + 2.4), (-3, y + 0.4)], RED if round(y / 0.8) % 2 else SKY)
    deck.band(-3.2, 3.2, CREAM, -1.25, 1.25)
    deck.band(1.4, 2.9, TEAL, -0.2, 1)
    deck.star(0.4, 2.15, 0.45, GOLD)
    deck.line(oval(-0.3, 1.4, 0.65, 0.65), INK, 0.06)
    for x in (-0.6, 0, 0.6):
        deck.line([(x, -2.7), (x, 0.1)], INK, 0.08)


def melon(deck):
    deck.dot(-1.3, 0, 2.85, "#E9F7C8", 3.85)
    deck.dot(-1.3, 0, 2.55, "#FF5C6C", 3.5)
    for x, y in oval(-1.3, 0, 1.6, 2.4, -65, 65, 6):
        deck.dot(x, y, 0.2, INK, 0.12)


def scales(deck):
    deck.band(-5, 5, "#3E74A8", -0.5, 0.5)
    for row, y in enumerate(np.arange(-2.4, 2, 0.55)):
        for x in np.arange(-2 + 0.35 * (row % 2), 2, 0.7):
            deck.line(oval(x, y, 0.35, 0.4, 180, 360), CREAM, 0.06)
    deck.line(oval(0, 3.2, 1.6, 1.1, 180, 360), INK, 0.09)
    deck.eyes(0.5, 3)


def bolt(deck):
    deck.fill([(0.5, 3.6), (-0.9, -0.2), (-0.1, -0.1), (-0.5, -3.6), (0.9, 0.7), (0.1, 0.6)], GOLD)


def honeycomb(deck):
    for row in range(-6, 7):
        for column in range(-3, 4):
            deck.fill(oval(column + row % 2 / 2, row * 0.87, 0.5, 0.5, 30, 390, 6),
                      GOLD if (row + 2 * column) % 3 else "#FFE98A")


def chevrons(deck):
    for index, y in enumerate(np.arange(-3, 3.5, 1.3)):
        deck.line([(-2, y - 1.6), (0, y), (2, y - 1.6)], CREAM if index % 2 else GOLD, 0.42)


def harlequin(deck):
    for row in range(-4, 5):
        for column in range(-2, 3):
            deck.fill(oval(column * 1.1, row * 1.6, 0.55, 0.8, steps=4), (GOLD, "#27D0C0", CREAM)[(row + column) % 3])


def lolly(deck):
    for y, colour in ((1.9, GOLD), (0.2, "#6FD66A"), (-1.2, "#FF8324")):
        deck.wave(y, colour, 0.15, 5)
    deck.band(-5, -2.35, "#E9C58C")


def speckles(deck):
    for y, colour in ((1.2, PINK), (0.5, CREAM), (-0.6, GOLD), (-1.3, deck.colour)):
        deck.wave(y, colour, 0.22, 6)
    for x, y in deck.scatter(44):
        if abs(y) > 1.7:
            deck.dot(x, y, 0.15, CREAM)


def keyboard(deck):
    for index, y in enumerate(np.arange(-3.6, 3.7, 0.6)):
        deck.line([(-3, y), (3, y)], INK, 0.05)
        if index % 7 not in (2, 6):
            deck.band(y - 0.18, y + 0.18, INK, -3, 0.2)
    deck.band(-5, 5, RED, -3, -1.05)


def carrot(deck):
    for index, y in enumerate(np.arange(-1.6, 3.4, 0.7)):
        deck.line(np.array([(0.2, y), (2, y + 0.2)]) * ((-1) ** index, 1), darker(deck.colour, 0.25))
    deck.wave(-2.6, GREEN, 0.1)


def folded_paper(deck):
    for y in np.arange(-4, 4, 0.5):
        deck.line([(-3, y), (3, y)], "#A9CDEB", 0.05)
    deck.fill([(0, 4.4), (0.7, -4), (0, -4)], "#16324F40")
    deck.fill([(0, 4.4), (-0.7, -4), (0, -4)], "#16324F18")
    deck.star(1.3, -2.4, 0.5, RED)


def lifebuoy(deck):
    for angle in range(22, 360, 90):
        deck.fill([(0, 0), *oval(0, 0, 5, 8, angle, angle + 45, 2)], CREAM)
    deck.dot(0, 0, 1.15, INK, 2.2)
    deck.dot(0, 0, 1.03, SKY, 2.08)


def doll(deck):
    deck.dot(0, -1.4, 1.3, CREAM, 1.8)
    deck.star(0, -1.4, 1, SKY, 8)
    deck.dot(0, -1.4, 0.35, GOLD)
    deck.dot(0, 2.3, 0.95, "#8F5330")
    deck.dot(0, 2.1, 0.82, "#FFDCC2", 0.75)
    for side in (-1, 1):
        deck.dot(side * 0.32, 2.3, 0.11, INK)
        deck.dot(side * 0.5, 1.95, 0.17, PINK)
    deck.line(oval(0, 1.9, 0.22, 0.2, 200, 340), RED, 0.08)


def petal(deck):
    for size, amount in ((5.5, 0.25), (3.8, 0.5), (2.2, 0.8)):
        deck.dot(0, -4, size * 0.4, lighter(deck.colour, amount), size)
    for x in (-0.7, 0, 0.7):
        deck.line([(0, -4), (x, -0.5)], GOLD, 0.08)
        deck.dot(x, -0.5, 0.2, GOLD)


def rocket(deck):
    deck.band(2.5, 5, RED)
    deck.band(-5, -1.6, RED)
    deck.band(-5, -1.6, deck.colour, -0.9, 0.9)
    for y in (1.2, -0.5):
        deck.dot(0, y, 0.62, INK)
        deck.dot(0, y, 0.46, "#9BE7F5")


def veins(deck):
    deck.dot(0, 0, 1.1, "#FFB02E", 2.8)
    deck.line([(0, -5), (0, 3.6)], "#8E2F1A", 0.14)
    for y in (-2.4, -0.9, 0.6):
        deck.line([(-1.6, y + 1.5), (0, y), (1.6, y + 1.5)], "#8E2F1A", 0.1)


def pinstripes(deck):
    for half_width, colour in ((0.75, "#FF6A4D"), (0.5, GOLD), (0.22, CREAM)):
        deck.band(-5, 5, colour, -half_width, half_width)
    deck.star(0, 2.3, 0.9, CREAM, 6)
    deck.dot(0, 2.3, 0.25, RED)


def scoops(deck):
    for step in np.arange(-8, 4, 0.6):
        for side in (-1, 1):
            deck.line([(-3 * side, step), (3 * side, step + 6)], darker(deck.colour, 0.25), 0.06)
    for y, colour in ((-0.1, "#8A5236"), (1.5, "#9FE8C8"), (3.1, PINK)):
        deck.dot(0, y, 1.9, colour, 1.1)
    deck.dot(0, 3.5, 0.32, RED)


def chart(deck):
    deck.wave(-2.2, "#8FD0DB")
    deck.dot(0.2, 2, 1.1, "#A9CF7A", 1.3)
    for y in np.arange(-3, 1.6, 0.42):
        deck.dot(0.8 * np.sin(y * 1.5), y, 0.1, "#7A4A30")
    for side in (-1, 1):
        deck.line([(0.2 - 0.45 * side, 1.7), (0.2 + 0.45 * side, 2.6)], RED, 0.24)


def paints(deck):
    for (x, y), colour in zip(oval(0.2, 0, 1.3, 2.7, 70, 290, 5), (RED, "#FF8324", GOLD, GREEN, SKY, "#8A63E0")):
        deck.dot(x, y, 0.48, colour)
        deck.dot(x - 0.12, y + 0.15, 0.12, "#FFFFFFA0")


def bat(deck):
    for side in (-1, 1):
        for tip in ((2.8, -0.6), (1.9, -1.8), (1, -2.4)):
            deck.line(np.array([(0.5, 1.4), tip]) * (side, 1), "#9B7BE0", 0.09)
    deck.eyes(0.4, 2.4, 0.28)


def shell(deck):
    for x in np.linspace(-4, 4, 9):
        deck.line([(0, -4), (x, 4.5)], "#D9A8D6", 0.14)
    deck.dot(0, 0, 0.85, "#B98BC4")
    deck.dot(0, 0.05, 0.72, "#FFFFFF")


def frost(deck):
    for tip in oval(0, 0, 2.2, 3.4, 30, 330, 5):
        deck.line([(0, 0), tip], CREAM, 0.24)
        for along, spread in ((0.42, 0.22), (0.68, 0.14)):
            twig = np.array([-tip[1], tip[0]]) * spread
            deck.line([tip * (along + 0.16) + twig, tip * along, tip * (along + 0.16) - twig], CREAM, 0.18)
    deck.star(0, 0, 0.8, CREAM, 6)


def stardust(deck):
    for x, colour in ((-0.8, PINK), (0.8, "#5FE3E0")):
        deck.fill([(x * 0.3, 1), (x * 1.6, -4.4), (x * 0.6, -4.4)], colour)
    deck.star(0, 2.1, 2.6, GOLD)
    deck.star(0, 2.1, 1.2, CREAM)


def candy(deck):
    for y in np.arange(-5, 4, 1.1):
        deck.line([(-3, y), (3, y + 2.4)], CREAM, 0.4)
    for low, high in ((2.3, 5), (-5, -2.3)):
        deck.band(low, high, "#6FE0D8")
