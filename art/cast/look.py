"""What describes a character, and the layout of the texture that dresses one.

Clothes take their colours from swatches in the texture and keep only light in their vertices, so an outfit is the
same body with another texture and one piece changed.
"""

from dataclasses import dataclass, replace

import numpy as np

from kit.paint import Atlas

CLOTH_SLOTS = ("top", "trim", "legs", "shoes", "hat", "band", "kit")
SLOTS = ("skin", "hair", *CLOTH_SLOTS)
PICTURES = {"face": (256, 196), "shirt": (216, 128), "locks": (128, 72), "lid": (72, 72),
            **dict.fromkeys(SLOTS, (8, 8))}
TEXTURE_SIZE = (512, 320)
REGIONS = Atlas(*TEXTURE_SIZE, {name: (*size, None) for name, size in PICTURES.items()})

CREAM, INK, GOLD, STEEL, WOOD, LEATHER = "#FFF7E6", "#22304A", "#FFC931", "#C9D4DE", "#C98A4B", "#7A4A30"


@dataclass(frozen=True)
class Face:
    """`eyes`, `brows` and `mouth` name styles in `cast.faces`, and `marks` any number of its extras."""
    iris: str
    eyes: str = "round"
    brows: str = "arched"
    mouth: str = "grin"
    marks: str = ""


@dataclass(frozen=True)
class Outfit:
    """`colours` lists a hex colour for each cloth slot. `piece` is the part of the costume that outfits swap."""
    colours: str
    shirt: object
    piece: object = None


@dataclass(frozen=True)
class Look:
    """`cut` lists words that `cast.body` knows; `extras` are worn with every outfit."""
    skin: str
    hair_colour: str
    hair: object
    face: Face
    cut: str
    extras: tuple
    outfits: tuple
    girth: float = 1

    def palette(self, outfit):
        cloth = {slot: "#" + colour for slot, colour in zip(CLOTH_SLOTS, outfit.colours.split(), strict=True)}
        return {"skin": self.skin, "hair": self.hair_colour, **cloth}


def dyed(mesh, colour):
    """The mesh in a slot's colour, or in a fixed "#RRGGBB"."""
    if colour not in SLOTS:
        return mesh.coloured(colour)
    centre = np.reshape(REGIONS[colour], (2, 2)).mean(axis=0)
    return replace(mesh, uvs=np.tile(centre, (len(mesh.positions), 1)))
