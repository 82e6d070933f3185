"""The project's C++ files and what they include."""

import functools
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FOLDERS = ("src", "tests", "tools", "bench")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def under(paths):
    """The C++ files among some paths and in the folders among them."""
    found = (file for path in paths for file in (path.rglob("*") if path.is_dir() else [path]))
    return sorted({file.resolve() for file in found if file.suffix in (".h", ".cpp")})


@functools.cache
def includes(file):
    """(line number, file) for each of our own files that a file includes."""
    folders = [file.parent, ROOT / "src", *(folder for folder in file.parents if folder.is_relative_to(ROOT))]
    found = []
    for number, line in enumerate(file.read_text().splitlines(), 1):
        if match := INCLUDE.match(line):
            candidates = (folder / match[1] for folder in folders)
            if included := next((path for path in candidates if path.is_file()), None):
                found.append((number, included.resolve()))
    return found


def with_headers(file):
    """A file and all of ours that it includes, however indirectly."""
    seen, waiting = set(), [file]
    while waiting:
        if (file := waiting.pop()) not in seen:
            seen.add(file)
            waiting += (included for _, included in includes(file))
    return seen
