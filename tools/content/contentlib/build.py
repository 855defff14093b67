"""The content build: validates the sources, runs the jobs in parallel (skipping
those whose recipe has not changed since the last build) and writes the tree."""
import concurrent.futures
import glob
import json
import os
import shutil
import sys

from . import centers, checks, emoji, licences, locdata, plan
from .common import (ANDIKA_DIR, ASSETS_DIR, HashFile, HashText, LOC_DIR, TOOL_DIR, LoadCards, PublishModes, WriteAtomic)
from .credits import CopyrightText, CreditsText, Licences

MANIFEST = ".content-manifest.json"
# The product configuration the app reads beside its content (catalogue, links).
PRODUCT_CONFIG = ("products.json", "links.json")
# The machine-readable copyright file of the program and its content (installed as
# share/doc/tavimo/copyright, not with the tree).
COPYRIGHT = "copyright"


def _CodeHash():
    files = sorted(glob.glob(os.path.join(TOOL_DIR, "contentlib", "*.py")))
    return HashText(*[HashFile(f) for f in files])


def _Fail(message):
    print(f"content: {message}", file=sys.stderr)
    sys.exit(1)


def Main(out_dir):
    out_dir = os.path.abspath(out_dir)
    try:
        loc = locdata.LoadLocalization(LOC_DIR)
        questions = plan.ReadTextTable(os.path.join(TOOL_DIR, "questions.csv"))
        phrases = plan.ReadTextTable(os.path.join(TOOL_DIR, "phrases.csv"))
    except locdata.LocDataError as e:
        _Fail(f"invalid localization data: {e}")
    cards_data = LoadCards()
    problems = checks.CheckAll(cards_data, loc, questions, phrases)
    if problems:
        _Fail("inconsistent card data:\n  " + "\n  ".join(problems))
    emoji_info = emoji.PackageInfo()
    try:
        authored = centers.Load()
    except centers.CentersError as e:
        _Fail(f"invalid image centres: {e}")
    jobs, aspects, shown, missing = plan.Plan(cards_data, loc, questions, phrases, emoji_info, authored)
    problems = centers.Unknown(authored, aspects)
    if problems:
        _Fail("inconsistent image centres:\n  " + "\n  ".join(problems))

    by_out = {}
    for job in jobs:
        if job.outs[0] in by_out:
            if by_out[job.outs[0]].params != job.params:
                _Fail(f"two different recipes for {job.outs[0]}")
            continue
        by_out[job.outs[0]] = job
    jobs = list(by_out.values())

    manifest_path = os.path.join(out_dir, MANIFEST)
    old = {}
    if os.path.exists(manifest_path):
        with open(manifest_path, encoding="utf-8") as f:
            old = json.load(f)
    code = _CodeHash()
    new, todo = {}, []
    for job in jobs:
        key = HashText(code, job.kind, json.dumps(job.params, sort_keys=True))
        for o in job.outs:
            new[o] = key
        if not all(old.get(o) == key and os.path.exists(os.path.join(out_dir, o)) for o in job.outs):
            todo.append(job)
    sheet_jobs = _SheetJobs(code, cards_data, aspects, loc["Cards"], new)
    print(f"content: {len(jobs)} jobs, {len(todo)} to run", flush=True)
    os.makedirs(out_dir, exist_ok=True)
    failures = []
    done = {o: k for o, k in old.items() if o in new and old[o] == new[o]}
    # One worker per core, but no more than there can be jobs: every worker is started at once.
    may_run = len(todo) + sum(1 for j in sheet_jobs if old.get(j.outs[0]) != new[j.outs[0]]
                              or not os.path.exists(os.path.join(out_dir, j.outs[0])))
    workers = max(1, min(len(os.sched_getaffinity(0)), may_run))
    with concurrent.futures.ProcessPoolExecutor(max_workers=workers) as pool:
        _RunAll(pool, out_dir, todo, new, done, failures)
        # The contact sheets read the pictures, so they run once those are built: each only when
        # its recipe (its cards, names, aspects and the recipes of its pictures) has changed.
        sheets_todo = [j for j in sheet_jobs if _Stale(out_dir, j, new, done, failures)]
        if sheets_todo:
            print(f"content: {len(sheets_todo)} contact sheets to draw", flush=True)
        _RunAll(pool, out_dir, sheets_todo, new, done, failures)
    # Progress is kept even when some jobs failed, so the next run redoes only those.
    WriteAtomic(manifest_path, json.dumps(done, indent=0, sort_keys=True))
    if failures:
        _Fail("build failed:\n  " + "\n  ".join(failures))

    _RemoveStale(out_dir, old, new)
    WriteAtomic(os.path.join(out_dir, "jpg_aspects.txt"),
                "".join(f"{k} = {v:.4f}\n" for k, v in sorted(aspects.items())))
    WriteAtomic(os.path.join(out_dir, "CREDITS.md"), CreditsText(cards_data, emoji_info, missing))
    licences.WriteAll(out_dir, Licences(cards_data, emoji_info))
    WriteAtomic(os.path.join(out_dir, COPYRIGHT),
                CopyrightText(cards_data, emoji_info, licences.FontHolders(), licences.Text))
    _CopyTree(LOC_DIR, os.path.join(out_dir, "MyLocalizationData_Tavimo"))
    for config in PRODUCT_CONFIG:
        _CopyFile(os.path.join(ASSETS_DIR, config), os.path.join(out_dir, config))
    for font in ("Andika-Regular.ttf", "Andika-Bold.ttf"):
        _CopyFile(os.path.join(ANDIKA_DIR, font), os.path.join(out_dir, "Fonts", font))
    PublishModes(out_dir)
    print(f"content: built {out_dir}")


