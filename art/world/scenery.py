"""Bakes the districts: Scenery/<District> is the ground of one stretch, and Scenery/<District><n> a street on it."""

from dataclasses import replace
from random import Random

from kit.gltf import write_mesh
from kit.jobs import Job
from kit.mesh import join
from kit.paint import write_texture
from world.districts import DISTRICTS
from world.ground import BED, GROUND, paint_ground, track_bed
from world.pictures import PICTURES, TOWN
from world.shadows import SHADOW, cast_shadow
from world.shapes import STRETCH, daylit, seen_from_track

STREETS = 5
OVERHEAD = replace(TOWN, name="Overhead")
HEADROOM = 56


def bake_textures(out):
    write_texture(out, TOWN.texture, PICTURES)
    write_texture(out, GROUND.texture, paint_ground())


def _is_overhead(centres, _normals):
    return (abs(centres[:, 0]) < BED) & (centres[:, 1] > HEADROOM)


def street_parts(out, name, mesh, length=STRETCH):
    """The {material: mesh} table of a street, what hangs over its track, and its shadow, whose picture this writes."""
    picture, decal = cast_shadow(mesh, length)
    shadow = replace(SHADOW, texture=f"World/Shadows/{name}")
    write_texture(out, shadow.texture, picture)
    seen = seen_from_track(mesh)
    parts = {TOWN: seen.without(_is_overhead), OVERHEAD: seen.without(lambda *faces: ~_is_overhead(*faces))}
    return {material: part for material, part in parts.items() if len(part.triangles)} | {shadow: decal}


def bake_district(out, name):
    district = DISTRICTS[name]
    write_mesh(out, f"Scenery/{name}", join(track_bed(district.bed), daylit(district.ground())), GROUND)
    for variant in range(STREETS):
        street = f"{name}{variant + 1}"
        mesh = daylit(district.street(Random(street), variant))
        write_mesh(out, f"Scenery/{street}", street_parts(out, street, mesh))


def jobs():
    return [Job("world/textures", bake_textures), *(Job(f"world/{name}", bake_district, name) for name in DISTRICTS)]
