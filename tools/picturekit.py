"""Shared by the picture generators: loading a sibling generator as a module
(their file names have dashes) and the shapes more than one of them draws."""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def load(name, file):
    """The generator tools/`file` as a module called `name`."""
    spec = importlib.util.spec_from_file_location(name, os.path.join(HERE, file))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def frame(c, x, y, w, h, colour):
    """A one-pixel outline of the w x h box at x, y."""
    c.rect(x, y, w, 1, colour)
    c.rect(x, y + h - 1, w, 1, colour)
    c.rect(x, y, 1, h, colour)
    c.rect(x + w - 1, y, 1, h, colour)
