"""Bakes the clips, in one file for each group."""

from cast.skeleton import DOG_SKELETON, SKELETON
from clips import dog, duels, flying, guard, idles, opening, posing, riding, running
from kit.gltf import Node, write_model
from kit.jobs import Job

RUNNER_FILES = {"Run": running, "Board": riding, "Flight": flying, "Menu": idles, "Opening": opening, "Duel": duels,
                "Guard": guard}
# Clips that move only some bones, and leave the rest to whatever else is playing.
ONLY_BONES = {"headTurn": ("Head",), "hold_magnet": ("ArmR", "ForearmR", "HandR")}


def jobs():
    return [Job("clips/Dog", bake_dog), Job("clips/Camera", bake_camera),
            *(Job(f"clips/{name}", bake_runner_clips, name) for name in RUNNER_FILES)]


def bake_runner_clips(out, name):
    _write(out, name, SKELETON.nodes(), RUNNER_FILES[name].motions(), posing.solve)


def bake_dog(out):
    _write(out, "Dog", DOG_SKELETON.nodes(), dog.motions(), dog.solve)


def bake_camera(out):
    _write(out, "Camera", Node("CameraRig"), opening.camera_motions(), opening.solve_camera)


def _write(out, name, nodes, motions, solve):
    clips = [motion.clip(clip_name, solve) for clip_name, motion in motions.items()]
    for clip in clips:
        if clip.name in ONLY_BONES:
            clip.tracks = {key: track for key, track in clip.tracks.items() if key[0] in ONLY_BONES[clip.name]}
    write_model(out, f"Clips/{name}", nodes, clips)
