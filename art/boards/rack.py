"""The thirty-two boards. Each has its origin on the middle of its deck and its nose towards +z."""

from dataclasses import replace

import numpy as np

from boards import decks, outlines
from boards.outlines import crisp, rounded, scalloped, soft
from cast.look import CREAM, GOLD, INK, STEEL
from cast.shapes import TRANSLUCENT, banded, cutout, shaded
from kit.gltf import Clip, Material, Node, write_mesh, write_model
from kit.jobs import Job
from kit.mesh import extrusion, join, lathe
from kit.paint import write_texture
from kit.space import smoothstep

THICKNESS, BEVEL = 0.46, 0.13
POD_PLACES = (-1.6, 1.6)


def _fin(colour):
    return cutout(colour, [(0, 0), (1.3, 0), (1.6, 1.1), (1, 0.9)], 0.16).rotated(y=90).moved(z=-2.5)


def _twin_fins(colour):
    return _fin(colour).rotated(z=-25).moved(x=1).with_mirror()


def _engines(colour):
    engine = banded((GOLD, INK, colour, colour), [(0, -1.5), (0.32, -1), (0.46, -0.9), (0.46, 0.4), (0, 1.1)], 8)
    return engine.rotated(x=90).moved(1.45, -0.2, -2.9).with_mirror()


