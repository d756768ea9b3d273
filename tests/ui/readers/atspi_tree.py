#!/usr/bin/env python3
"""Dumps both windows of the running program as a screen reader finds them over AT-SPI and
fails on a control without a name. Presses "Teeth number" and "Start" through AT-SPI actions,
prints the first row of the results list with its column headers, selects it by the keys and
prints the notification that tells the selection, opens the row's checks by Shift+F1 and finds
them among the application's windows, opens the data sheet by Ctrl+L and reads its table as a
reader walks it, and ends the program with "End". Run by atspi_tree.sh inside its own X server and session bus."""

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


def data_sheet(app, results, focused):
    """Opens the selection's data sheet by Ctrl+L and reads its table as a reader walks it:
    three columns and no row headers, a row whole in its first cell, the cell the Down key
    reaches told by the focus. Returns what is missing."""
    results.queryComponent().grabFocus()
    pump(0.2)
    # Control_L 37, l 46.
    pyatspi.Registry.generateKeyboardEvent(37, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(46, None, pyatspi.KEY_PRESSRELEASE)
    pyatspi.Registry.generateKeyboardEvent(37, None, pyatspi.KEY_RELEASE)
    sheet = wait_for(lambda: find(app, pyatspi.ROLE_TABLE, "Gear set data sheet"), 10)
    if sheet is None:
        return ["the data sheet did not open"]
    grid = sheet.queryTable()
    missing = []
    if grid.nColumns != 3 or sheet.childCount != 3 * (grid.nRows + 1):
        missing.append("the sheet's table has %d columns and %d children for %d rows"
                       % (grid.nColumns, sheet.childCount, grid.nRows))
    if any(grid.getRowHeader(row) is not None for row in range(min(grid.nRows, 3))):
        missing.append("the sheet's table has row headers")
    version = [grid.getAccessibleAt(1, column).name for column in range(3)]
    print("\nThe data sheet's second row, cell by cell: " + "; ".join(version))
    if version[:2] != ["Version = 3", "3"]:
        missing.append("the sheet's second row reads " + repr(version))
    sheet.queryComponent().grabFocus()
    pump(0.3)
    # The materials by their names, not by the steel chosen.
    boxes = sorted(box.name for box in
                   pyatspi.findAllDescendants(app, lambda a: a.getRole() == pyatspi.ROLE_COMBO_BOX))
    print("The sheet's drop-down lists: " + "; ".join(boxes))
    if boxes != ["Material of the ring gear", "Material of the satellite",
                 "Material of the sun gear"]:
        missing.append("the sheet's drop-down lists read " + repr(boxes))
    del focused[:]
    pyatspi.Registry.generateKeyboardEvent(0xFF54, None, pyatspi.KEY_SYM)  # Down
    pump(0.5)
    print("Down in the sheet's table told the focus on: " + repr(focused))
    if not focused or any(name != "Version = 3" for name in focused):
        missing.append("the focus events of the sheet's second row name " + repr(focused))
    pyatspi.Registry.generateKeyboardEvent(0xFF1B, None, pyatspi.KEY_SYM)  # Escape
    pump(0.3)
    return missing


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
    # The row's checks by Shift+F1: a window of the application that a reader's review of the
    # application's windows finds, not only the place the focus moved to.
    focused = []
    pyatspi.Registry.registerEventListener(
        lambda event: focused.append(event.source.name) if event.detail1 else None,
        "object:state-changed:focused")
    table.queryComponent().grabFocus()
    pump(0.2)
    # By key codes, which carry the held Shift (the X server's evdev codes: Shift_L 50, F1 67).
    pyatspi.Registry.generateKeyboardEvent(50, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(67, None, pyatspi.KEY_PRESSRELEASE)
    pyatspi.Registry.generateKeyboardEvent(50, None, pyatspi.KEY_RELEASE)
    checks = wait_for(lambda: next((w for w in app if w is not None
                                    and w.name.startswith("Checks of row")), None), 10)
    pump(0.3)
    if checks is None:
        opened = [name for name in focused if name.startswith("Checks of row")]
        missing.append("no window of the row's checks among the application's children" +
                       (" (the focus went to \"%s\")" % opened[0] if opened else
                        ", and the focus went to none"))
    else:
        lines = pyatspi.findDescendant(checks, lambda a: a.getRole() == pyatspi.ROLE_LIST)
        items = [lines[i].name for i in range(lines.childCount)] if lines is not None else []
        print("\nThe checks, a child of the application: " + line(checks, 0))
        print("\n".join("  " + item for item in items))
        if len(items) < 9:
            missing.append("the checks' window lists %d lines" % len(items))
        pyatspi.Registry.generateKeyboardEvent(0xFF1B, None, pyatspi.KEY_SYM)  # Escape
        pump(0.3)
    missing += data_sheet(app, table, focused)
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
