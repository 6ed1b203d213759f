#!/usr/bin/env python3
"""Bakes the sources in this folder into the models, textures, sprites and sounds that the game loads.

Every module outside `kit/` that defines `jobs()` takes part. Only jobs whose sources have changed run, and files that
no job makes any more are removed. $DASHMERE_BAKE_JOBS sets the number of processes, and $DASHMERE_BAKE_CACHE names a
folder in which several checkouts share their results.
"""

import argparse
import concurrent.futures
import importlib
import json
import multiprocessing
import os
import shutil
import sys
import tempfile
import time
import traceback
from pathlib import Path

from kit import sources

OUTPUT_FOLDERS = ("models", "textures", "sprites", "sounds")
MANIFEST = ".manifest.json"

# Job name to (job, fingerprint). The workers are forked and inherit it, so jobs need not be picklable.
_catalogue = {}


def collect_jobs():
    for path in sources.job_modules():
        for job in importlib.import_module(sources.module_name(path)).jobs():
            if job.name in _catalogue:
                sys.exit(f"bake: two jobs are named '{job.name}'")
            _catalogue[job.name] = (job, sources.fingerprint(path, job))


def produce(name, store):
    """Makes sure that the store holds a job's output, and returns the folder that it is in."""
    job, fingerprint = _catalogue[name]
    result = store / fingerprint
    if result.is_dir():
        return result
    with tempfile.TemporaryDirectory(dir=store) as scratch:
        out = Path(scratch) / "out"
        for folder in OUTPUT_FOLDERS:
            (out / folder).mkdir(parents=True)
        job.run(out)
        try:
            out.rename(result)
        except OSError:
            if not result.is_dir():  # Otherwise another checkout has just baked the same thing.
                raise
    return result


def install(result, out):
    files = sorted(str(path.relative_to(result)) for path in result.rglob("*") if path.is_file())
    for file in files:
        (out / file).parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(result / file, out / file)
    return files


def run_jobs(names, out, records):
    """Runs jobs in parallel and records the files of each. Returns whether all of them succeeded."""
    processes = int(os.environ.get("DASHMERE_BAKE_JOBS") or os.cpu_count())
    succeeded = True
    with tempfile.TemporaryDirectory() as private_store, \
            concurrent.futures.ProcessPoolExecutor(processes, multiprocessing.get_context("fork")) as pool:
        store = Path(os.environ.get("DASHMERE_BAKE_CACHE") or private_store)
        store.mkdir(parents=True, exist_ok=True)
        for name, future in [(name, pool.submit(produce, name, store)) for name in names]:
            try:
                records[name] = {"fingerprint": _catalogue[name][1], "files": install(future.result(), out)}
            except Exception as error:
                print(f"bake: '{name}' failed\n{error.__cause__ or traceback.format_exc()}", file=sys.stderr)
                succeeded = False
    return succeeded


def files_exist(record, out):
    return all((out / file).exists() for file in record["files"])


def is_current(name, records, out):
    return name in records and records[name]["fingerprint"] == _catalogue[name][1] and files_exist(records[name], out)


def check_owners(records):
    """Whether every file is written by one job only. Jobs that clash are marked to run again."""
    owners, is_sound = {}, True
    for name, record in records.items():
        for file in record["files"]:
            if owners.setdefault(file, name) != name:
                print(f"bake: both '{owners[file]}' and '{name}' write {file}", file=sys.stderr)
                record["fingerprint"] = records[owners[file]]["fingerprint"] = None
                is_sound = False
    return is_sound


def files_of(records):
    return {file for record in records.values() for file in record["files"]}


def read_manifest(out):
    try:
        return json.loads((out / MANIFEST).read_text())
    except (OSError, ValueError):
        return {"stamp": None, "inputs": [], "jobs": {}}


def bake(out, only):
    manifest = read_manifest(out)
    stamp = sources.stamp(manifest["inputs"])
    if stamp == manifest["stamp"] and all(files_exist(record, out) for record in manifest["jobs"].values()):
        return True

    started = time.monotonic()
    collect_jobs()
    records = {name: record for name, record in manifest["jobs"].items() if name in _catalogue}
    names = [name for name in _catalogue if only in name and not is_current(name, records, out)]
    succeeded = run_jobs(names, out, records)
    succeeded &= check_owners(records)
    for file in files_of(manifest["jobs"]) - files_of(records):
        (out / file).unlink(missing_ok=True)

    inputs = {str(path) for job, _ in _catalogue.values() for path in job.inputs if sources.ROOT not in path.parents}
    manifest = {"stamp": stamp if succeeded and not only else None, "inputs": sorted(inputs), "jobs": records}
    (out / MANIFEST).write_text(json.dumps(manifest, indent=1))
    print(f"bake: {len(names)} of {len(_catalogue)} jobs in {time.monotonic() - started:.1f} s")
    return succeeded


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder of baked art")
    parser.add_argument("--only", default="", metavar="TEXT", help="bake only the jobs whose name contains this")
    arguments = parser.parse_args()

    # Sets of strings must iterate in one order for the bake to be repeatable, and the jobs already fill the cores.
    if os.environ.get("PYTHONHASHSEED") != "0":
        os.execve(sys.executable, [sys.executable, *sys.argv],
                  {**os.environ, "PYTHONHASHSEED": "0", "OPENBLAS_NUM_THREADS": "1"})

    arguments.out.mkdir(parents=True, exist_ok=True)
    sys.exit(0 if bake(arguments.out.resolve(), arguments.only) else 1)


if __name__ == "__main__":
    main()
