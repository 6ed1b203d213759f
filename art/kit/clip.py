"""Key poses, and the clips sampled from them.

A pose is a {channel: number or tuple} table. What the channels mean is up to the solver that turns them into bones.
"""

import numpy as np

from kit.gltf import Clip
from kit.rig import quaternions

FRAME_RATE = 25
LONG_CLIP_FRAMES = 45


class Motion:
    """Eased curves through {frame: pose} keys. The last key is the end; a loop's should equal its first.

    A keyword gives one channel its own {frame: value} keys, for a spin that runs on through several poses.
    """

    def __init__(self, keys, wrap="once", **channels):
        self.keys, self.wrap, self.frames = keys, wrap, max(keys)
        self.curves = {name: {frame: pose[name] for frame, pose in keys.items()} for name in keys[0]} | channels

    def at(self, frames):
        """A {channel: one row for each frame} table."""
        return {name: _curve(keys, frames, self.wrap == "loop") for name, keys in self.curves.items()}

    def clip(self, name, solve):
        """`solve(channels, motion)` gives {(bone, path): rows}, with rotations as matrices."""
        samples_per_frame = 1 if self.frames > LONG_CLIP_FRAMES else 2
        frames = np.linspace(0, self.frames, round(self.frames * samples_per_frame) + 1)
        tracks = {}
        for (bone, path), values in solve(self.at(frames) | {"frame": frames}, self).items():
            values = quaternions(values) if path == "rotation" else values
            kept = [0, -1] if np.ptp(values, axis=0).max() < 1e-5 else slice(None)
            tracks[bone, path] = (frames[kept] / FRAME_RATE, values[kept])
        return Clip(name, tracks, self.wrap)


def loop(frames, *poses, **channels):
    """A cycle through evenly spaced poses."""
    times = np.linspace(0, frames, len(poses) + 1)
    return Motion(dict(zip(times, (*poses, poses[0]))), "loop", **channels)


def held(pose):
    return Motion({0: pose, 1: pose}, "hold")


def beats(start, step, count, *poses):
    """Keys that go round the poses, one every `step` frames."""
    return {start + step * beat: poses[beat % len(poses)] for beat in range(count)}


def _curve(keys, frames, cyclic):
    """A cubic through the keys that never overshoots them."""
    times = np.array(sorted(keys), float)
    values = np.array([np.atleast_1d(keys[time]) for time in sorted(keys)], float)
    spans = np.diff(times)[:, None]
    slopes = np.diff(values, axis=0) / spans
    outside = (slopes[-1:], slopes[:1]) if cyclic else (slopes[:1] * 0, slopes[:1] * 0)
    before, after = np.vstack([outside[0], slopes]), np.vstack([slopes, outside[1]])
    agree = before * after > 0
    tangents = np.where(agree, 2 * before * after / np.where(agree, before + after, 1), 0)
    span = np.clip(np.searchsorted(times, frames, "right") - 1, 0, len(spans) - 1)
    t = np.clip((frames - times[span])[:, None] / spans[span], 0, 1)
    eased = t * t * (3 - 2 * t)
    return (values[span] * (1 - eased) + values[span + 1] * eased
            + spans[span] * t * (1 - t) * (tangents[span] * (1 - t) - tangents[span + 1] * t))
