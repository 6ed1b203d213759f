"""Checks the sprites that the code names, many of which only a rare screen shows, against the baked atlas."""

import re
import sys
import unittest
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src"
SPRITE_NAME = re.compile(r'"((?:icon|glyph|trophy|button|background|progressbar|sale|scoreboard)_\w*[^\W_])"')


class SpriteNamesTest(unittest.TestCase):
    def test_every_sprite_named_in_the_code_is_in_the_atlas(self):
        drawn = set(re.findall(r"^  (\w+): ", Path(sys.argv[1]).read_text(), re.MULTILINE))
        named = {name for file in SOURCES.rglob("*.[ch]*") for name in SPRITE_NAME.findall(file.read_text())}
        self.assertIn("icon_background_normal", named)
        self.assertEqual(named - drawn, set())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
