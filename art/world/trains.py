"""Trains, each baked whole so that it is one draw: Trains/<Look><cars>, from z = 0 to 60 for each car."""

import numpy as np

from kit.gltf import Material, write_mesh
from kit.jobs import Job
from kit.mesh import block, join, panel, polygon, surface
from kit.paint import Atlas, write_texture
from kit.space import darker, lighter
from world.facades import glazing
from world.palette import AMBER, CREAM, GOLD, INK, IRON, LAMPLIGHT, RED, TEAL, WHITE
from world.shadows import SHADOW, contact_shadow
from world.shapes import SIDES, arc, crate, daylit, disc, seen_from_track

CAR = 60
GAP = 1.2
HALF = 8.5
FLOOR = 5
ROOF = 29
LONGEST = 5
UNDERFRAME = "#2C3448"
HEADLIGHT = Material("Headlight", alpha="BLEND")

# Half of a coach's section, from the floor to the middle of the roof.
SECTION = np.array([(8.1, FLOOR), (HALF, 10), (HALF, 23.5), (7.6, 27), (5.2, ROOF)])


def _band(canvas, colour, top, bottom):
    canvas.rectangle((0, 0, canvas.width, canvas.height), colour)
    canvas.gradient((0, bottom, canvas.width, canvas.height), "#20184000", "#20184050")
    canvas.rectangle((0, top, canvas.width, bottom), CREAM).rectangle((0, bottom + 4, canvas.width, bottom + 8), CREAM)


def _coach_side(colour):
    def paint(canvas):
        _band(canvas, colour, 10, 84)
        for x in (30, 402):
            canvas.rectangle((x - 2, 8, x + 50, 150), darker(colour, 0.45), 7)
            canvas.rectangle((x, 10, x + 48, 148), lighter(colour, 0.12), 6)
            glazing(canvas, (x + 9, 20, x + 39, 76), 6)
            canvas.rectangle((x + 36, 88, x + 42, 104), CREAM, 2)
        for x in range(98, 380, 74):
            canvas.rectangle((x - 3, 19, x + 65, 77), INK, 10)
            glazing(canvas, (x, 22, x + 62, 74), 8)
        canvas.text(240, 116, "HARBOUR LINE", 24, CREAM)

    return paint


def _coach_end(colour, sign, lamp):
    def paint(canvas):
        _band(canvas, colour, 44, 146)
        canvas.rectangle((52, 14, 140, 38), INK, 6).text(96, 26, sign, 17, GOLD)
        canvas.rectangle((16, 52, 176, 134), INK, 16)
        for left in (21, 99):
            glazing(canvas, (left, 57, left + 72, 129), 12)
            canvas.line([(left + 36, 130), (left + 16, 98)], INK, 3)
        for x in (38, 154):
            canvas.circle(x, 194, 23, darker(colour, 0.5)).circle(x, 192, 21, "#E8EDF2").circle(x, 192, 16, lamp)
            canvas.circle(x - 5, 187, 5, "#FFFFFFA0")
        for y in range(176, 212, 9):
            canvas.rectangle((72, y, 120, y + 5), darker(colour, 0.5), 2)
        canvas.rectangle((0, 236, 192, 256), UNDERFRAME)
        for x in range(-10, 192, 32):
            canvas.polygon([(x, 256), (x + 12, 236), (x + 28, 236), (x + 16, 256)], GOLD)

    return paint


def _roof(canvas):
    canvas.rectangle((0, 0, 96, 256), "#DFE3EA")
    for y in range(0, 256, 32):
        canvas.rectangle((0, y, 96, y + 2), "#B4BCCC")
    for y in (36, 164):
        canvas.rectangle((23, y, 77, y + 58), "#9AA5BA", 6).rectangle((25, y + 1, 71, y + 53), "#F2F4F8", 5)
        for slat in range(y + 6, y + 50, 7):
            canvas.rectangle((31, slat, 65, slat + 3), "#7C88A0", 1)


