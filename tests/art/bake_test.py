"""Runs the bake on a small folder of sources of its own."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "art"

MODULE = """
from kit.jobs import Job
{preamble}
def jobs():
    return [Job("{name}", lambda out: (out / "models/{file}").write_text({text}), inputs={inputs})]
"""


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.root / "art/kit").mkdir(parents=True)
        for file in ("bake.py", "kit/jobs.py", "kit/sources.py"):
            shutil.copy(ART / file, self.root / "art" / file)

    def add_job(self, name, text="'text'", file=None, preamble="", inputs=()):
        source = MODULE.format(name=name, text=text, file=file or name, preamble=preamble, inputs=inputs)
        (self.root / f"art/{name}.py").write_text(source)

    def bake(self):
        environment = {**os.environ, "DASHMERE_BAKE_CACHE": "", "PYTHONDONTWRITEBYTECODE": "1"}
        return subprocess.run([sys.executable, self.root / "art/bake.py", "--out", self.root / "out"],
                              env=environment, capture_output=True, text=True)

    def baked(self):
        self.assertEqual(self.bake().returncode, 0)
        return {path.name: path.read_text() for path in (self.root / "out/models").iterdir()}

    def test_only_jobs_whose_imports_or_inputs_changed_run_again(self):
        palette, notes = self.root / "art/kit/palette.py", self.root / "notes.txt"
        palette.write_text("COLOUR = 'red'")
        notes.write_text("first")
        self.add_job("train", "palette.COLOUR", preamble="from kit import palette")
        self.add_job("sign", f"open('{notes}').read()", inputs=[str(notes)])
        self.add_job("bush", "random.randbytes(8).hex()", preamble="import random")
        before = self.baked()

        notes.write_text("second")
        self.assertEqual(self.baked(), {**before, "sign": "second"})
        palette.write_text("COLOUR = 'green'")
        self.assertEqual(self.baked(), {**before, "sign": "second", "train": "green"})

    def test_stale_files_go_and_missing_ones_come_back(self):
        for name in ("train", "sign", "bush"):
            self.add_job(name)
        self.baked()

        self.add_job("train", file="tram")
        (self.root / "art/sign.py").unlink()
        self.assertEqual(set(self.baked()), {"tram", "bush"})
        (self.root / "out/models/bush").unlink()
        self.assertEqual(set(self.baked()), {"tram", "bush"})

    def test_a_fault_fails_every_bake_until_it_is_mended(self):
        self.add_job("train")
        for fault, message in (({"text": "1 / 0"}, "ZeroDivisionError"), ({"file": "train"}, "write models/train")):
            self.add_job("sign", **fault)
            for _ in range(2):
                result = self.bake()
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)

    def test_mending_a_clash_restores_the_overwritten_file(self):
        self.add_job("train", "'mine'")
        self.baked()
        self.add_job("sign", "'intruder'", file="train")
        self.bake()
        self.add_job("sign")
        self.assertEqual(self.baked(), {"train": "mine", "sign": "text"})


if __name__ == "__main__":
    unittest.main()
