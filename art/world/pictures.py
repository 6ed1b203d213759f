"""The atlas that all scenery is drawn with. Pictures painted in greys are tinted by the mesh that shows them."""

from random import Random

from kit.gltf import Material
from kit.paint import Atlas
from kit.space import darker, lighter
from world import facades
from world.facades import glazing, masonry
from world.palette import (AMBER, BRICK, GOLD, HOUSE_COLOURS, INK, LEAF, PAPER, RED, ROSE, SKY_BLUE, STONE, TEAL,
                           TIMBER, WATER, WHITE)

TOWN = Material("Town", "World/Town")
GREY = "#F0F0F0"
ACCENTS = ("#3F8F9C", "#D8645A", "#E08E45", "#4A66A8", "#5A9E72", "#D8645A")
SHOPS = (("BAKERY", TIMBER), ("FRUIT & VEG", RED), ("FRESH FISH", SKY_BLUE), ("ICE CREAM", ROSE), ("FLOWERS", GOLD),
         ("TEA ROOM", WHITE))
FIRMS = ("ROPE & SAIL CO.", "GOODS DEPOT")
BLOOMS = ("#FF9CC0", "#FFE066", "#B9A8F5", "#FFF7E6", "#FF8A70")
POSTERS = (("SAIL", "THE BAY", WATER), ("PIER", "FUN FAIR", "#E8748C"), ("HOT", "CHIPS", "#58B087"))


def _container_side(canvas):
    canvas.rectangle((0, 0, canvas.width, canvas.height), "#C4C4CC")
    for x in range(6, canvas.width - 8, 11):
        canvas.rectangle((x, 6, x + 7, canvas.height - 6), GREY, 2)
    canvas.rectangle((66, 26, 190, 66), "#8A8CA0", 5).text(128, 46, "MERELINE", 22, WHITE)


def _container_end(canvas):
    canvas.rectangle((0, 0, canvas.width, canvas.height), "#C4C4CC")
    for left in (6, 49):
        canvas.rectangle((left, 6, left + 41, 90), GREY, 2)
        for y in range(18, 84, 16):
            canvas.rectangle((left + 3, y, left + 38, y + 5), "#DADAE0", 2)
        for x in (left + 12, left + 29):
            canvas.line([(x, 4), (x, 92)], "#8A8CA0", 2.5)


def _awning(colour):
    def paint(canvas):
        for index in range(9):
            canvas.rectangle((index * 14, 0, index * 14 + 14, canvas.height), PAPER if index % 2 else colour)
        canvas.gradient((0, 0, canvas.width, 20), "#2A2A6040", "#2A2A6000")

    return paint


def _leaves(canvas):
    random = Random(5)
    canvas.rectangle((0, 0, canvas.width, canvas.height), "#E8ECE8")
    for y in range(canvas.height + 8, -12, -11):
        for x in range(-8, canvas.width + 12, 16):
            left, tone = x + random.uniform(-5, 5), random.uniform(0.92, 1)
            canvas.circle(left, y + 2.5, 10, "#D0D8D8").circle(left, y, 10, (tone, tone, tone * 0.94))


def _blooms(colour):
    def paint(canvas):
        random = Random(7)
        canvas.rectangle((0, 0, canvas.width, canvas.height), "#3F9A58")
        for y in range(canvas.height + 4, -8, -9):
            for x in range(0, canvas.width + 12, 12):
                canvas.circle(x + random.uniform(-4, 4), y, 7, random.choice(("#3F9A58", "#52AE5C", "#68BE5E")))
        for row, y in enumerate(range(10, canvas.height, 13)):
            for x in range(8 + row % 2 * 10, canvas.width - 4, 20):
                left, top = x + random.uniform(-3, 3), y + random.uniform(-3, 3)
                canvas.circle(left, top + 1.5, 6, darker(colour, 0.25)).circle(left, top, 5.5, colour)
                canvas.circle(left - 1, top - 1, 2.2, lighter(colour, 0.6))

    return paint


def _chimney(canvas):
    masonry(canvas, BRICK, 12, 7, mortar=lighter(BRICK, 0.25))
    canvas.rectangle((0, 0, 32, 13), darker(BRICK, 0.3)).rectangle((0, 0, 32, 10), STONE)


def _planks(canvas):
    canvas.rectangle((0, 0, 96, 96), darker(TIMBER, 0.35))
    for x in range(0, 96, 16):
        canvas.rectangle((x + 1, 0, x + 15, 96), darker(TIMBER, 0.1))
    canvas.line([(6, 90), (90, 6)], lighter(TIMBER, 0.1), 13)
    canvas.line([(0, 5), (91, 5), (91, 91), (5, 91), (5, 0)], lighter(TIMBER, 0.2), 12)


def _fruit(canvas):
    canvas.rectangle((0, 0, canvas.width, canvas.height), TIMBER)
    for index, colour in enumerate((RED, GOLD, LEAF, "#FF8A30")):
        left = 3 + index * 31
        canvas.rectangle((left, 3, left + 28, 61), darker(colour, 0.45))
        for x in (6, 14, 22):
            for y in range(9, 60, 9):
                canvas.circle(left + x, y, 4.6, colour).circle(left + x - 1, y - 1.5, 1.4, lighter(colour, 0.6))


def _poster(title, line, colour):
    def paint(canvas):
        canvas.rectangle((0, 0, 192, 112), PAPER).rectangle((5, 5, 187, 107), colour)
        canvas.circle(150, 42, 26, GOLD)
        for x in range(18, 187, 26):
            canvas.circle(x, 92, 13, lighter(colour, 0.35))
        canvas.rectangle((5, 92, 187, 107), lighter(colour, 0.35))
        canvas.text(68, 38, title, 48, PAPER, INK, 2.5).text(96, 80, line, 26, INK)

    return paint