def _running_gear(canvas):
    canvas.rectangle((0, 0, 480, 48), "#1E2336").rectangle((180, 0, 300, 28), "#4A566E", 4)
    for bogie in (86, 394):
        for x in (bogie - 34, bogie + 34):
            canvas.circle(x, 22, 25, "#AEB8C8").circle(x, 22, 20, "#4A566E")
        canvas.rectangle((bogie - 46, 14, bogie + 46, 29), "#66728C", 6)
        for x in (bogie - 34, bogie + 34):
            canvas.circle(x, 22, 6, GOLD)


def _coach_atlas(colour, sign, lamp):
    return Atlas(1024, 512, {"side": (480, 152, _coach_side(colour)), "end": (192, 256, _coach_end(colour, sign, lamp)),
                             "roof": (96, 256, _roof), "gear": (480, 48, _running_gear)})


def _goods_atlas(colour, name, plank):
    """A box body: planked with iron straps for a van, ribbed for a container."""
    def boards(canvas):
        canvas.rectangle((0, 0, canvas.width, canvas.height), darker(colour, 0.28))
        for offset in range(0, max(canvas.width, canvas.height), 16):
            box = (0, offset, canvas.width, offset + 14) if plank else (offset + 3, 0, offset + 13, canvas.height)
            canvas.rectangle(box, lighter(colour, offset * 7 % 5 * 0.025 * plank))
        frame = IRON if plank else darker(colour, 0.2)
        right, bottom = canvas.width - 4, canvas.height - 4
        canvas.line([(0, 4), (right, 4), (right, bottom), (4, bottom), (4, 0)], frame, 11)
        return frame, right, bottom

    def side(canvas):
        frame, right, bottom = boards(canvas)
        if plank:
            canvas.line([(4, bottom), (130, 4), (130, bottom), (350, bottom), (350, 4), (right, bottom)], frame, 9)
        canvas.rectangle((150, 56, 330, 116), CREAM, 10).text(240, 86, name, 36, darker(colour, 0.4))

    def end(canvas):
        frame, right, bottom = boards(canvas)
        for x in (56, 136):
            canvas.line([(x, 0), (x, bottom)], frame if plank else "#E8EDF2", 8)
        canvas.polygon([(96, 78), (132, 114), (96, 150), (60, 114)], CREAM)
        canvas.text(96, 115, name[0], 40, darker(colour, 0.4))
        canvas.circle(28, 214, 13, INK).circle(28, 214, 9, RED).circle(164, 214, 13, INK).circle(164, 214, 9, RED)

    def top(canvas):
        boards(canvas)
        canvas.rectangle((0, 0, canvas.width, canvas.height), "#FFF7E640")

    return Atlas(1024, 512, {"side": (480, 184, side), "end": (192, 256, end), "roof": (96, 256, top),
                             "gear": (480, 48, _running_gear)})


COACHES = {"Red": (RED, "PIER", "#B02838"), "Teal": (TEAL, "QUAY", "#D83848"), "Express": (AMBER, "EXPRESS", WHITE)}

# A goods train's two materials each have a second livery, one of which it may take when it first appears.
GOODS = {"Vans": ("#B5623E", "KIPPERS", True), "GreenVans": ("#4C9460", "APPLES", True),
         "Boxes": ("#3F6FC4", "MERELINE", False), "PlumBoxes": ("#9A56A8", "TIDEWAY", False)}


def _sides(half, low, high, picture):
    """Both sides of a car, reading correctly from outside."""
    length = CAR - 2 * GAP
    right = panel((half, low, GAP), (0, 0, length), (0, high - low, 0), picture, columns=2)
    return join(right, right.rotated(y=180).moved(z=CAR))


def _buffers():
    """Only the leading car shows them."""
    buffer = join(disc(1.5, 8).coloured("#C8D0DC"),
                  crate(1.2, 1.2, 2).moved(y=-0.6, z=0.1).coloured(UNDERFRAME)).moved(5.4, 3.9, -0.6)
    return buffer.with_mirror()


def _undercarriage(atlas):
    return join(_sides(7, 0.2, FLOOR + 0.5, atlas["gear"]),
                panel((-7, 0.6, GAP), (14, 0, 0), (0, FLOOR, 0)).coloured(UNDERFRAME))


