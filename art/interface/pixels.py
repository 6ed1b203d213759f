"""Finishing touches on pictures held as straight RGBA in 0..1."""

import math

import numpy as np
from PIL import Image

INK = np.array([0x16, 0x32, 0x4F], np.float32) / 255


def outlined(picture, width):
    """The picture on an ink silhouette that is `width` pixels wider all round, and heavier underneath."""
    alpha = picture[..., 3]
    reach = math.ceil(width)
    padded = np.pad(alpha, reach)
    grown = np.zeros_like(alpha)
    for y, x in np.ndindex(2 * reach + 1, 2 * reach + 1):
        coverage = np.clip(width + 0.5 - math.hypot(x - reach, y - reach), 0, 1)
        grown = np.maximum(grown, padded[y:y + alpha.shape[0], x:x + alpha.shape[1]] * coverage)
    grown[reach:] = np.maximum(grown[reach:], grown[:-reach])
    colour = picture[..., :3] * alpha[..., None] + INK * (grown - alpha)[..., None]
    return np.dstack([colour / np.maximum(grown, 1e-6)[..., None], grown])


def bled(picture):
    """Gives clear pixels the colour of the nearest painted ones, so that filtering brings in no dark fringe."""
    alpha = picture[..., 3:]
    colour = _spread(np.dstack([picture[..., :3] * alpha, alpha]))
    return np.dstack([colour, alpha])


def _spread(weighted):
    weight = weighted[..., 3:]
    colour = weighted[..., :3] / np.maximum(weight, 1e-6)
    height, width = weight.shape[:2]
    if weight.all() or height * width == 1:
        return colour
    even = np.pad(weighted, ((0, height % 2), (0, width % 2), (0, 0)))
    coarse = _spread(even[::2, ::2] + even[1::2, ::2] + even[::2, 1::2] + even[1::2, 1::2])
    return np.where(weight > 0, colour, coarse.repeat(2, 0).repeat(2, 1)[:height, :width])


def save(picture, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    pixels = np.rint(np.clip(picture, 0, 1) * 255).astype(np.uint8)
    Image.fromarray(pixels[..., :3] if pixels[..., 3].min() == 255 else pixels).save(path)
