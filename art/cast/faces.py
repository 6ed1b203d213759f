"""Faces: the painted features, and the eyes and lids that the menus lay over them to look about and blink."""

import numpy as np

from cast.head import FACE_BOTTOM, FACE_HALF_WIDTH, FACE_TOP, patch
from cast.look import REGIONS
from cast.shapes import oval, star_outline
from kit.paint import Canvas
from kit.space import darker, lighter, mix, rgba

EYE = np.array([25, -5])
PUPIL = EYE + (-1.8, 0.4)
EYE_SIZE = (13, 14.5)
LID_REACH = np.array([21, 20])
EYE_TEXTURE_SPAN = 72
LASH, MOUTH, TONGUE, WHITE = "#2B1B26", "#6E1F33", "#F47C86", "#FFFFFF"
IRISES = {"brown": "#8A4B22", "hazel": "#B98A2E", "green": "#3C9E5C", "blue": "#2F8BDB", "grey": "#6C8399",
          "violet": "#8B55D6"}

# The upper lid's height over the middle of the eye, its slope towards the temple, and whether it has lashes.
EYES = {"round": (12.5, 0, False), "lashes": (12.5, 0.03, True), "keen": (11, 0.14, False), "sly": (10.5, 0.14, True),
        "calm": (8, -0.04, False), "dreamy": (9.5, -0.1, True)}
# The heights of a brow's inner end, middle and outer end, and its thickness.
BROWS = {"arched": (17, 20.5, 17, 3), "fine": (18, 21.5, 18, 2), "bold": (15.5, 19.5, 17, 4.2),
         "kind": (20, 20, 15, 3), "stern": (9, 16, 19, 6.5)}
# Half width, depth when open, how far the corners rise, and tilt.
MOUTHS = {"grin": (20, 14, 5, 0.06), "laugh": (17, 18, 4, 0), "smile": (16, 0, 6, 0), "smirk": (14, 0, 5, 0.2),
          "beam": (23, 12, 6, 0), "small": (12, 12, 3, 0), "frown": (13, 6, -5, 0)}
MOUTH_HEIGHT = -33


class _Pen:
    """Draws on a canvas in the head's degrees, given the place at the canvas's top left and the one at bottom right."""

    def __init__(self, canvas, first, last):
        self._canvas, self._first = canvas, np.array(first, float)
        self._scale = (canvas.width, canvas.height) / (last - self._first)

    def fill(self, places, colour):
        self._canvas.polygon((np.asarray(places) - self._first) * self._scale, colour)

    def dot(self, x, y, radius, colour):
        self.fill(oval(x, y, radius, radius), colour)

    def stroke(self, places, widths, colour):
        """A brush stroke whose width runs through `widths`."""
        places = np.asarray(places, float)
        along = np.linspace(0, 1, 48)
        xs, ys, radii = (np.interp(along, np.linspace(0, 1, len(values)), values) for values in (*places.T, widths))
        for x, y, width in zip(xs, ys, radii):
            self.fill(oval(x, y, width / 2, width / 2, steps=10), colour)


def _bow(start, middle, end):
    t = np.linspace(-1, 1, 17)[:, None]
    return np.multiply(middle, 1 - t * t) + np.multiply(start, t * (t - 1) / 2) + np.multiply(end, t * (t + 1) / 2)


def _eye_outline(face, steps=32):
    height, slope, _ = EYES[face.eyes]
    points = oval(0, 0, *EYE_SIZE, steps=steps)
    points[:, 1] = np.clip(points[:, 1], -12 + 0.012 * points[:, 0] ** 2,
                           height + slope * points[:, 0] - 0.014 * points[:, 0] ** 2)
    return points + EYE


def _paint_iris(pen, x, y, colour):
    pen.fill(oval(x, y, 10, 12.6), darker(colour, 0.75))
    pen.fill(oval(x, y - 1, 8.8, 10.6), darker(colour, 0.15))
    pen.fill(oval(x, y - 5, 6.6, 6), lighter(colour, 0.2))
    pen.fill(oval(x, y + 1, 6.4, 8), "#1A1220")
    pen.dot(x + 3.4, y + 4.2, 2.9, WHITE)
    pen.dot(x - 3.4, y - 4.4, 1.3, WHITE)


def _paint_eye(pen, face, skin, side):
    flip = (side, 1)
    outline = _eye_outline(face)
    pen.fill(outline * flip, WHITE)
    _paint_iris(pen, *PUPIL * flip, IRISES[face.iris])
    surround = oval(*EYE, EYE_SIZE[0] + 3, EYE_SIZE[1] + 3, steps=32)
    pen.fill(np.vstack([outline, surround[::-1]]) * flip, skin)
    pen.stroke(outline[16:] * flip, (1, 0.7, 1), mix(skin, LASH, 0.45))
    pen.stroke((outline[:17] + (0, 0.9)) * flip, (2.4, 3.4, 2.8, 1.2), LASH)
    if EYES[face.eyes][2]:
        for root, flick in ((outline[1], (5, 2.5)), (outline[3], (4.5, 4))):
            pen.stroke(np.array([root, root + flick]) * flip, (2.8, 0.7), LASH)


