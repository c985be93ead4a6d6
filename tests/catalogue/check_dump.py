"""Reads the velmora-catalogue dump from stdin and checks that it is one JSON
object holding the whole catalogue, with every text escaped as stored."""

import json
import re
import sys


def fail(message):
    print("catalogue dump: " + message)
    sys.exit(1)


def main():
    try:
        dump = json.load(sys.stdin)
    except json.JSONDecodeError as error:
        fail("not valid JSON: %s" % error)
    if set(dump) != {"types", "grades", "entries"}:
        fail("top-level keys are %s" % sorted(dump))

    types = dump["types"]
    if [t["number"] for t in types] != list(range(1, 16)):
        fail("types are not numbered 1 to 15")
    for t in types:
        if not re.fullmatch(r"#[0-9a-f]{6}", t["color"]):
            fail("type %d colour %r is not #rrggbb" % (t["number"], t["color"]))
    names = {t["name"] for t in types}

    grades = dump["grades"]
    if len(grades) != 15 or any(len(row) != 15 for row in grades):
        fail("grades are not 15 rows of 15")
    if any(g not in ("great", "good", "poor", "bad") for row in grades for g in row):
        fail("a grade is not great, good, poor or bad")
    if grades[2][1] != "great":
        fail("type 3 against type 2 is %r, not great" % grades[2][1])

    entries = dump["entries"]
    if [e["number"] for e in entries] != list(range(1, 152)):
        fail("entries are not numbered 1 to 151")
    fields = ["number", "name", "kind", "height", "weight", "description",
              "type", "attacks", "evolution", "picture"]
    for e in entries:
        where = "entry %d" % e["number"]
        if list(e) != fields:
            fail("%s has fields %s" % (where, list(e)))
        if e["picture"] != "Data\\%03d.jpg" % e["number"]:
            fail("%s picture is %r" % (where, e["picture"]))
        if any(n not in names for n in e["type"].split("/")):
            fail("%s type %r names an unknown type" % (where, e["type"]))
        if not e["attacks"] or not all(isinstance(a, str) for a in e["attacks"]):
            fail("%s attacks are not a list of texts" % where)
        if not 83 <= len(e["description"]) <= 104:
            fail("%s description lost characters on the way" % where)
    with_cr = [e["number"] for e in entries if "\r" in e["description"]]
    if len(with_cr) != 5:
        fail("descriptions with a CR: %s" % with_cr)
    if not any(a.startswith(" ") for e in entries for a in e["attacks"]):
        fail("no attack line kept its leading blank")
    print("catalogue dump: 151 entries, 15 types, 15 x 15 grades")


main()