def _clock(canvas):
    canvas.rectangle((0, 0, 96, 96), STONE).circle(48, 48, 46, INK).circle(48, 48, 40, PAPER)
    for x, y in ((48, 15), (81, 48), (48, 81), (15, 48)):
        canvas.circle(x, y, 3.5, TEAL)
    canvas.line([(48, 20), (48, 48), (62, 65)], INK, 5).circle(48, 48, 5, RED)


def _name_board(canvas):
    canvas.rectangle((0, 0, 256, 56), PAPER).rectangle((4, 4, 252, 52), TEAL, 12).text(128, 28, "DASHMERE", 38, PAPER)


def _lattice(canvas):
    canvas.rectangle((0, 0, canvas.width, canvas.height), "#9496AC")
    canvas.line([(x, 4 if x % 64 else 44) for x in range(0, 257, 32)], GREY, 7)
    canvas.rectangle((0, 0, 256, 8), WHITE).rectangle((0, 40, 256, 48), WHITE)


def _balustrade(canvas):
    canvas.rectangle((0, 0, 180, 48), "#3FA9C8")
    for x in range(9, 180, 18):
        canvas.rectangle((x - 3, 0, x + 3, 48), STONE).ellipse((x - 6, 17, x + 6, 38), STONE)
    canvas.rectangle((0, 0, 180, 9), PAPER).rectangle((0, 38, 180, 48), darker(STONE, 0.12))


def _cabin(canvas):
    canvas.rectangle((0, 0, 128, 64), PAPER)
    for x in range(7, 120, 30):
        glazing(canvas, (x, 10, x + 24, 38), 3)
    canvas.rectangle((0, 48, 128, 54), darker(PAPER, 0.15))


def _glass_roof(canvas):
    canvas.rectangle((0, 0, 128, 48), TEAL)
    for x in range(2, 128, 32):
        glazing(canvas, (x, 3, x + 28, 45), colour="#C4ECF4")


def _tunnel_wall(canvas):
    masonry(canvas, PAPER, 30, 14, radius=2)
    masonry(canvas, "#3FB0BC", 30, 14, (0, 168, 150, 220), radius=2)
    canvas.rectangle((0, 158, 150, 166), AMBER).rectangle((0, 0, 150, 12), TEAL)


def _garden_wall(canvas):
    masonry(canvas, BRICK, 18, 8, mortar=lighter(BRICK, 0.3))
    canvas.gradient((0, 24, canvas.width, canvas.height), "#2A2A6000", "#2A2A6050")


def _stone_wall(canvas):
    masonry(canvas, "#D5C6AE", 30, 16, radius=4)
    random = Random(2)
    for x in range(20, 160, 5):
        reach = 26 * abs(x % 70 - 20) / 50
        for y in range(0, int(reach), 6):
            canvas.circle(x + random.uniform(-2, 2), y, 5, random.choice((LEAF, darker(LEAF), lighter(LEAF))))


def _kerb(canvas):
    canvas.rectangle((0, 0, canvas.width, canvas.height), lighter(AMBER, 0.25))
    for x in range(0, canvas.width, 45):
        canvas.polygon([(x, 24), (x + 12, 0), (x + 34, 0), (x + 22, 24)], "#56647C")


PICTURES = Atlas(2048, 1280, {
    **{f"house{index}": (180, 288, facades.house_front(colour, ACCENTS[index], index % 2))
       for index, colour in enumerate(HOUSE_COLOURS)},
    **{f"shop{index}": (180, 288, facades.shop_front(colour, ACCENTS[index], *SHOPS[index]))
       for index, colour in enumerate(HOUSE_COLOURS)},
    **{f"awning{index}": (126, 48, _awning(colour)) for index, colour in enumerate(ACCENTS)},
    **{f"warehouse{index}": (270, 252, facades.warehouse_front(name)) for index, name in enumerate(FIRMS)},
    **{f"poster{index}": (192, 112, _poster(*poster)) for index, poster in enumerate(POSTERS)},
    **{f"blooms{index}": (160, 64, _blooms(colour)) for index, colour in enumerate(BLOOMS)},
    "flank": (180, 288, facades.flank),
    "booking hall": (270, 198, facades.booking_hall),
    "glass roof": (128, 48, _glass_roof),
    "tunnel wall": (150, 220, _tunnel_wall),
    "vault": (180, 66, lambda canvas: masonry(canvas, lighter(BRICK, 0.15), 45, 22, radius=3)),
    "tiles": (160, 112, lambda canvas: masonry(canvas, GREY, 16, 14, radius=4)),
    "bricks": (180, 180, lambda canvas: masonry(canvas, BRICK, 20, 10, mortar=lighter(BRICK, 0.25))),
    "ashlar": (180, 180, lambda canvas: masonry(canvas, STONE, 45, 20, radius=3)),
    "garden wall": (180, 48, _garden_wall),
    "stone wall": (180, 80, _stone_wall),
    "container side": (256, 96, _container_side),
    "container end": (96, 96, _container_end),
    "leaves": (224, 112, _leaves),
    "chimney": (32, 72, _chimney),
    "planks": (96, 96, _planks),
    "fruit": (128, 64, _fruit),
    "clock": (96, 96, _clock),
    "name board": (256, 56, _name_board),
    "lattice": (256, 48, _lattice),
    "balustrade": (180, 48, _balustrade),
    "cabin": (128, 64, _cabin),
    "kerb": (180, 24, _kerb),
})