def _paint_mouth(pen, face, skin):
    width, depth, rise, tilt = MOUTHS[face.mouth]
    across = np.linspace(-1, 1, 21)
    lip = np.column_stack([across * width + tilt * 10,
                           MOUTH_HEIGHT + rise * (across ** 2 - 0.3) + tilt * across * width])
    drop = np.column_stack([across * 0, -depth * (1 - across ** 2) ** 0.6])
    if not depth:
        lip -= (0, 2.5)
        pen.stroke(lip[7:14] - (0, 4), (0.6, 1.8, 0.6), mix(skin, MOUTH, 0.25))
        pen.stroke(lip, (1.4, 2.3, 1.4), mix(skin, MOUTH, 0.9))
    else:
        pen.fill(np.vstack([lip, (lip + drop)[::-1]]), MOUTH)
        tongue = (lip + drop)[5:16]
        pen.fill(np.vstack([tongue, _bow(tongue[-1], tongue[5] + (0, depth * 0.42), tongue[0])]), TONGUE)
        pen.fill(np.vstack([lip, (lip + np.maximum(drop, -3.8))[::-1]]), WHITE)
        for edge in (lip, lip + drop):
            pen.stroke(edge, (1, 1), mix(skin, MOUTH, 0.8))
    for corner, side in ((lip[0], -1), (lip[-1], 1)):
        pen.stroke([corner + (-side, 1.6), corner + (side * 1.6, -0.8)], (1.1, 1.1), mix(skin, MOUTH, 0.5))


def _freckles(pen, skin):
    for x, y in ((20, -24), (26, -26), (31, -23), (36, -26), (28, -30)):
        for side in (-1, 1):
            pen.dot(side * x, y, 1, mix(skin, "#8A3F1E", 0.55))


def _plaster(pen, _):
    pen.stroke([(-42, -28), (-31, -24)], (6, 6), "#FFF1D6")
    pen.dot(-36.5, -26, 2.1, "#E8B98C")


def _whiskers(pen, skin):
    for side in (-1, 1):
        for rise in (-1, 0, 1):
            pen.stroke([(side * 33, -27 + 3 * rise), (side * 48, -26 + 6 * rise)], (1.5, 0.6), mix(skin, LASH, 0.6))


def _glitter(pen, _):
    pen.fill(star_outline(5.5) + (38, -26), "#FFE14D")


MARKS = {"freckles": _freckles, "plaster": _plaster, "whiskers": _whiskers, "glitter": _glitter}


def paint_face(canvas, look):
    face, skin = look.face, look.skin
    pen = _Pen(canvas.rectangle((0, 0, canvas.width, canvas.height), skin),
               (FACE_HALF_WIDTH, FACE_TOP), (-FACE_HALF_WIDTH, FACE_BOTTOM))
    inner, middle, outer, thickness = BROWS[face.brows]
    for side in (-1, 1):
        _paint_eye(pen, face, skin, side)
        for size in np.linspace(1, 0.35, 7):
            pen.fill(oval(side * 39, -28, 14 * size, 9 * size), "#FF5A5A0E")
        pen.stroke(_bow((side * 13, inner), (side * 25, middle), (side * 38, outer)),
                   (thickness, thickness * 1.1, thickness * 0.45), mix(look.hair_colour, LASH, 0.55))
    pen.fill(oval(0, -22.5, 6.5, 4.5), mix(skin, MOUTH, 0.16))
    _paint_mouth(pen, face, skin)
    for mark in face.marks.split():
        MARKS[mark](pen, skin)


def paint_lid(canvas, look):
    pen = _Pen(canvas.rectangle((0, 0, canvas.width, canvas.height), look.skin), LID_REACH * (-1, 1),
               LID_REACH * (1, -1))
    pen.stroke(_bow((-12, -1), (0, -6.5), (13.5, -0.5)), (1.6, 3.4, 2.2), LASH)


def eye_texture(iris):
    """An iris with white all round it, so that the game can slide it about."""
    canvas = Canvas(128, 128)
    half = EYE_TEXTURE_SPAN / 2
    # Upside down, as the eyes' texture coordinates run upwards to follow the game's offsets.
    _paint_iris(_Pen(canvas, (half, -half), (-half, half)), 0, 0, rgba(IRISES[iris]))
    return canvas


def eyes(face):
    outline = (_eye_outline(face, 16)[:-1] - EYE) * 0.95 + EYE - (0, 0.3)
    return [patch((outline * (side, 1))[::side], 0.012,
                  lambda places: 0.5 + (places - PUPIL * (side, 1)) * (-1, 1) / EYE_TEXTURE_SPAN) for side in (-1, 1)]


def lids():
    outline = oval(*EYE + (2, 0.5), 18.5, 18, steps=12)[:-1]
    lid = patch(outline, 0.045, lambda places: 0.5 + (places - EYE) * (1, -1) / (2 * LID_REACH))
    return lid.in_region(REGIONS["lid"]).with_mirror()
