"""Checks the format, the layers and clang-tidy's findings. Run it as ./run lint."""

import argparse
import subprocess
import sys
from pathlib import Path

import layers
import sources
import tidy


def check_format(files):
    result = subprocess.run(["clang-format", "--dry-run", "--Werror", *files], capture_output=True, text=True, check=False)
    if result.returncode == 0:
        return []
    names = {line.split(":")[0] for line in result.stderr.splitlines() if "-Wclang-format-violations" in line}
    return [f"{name}: is not formatted; ./run lint --fix mends that" for name in sorted(names)] or [result.stderr]


def main():
    parser = argparse.ArgumentParser(prog="./run lint", description=__doc__)
    parser.add_argument("--fix", action="store_true", help="format the files first")
    parser.add_argument("paths", nargs="*", type=Path, help="files or folders; without any, the whole project")
    options = parser.parse_args()

    if missing := [str(path) for path in options.paths if not path.exists()]:
        parser.error(f"there is no {', '.join(missing)}")
    files = sources.under(options.paths or [sources.ROOT / folder for folder in sources.FOLDERS])
    if not files:
        parser.error("there is no C++ file to check")
    if options.fix:
        subprocess.run(["clang-format", "-i", *files], check=True)

    count = 0
    for check in (check_format, layers.check, tidy.check):
        for finding in check(files):
            print(finding, flush=True)
            count += 1
    print(f"{len(files)} files, {count} findings")
    return 1 if count else 0


if __name__ == "__main__":
    sys.exit(main())
