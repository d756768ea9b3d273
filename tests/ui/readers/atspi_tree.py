#!/usr/bin/env python3
"""Dumps both windows of the running program as a screen reader finds them over AT-SPI and
fails on a control without a name. Presses "Teeth number" and "Start" through AT-SPI actions,
prints the first row of the results list with its column headers, selects it by the keys and
prints the notification that tells the selection, and ends the program with "End". Run by atspi_tree.sh inside its own X server and session bus."""

import sys
import time

import pyatspi
from gi.repository import GLib

# Containers a reader passes over without a word when they have no name.
LAYOUT_ROLES = {pyatspi.ROLE_FILLER}


def wait_for(what, seconds=20.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = what()
        if found:
            return found
        time.sleep(0.1)
    return None


def pump(seconds):
    """Dispatches the bus's events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "planetary":
            return app
    return None


def find(root, role, name):
    return pyatspi.findDescendant(root, lambda a: a.getRole() == role and a.name == name)


def line(node, depth):
    text = "  " * depth + f"[{node.getRoleName()}] \"{node.name}\""
    if node.description:
        text += f" ({node.description})"
    return text


def dump(node, depth, nameless, out):
    out.append(line(node, depth))
    if not node.name.strip() and node.getRole() not in LAYOUT_ROLES:
        nameless.append(line(node, 0))
    if node.getRole() == pyatspi.ROLE_TABLE:
        # A list of many rows: its header cells and first rows are enough to read.
        table = node.queryTable()
        for column in range(table.nColumns):
            header = table.getColumnHeader(column)
            out.append(line(header, depth + 1))
            if not header.name.strip():
                nameless.append(line(header, 0))
        for row in range(min(table.nRows, 3)):
            for column in range(table.nColumns):
                cell = table.getAccessibleAt(row, column)
                out.append(line(cell, depth + 1))
        return
    for child in node:
        if child is not None:
            dump(child, depth + 1, nameless, out)


def press(root, name):
    button = wait_for(lambda: find(root, pyatspi.ROLE_PUSH_BUTTON, name))
    if button is None:
        sys.exit(f"no button \"{name}\"")
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            return
    action.doAction(0)


def main():
    app = wait_for(application)
    if app is None:
        sys.exit("the program did not appear on the accessibility bus")
    nameless = []
    out = []
    main_window = wait_for(lambda: app[0] if app.childCount > 0 else None)
    dump(main_window, 0, nameless, out)
    press(main_window, "Teeth number")
    design = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG,
                                   "Teeth number and an Addendum Modification Coefficient (AMC) design"))
    if design is None:
        sys.exit("the design window did not open")
    press(design, "Start")
    table = wait_for(lambda: find(design, pyatspi.ROLE_TABLE, "Results"))
    if table is None or not wait_for(lambda: table.queryTable().nRows > 0):
        sys.exit("the search listed no rows")
    dump(design, 0, nameless, out)
    print("\n".join(out))
    grid = table.queryTable()
    first = [f"{grid.getColumnHeader(c).name}: {grid.getAccessibleAt(0, c).name}"
             for c in range(grid.nColumns)]
    print("\nFirst row: " + "; ".join(first))
    print("First cell's description: " + grid.getAccessibleAt(0, 0).description)
    # A selection by the keys, as a reader's user makes it: the notice appears, and the bus
    # carries the event a reader speaks it on.
    heard = []
    pyatspi.Registry.registerEventListener(
        lambda event: heard.append(event.source.getRoleName()) if event.detail1 else None,
        "object:state-changed:showing")
    table.queryComponent().grabFocus()
    for keysym in (0xFF50, 0xFF0D):  # Home, Return
        pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
        pump(0.3)
    notice = wait_for(lambda: pyatspi.findDescendant(
        design, lambda a: a.getRole() == pyatspi.ROLE_NOTIFICATION and a.name))
    pump(0.5)
    missing = []
    if "notification" not in heard:
        missing.append("no showing event of the notice on the bus")
    if notice is None:
        missing.append("no notice of the selection")
    else:
        print("\nAfter the selection: " + line(notice, 0) + ", its showing told on the bus")
    press(design, "End")
    if missing:
        print("\n" + "\n".join(missing))
    if nameless:
        print("\nControls without a name:\n" + "\n".join(nameless))
    if missing or nameless:
        return 1
    print("\nEvery control has a name.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
