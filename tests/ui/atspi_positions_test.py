#!/usr/bin/python3
# Where a screen reader or a magnifier finds the editor's controls on the accessibility bus:
# the editor's own accessible objects (the page tabs, the pictures, the drop-down lists) in the
# same coordinates as Qt's own push buttons, at every scale. Run by atspi_positions_test.sh.
#   atspi_positions_test.py measure OUT   the running editor's positions, as JSON into OUT
#   atspi_positions_test.py compare A B   the positions at two scales agree
import json
import sys
import time

# Qt's own interface: the reference. Then the editor's own, by role and name.
REFERENCE = ("push button", "NEW CAR")
OWN = [
    ("page tab", "CARS"),
    ("page tab", "SOUND"),
    ("image", "Car picture"),
    ("combo box", "Red"),
    ("combo box", "Depth Limit"),
]
WINDOW = "Gridwerk V1.5"


def nodes(node, out):
    try:
        out.append(node)
        for child in node:
            if child is not None:
                nodes(child, out)
    except Exception:
        pass
    return out


def extents(node):
    import pyatspi

    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return [e.x, e.y, e.width, e.height]


def find(app, role, name):
    for n in nodes(app, []):
        try:
            if n.getRoleName() == role and n.name == name:
                return n
        except Exception:
            pass
    return None


def wait_for(what, bound=300):
    # Not a measure of speed: a bound for an editor that never gets there.
    deadline = time.monotonic() + bound
    while time.monotonic() < deadline:
        found = what()
        if found:
            return found
        time.sleep(0.2)
    return None


def measure(out):
    import pyatspi

    def editor():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Gridwerk":
                frame = find(app, "filler", WINDOW)
                if frame is not None and frame.getState().contains(pyatspi.STATE_SHOWING):
                    return app
        return None

    app = wait_for(editor)
    if app is None:
        print("the editor's window never appeared on the accessibility bus")
        return 1
    # The window opens on INFO: a control of a page not shown has no place (0, 0, 0, 0).
    tab = find(app, "page tab", "CARS")
    action = tab.queryAction()
    action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))
    button = wait_for(lambda: (lambda b: b if b and extents(b)[2] > 0 else None)(
        find(app, *REFERENCE)))
    if button is None:
        print("pressing the CARS tab on the bus did not show its page")
        return 1
    frame = extents(find(app, "filler", WINDOW))
    places = {"window": frame}
    for role, name in [REFERENCE] + OWN:
        n = find(app, role, name)
        if n is None:
            print("no %s named %r on the bus" % (role, name))
            return 1
        e = extents(n)
        # As far from the window's corner as the bus says, and as large.
        places["%s %s" % (role, name)] = [e[0] - frame[0], e[1] - frame[1], e[2], e[3]]
    with open(out, "w") as f:
        json.dump(places, f)
    return 0


def compare(at1, at2):
    with open(at1) as f:
        one = json.load(f)
    with open(at2) as f:
        two = json.load(f)
    faults = []
    ref = "%s %s" % REFERENCE
    for places in (one, two):
        for key, (x, y, w, h) in places.items():
            if w <= 0 or h <= 0:
                faults.append("%s has no size on the bus: %r" % (key, places[key]))
    # The unit of the bus at the second scale, as Qt's own push button shows it.
    unit = two[ref][2] / one[ref][2]
    print("Qt's push button: %r at scale 1, %r at scale 2 (unit %.2f)" % (one[ref], two[ref], unit))
    for role, name in OWN:
        key = "%s %s" % (role, name)
        expected = [round(v * unit) for v in one[key]]
        got = two[key]
        print("%s: %r at scale 1, %r at scale 2" % (key, one[key], got))
        if any(abs(a - b) > 1 for a, b in zip(got, expected)):
            faults.append("%s at scale 2 is at %r, not %r as Qt's own controls would be"
                          % (key, got, expected))
        for places in (one, two):
            fx, fy, fw, fh = places["window"]
            x, y, w, h = places[key]
            if x < 0 or y < 0 or x + w > fw + 1 or y + h > fh + 1:
                faults.append("%s at %r lies outside its window %r"
                              % (key, places[key], places["window"]))
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    if sys.argv[1] == "measure":
        sys.exit(measure(sys.argv[2]))
    sys.exit(compare(sys.argv[2], sys.argv[3]))
