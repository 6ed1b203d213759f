"""Reads the interface's SVG files as one library, in which any drawing may `<use>` any other, and rasterises it."""

import io
import subprocess
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from PIL import Image

FOLDER = Path(__file__).parent
SVG = "http://www.w3.org/2000/svg"
ElementTree.register_namespace("", SVG)


@dataclass
class Drawing:
    name: str
    folder: Path
    size: tuple  # In interface units.
    border: tuple  # Left, top, right and bottom of a sliced sprite; empty for any other.
    outline: float  # The width of the ink that is drawn round the silhouette; 0 for none.


def files():
    return sorted(FOLDER.rglob("*.svg"))


class Library:
    """A file is either a sheet, whose top-level `<symbol>`s are the drawings, or one drawing named after the file."""

    def __init__(self):
        self._definitions = []
        self._drawings = {}
        for path in files():
            self._read(path)

    def drawings_in(self, folder):
        return [drawing for drawing in self._drawings.values() if drawing.folder.parts[:1] == (folder,)]

    def render(self, size, placements):
        """Straight RGBA in 0..1 of a canvas holding each drawing of `{name: (x, y, width, height)}`, in pixels."""
        uses = [f'<use href="#{name}" x="{x}" y="{y}" width="{width}" height="{height}"/>'
                for name, (x, y, width, height) in placements.items()]
        document = (f'<svg xmlns="{SVG}" width="{size[0]}" height="{size[1]}">'
                    f'<defs>{"".join(self._definitions)}</defs>{"".join(uses)}</svg>')
        png = subprocess.run(["rsvg-convert"], input=document.encode(), stdout=subprocess.PIPE, check=True).stdout
        return np.asarray(Image.open(io.BytesIO(png)).convert("RGBA"), np.float32) / 255

    def _read(self, path):
        root = ElementTree.parse(path).getroot()
        symbols = root.findall(f"{{{SVG}}}symbol")
        if not symbols and "viewBox" in root.attrib:
            root.tag = f"{{{SVG}}}symbol"
            root.set("id", path.stem)
            root.attrib.pop("width", None)
            root.attrib.pop("height", None)
            symbols, root = [root], ElementTree.Element("sheet")
            root.extend(symbols)
        for symbol in symbols:
            symbol.attrib = {**root.attrib, **symbol.attrib}  # A sheet's attributes are its symbols' defaults.
            self._add(path, symbol)
        self._definitions += [ElementTree.tostring(child, "unicode") for child in root]

    def _add(self, path, symbol):
        name = symbol.get("id")
        if name in self._drawings:
            raise ValueError(f"{path.name} draws '{name}', and that name is taken")
        scale = float(symbol.get("data-scale", 1))
        size, border = ([float(number) * scale for number in numbers]
                        for numbers in (symbol.get("viewBox").split()[2:], symbol.get("data-border", "").split()))
        self._drawings[name] = Drawing(name, path.parent.relative_to(FOLDER), tuple(size), tuple(border),
                                       float(symbol.get("data-outline", 0)))
