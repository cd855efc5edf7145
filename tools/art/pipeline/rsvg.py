"""Renders SVG with librsvg inside this process: starting rsvg-convert takes longer than most pictures take to draw."""

import ctypes
import functools
import math
import os
from contextlib import ExitStack
from ctypes import POINTER, byref, c_char_p, c_double, c_int, c_void_p

from .errors import AssetError

CAIRO_ARGB32 = 0


class GError(ctypes.Structure):
    _fields_ = [("domain", ctypes.c_uint32), ("code", c_int), ("message", c_char_p)]


# {function: (result, *arguments)}. Those of cairo and GObject are found through librsvg, which links them.
SIGNATURES = {
    "rsvg_handle_new_from_file": (c_void_p, c_char_p, c_void_p),
    "rsvg_handle_get_intrinsic_size_in_pixels": (c_int, c_void_p, c_void_p, c_void_p),
    "rsvg_handle_render_document": (c_int, c_void_p, c_void_p, c_void_p, c_void_p),
    "cairo_image_surface_create": (c_void_p, c_int, c_int, c_int),
    "cairo_create": (c_void_p, c_void_p),
    "cairo_surface_write_to_png": (c_int, c_void_p, c_char_p),
    "cairo_destroy": (None, c_void_p),
    "cairo_surface_destroy": (None, c_void_p),
    "g_object_unref": (None, c_void_p),
}


@functools.cache
def _library():
    try:
        library = ctypes.CDLL("librsvg-2.so.2")
    except OSError:
        raise AssetError("librsvg is not installed") from None
    for name, (result, *arguments) in SIGNATURES.items():
        function = getattr(library, name)
        function.restype, function.argtypes = result, arguments
    return library


def _checked(function, *arguments):
    error = POINTER(GError)()
    result = function(*arguments, byref(error))
    if not result:
        raise AssetError(f"librsvg failed: {error.contents.message.decode(errors='replace').strip()}")
    return result


def render(svg_file, png_file):
    """Writes the picture at the size that it states."""
    lib = _library()
    with ExitStack() as cleanup:
        handle = _checked(lib.rsvg_handle_new_from_file, os.fsencode(svg_file))
        cleanup.callback(lib.g_object_unref, handle)
        width, height = c_double(), c_double()
        lib.rsvg_handle_get_intrinsic_size_in_pixels(handle, byref(width), byref(height))
        size = math.ceil(width.value), math.ceil(height.value)
        surface = lib.cairo_image_surface_create(CAIRO_ARGB32, *size)
        cleanup.callback(lib.cairo_surface_destroy, surface)
        context = lib.cairo_create(surface)
        cleanup.callback(lib.cairo_destroy, context)
        _checked(lib.rsvg_handle_render_document, handle, context, (c_double * 4)(0, 0, *size))
        if lib.cairo_surface_write_to_png(surface, os.fsencode(png_file)) != 0:
            raise AssetError(f"cannot write a picture of {size[0]} x {size[1]}")
