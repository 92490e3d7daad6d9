#!/usr/bin/python3
# What a screen reader finds on the accessibility bus of the running editor: each drop-down
# list named by its label, the entry shown as its text, and its entries as a child list with
# the shown one selected. Run by atspi_drop_downs_test.sh inside a private session bus.
import sys
import time

import pyatspi

# The sample installation's values.
EXPECTED = {
    "Red": "255",
    "Green": "0",
    "Blue": "255",
    "Depth Limit": "6",
    "Distance other Cars Engines can be heard": "40",
    "Volume of Other Car Engines": "7",
    "Music during Loading of tracks": "ON",
}


def find_app():
    # Not a measure of speed: a bound for an editor that never starts.
    deadline = time.monotonic() + 300
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Gridwerk":
                if combo_boxes(app):
                    return app
        time.sleep(0.2)
    return None


def combo_boxes(node):
    found = []
    try:
        if node.getRoleName() == "combo box":
            found.append(node)
        for child in node:
            if child is not None:
                found.extend(combo_boxes(child))
    except Exception:
        pass
    return found


def selected_entries(entries):
    """The names of the entries selected, as the list tells them (Qt's lists are tables)."""
    try:
        chosen = entries.querySelection()
        return [chosen.getSelectedChild(i).name for i in range(chosen.nSelectedChildren)]
    except NotImplementedError:
        table = entries.queryTable()
        return [table.getAccessibleAt(row, 0).name for row in table.getSelectedRows()]


def main():
    app = find_app()
    if app is None:
        print("the editor never appeared on the accessibility bus")
        return 1
    lists = {c.name: c for c in combo_boxes(app)}
    faults = []
    for name, value in EXPECTED.items():
        box = lists.get(name)
        if box is None:
            faults.append("no drop-down list named %r (there are %r)" % (name, sorted(lists)))
            continue
        try:
            text = box.queryText().getText(0, -1)
        except NotImplementedError:
            text = None
        if text != value:
            faults.append("%s: text %r, not %r" % (name, text, value))
        if box.childCount != 1 or box[0].getRoleName() != "list":
            faults.append("%s: no list of entries as its child" % name)
            continue
        shown = selected_entries(box[0])
        if len(shown) != 1:
            faults.append("%s: entries %r selected" % (name, shown))
            continue
        if shown[0] != value:
            faults.append("%s: entry %r selected, not %r" % (name, shown[0], value))
    for f in faults:
        print(f)
    print("checked %d drop-down lists" % len(EXPECTED))
    return 1 if faults else 0


sys.exit(main())
