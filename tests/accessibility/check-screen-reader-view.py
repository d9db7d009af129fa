#!/usr/bin/python3
"""Checks Ostrel's window as a screen reader sees it through AT-SPI, then presses an arrow key and waits for the
calendar to announce the new day. Run inside a D-Bus session with the accessibility bus and a running Ostrel.

    check-screen-reader-view.py LANGUAGE     LANGUAGE: en or de, the language Ostrel runs in
"""
import calendar
import datetime
import subprocess
import sys

import pyatspi
from gi.repository import GLib

from atspi_checks import check, descendants, failures
from full_dates import full_date, grid_cell


def find_application(name, seconds):
    deadline = datetime.datetime.now() + datetime.timedelta(seconds=seconds)
    while datetime.datetime.now() < deadline:
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == name:
                return application
        GLib.usleep(200000)
    return None


def named(root, role, name):
    return [node for node in descendants(root) if node.getRole() == role and node.name == name]


def arrow_move(today):
    """An arrow key that moves the selection to another day, and that day."""
    first = today.replace(day=1)
    days = calendar.monthrange(today.year, today.month)[1]
    row, column = grid_cell(first, today.day)
    for key, step in (("Right", 1), ("Left", -1), ("Down", 7), ("Up", -7)):
        target = today.day + step
        if not 1 <= target <= days:
            continue
        if abs(step) == 1 and grid_cell(first, target)[0] != row:
            continue
        return key, today.replace(day=target)
    raise AssertionError("no arrow key moves the selection")


def main():
    language = sys.argv[1]
    today = datetime.date.today()
    application = find_application("ostrel", 30)
    check(application is not None, "Ostrel is on the accessibility bus")
    if application is None:
        return 1

    # A panel, not a table: a screen reader reads a table's whole row on a move to another row, and a row is a week.
    calendars = named(application, pyatspi.ROLE_PANEL, "Calendar")
    check(len(calendars) == 1, "one panel named Calendar")
    check(len(named(application, pyatspi.ROLE_TEXT, "Appointments of the day")) == 1,
          "one text named 'Appointments of the day'")
    check(len(named(application, pyatspi.ROLE_TABLE, "Appointments of the month")) == 1,
          "one table named 'Appointments of the month'")
    if not calendars:
        return 1
    grid = calendars[0]

    days = calendar.monthrange(today.year, today.month)[1]
    check(grid.childCount == days, f"the calendar offers {days} days, got {grid.childCount}")
    names = [grid.getChildAtIndex(i).name for i in range(grid.childCount)]
    expected = [full_date(language, today.replace(day=day)) for day in range(1, days + 1)]
    check(names == expected, f"every day is named with its full date: {names[:2]}... expected {expected[:2]}...")
    check(all(grid.getChildAtIndex(i).getRole() == pyatspi.ROLE_TABLE_CELL for i in range(grid.childCount)),
          "every day is a table cell")

    table = grid.queryTable()
    check((table.nRows, table.nColumns) == (6, 7), f"6 week rows of 7 days, got {table.nRows} x {table.nColumns}")
    first = today.replace(day=1)
    offered = {}
    for row in range(6):
        for column in range(7):
            cell = table.getAccessibleAt(row, column)
            if cell is not None:
                offered[(row, column)] = cell.name
    expected_cells = {grid_cell(first, day): full_date(language, today.replace(day=day)) for day in range(1, days + 1)}
    check(offered == expected_cells, "each grid cell holds its day, and blank cells are not offered")

    selected = [grid.getChildAtIndex(i) for i in range(grid.childCount)
                if grid.getChildAtIndex(i).getState().contains(pyatspi.STATE_SELECTED)]
    check([cell.name for cell in selected] == [full_date(language, today)], "today, and only today, is selected")
    check(bool(selected) and selected[0].getState().contains(pyatspi.STATE_FOCUSED), "today's cell is focused")

    key, moved_to = arrow_move(today)
    heard = []

    def on_event(event):
        if event.source is None:
            return
        if event.type.startswith("object:property-change:accessible-name"):
            heard.append((event.type, event.source.getRole(), event.source.name))
        elif event.detail1 == 1:
            heard.append((event.type, event.source.getRole(), event.source.name))

    def press():
        subprocess.run(["xdotool", "key", key], check=True, timeout=10)
        return False

    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused", "object:state-changed:selected",
                                           "object:property-change:accessible-name")
    GLib.timeout_add(500, press)
    GLib.timeout_add(5000, pyatspi.Registry.stop)
    pyatspi.Registry.start()
    wanted = full_date(language, moved_to)
    check(any(name == wanted and "focused" in kind for kind, _, name in heard),
          f"{key} announces the newly focused day {wanted}: heard {heard}")
    caption = f"Ostrel {moved_to.day}-{moved_to.month}-{moved_to.year}"
    check(any(role == pyatspi.ROLE_FRAME and name == caption and "accessible-name" in kind for kind, role, name in heard),
          f"the window tells its new name {caption}")
    state = grid.getChildAtIndex(moved_to.day - 1).getState()
    check(state.contains(pyatspi.STATE_SELECTED) and state.contains(pyatspi.STATE_FOCUSED),
          "the new day is selected and focused")
    check(not grid.getChildAtIndex(today.day - 1).getState().contains(pyatspi.STATE_SELECTED),
          "the day before is no longer selected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