# Deck colour, rim colour, art, any fitting, and outline.
BOARDS = {
    # Skipper
    "board00": ("#1FB0B8", "#FFC42E", decks.anchor, _fin, soft((1.3, -3.9), (1.7, -1), (1.6, 2.2), (0, 4.6))),
    # Springtide
    "board01": ("#5FD8E8", "#3FCB6A", decks.tide, _twin_fins, soft((1.9, -4), (1.9, -2), (1, 0), (1.9, 2), (1.5, 4))),
    # Flatfish
    "board02": ("#D9B877", "#A8743A", decks.flatfish, None,
                soft((1.7, -4.3), (0.2, -2.8), (2.7, -0.6), (2.2, 2.3), (0, 4.3))),
    # Sunburst
    "board03": ("#FFB52E", "#D8402F", decks.sunburst, None, scalloped(1.9, 3.7, 14, 0.2, 0.9)),
    # Manta
    "board04": ("#2F4A8F", "#7FD0F0", decks.manta, None,
                rounded(crisp((0, -4.7), (0.5, -2.2), (3.1, -0.6), (1.3, 2.2), (1, 4), (0.4, 3.1)), 1)),
    # Driftwood
    "board05": ("#C9A47A", "#8A6648", decks.planks, None,
                np.array([(-1.4, -3.6), (-0.5, -4), (-0.3, -3.4), (0.6, -3.9), (1.4, -3.5), (1.5, 0), (1.3, 3.4),
                          (0.5, 3.9), (0.2, 3.3), (-0.6, 4), (-1.5, 3.3), (-1.25, 0.4)])),
    # Postcard
    "board06": (CREAM, "#E5484D", decks.postcard, None, crisp((1.5, -3.7), (1.7, -3.5), (1.7, 3.5), (1.5, 3.7))),
    # Melon Slice
    "board07": ("#3FA34D", "#2A7A3C", decks.melon, None,
                rounded(np.array([(-1.3, -4.4), (0.9, -3.3), (2.1, 0), (0.9, 3.3), (-1.3, 4.4), (-1.3, 3),
                                  (-1.3, -3)]))),
    # Sardine
    "board08": ("#9CC4E0", "#2F5F94", decks.scales, _fin,
                soft((0, -3.5), (2, -4.7), (0.3, -2.7), (1.8, -0.3), (1.4, 2.8), (0, 4.6))),
    # Thunderclap
    "board09": ("#4A3A9E", GOLD, decks.bolt, None,
                np.array([(-1, -4.5), (1.9, -0.4), (1.2, -0.5), (2, 1.8), (1, 4.5), (-1.9, 0.4), (-1.2, 0.5),
                          (-2, -1.8)])),
    # Honeycomb
    "board10": ("#B86A14", "#38303F", decks.honeycomb, None,
                crisp((0, -4.1), (1.7, -3.2), (1.7, -1.5), (1.2, -1.1), (1.9, -0.6), (1.9, 0.6), (1.2, 1.1), (1.7, 1.5),
                      (1.7, 3.2), (0, 4.1))),
    # Tailwind
    "board11": ("#1F7AE0", CREAM, decks.chevrons, _engines,
                crisp((0, -3), (1.7, -4), (1.2, 0.8), (1.9, 0.6), (0, 4.6))),
    # Carnival
    "board12": ("#E83E8C", "#7A3FC0", decks.harlequin, _twin_fins, scalloped(1.7, 3.8, 8, 0.22)),
    # Lolly
    "board13": ("#FF5C6C", "#F3D9A8", decks.lolly, None,
                rounded(crisp((0.45, -4.5), (0.45, -2.4), (1.6, -2.4), (1.6, -1.8), (1.5, 2.8), (1, 4)), 1)),
    # Speckled Egg
    "board14": ("#8FD6F0", "#B79BE8", decks.speckles, None, soft((1.3, -3.6), (2.6, -1.5), (1.9, 2), (0.7, 3.9))),
    # Keynote
    "board15": ("#FFFDF5", "#2A2A3A", decks.keyboard, None,
                rounded(np.array([(-1.5, -3.9), (1.8, -3.9), (1.9, -3), (1.9, 0), (1, 1.4), (0.9, 4), (-1.5, 4),
                                  (-1.5, 3), (-1.5, -3)]), 1)),
    # Big Carrot
    "board16": ("#FF8A24", "#C95A14", decks.carrot, None,
                rounded(crisp((0, -4.7), (0.5, -3.6), (1.7, -4.3), (0.6, -2.7), (1.8, -2.4), (1.4, 1), (0, 4.8)), 1)),
    # Paper Plane
    "board17": ("#FFFFFF", "#8FB8DE", decks.folded_paper, _fin, crisp((0, -3.1), (0.7, -3.9), (2.6, -3.3), (0, 4.7))),
    # Lifebuoy
    "board18": ("#FF5A36", "#E0C08A", decks.lifebuoy, None, soft((1.3, -3.5), (2.3, -1.5), (2.3, 1.5), (1.3, 3.5))),
    # Nesting Doll
    "board19": ("#D8323C", GOLD, decks.doll, None, soft((1.5, -3.9), (2.3, -1.4), (1.1, 1.1), (1.7, 2.6), (0.8, 3.9))),
    # Petal
    "board20": ("#FF6FA5", "#6DBE5A", decks.petal, None, soft((0, -4.6), (1.4, -1.8), (2.4, 2), (1, 4.5), (0, 3.2))),
    # Rocket
    "board21": ("#EDF1F7", "#B82A30", decks.rocket, _engines,
                crisp((0.8, -3.5), (2.4, -4.2), (2.2, -2.7), (1.3, -1.5), (1.45, 0.6), (1, 2.9), (0, 4.7))),
    # Autumn Leaf
    "board22": ("#F0622A", "#8E2F1A", decks.veins, None,
                crisp((0.2, -4.5), (0.25, -3.1), (2, -2.2), (1.5, -1.4), (2.5, 0.3), (1.4, 0.4), (1.9, 2.3), (0.9, 2.2),
                      (0, 4.4))),
    # Longwave
    "board23": ("#2FC4B0", CREAM, decks.pinstripes, _twin_fins,
                soft((0, -3.9), (1, -4.8), (1.6, -1), (1.3, 2.8), (0, 5))),
    # Triple Scoop
    "board24": ("#E9B468", "#FFF0D6", decks.scoops, None,
                rounded(crisp((0, -4.8), (1.5, -1), (2, -0.1), (1.3, 0.7), (1.9, 1.5), (1.2, 2.3), (1.6, 3.2),
                              (0.7, 4.2)), 1)),
    # Treasure Map
    "board25": ("#F3DDA8", "#A8743A", decks.chart, None,
                crisp((2, -3.9), (2, -3.1), (1.6, -3.1), (1.7, -1), (1.35, -0.6), (1.7, -0.3), (1.6, 3.1), (2, 3.1),
                      (2, 3.9))),
    # Palette
    "board26": ("#EBC48A", "#A8643A", decks.paints, None,
                rounded(np.array([(-1.2, -3.9), (1.9, -3.7), (2.2, -1.3), (0.6, -0.3), (2.2, 0.9), (1.7, 3.8),
                                  (-1.2, 3.9), (-2.5, 0)]))),
    # Night Bat
    "board27": ("#3A2C66", "#FF8A1F", decks.bat, None,
                crisp((0, -4), (0.6, -2.2), (1.1, -2.7), (1.4, -1.5), (2.1, -2), (2.2, -0.6), (2.9, -0.8), (2.2, 1.7),
                      (0.9, 1.6), (0.9, 4), (0.35, 3.2))),
    # Pearl
    "board28": ("#FBE3F0", GOLD, decks.shell, None,
                rounded(crisp((1.5, -3.9), (0.8, -2.6), (2.6, 0.6), (2.4, 2), (1.8, 2.1), (1.6, 3.3), (0.8, 3.2),
                              (0, 4.1)), 1)),
    # Snowflake
    "board29": ("#6CC0F0", "#EAF7FF", decks.frost, None, outlines.snowflake()),
    # Stardust
    "board30": ("#33307A", "#FF9A3D", decks.stardust, None, outlines.shooting_star()),
    # Bonbon
    "board31": ("#FF5C9D", "#8A63E0", decks.candy, None,
                rounded(crisp((0, -3.9), (1.9, -4.4), (0.5, -2.3), (1.9, -1.3), (1.9, 1.3), (0.5, 2.3), (1.9, 4.4),
                              (0, 3.9)), 1)),
}


