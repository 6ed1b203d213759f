"""What stands far off in the haze: flat cut-outs, on y = 0, whose feet fade into the fog."""

from dataclasses import replace
from random import Random

import numpy as np

from kit.gltf import Material, write_mesh
from kit.jobs import Job
from kit.mesh import join, polygon, surface
from kit.space import mix, rgba, smoothstep
from world.palette import HOUSE_COLOURS, LAMPLIGHT, PAPER, RED, SLATE, STONE, TERRACOTTA, WHITE
from world.shapes import arc, disc, ribbon

HORIZON = Material("Horizon")
CLOUD = Material("Cloud")
FOG = "#FFE9C7"
HAZE_HEIGHT = 95


def _shape(points, colour):
    return polygon([(x, y, 0) for x, y in points]).coloured(colour)


def _slab(x, y, width, height, colour):
    return _shape([(x - width / 2, y), (x - width / 2, y + height), (x + width / 2, y + height), (x + width / 2, y)],
                  colour)


def _peak(x, y, width, height, colour):
    return _shape([(x - width / 2, y), (x, y + height), (x + width / 2, y)], colour)


def _disc(x, y, radius, colour):
    return disc(radius, 10).coloured(colour).moved(x, y)


def _layered(*layers):
    """Each cut-out a little in front of the one before."""
    return join(join(layer).moved(z=-depth) for depth, layer in enumerate(layers))


def _hazed(mesh):
    clear = smoothstep(0, HAZE_HEIGHT, mesh.positions[:, [1]])
    return replace(mesh, colours=rgba(FOG) * (1 - clear) + mesh.colours * clear)


def _skyline(width, height, phase):
    xs = np.linspace(-0.5, 0.5, 25)
    return xs * width, height * np.cos(xs * np.pi).clip(0) ** 0.9 * (0.82 + 0.18 * np.sin(xs * 13 + phase))


def _hill(width, height, phase, colour):
    xs, ys = _skyline(width, height, phase)
    return surface([np.column_stack([xs, ys * share, xs * 0]) for share in (0, 0.5, 1)]).coloured(colour)


def hills(seed):
    random = Random(seed)
    xs, ys = _skyline(760, 135, seed)
    sites = [(x, np.interp(x, xs, ys) - random.uniform(4, 22)) for x in range(-220, 220, 27) if random.random() < 0.7]
    houses = [_layered(_slab(x, y, 15, 13, random.choice(HOUSE_COLOURS)), _peak(x, y + 13, 19, 9, TERRACOTTA))
              if random.random() < 0.55 else _disc(x, y + 10, 11, "#4FA878") for x, y in sites]
    return _layered(
        _hill(1000, 185, seed * 2, "#8CBFD4").moved(random.uniform(-150, 150)), _hill(760, 135, seed, "#84C79A"),
        houses)


def lighthouse():
    bands = [_shape([(-19 + 1.8 * n, 0), (-17.2 + 1.8 * n, 24), (17.2 - 1.8 * n, 24), (19 - 1.8 * n, 0)],
                    PAPER if n % 2 else RED).moved(y=85 + 24 * n) for n in range(5)]
    top = [_slab(0, 205, 30, 5, SLATE), _slab(0, 210, 16, 15, LAMPLIGHT), _peak(0, 225, 24, 15, RED)]
    return _layered([bands, top], _hill(330, 118, 1.5, "#A5AFC4"))


def wheel():
    hub, radius = np.array([0, 160]), 78
    rim = arc(radius, radius, 360, 0, 24) + hub
    spokes = [ribbon([(*hub, 0), (*point, 0)], 1.8) for point in rim[:-1:2]]
    cabins = [_disc(*point, 8, (RED, *HOUSE_COLOURS[1:3])[index % 3]) for index, point in enumerate(rim[:-1:2])]
    legs = [ribbon([(x, 0, 0), (x / 2, hub[1] / 2, 0), (*hub, 0)], 6) for x in (-60, 60)]
    return _layered([spokes, ribbon([(x, y, 0) for x, y in rim], 4), legs], [cabins, _disc(*hub, 9, RED)])


def castle():
    towers = [[_slab(x, 110, 22, height, STONE),
               _peak(x, 110 + height, 30, 28, SLATE)] for x, height in ((-46, 62), (0, 92), (44, 54))]
    return _layered(_slab(0, 110, 100, 42, mix(STONE, SLATE, 0.25)), towers, _hill(460, 150, 1.6, "#84C79A"))


def cloud(random):
    """About two units wide, flat underneath."""
    puffs = [(x + random.uniform(-0.05, 0.05), radius * random.uniform(0.85, 1.15))
             for x, radius in ((-0.75, 0.2), (-0.42, 0.34), (0, 0.48), (0.42, 0.33), (0.74, 0.2))]
    xs = np.linspace(puffs[0][0] - puffs[0][1], puffs[-1][0] + puffs[-1][1], 41)
    tops = np.max([np.sqrt(np.maximum(radius ** 2 - (xs - x) ** 2, 0)) for x, radius in puffs], axis=0)
    bottoms = -0.07 * np.sqrt(tops / tops.max())
    top, base = np.column_stack([xs, tops, xs * 0]), np.column_stack([xs, bottoms, xs * 0])
    # The underside is nearly straight, so it needs only every fourth point.
    fans = [polygon([base[start], *top[start:start + 3]]) for start in range(0, 40, 4)]
    fans += [polygon([base[end], base[end - 4], *top[end - 2:end + 1]]) for end in range(4, 41, 4)]
    return join(fans).graded("#E4EEFA", WHITE)


def cloud_bank():
    random = Random(8)
    return join(cloud(random).scaled(size).moved(x, y, index) for index, (x, y, size) in enumerate(
        ((-520, 250, 110), (-270, 330, 85), (-70, 235, 60), (150, 370, 100), (330, 260, 80), (600, 320, 120))))


def bake_horizon(out):
    pieces = {"Lighthouse": lighthouse(), "Wheel": wheel(), "Castle": castle(),
              **{f"Hills{n}": hills(n) for n in (1, 2, 3, 4)}}
    for name, mesh in pieces.items():
        write_mesh(out, f"Horizon/{name}", _hazed(mesh), HORIZON)
    write_mesh(out, "Horizon/Cloud", cloud(Random(2)), CLOUD)
    write_mesh(out, "Horizon/CloudBank", cloud_bank(), CLOUD)


def jobs():
    return [Job("world/horizon", bake_horizon)]
