"""The drawing library of the asset modules: `from drawing import *`. See docs/art.md."""

from .colors import *
from .shapes import *
from .lettering import *
from .nature import *
from .buildings import *
from .landscapes import *
from .controls import *
