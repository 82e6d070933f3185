"""Runs clang-tidy, quickly.

Nearly all of its time goes into the system headers, so neighbouring files are checked as one translation unit that
reads those once. A file that was found clean is not checked again until it, a header of ours or the checks change.
"""

import functools
import hashlib
import json
import os
import re
import shlex
import subprocess
import tempfile
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from sources import ROOT, with_headers

CONFIG = ROOT / ".clang-tidy"
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "tessavine-lint"
BATCH_SIZE = 16
FINDING = re.compile(r"^(\S+?):\d+:\d+: (?:fatal )?error: .*\n(?:(?!\S+: (?:fatal )?error: ).*\n)*", re.MULTILINE)


def flags_by_file():
    """What the build compiles each file with, less GCC's own warnings."""
    flags = {}
    for entry in json.loads((ROOT / "build/compile_commands.json").read_text()):
        words = shlex.split(re.sub(r" (-isystem|-include) ", r" \1", entry["command"]))
        flags[Path(entry["file"])] = tuple(word for word in words if word.startswith(("-D", "-I", "-i", "-std")))
    return flags


@functools.cache
def checks_in_force():
    return subprocess.check_output(["clang-tidy", "--version"]) + CONFIG.read_bytes()


def clean_mark(file, flags):
    """The file in the cache that exists if this very source has been found clean, in any checkout."""
    digest = hashlib.sha256(checks_in_force() + " ".join(flags).replace(str(ROOT), "").encode())
    for source in sorted(with_headers(file)):
        digest.update(source.read_bytes())
    return CACHE / digest.hexdigest()


def run_clang_tidy(files, flags):
    """(file, text) for each finding."""
    with tempfile.NamedTemporaryFile("w", suffix=".cpp") as unit:
        # Named with -include, a precompiled header would be read in GCC's binary form, which clang does not know.
        precompiled = [flag.removeprefix("-include") for flag in flags if flag.startswith("-include")]
        flags = [flag for flag in flags if not flag.startswith("-include")]
        unit.writelines(f'#include "{file}"\n' for file in precompiled + files)
        unit.flush()
        command = ["clang-tidy", "--quiet", f"--config-file={CONFIG}", unit.name, "--", "-w", *flags]
        result = subprocess.run(command, capture_output=True, text=True, errors="replace", check=False)
    findings = [(Path(match[1]).resolve(), match[0].rstrip()) for match in FINDING.finditer(result.stdout)]
    if result.returncode != 0 and not findings:
        return [(files[0], f"{files[0]}: [clang-diagnostic-error] {result.stdout}{result.stderr}")]
    return findings


def check_batch(files, flags):
    findings = run_clang_tidy(files, flags)
    uncompiled = {file for file, text in findings if "[clang-diagnostic-error]" in text}
    if uncompiled and len(files) > 1:
        # Two files may use the same private name, and then cannot be checked together.
        apart = [file for file in files if file in uncompiled]
        if len(apart) in (0, len(files)):
            apart = files[: len(files) // 2]
        return check_batch(apart, flags) + check_batch([file for file in files if file not in apart], flags)

    faulty = {file for file, _ in findings}
    if not uncompiled and all(file.is_relative_to(ROOT) for file in faulty):
        for file in files:
            if faulty.isdisjoint(with_headers(file)):
                clean_mark(file, flags).touch()
    return [text.replace(f"{ROOT}/", "") for _, text in findings]


def check(files):
    """Headers are checked through the files that include them."""
    CACHE.mkdir(parents=True, exist_ok=True)
    flags = flags_by_file()
    alike = defaultdict(list)
    for file in sorted({file.with_suffix(".cpp") for file in files} & flags.keys()):
        if not clean_mark(file, flags[file]).exists():
            alike[flags[file]].append(file)

    batches = [(group[i : i + BATCH_SIZE], key) for key, group in alike.items() for i in range(0, len(group), BATCH_SIZE)]
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        results = pool.map(lambda batch: check_batch(*batch), batches)
    return sorted({finding for findings in results for finding in findings})