def _RunAll(pool, out_dir, todo, new, done, failures):
    if not todo:
        return
    from .jobs import RunJob  # the image libraries, only for a build that runs jobs

    futures = {pool.submit(RunJob, out_dir, j.kind, j.outs, j.params): j for j in todo}
    for n, fut in enumerate(concurrent.futures.as_completed(futures), 1):
        job = futures[fut]
        try:
            fut.result()
            done.update({o: new[o] for o in job.outs})
        except Exception as e:
            failures.append(str(e))
        if n % 200 == 0:
            print(f"content: {n}/{len(todo)}", flush=True)


def _SheetJobs(code, cards_data, aspects, names, new):
    """One contact sheet per set; `new` gets each sheet's recipe key."""
    sheet_jobs = []
    for s in cards_data["sets"]:
        entries = [(c["key"], c.get("missing")) for c in s["cards"] if not c.get("pictureOnly")]
        if not entries:
            continue
        folder = s["folder"]
        shown = [key for key, reason in entries if reason is None]
        rels = [f"{folder}/Images/{key}" for key in shown]
        params = {
            "folder": folder,
            "entries": entries,
            "aspects": {rel: aspects[rel] for rel in rels},
            "names": {lang: {key: names[lang][key] for key in shown} for lang in ("EN", "RU")},
            "pictures": {rel: new.get(rel + ".jpg") for rel in rels},
        }
        job = plan.Job("sheet", [f"contact-sheets/contact-sheet-{folder}.png"], params)
        new[job.outs[0]] = HashText(code, job.kind, json.dumps(params, sort_keys=True))
        sheet_jobs.append(job)
    return sheet_jobs


def _Stale(out_dir, job, new, done, failures):
    """Whether a sheet must be drawn; never while one of its pictures failed to build."""
    if any(done.get(rel + ".jpg") != key for rel, key in job.params["pictures"].items()):
        failures.append(f"sheet {job.outs[0]}: a picture of it was not built")
        return False
    out = job.outs[0]
    return done.get(out) != new[out] or not os.path.exists(os.path.join(out_dir, out))


def _RemoveStale(out_dir, old, new):
    for o in old:
        if o not in new:
            path = os.path.join(out_dir, o)
            if os.path.exists(path):
                os.remove(path)


def _CopyFile(src, dst):
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    tmp = dst + ".tmp"
    shutil.copyfile(src, tmp)
    os.replace(tmp, dst)


def _CopyTree(src, dst):
    """Replaces dst with a copy of src's CSV files, so a removed section does not linger."""
    if os.path.isdir(dst):
        shutil.rmtree(dst)
    for path in sorted(glob.glob(os.path.join(src, "*.csv"))):
        _CopyFile(path, os.path.join(dst, os.path.basename(path)))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        _Fail("usage: build.py OUT_DIR")
    Main(sys.argv[1])
