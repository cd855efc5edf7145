"""Runs the asset build on small source trees."""

import json
import os
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "tools/art/build.py"


class PipelineTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        self.out = self.root / "out"

    def write(self, name, text):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")

    def module(self, name, *calls):
        body = "".join(f"    out.{call}\n" for call in calls)
        self.write(f"source/{name}", f"from drawing import *\nfrom synth import *\ndef declare(out):\n{body}")

    def build(self):
        return subprocess.run([sys.executable, BUILD, "--source", self.root / "source", "--out", self.out], text=True,
                              capture_output=True, env={**os.environ, "TRIPOD_ASSET_CACHE": str(self.root / "cache")})

    def test_makes_every_kind_of_output(self):
        self.module("art/shop/all.py", 'picture("items/1.png", icon("🐎", 40))', 'font("price", glyphs("01", 20))',
                    'picture("panel.png", parchment(60, 50), slice=8)')
        self.module("sounds/all.py", 'music("sounds/loop.mp3", pluck("1", 2), 1)')
        self.write("source/layouts/parts/frame.json", "{}")
        self.assertEqual(self.build().stderr, "")

        self.assertEqual(struct.unpack(">II", (self.out / "items/1.png").read_bytes()[16:24]), (40, 40))
        frame = json.loads((self.out / "images/frames.json").read_text())["panel.png"]
        self.assertEqual((frame["rect"][2:], frame["slice"]), ([60, 50], [8, 8, 8, 8]))
        font = json.loads((self.out / "fonts/price.json").read_text())
        self.assertEqual(set(font["glyphs"]), {"0", "1"})
        for name in (frame["atlas"], font["image"], "sounds/loop.mp3", "brisko/parts/frame.json", "fonts/FZCuYuan.ttf"):
            self.assertGreater((self.out / name).stat().st_size, 0, name)

    def test_rewrites_what_changed_and_removes_only_its_own_stale_files(self):
        self.module("art/all.py", 'json("a.json", 1)', 'json("b.json", 1)', 'json("c.json", 1)')
        self.write("out/data/table.json", "[]")
        self.build()
        self.assertEqual(self.build().stdout, "")

        self.module("art/all.py", 'json("a.json", 1)', 'json("b.json", 2)')
        self.assertEqual(self.build().stdout, "assets: 1 written, 1 removed\n")
        self.assertEqual((self.out / "b.json").read_text(), "2")
        self.assertFalse((self.out / "c.json").exists())
        self.assertTrue((self.out / "data/table.json").exists())

    def test_faults_fail_the_build_and_are_named(self):
        self.module("art/first.py", 'picture("dot.png", canvas(4, 4))')
        for call, message in [
            ('picture("dot.png", canvas(8, 8))', "dot.png is declared twice: in art/first.py and in art/second.py"),
            ('json("../escape.json", 1)', "leaves the asset folder"),
            ('picture("broken.png", canvas(4, 4, "<g"))', "broken.png: librsvg failed"),
        ]:
            with self.subTest(call):
                self.module("art/second.py", call)
                result = self.build()
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)


if __name__ == "__main__":
    unittest.main()
