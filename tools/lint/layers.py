"""Finds includes that point up the layers of src/, or out of it."""

import re

from sources import ROOT, includes

SRC = ROOT / "src"
LAYERS = re.search(r"set\(TESS_LAYERS ([^)]+)\)", (ROOT / "cmake/Layers.cmake").read_text())[1].split()


def height(file):
    """The place of a file's layer, counted from the lowest. Whatever is in none lies above them all."""
    layer = file.relative_to(SRC).parts[0] if file.is_relative_to(SRC) else None
    return LAYERS.index(layer) if layer in LAYERS else len(LAYERS)


def check(files):
    findings = []
    for file in (file for file in files if file.is_relative_to(SRC)):
        name = file.relative_to(ROOT)
        if height(file) == len(LAYERS):
            findings.append(f"{name}:1: is in none of the layers of cmake/Layers.cmake")
        findings += (
            f"{name}:{line}: includes {included.relative_to(ROOT)}, which lies above {LAYERS[height(file)]}/"
            for line, included in includes(file)
            if height(included) > height(file)
        )
    return findings
