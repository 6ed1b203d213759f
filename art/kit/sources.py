"""Finds the art's source modules, and tells when the sources of a job have changed."""

import ast
import functools
import hashlib
import os
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def all_files():
    return sorted(path for path in ROOT.rglob("*") if path.is_file() and "__pycache__" not in path.parts)


def job_modules():
    """The files outside the kit that define `jobs()`."""
    return [path for path in all_files()
            if path.suffix == ".py" and ROOT / "kit" not in path.parents
            and re.search(r"^def jobs\(", path.read_text(encoding="utf-8"), re.MULTILINE)]


def module_name(path):
    return ".".join(path.relative_to(ROOT).with_suffix("").parts)


def stamp(other_files):
    """A cheap digest of the names, sizes and dates of everything in `art/` and of some other files."""
    digest = hashlib.sha1()
    for path in [*all_files(), *map(Path, other_files)]:
        status = path.stat() if path.exists() else None
        digest.update(repr((str(path), status and (status.st_size, status.st_mtime_ns))).encode())
    return digest.hexdigest()


def fingerprint(module, job):
    """A digest of all that decides a job's output. It is the same in every checkout."""
    digest = hashlib.sha1(job.name.encode())
    for path in sorted(_with_imports(module)) + job.inputs:
        digest.update(os.path.relpath(path, ROOT).encode() + _content_digest(path))
    return digest.hexdigest()


@functools.cache
def _content_digest(path):
    return hashlib.sha1(path.read_bytes()).digest()


def _with_imports(module):
    found, waiting = set(), [module]
    while waiting:
        path = waiting.pop()
        if path not in found:
            found.add(path)
            waiting += _direct_imports(path)
    return found


@functools.cache
def _direct_imports(path):
    names = []
    for node in ast.walk(ast.parse(path.read_bytes(), str(path))):
        if isinstance(node, ast.Import):
            names += [(ROOT, alias.name) for alias in node.names]
        elif isinstance(node, ast.ImportFrom):
            base = path.parents[node.level - 1] if node.level else ROOT
            names += [(base, f"{node.module or ''}.{alias.name}") for alias in node.names]
    return [file for base, name in names for file in _files_along(base, name)]


def _files_along(folder, dotted_name):
    """The source files that importing a dotted name runs."""
    for part in filter(None, dotted_name.split(".")):
        yield from filter(Path.is_file, (folder / f"{part}.py", folder / part / "__init__.py"))
        folder = folder / part
