#!/usr/bin/env python3
"""Holds the .ts files against the sources and their translations against the source texts.

  --texts         lupdate, run on copies, finds nothing new, nothing gone, and no
                  shipped language has an unfinished text
  --placeholders  every translation has the placeholders (%1, %n) of its source,
                  and at most one accelerator (&)
Without either, both. Each failure names the language, the context and the text.
"""
import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SOURCES = ["src/app", "src/prune", "src/preview", "src/world", "src/shell", "src/main"]


def messages(path):
    """(context, source) -> (translation element, type) for every message of a .ts file."""
    out = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for m in context.iter("message"):
            t = m.find("translation")
            out[(name, m.findtext("source"))] = (t, t.get("type", "") if t is not None else "missing")
    return out


def check_texts(root, lupdate):
    problems = []
    ts_files = sorted(glob.glob(os.path.join(root, "translations", "tessellon_*.ts")))
    if not ts_files:
        return ["no translations/tessellon_*.ts found"]
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for ts in ts_files:
            copy = os.path.join(scratch, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            copies.append(copy)
        run = subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", "-I", "src"] + SOURCES +
                             ["-ts"] + copies, cwd=root, capture_output=True, text=True)
        if run.returncode != 0:
            return ["lupdate failed: " + run.stderr.strip()]
        for ts, copy in zip(ts_files, copies):
            lang = os.path.basename(ts)[len("tessellon_"):-len(".ts")]
            before, after = messages(ts), messages(copy)
            for key in sorted(set(after) - set(before)):
                problems.append("%s: new text not in the .ts file: [%s] %r" % (lang, key[0], key[1]))
            for key in sorted(set(before) - set(after)):
                problems.append("%s: text no longer in the sources: [%s] %r" % (lang, key[0], key[1]))
            for key, (t, kind) in sorted(after.items()):
                if key in before and kind in ("unfinished", "missing"):
                    problems.append("%s: unfinished: [%s] %r" % (lang, key[0], key[1]))
    if problems:
        problems.append("Run tools/translations.sh update, translate what it marks unfinished, and commit the .ts files.")
    problems += check_core_labels(root, ts_files[0])
    return problems


LABEL_CALL = re.compile(r"\.(?:label|format)\((.*)")
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')


def check_core_labels(root, ts):
    """The progress labels and bar texts the core reports reach the window as text;
    each must be in the window's table of them (the "progress" context)."""
    known = {source for (context, source) in messages(ts) if context == "progress"}
    problems = []
    for folder in ("src/engine", "src/terrain"):
        for path in sorted(glob.glob(os.path.join(root, folder, "*.cpp"))):
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    call = LABEL_CALL.search(line)
                    if not call:
                        continue
                    for text in LITERAL.findall(call.group(1)):
                        if text and "%p" not in text and text not in known:
                            problems.append("%s:%d: progress text %r is not in uiProgressText's table (src/app/language.cpp)"
                                            % (os.path.relpath(path, root), number, text))
    return problems



PLACEHOLDER = re.compile(r"%(?:\d+|n)")


def accelerators(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def check_placeholders(root):
    problems = []
    for ts in sorted(glob.glob(os.path.join(root, "translations", "tessellon_*.ts"))):
        lang = os.path.basename(ts)[len("tessellon_"):-len(".ts")]
        for (context, source), (t, kind) in sorted(messages(ts).items()):
            if t is None or kind in ("unfinished", "vanished", "obsolete"):
                continue
            forms = [f.text or "" for f in t.iter("numerusform")] or [t.text or ""]
            want = sorted(PLACEHOLDER.findall(source))
            for form in forms:
                if not form.strip():
                    problems.append("%s: empty translation: [%s] %r" % (lang, context, source))
                    continue
                got = sorted(PLACEHOLDER.findall(form))
                # A plural form may leave out %n ("one file"), never add or lose a numbered one.
                numbered_want = [p for p in want if p != "%n"]
                numbered_got = [p for p in got if p != "%n"]
                if numbered_got != numbered_want or got.count("%n") > want.count("%n") or \
                        ("%n" in want and len(forms) == 1 and "%n" not in got):
                    problems.append("%s: placeholders %s differ from the source's %s: [%s] %r -> %r"
                                    % (lang, got, want, context, source, form))
                if accelerators(source) > 0 and accelerators(form) != 1:
                    problems.append("%s: needs one accelerator (&) as its source has: [%s] %r -> %r"
                                    % (lang, context, source, form))
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--lupdate")
    parser.add_argument("--texts", action="store_true")
    parser.add_argument("--placeholders", action="store_true")
    args = parser.parse_args()
    both = not args.texts and not args.placeholders
    problems = []
    if args.texts or both:
        if not args.lupdate:
            parser.error("--texts needs --lupdate")
        problems += check_texts(args.root, args.lupdate)
    if args.placeholders or both:
        problems += check_placeholders(args.root)
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
