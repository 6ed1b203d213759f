"""Texture painting: a smooth-edged canvas, and an atlas that lets many pictures share one material."""

from functools import lru_cache

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from kit.space import rgba

OVERSAMPLING = 3
FONT = "LeagueSpartan-Bold.otf"
CLEAR = "#FFFFFF00"


@lru_cache(maxsize=None)
def font(size):
    return ImageFont.truetype(FONT, size)


def _ink(colour):
    return None if colour is None else tuple(int(round(channel * 255)) for channel in np.clip(rgba(colour), 0, 1))


class Canvas:
    """Drawn in pixels from the top left; fractions are fine. Boxes are (left, top, right, bottom). Calls chain.

    On an opaque background translucent colours blend. On a translucent one they replace, which cuts holes.
    """

    def __init__(self, width, height, background="#FFFFFF"):
        self.width, self.height = width, height
        mode = "RGB" if rgba(background)[3] == 1 else "RGBA"
        self._image = Image.new(mode, (width * OVERSAMPLING, height * OVERSAMPLING), _ink(background)[:len(mode)])
        self._draw = ImageDraw.Draw(self._image, "RGBA")

    def rectangle(self, box, colour, radius=0):
        left, top, right, bottom = self._fine(box)
        corners = (left, top, max(left, right - 1), max(top, bottom - 1))
        radius = min(round(radius * OVERSAMPLING), (right - left) // 2 - 2, (bottom - top) // 2 - 2)
        self._draw.rounded_rectangle(corners, max(radius, 0), _ink(colour))
        return self

    def ellipse(self, box, colour):
        self._draw.ellipse(self._fine(box), _ink(colour))
        return self

    def circle(self, x, y, radius, colour):
        return self.ellipse((x - radius, y - radius, x + radius, y + radius), colour)

    def polygon(self, points, colour):
        self._draw.polygon(self._fine(points), _ink(colour))
        return self

    def line(self, points, colour, width=1):
        self._draw.line(self._fine(points), _ink(colour), max(1, round(width * OVERSAMPLING)), "curve")
        return self

    def text(self, x, y, words, size, colour, outline=None, outline_width=0):
        """Lettering whose capitals are centred on (x, y)."""
        face = font(round(size * OVERSAMPLING))
        capital_height = -face.getbbox("H", anchor="ls")[1]
        self._draw.text((x * OVERSAMPLING, y * OVERSAMPLING + capital_height / 2), words, _ink(colour), face, "ms",
                        stroke_width=round(outline_width * OVERSAMPLING), stroke_fill=_ink(outline))
        return self

    def gradient(self, box, start, end, across=False):
        """Blends a wash over the box, from top to bottom or from left to right."""
        left, top, right, bottom = self._fine(box)
        ramp = np.linspace(_ink(start), _ink(end), 256).round().astype(np.uint8)
        wash = Image.fromarray(ramp[None] if across else ramp[:, None])
        return self._blend(wash.resize((right - left, bottom - top), Image.BILINEAR), left, top)

    def paste(self, canvas, x, y):
        return self._blend(canvas._image.convert("RGBA"), *self._fine((x, y)))

    def blur(self, radius):
        self._image.paste(self._image.filter(ImageFilter.GaussianBlur(radius * OVERSAMPLING)))
        return self

    def image(self):
        return self._image.reduce(OVERSAMPLING).convert("RGBA")

    def _blend(self, picture, left, top):
        if self._image.mode == "RGBA":
            self._image.alpha_composite(picture, (left, top))
        else:
            self._image.paste(picture, (left, top), picture)
        return self

    @staticmethod
    def _fine(coordinates):
        return [int(round(value * OVERSAMPLING)) for value in np.ravel(coordinates)]


class Atlas:
    """Packs named pictures into one texture; `atlas[name]` is a picture's region, for `Mesh.in_region`.

    It is made from a {name: (width, height, painter)} table, where `painter(canvas)` paints a white canvas. Nothing
    is painted until `image` is called, so models can ask for regions cheaply. The four corners stay white, for meshes
    that have no texture coordinates. `height` is the most it may take: the texture is only as tall as its rows, since
    the game holds every texture in memory.
    """

    GUTTER = 4
    CORNER = 8
    ROWS_ROUNDED_TO = 16

    def __init__(self, width, height, pictures, background="#FFFFFF"):
        self._size, self._pictures, self._background, self._corners = (width, height), pictures, background, {}
        x, y, row_height = self.CORNER, self.CORNER, 0
        for name in sorted(pictures, key=lambda name: -pictures[name][1]):
            cell_width, cell_height = (side + 2 * self.GUTTER for side in pictures[name][:2])
            if x + cell_width > width:
                x, y, row_height = 0, y + row_height, 0
            if y + cell_height > height - self.CORNER or cell_width > width:
                raise ValueError(f"the atlas has no room for {name}")
            self._corners[name] = (x, y)
            x, row_height = x + cell_width, max(row_height, cell_height)
        used = -(-(y + row_height + self.CORNER) // self.ROWS_ROUNDED_TO) * self.ROWS_ROUNDED_TO
        self._size = (width, min(height, used))

    def __getitem__(self, name):
        corner = np.add(self._corners[name], self.GUTTER)
        return (*corner / self._size, *(corner + self._pictures[name][:2]) / self._size)

    def image(self):
        sheet = Image.new("RGBA", self._size, "white")
        for name, (width, height, painter) in self._pictures.items():
            canvas = Canvas(width, height, self._background)
            painter(canvas)
            margins = ((self.GUTTER,) * 2, (self.GUTTER,) * 2, (0, 0))
            sheet.paste(Image.fromarray(np.pad(np.asarray(canvas.image()), margins, "edge")), self._corners[name])
        return sheet


def write_texture(out, name, picture):
    """Writes textures/<name>.png from a Canvas, an Atlas or a PIL image."""
    path = out / "textures" / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    (picture if isinstance(picture, Image.Image) else picture.image()).save(path)
