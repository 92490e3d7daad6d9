#!/usr/bin/env python3
"""The translations are complete: lupdate is run against the sources into copies of the .ts
files, so that a text marked for translation since they were last brought up to date shows as
missing. Every entry of every language must then be translated (no unfinished, vanished or
empty entry), keep the source's placeholders (%1, %2, ...) and its one accelerator mark (&).

Usage: translations_complete_test.py LUPDATE SOURCE_DIR
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

LANGUAGES = ["fr", "de", "es", "it"]


def placeholders(text):
    return sorted(re.findall(r"%\d", text))


def accelerators(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def problems_of(ts_file):
    found = []
    root = ET.parse(ts_file).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{name}: {source!r}"
            if translation is None or translation.get("type") is not None:
                kind = "missing" if translation is None else translation.get("type")
                found.append(f"{where} is {kind}")
                continue
            # A plural text (%n) holds one form per plural form of the language, each checked
            # as a whole translation (%n is not among the numbered placeholders compared).
            forms = translation.findall("numerusform")
            texts = [f.text or "" for f in forms] if forms else [translation.text or ""]
            for text in texts:
                if not text.strip():
                    found.append(f"{where} has an empty translation")
                elif placeholders(text) != placeholders(source):
                    found.append(f"{where}: {text!r} changes the placeholders")
                elif accelerators(text) != accelerators(source):
                    found.append(f"{where}: {text!r} changes the accelerator marks")
    return found


def main():
    lupdate, source_dir = sys.argv[1], Path(sys.argv[2])
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        copies = []
        for lang in LANGUAGES:
            original = source_dir / "translations" / f"gridwerk_{lang}.ts"
            if not original.is_file():
                failures.append(f"{original} is missing")
                continue
            copy = Path(tmp) / original.name
            shutil.copyfile(original, copy)
            copies.append(copy)
        # The texts as the sources mark them now; what they no longer mark shows as vanished.
        run = subprocess.run([lupdate, "-silent", "-locations", "none",
                              str(source_dir / "src" / "ui"), "-ts", *map(str, copies)],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout, run.stderr)
            return 1
        for copy in copies:
            failures += [f"{copy.stem}: {p}" for p in problems_of(copy)]
    for f in failures:
        print(f)
    if failures:
        print(f"{len(failures)} problem(s): run lupdate on src/ui (see the README's "
              "Languages) and translate the entries named")
        return 1
    print("every text translated in " + ", ".join(LANGUAGES))
    return 0


if __name__ == "__main__":
    sys.exit(main())
