"""The unit of the bake: a module that defines `jobs()` returns a list of these."""

from pathlib import Path


class Job:
    """One named piece of work, run as `function(out, *args)`.

    `out` is an empty folder that stands for the root of the baked art, with `models`, `textures`, `sprites` and
    `sounds` already in it, so a job cannot read what another has written. The job runs again when its module, any
    module of `art/` that it imports, or one of its `inputs` (paths of other files that it reads) changes.
    """

    def __init__(self, name, function, *args, inputs=()):
        self.name = name
        self.function = function
        self.args = args
        self.inputs = sorted(Path(path).resolve() for path in inputs)

    def run(self, out):
        self.function(out, *self.args)