def _coach(atlas, colour):
    stations = np.linspace(GAP + 1.5, CAR - GAP, 3)

    def sheet(points):
        return surface([[(x, y, z) for z in stations] for x, y in points])

    wall = sheet(SECTION[:3]).projected((0, 0, 1), (0, 1, 0), atlas["side"])
    shoulder = sheet(SECTION[2:]).graded(colour, lighter(colour, 0.3))
    top = panel((-SECTION[-1, 0], ROOF, stations[0]), (2 * SECTION[-1, 0], 0, 0), (0, 0, np.ptp(stations)),
                atlas["roof"], rows=2)
    outline = np.vstack([SECTION * (-1, 1), SECTION[::-1]])
    face = (outline - (0, FLOOR)) * (0.88, 0.96) + (0, FLOOR)
    rim = surface([[(x, y, z) for x, y in ring] for ring, z in ((face, GAP - 0.6), (outline, stations[0]))])
    end = polygon([(x, y, GAP - 0.6) for x, y in face]).projected((1, 0, 0), (0, 1, 0), atlas["end"])
    vents = [crate(3.2, 0.5, 2.5).moved(0, ROOF, z).coloured("#AEB8C8") for z in (4, 29)]
    gangway = block((-4.5, FLOOR, CAR - GAP), (4.5, ROOF - 2, CAR + GAP)).coloured(UNDERFRAME)
    body = join(wall, wall.rotated(y=180).moved(z=stations[0] + stations[-1]), shoulder.with_mirror(), top,
                rim.coloured(lighter(colour, 0.2)), end, vents, _undercarriage(atlas))
    return body, gangway


def _wagon(atlas):
    length = CAR - 2 * GAP
    top = panel((-HALF, ROOF, GAP), (2 * HALF, 0, 0), (0, 0, length), atlas["roof"], rows=2)
    end = panel((-HALF, FLOOR, GAP), (2 * HALF, 0, 0), (0, ROOF - FLOOR, 0), atlas["end"])
    return join(_sides(HALF, FLOOR, ROOF, atlas["side"]), top, end, _undercarriage(atlas))


def _headlights():
    """Haloes round the lamps, and the pool of light that they throw on the track."""
    def glow(radius_x, radius_y, strength):
        rim = arc(radius_x, radius_y, 360, 0, 10)
        fan = polygon([(0, 0, 0), *((x, y, 0) for x, y in rim)]).coloured(LAMPLIGHT).tinted((1, 1, 1, strength))
        return fan.tinted((1, 1, 1, 0), fan.positions.any(axis=1))

    return join([glow(6, 6, 1).moved(side * 4.5, 10.8, -0.8) for side in SIDES],
                glow(11, 30, 0.75).rotated(x=90).moved(0, 1, -14))


def _finished(cars):
    return seen_from_track(daylit(cars))


def _shadow(cars):
    return {SHADOW: contact_shadow(2 * HALF, cars * CAR)}


def bake_coaches(out):
    for look, livery in COACHES.items():
        atlas, material = _coach_atlas(*livery), Material(f"{look}Train", f"Trains/{look}")
        write_texture(out, material.texture, atlas)
        coach, gangway = _coach(atlas, livery[0])
        lights = {HEADLIGHT: _headlights()} if look == "Express" else {}
        for cars in range(1, LONGEST + 1):
            train = _finished([_buffers(), [coach.moved(z=car * CAR) for car in range(cars)],
                               [gangway.moved(z=car * CAR) for car in range(cars - 1)]])
            write_mesh(out, f"Trains/{look}{cars}", {material: train, **_shadow(cars), **lights})


def bake_goods(out):
    for look, livery in GOODS.items():
        atlas = _goods_atlas(*livery)
        write_texture(out, f"Trains/{look}", atlas)
    wagon = _wagon(atlas)
    for cars in range(1, LONGEST + 1):
        wagons = [join(wagon, _buffers()), *(wagon.moved(z=car * CAR) for car in range(1, cars))]
        parts = {Material(look, f"Trains/{look}"): _finished(wagons[first::2])
                 for first, look in enumerate(("Vans", "Boxes")[:cars])}
        write_mesh(out, f"Trains/Goods{cars}", {**parts, **_shadow(cars)})


def jobs():
    return [Job("world/coaches", bake_coaches), Job("world/goods trains", bake_goods)]
