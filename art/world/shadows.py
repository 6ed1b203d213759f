"""Shadows: those that the scenery casts across the track, and the soft patches under obstacles."""

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from kit.gltf import Material
from kit.mesh import join, panel, surface
from world.ground import BED
from world.shapes import ROW

# The shade's colour is the material's own, in content/materials/GroundShadow.yaml. Its pictures are white, so the game
# keeps only how deep the shade is.
SHADOW = Material("GroundShadow", alpha="BLEND")
PIXELS_PER_UNIT = 2
LENGTH_PER_HEIGHT = 0.72
CAST_STRENGTH = 0.3
CONTACT_STRENGTH = 0.42


def cast_shadow(mesh, length):
    """The picture of what a stretch of scenery casts on the track, and the decal that shows it.

    The decal covers only as much of each row as is in shade, since blending is what a slow device pays most for.
    """
    mask = Image.new("L", (2 * BED * PIXELS_PER_UNIT, length * PIXELS_PER_UNIT))
    x, y, z = mesh.positions.T
    points = np.column_stack([x + np.maximum(y, 0) * LENGTH_PER_HEIGHT + BED, length - z]) * PIXELS_PER_UNIT
    draw = ImageDraw.Draw(mask)
    for triangle in points[mesh.triangles]:
        draw.polygon(triangle.ravel().tolist(), 255)
    mask = mask.filter(ImageFilter.GaussianBlur(1.2))
    picture = Image.new("RGBA", mask.size, "white")
    picture.putalpha(mask.point(lambda value: value * CAST_STRENGTH))
    return picture, join(_decal_rows(np.asarray(mask), length))


def _decal_rows(mask, length):
    rows = length // ROW
    for row, band in enumerate(np.split(mask, rows)):
        shaded = np.flatnonzero(band.max(axis=0) > 4)
        if shaded.size:
            share = (shaded[-1] + 1) / mask.shape[1]
            yield panel((-BED, 0.12, length - (row + 1) * ROW), (2 * BED * share, 0, 0), (0, 0, ROW),
                        (0.004, max(row / rows, 0.002), share - 0.004, min((row + 1) / rows, 0.998)))


def contact_shadow(width, length, softness=3.0):
    """A patch from z = 0 to `length` that fades out at its edges and leans away from the sun."""
    xs = (-width / 2 - softness, -width / 2 + 1, width / 2 + softness / 2, width / 2 + softness * 2)
    zs = (-softness, *np.linspace(0.5, length - 0.5, max(1, round(length / ROW)) + 1), length + softness)
    patch = surface([[(x, 0.2, z) for x in xs] for z in zs]).coloured((1, 1, 1, CONTACT_STRENGTH))
    x, _, z = patch.positions.T
    return patch.tinted((1, 1, 1, 0), np.isin(x, (xs[0], xs[-1])) | np.isin(z, (zs[0], zs[-1])))
