#!/usr/bin/env python3
"""Fails when a source file includes a header against the game's layer order.

Every library sits on the ones below it, and includes only those:

    engine <- core <- data <- shell <- services <- shop <- village <- modes <- app

A mode (src/modes/<family>/<mode>/) never includes another mode, only its own family's shared
folder (src/modes/<family>/shared/), which includes no mode; no game source includes test code. Tests and benchmarks may include anything, so only engine/, src/ and app/ are read.

Usage: tools/check_layers.py [ROOT]   (ROOT defaults to the checkout this script lives in)
Prints one line per offending include, "file:line: what it includes and why", and exits 1 when
there is any.
"""

import os
import re
import sys

LAYERS = ["engine", "core", "data", "shell", "services", "shop", "village", "modes", "app"]
RANK = {name: rank for rank, name in enumerate(LAYERS)}
SCANNED = ["engine", "src", "app"]
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
SHARED = "shared"  # the folder of a mode family that its modes share
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def place(path):
    """(layer, mode) of a path relative to the checkout, or (None, None) outside the layers.

    The layer is "tests" for test code; mode is "<family>/<mode>" inside a mode, else None.
    """
    parts = path.replace(os.sep, "/").split("/")
    top = parts[0]
    if top in ("engine", "app"):
        return top, None
    if top in ("tests", "bench"):
        return "tests", None
    if top == "src" and len(parts) > 1:
        layer = parts[1]
        if layer == "modes":
            mode = "/".join(parts[2:4]) if len(parts) > 4 else None
            return "modes", mode
        return (layer if layer in RANK else "src/" + layer), None
    return None, None


def family_shared(mode):
    """The shared folder of a mode's family ("<family>/shared"); none for the shared folder itself,
    which includes no mode."""
    family, _, name = mode.partition("/")
    return None if name == SHARED else f"{family}/{SHARED}"


def target_of(root, source, included):
    """The checkout-relative path an include names: from the checkout root, else from the
    including file's folder; None for a header outside the checkout (a library's)."""
    if place(included)[0] is not None:
        return os.path.normpath(included)
    beside = os.path.normpath(os.path.join(os.path.dirname(source), included))
    if os.path.isfile(os.path.join(root, beside)):
        return beside
    return None


def problem(source, target):
    """Why `source` may not include `target`, or None when it may."""
    layer, mode = place(source)
    their_layer, their_mode = place(target)
    if their_layer == "tests":
        return "test code, which no game source includes"
    if their_layer not in RANK:
        return f"{their_layer}, which is no layer of the game"
    if layer not in RANK:
        return f"it lies in {layer}, which is no layer of the game"
    if RANK[their_layer] > RANK[layer]:
        return (f"{their_layer} lies above {layer}; {layer} may include only "
                f"{', '.join(reversed(LAYERS[:RANK[layer] + 1]))}")
    if layer == "modes" and their_layer == "modes":
        if mode is None:
            return "it lies outside a mode folder (src/modes/<family>/<mode>/)"
        if their_mode != mode and their_mode != family_shared(mode):
            return f"mode {their_mode or '(none)'} is another mode than {mode}"
    return None


def sources(root):
    for top in SCANNED:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root)


def check(root):
    offences = []
    for source in sources(root):
        with open(os.path.join(root, source), encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, start=1):
                found = INCLUDE.match(line)
                if not found:
                    continue
                target = target_of(root, source, found.group(1))
                why = problem(source, target) if target else None
                if why:
                    offences.append(f'{source}:{number}: includes "{found.group(1)}": {why}')
    return offences


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    offences = check(root)
    for offence in offences:
        print(offence)
    if offences:
        print(f"{len(offences)} include(s) against the layer order", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
