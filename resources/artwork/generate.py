#!/usr/bin/python3
"""Draws every embedded image of the program, deterministically, in parallel.

    generate.py OUT_DIR DISPLAY_FONT PALETTE_HEADER [JOBS]
"""
import os
import sys
from multiprocessing import Pool

import backgrounds
import can
import help_pages
import icons
import logos
import palette

MAX_JOBS = 4


def _draw(job, colours, font_path):
    kind = job[0]
    if kind == "backgrounds":
        return backgrounds.frame(colours, job[1], job[2])
    if kind == "can":
        return can.frame(colours, font_path, job[1])
    if kind == "icons":
        return icons.image(colours, job[1])
    if kind == "logos":
        return (logos.logo if job[1] == "logo" else logos.maker_logo)(colours, font_path)
    return help_pages.page(colours, font_path, job[1])


def _run(args):
    job, out_dir, font_path, header = args
    path = os.path.join(out_dir, job[-1])
    partial = path + ".partial"
    _draw(job, palette.load(header), font_path).save(partial, format="PNG")
    os.replace(partial, path)


def all_jobs():
    # The largest first, so the pool never waits on one late help page.
    return (list(help_pages.jobs()) + list(backgrounds.jobs()) + list(can.jobs())
            + list(icons.jobs()) + list(logos.jobs()))


def main():
    out_dir, font_path, header = sys.argv[1:4]
    workers = int(sys.argv[4]) if len(sys.argv) > 4 else min(MAX_JOBS, os.cpu_count() or 1)
    os.makedirs(out_dir, exist_ok=True)
    work = [(job, out_dir, font_path, header) for job in all_jobs()]
    with Pool(workers) as pool:
        for _ in pool.imap_unordered(_run, work):
            pass


if __name__ == "__main__":
    main()
