#!/usr/bin/python3
"""Builds content/models/*.glb.

    art/models/build.py                   everything
    art/models/build.py props castle      a folder, or one module by name
    art/models/build.py frog --sheet DIR  also draws each model from four sides into DIR
    art/models/build.py --run FILE ARGS   runs a script (previews, say) with the kit importable

A model module is any file in one of the FOLDERS that defines build(), returning a kit.Model or
a list of them. Started from a shell, this script restarts itself inside Blender.
"""

import argparse
import importlib
import os
import re
import runpy
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
FOLDERS = ("world", "people", "props")


def model_modules():
    """Yields (folder, module name) for each source file that defines build()."""
    for folder in FOLDERS:
        for path in sorted((HERE / folder).glob("*.py")):
            if re.search(r"^def build\(\)", path.read_text(), re.MULTILINE):
                yield folder, path.stem


def build(names, sheet_dir):
    from kit import Model, preview

    modules = list(model_modules())
    unknown = set(names) - {name for module in modules for name in module}
    if unknown:
        raise SystemExit(f"no such model module: {', '.join(sorted(unknown))}")
    for folder, module in modules:
        if names and folder not in names and module not in names:
            continue
        built = importlib.import_module(f"{folder}.{module}").build()
        for model in [built] if isinstance(built, Model) else built:
            path = model.export()
            print(f"{model.report()}, {path.stat().st_size // 1024} KB")
            if sheet_dir:
                preview.sheet(preview.load(path), sheet_dir / f"{model.name}.png")


def main(arguments):
    sys.path.insert(0, str(HERE))
    if arguments[:1] == ["--run"]:
        sys.argv = arguments[1:]
        runpy.run_path(sys.argv[0], run_name="__main__")
        return
    parser = argparse.ArgumentParser(prog="build.py", usage=__doc__)
    parser.add_argument("names", nargs="*")
    parser.add_argument("--sheet", type=Path)
    options = parser.parse_args(arguments)
    build(options.names, options.sheet)


if __name__ == "__main__":
    if "bpy" in sys.modules:
        main(sys.argv[sys.argv.index("--") + 1:])
    else:
        os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
        os.execvp("blender", ["blender", "-b", "--factory-startup", "-t", "2", "--python-exit-code", "1",
                              "--python", __file__, "--", *sys.argv[1:]])
