"""Packs every drawing in `sprites/` into the interface's atlas, and bakes those in `pictures/` as textures."""

import numpy as np

from interface import drawings, pixels
from kit.jobs import Job

PIXELS_PER_UNIT = 3
WIDTH, MAX_HEIGHT = 2048, 4096
PADDING = 4  # Each sprite's edge is repeated this far, which keeps neighbours apart in the mipmaps.
GRID = 8

# The loading screen is drawn before the large atlas can be decoded, so its few sprites also have a small one.
LOADING_SPRITES = {"panel_card", "ribbon", "bar_track", "bar_fill"}


def to_pixels(lengths):
    return tuple(round(length * PIXELS_PER_UNIT) for length in lengths)


def pack(sizes):
    """Places `{name: (width, height)}`, tallest first, each as near the top as it fits. Also returns the height."""
    skyline = np.zeros(WIDTH // GRID, int)
    rects = {}
    for name, size in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0], item[0])):
        columns, rows = (-(-(length + 2 * PADDING) // GRID) for length in size)
        tops = np.lib.stride_tricks.sliding_window_view(skyline, columns).max(axis=1)
        column = int(tops.argmin())
        row = int(tops[column])
        skyline[column:column + columns] = row + rows
        rects[name] = (column * GRID + PADDING, row * GRID + PADDING, *size)
    height = int(skyline.max()) * GRID
    if height > MAX_HEIGHT:
        raise ValueError(f"the sprites need an atlas {height} pixels high, and {MAX_HEIGHT} is the most")
    return rects, height


def finish(atlas, sprite, rect):
    x, y, width, height = rect
    picture = atlas[y:y + height, x:x + width]
    if sprite.outline:
        picture = pixels.outlined(picture, sprite.outline * PIXELS_PER_UNIT)
    padded = np.pad(pixels.bled(picture), ((PADDING, PADDING), (PADDING, PADDING), (0, 0)), "edge")
    atlas[y - PADDING:y + height + PADDING, x - PADDING:x + width + PADDING] = padded


def describe(sprite, rect):
    border = f", border: {list(to_pixels(sprite.border))}" if sprite.border else ""
    return f"  {sprite.name}: {{rect: {list(rect)}{border}}}\n"


def write_atlas(library, sprites, path):
    rects, height = pack({sprite.name: to_pixels(sprite.size) for sprite in sprites})
    atlas = library.render((WIDTH, height), rects)
    for sprite in sprites:
        finish(atlas, sprite, rects[sprite.name])
    pixels.save(atlas, path.with_suffix(".png"))
    lines = "".join(describe(sprite, rects[sprite.name]) for sprite in sprites)
    heading = f"size: [{WIDTH}, {height}]\npixelsPerUnit: {PIXELS_PER_UNIT}\n"
    path.with_suffix(".yaml").write_text(f"{heading}sprites:\n{lines}")


def bake_atlas(out):
    library = drawings.Library()
    sprites = sorted(library.drawings_in("sprites"), key=lambda sprite: sprite.name)
    write_atlas(library, sprites, out / "sprites/atlas")
    write_atlas(library, [sprite for sprite in sprites if sprite.name in LOADING_SPRITES], out / "sprites/loading")


def bake_pictures(out):
    """A picture's view box, times its `data-scale`, is its size in pixels."""
    library = drawings.Library()
    for picture in library.drawings_in("pictures"):
        size = tuple(map(round, picture.size))
        rendered = library.render(size, {picture.name: (0, 0, *size)})
        folder = out / "textures" / picture.folder.relative_to("pictures")
        pixels.save(pixels.bled(rendered), folder / f"{picture.name}.png")


def jobs():
    return [Job("interface/atlas", bake_atlas, inputs=drawings.files()),
            Job("interface/pictures", bake_pictures, inputs=drawings.files())]
