"""The few meshes that effects are drawn on. Their textures are drawn in interface/pictures/Effects."""

from kit.gltf import Clip, Material, Node, write_mesh, write_model
from kit.jobs import Job
from kit.mesh import join, lathe, polygon

TRANSLUCENT = Material("Translucent", alpha="BLEND")


def flame():
    """A jet of length 1 from the origin down -y, with a white core. Only the far side of its shell is drawn."""
    shell = lathe([(0, -1), (0.12, -0.7), (0.24, -0.35), (0.22, -0.15), (0.1, 0)], 10)
    return join(shell.graded("#FF5A36B0", "#FFC931").inside_out(), shell.scaled(0.62).graded("#FFE97A", "#FFFFFF"))


def poof():
    sizes = [(0.01,) * 3, (5, 4, 5), (3.5, 6, 3.5), (0.01, 3, 0.01)]
    return Clip("POOF", {("Jet", "scale"): ((0, 0.08, 0.2, 0.4), sizes)}, "hold")


def stripe():
    """A wedge of light of length 1 up from the origin. Twelve of them, with as much between, make a sunburst."""
    return polygon([(0, 0, 0), (-0.13, 1, 0), (0.13, 1, 0)]).graded("#FFFFFF", "#FFFFFF00").two_sided()


def bake(out):
    write_mesh(out, "Effects/Flame", flame(), TRANSLUCENT)
    write_mesh(out, "Effects/Stripe", stripe(), TRANSLUCENT)
    write_model(out, "Effects/Thruster", Node("Thruster", children=[Node("Jet", flame(), TRANSLUCENT)]), [poof()])


def jobs():
    return [Job("effects/shapes", bake)]
