"""Deck outlines as (across, along) points, nose towards +along. A deck is about 3 wide and 8 long."""

import numpy as np

from cast.shapes import oval, star_outline


def both_sides(*half):
    """From the right side's points, tail first."""
    return np.array([*half, *((-x, y) for x, y in half[::-1] if x)], float)


def rounded(points, passes=2):
    """With its corners cut off, again and again."""
    for _ in range(passes):
        following = np.roll(points, -1, axis=0)
        points = np.stack([0.75 * points + 0.25 * following, 0.25 * points + 0.75 * following], axis=1).reshape(-1, 2)
    return points


def soft(*half):
    return rounded(both_sides(*half))


def crisp(*half):
    return both_sides(*half)


def scalloped(width, length, lobes, depth, squareness=0.75):
    ring = oval(0, 0, 1, 1, -90, 270, lobes * 4)[:-1]
    ripple = 1 + depth * np.resize([1, 0.5, -1, 0.5], len(ring))[:, None] / (width, length)
    return np.sign(ring) * np.abs(ring) ** squareness * (width, length) * ripple


def snowflake():
    return rounded(star_outline(1, 6, 0.62) * (2.7, 4.1), 1)


def shooting_star():
    head = star_outline(2.3, 5, 0.58) + (0, 2.1)
    return np.vstack([head[:4], [(0.9, 0.6), (1.5, -4), (0.55, -3.1), (0, -4.3), (-0.55, -3.1), (-1.5, -4),
                                 (-0.9, 0.6)], head[7:]])
