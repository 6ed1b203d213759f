"""What is painted on a torso. The canvas wraps round it with the chest in the middle and the collar at the top.

Each painter gets the canvas, already in the top's colour, and the outfit's palette.
"""

from cast.look import CREAM, GOLD, INK, PICTURES
from cast.shapes import star_outline
from kit.space import darker, lighter

WIDTH, HEIGHT = PICTURES["shirt"]
FRONT = WIDTH / 2
BACKS = (0, WIDTH)


def _ring(canvas, top, bottom, colour):
    canvas.rectangle((0, top, WIDTH, bottom), colour)


def _front(canvas, half_width, top, bottom, colour, radius=0, offset=0):
    for centre in {FRONT - offset, FRONT + offset}:
        canvas.rectangle((centre - half_width, top, centre + half_width, bottom), colour, radius)


def _buttons(canvas, offset, heights, colour):
    for y in heights:
        for x in {FRONT - offset, FRONT + offset}:
            canvas.ellipse((x - 3.2, y - 4, x + 3.2, y + 4), colour)


def _belt(canvas, colour):
    _ring(canvas, 102, 118, colour)
    _front(canvas, 8, 99, 121, GOLD, 2)
    _front(canvas, 4, 105, 115, colour)


def _star(canvas, x, y, radius, colour):
    canvas.polygon(star_outline(radius) * (0.8, -1) + (x, y), colour)


def jacket(canvas, palette):
    """Open over a striped top."""
    _ring(canvas, 116, HEIGHT, palette["trim"])
    _front(canvas, 17, 0, HEIGHT, darker(palette["top"], 0.25))
    _front(canvas, 13, 0, HEIGHT, CREAM)
    for y in range(22, HEIGHT, 20):
        _front(canvas, 13, y, y + 9, palette["trim"])
    _front(canvas, 9, 84, 90, darker(palette["top"], 0.25), 2, 32)


def stripes(canvas, palette):
    for y in range(26, HEIGHT, 30):
        _ring(canvas, y, y + 15, palette["trim"])


def tracksuit(canvas, palette):
    for top, colour in ((40, palette["trim"]), (56, CREAM)):
        chevron = [(0, top), (54, top - 8), (FRONT, top + 14), (162, top - 8), (WIDTH, top)]
        canvas.polygon(chevron + [(x, y + 13) for x, y in chevron[::-1]], colour)
    _ring(canvas, 114, HEIGHT, palette["trim"])
    _front(canvas, 1.2, 0, HEIGHT, darker(palette["top"], 0.5))


def jersey(canvas, palette):
    for x in (54, 162):
        canvas.rectangle((x - 9, 0, x + 9, HEIGHT), palette["trim"])
    for x in (FRONT, *BACKS):
        canvas.text(x, 68, "8", 62, palette["trim"])


def dungarees(canvas, palette):
    denim = palette["legs"]
    _ring(canvas, 88, HEIGHT, denim)
    for x in (FRONT, *BACKS):
        canvas.rectangle((x - 23, 46, x + 23, 96), denim, 4)
        for strap in (-19, 19):
            canvas.rectangle((x + strap - 4, 0, x + strap + 4, 50), denim)
    _front(canvas, 11, 62, 86, lighter(denim, 0.22), 4)
    _buttons(canvas, 18, [52], GOLD)


def uniform(canvas, palette):
    _front(canvas, 21, 10, 104, palette["trim"], 6)
    _front(canvas, 18.5, 6, 104, darker(palette["top"], 0.08), 6)
    _buttons(canvas, 11, (36, 60, 84), GOLD)
    _belt(canvas, INK)


def knit(canvas, palette):
    _ring(canvas, 38, 74, palette["trim"])
    for x in range(0, WIDTH + 1, 18):
        canvas.polygon([(x, 43), (x + 7, 56), (x, 69), (x - 7, 56)], palette["top"])
        for y in (28, 85):
            canvas.circle(x + 9, y, 2.6, palette["trim"])
    for x in range(0, WIDTH, 6):
        canvas.rectangle((x, 110, x + 2.5, HEIGHT), darker(palette["top"]))


def apron(canvas, palette):
    _front(canvas, 20, 36, 90, palette["trim"], 5)
    _front(canvas, 36, 80, HEIGHT, palette["trim"])
    _front(canvas, 3, 0, 40, palette["trim"], offset=16)
    _ring(canvas, 78, 86, darker(palette["trim"]))
    _front(canvas, 14, 94, 118, lighter(palette["trim"], 0.4), 5)


def belly(canvas, palette):
    canvas.ellipse((FRONT - 27, 20, FRONT + 27, 140), palette["trim"])
    _front(canvas, 1, 0, HEIGHT, darker(palette["trim"]))


def work_vest(canvas, palette):
    for x in (FRONT - 22, FRONT + 22, 22, WIDTH - 22):
        canvas.rectangle((x - 5, 0, x + 5, 70), palette["trim"])
    _ring(canvas, 64, 80, palette["trim"])
    _front(canvas, 1.5, 0, HEIGHT, darker(palette["top"], 0.4))
    _belt(canvas, "#7A4A30")


def waistcoat(canvas, palette):
    _front(canvas, 22, 0, HEIGHT, darker(palette["top"], 0.35))
    _front(canvas, 17, 0, HEIGHT, palette["trim"])
    canvas.polygon([(FRONT - 22, 0), (FRONT + 22, 0), (FRONT, 66)], CREAM)
    canvas.polygon([(FRONT - 13, 15), (FRONT + 13, 35), (FRONT + 13, 15), (FRONT - 13, 35)], palette["band"])
    _buttons(canvas, 0, (78, 94, 110), GOLD)


def star(canvas, palette):
    for x in (FRONT, *BACKS):
        _star(canvas, x, 64, 30, palette["trim"])
    _ring(canvas, 116, HEIGHT, palette["trim"])


def spots(canvas, palette):
    for row, y in enumerate(range(28, HEIGHT, 27)):
        for x in range(13 * (row % 2), WIDTH + 1, 27):
            canvas.ellipse((x - 5.5, y - 7, x + 5.5, y + 7), palette["trim"])


def starry(canvas, palette):
    for row, y in enumerate((34, 60, 86)):
        for x in range(18 * (row % 2), WIDTH + 1, 36):
            _star(canvas, x, y, 9, palette["trim"])
    _belt(canvas, palette["band"])


def flight_suit(canvas, palette):
    _front(canvas, 20, 38, 80, palette["trim"], 6)
    for x, colour in ((-11, "#FF5A36"), (0, GOLD), (11, "#5FE3C0")):
        canvas.ellipse((FRONT + x - 4, 53, FRONT + x + 4, 64), colour)
    _belt(canvas, palette["trim"])


def quilted(canvas, palette):
    for y in range(24, HEIGHT, 24):
        canvas.gradient((0, y - 10, WIDTH, y), palette["top"], darker(palette["top"], 0.28))
    _front(canvas, 3, 0, HEIGHT, palette["trim"])
    _ring(canvas, 114, HEIGHT, palette["trim"])
