"""Bakes the skeleton, the runners with their outfits, and the guard."""

from functools import partial

from cast import faces, hair, hats
from cast.body import body, fattened
from cast.head import head
from cast.look import PICTURES, SLOTS, TEXTURE_SIZE
from cast.roster import GUARD, RUNNERS
from cast.shapes import blob_shadow, shaded
from cast.skeleton import GUARD_SCALE, SKELETON
from kit.gltf import Material, Node, write_model
from kit.jobs import Job
from kit.mesh import join
from kit.paint import Atlas, write_texture

TRIANGLE_BUDGET = 2500
COVER_EARS = (hair.bob, hair.flowing, hair.fringe_only)


def jobs():
    return [Job("cast/shared", bake_shared), Job("cast/guard", bake_guard),
            *(Job(f"cast/{name}", bake_runner, name) for name in RUNNERS)]


def bake_shared(out):
    write_model(out, "Cast/Skeleton", SKELETON.nodes())
    for iris in faces.IRISES:
        write_texture(out, _eye_material(iris).texture, faces.eye_texture(iris))


def bake_runner(out, name):
    look = RUNNERS[name]
    materials = [_bake_texture(out, f"{name}_{index}" if index else name, look, outfit)
                 for index, outfit in enumerate(look.outfits)]
    figure = _figure(look)
    pieces = [_worn(outfit.piece) for outfit in look.outfits if outfit.piece]
    dressed = join(figure, pieces[:1])
    triangles = len(figure.triangles) + max((len(piece.triangles) for piece in pieces), default=0)
    if triangles > TRIANGLE_BUDGET:
        raise ValueError(f"{name} has {triangles} triangles, over the budget of {TRIANGLE_BUDGET}")
    if len(look.outfits) == 1:
        meshes = [Node("Body", shaded(dressed), materials[0])]
    else:
        meshes = [Node("Body", shaded(figure), materials[0])]
        meshes += [Node(f"Outfit{index}", shaded(piece, join(figure, piece)), materials[index])
                   for index, piece in enumerate(pieces)]
    surroundings = (dressed if len(look.outfits) == 1 else figure).moved(*-SKELETON.rest("Head")[:3, 3])
    face = [Node("Eyes", join(faces.eyes(look.face)), _eye_material(look.face.iris)),
            Node("Lids", shaded(faces.lids(), surroundings), materials[0])]
    write_model(out, f"Cast/{name}", [SKELETON.nodes({"Head": face}), *meshes])


def bake_guard(out):
    outfit = GUARD.outfits[0]
    mesh = Node("Body", shaded(join(_figure(GUARD), _worn(outfit.piece))).scaled(GUARD_SCALE),
                _bake_texture(out, "Guard", GUARD, outfit))
    bones = SKELETON.nodes({"Root": [blob_shadow(3.2, 3.2)]})
    write_model(out, "Cast/Guard", [Node("Build", scale=(GUARD_SCALE,) * 3, children=[bones]), mesh])


def _figure(look):
    has_ears = look.hair not in COVER_EARS and hats.fin_ears not in look.extras
    return join(body(look), SKELETON.placed("Head", head(has_ears)), SKELETON.placed("Head", look.hair()),
                (_worn(extra, look.girth) for extra in look.extras))


def _worn(piece, girth=1):
    """Pieces that follow no bone, or only the head, were modelled in the head's space."""
    mesh = piece()
    return SKELETON.placed("Head", mesh) if set(mesh.weights) <= {"Head"} else fattened(mesh, girth)


def _eye_material(iris):
    return Material(f"Eyes_{iris}", f"Cast/Eyes_{iris}")


def _bake_texture(out, name, look, outfit):
    palette = look.palette(outfit)

    def flood(colour, canvas):
        return canvas.rectangle((0, 0, canvas.width, canvas.height), colour)

    painters = {"face": partial(faces.paint_face, look=look), "lid": partial(faces.paint_lid, look=look),
                "locks": partial(hair.paint_locks, look=look),
                "shirt": lambda canvas: outfit.shirt(flood(palette["top"], canvas), palette),
                **{slot: partial(flood, palette[slot]) for slot in SLOTS}}
    atlas = Atlas(*TEXTURE_SIZE, {picture: (*size, painters[picture]) for picture, size in PICTURES.items()})
    write_texture(out, f"Cast/{name}", atlas)
    return Material(name, f"Cast/{name}")
