"""The sound library of the asset modules: `from synth import *`. See docs/art.md."""

from .score import *
