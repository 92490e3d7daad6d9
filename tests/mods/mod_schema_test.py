#!/usr/bin/env python3
"""mod.json against docs/mod-format.schema.json: the description of a mod gridwerk-cli
builds with every kind of content passes the schema, and descriptions the editor refuses
(each with one fault) fail it, so that the schema and the editor agree on the format.

    mod_schema_test.py SCHEMA BIN_DIR
"""
import copy
import json
import os
import subprocess
import sys
import tempfile
import zipfile

import jsonschema

schema_path, bin_dir = sys.argv[1], sys.argv[2]
with open(schema_path, encoding="utf-8") as f:
    schema = json.load(f)
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
failed = False


def check(ok, what):
    global failed
    print(("ok: " if ok else "FAIL: ") + what)
    failed |= not ok


with tempfile.TemporaryDirectory() as tmp:
    prefix = os.path.join(tmp, "inst")
    env = dict(os.environ, XDG_DATA_HOME=os.path.join(tmp, "data"))
    subprocess.run([os.path.join(bin_dir, "gridwerk-sample"), prefix], check=True,
                   stdout=subprocess.DEVNULL)
    cli = [os.path.join(bin_dir, "gridwerk-cli"), "--prefix", prefix]
    for args in (["cars", "extract"], ["tracks", "extract", "5"]):
        subprocess.run(cli + args, check=True, env=env, stdout=subprocess.DEVNULL)
    package = os.path.join(tmp, "all.gwmod")
    subprocess.run(cli + ["mod", "build", package, "--name", "Every Kind", "--version",
                          "2.1.0-rc.1+7", "--author", "Tester", "--description", "All of it",
                          "--url", "https://example.org/mod", "--preview", "circuit:5",
                          "--cars", "0,3", "--circuits", "5", "--sounds", "4,27",
                          "--options"], check=True, env=env, stdout=subprocess.DEVNULL)
    with zipfile.ZipFile(package) as z:
        built = json.loads(z.read("mod.json"))

errors = list(validator.iter_errors(built))
check(not errors, "the built mod.json passes the schema" +
      "".join("\n  " + e.message for e in errors))
check(set(built["contents"]) == {"cars", "circuits", "sounds", "options"} and "preview" in built,
      "the built mod.json has every kind of content and a preview")


def damaged(change):
    doc = copy.deepcopy(built)
    change(doc)
    return doc


faults = {
    "format 2": lambda d: d.update(format=2),
    "an unknown field": lambda d: d.update(install="rm -rf /"),
    "an id with capitals": lambda d: d.update(id="Every-Kind"),
    "a version that is not SemVer": lambda d: d.update(version="1.0"),
    "team 12": lambda d: d["contents"]["cars"][0].update(team=12),
    "a digest in capitals": lambda d: d["contents"]["cars"][0].update(
        sha256=d["contents"]["cars"][0]["sha256"].upper()),
    "an entry that climbs": lambda d: d["contents"]["cars"][0].update(picture="../car00.bmp"),
    "an entry with a backslash": lambda d: d["contents"]["cars"][0].update(
        picture="cars\\car00.bmp"),
    "an absolute entry": lambda d: d["contents"]["cars"][0].update(picture="/etc/passwd"),
    "music neither ON nor OFF": lambda d: d["contents"]["options"].update(music="on"),
    "a sky without its digest": lambda d: d["contents"]["circuits"][0].pop("skySha256"),
    "no licence": lambda d: d.pop("licence"),
}
for what, change in faults.items():
    check(not validator.is_valid(damaged(change)), "the schema refuses " + what)

sys.exit(1 if failed else 0)