def jobs():
    return [Job("boards/glow", bake_glow), *(Job(f"boards/{name}", bake, name) for name in BOARDS)]


def bake(out, name):
    colour, rim, paint, fitting, outline = BOARDS[name]
    deck = decks.Deck(colour)
    paint(deck)
    # Whatever has no texture coordinates samples this corner.
    for corner in ((-1, -1), (-1, 1), (1, -1), (1, 1)):
        deck.dot(*decks.HALF_SIZE * corner, 0.2, "#FFFFFF")
    write_texture(out, f"Boards/{name}", deck.canvas)
    hull = shaded(join(_deck(outline, rim), [_pod(rim).moved(z=z) for z in POD_PLACES],
                       [fitting(rim)] if fitting else []))
    write_mesh(out, f"Boards/{name}", hull, Material(name, f"Boards/{name}"))


def bake_glow(out):
    pulse = Clip("hover", {("Glow", "scale"): ([0, 0.12, 0.24], [(1, 1, 1), (1.08, 1.35, 1), (1, 1, 1)])}, "loop")
    write_model(out, "Boards/Glow", Node("Glow", join(_beam().moved(z=z) for z in POD_PLACES), TRANSLUCENT), [pulse])


def _deck(outline, rim):
    slab = extrusion(outline, THICKNESS, BEVEL, smooth=True)
    faces = slab.without(lambda _, normals: np.abs(normals[:, 2]) < 0.999)
    edge = slab.without(lambda _, normals: np.abs(normals[:, 2]) >= 0.999).coloured(rim)
    faces = replace(faces, uvs=0.5 + faces.positions[:, :2] * (0.5, -0.5) / decks.HALF_SIZE)
    return join(faces, edge).rotated(x=90).moved(y=-THICKNESS / 2)


def _pod(colour):
    return banded(("#BFF6FF", STEEL, colour), [(0, -0.34), (0.42, -0.3), (0.6, -0.24), (0.7, 0)],
                  10).moved(y=-THICKNESS)


def _beam():
    cone = lathe([(0.95, -0.8), (0.45, 0)], 10)
    return cone.coloured("#9BF0FFC0").tinted("#FFFFFF00", smoothstep(0, -0.8, cone.positions[:, 1]))
