#!/usr/bin/python3
"""Starts Ostrel beside a running Orca and walks a whole session as a blind user would, checking what Orca says,
read from its debug log: the selected day when the calendar gets the focus and each calendar key's new day once with
its appointments; Tab round the window; the month list's rows on Tab, Down, End and Home; the menu bar opened by Alt
and by F10 with a command chosen each way and by its letter, the focus said where it was once the command is done;
the Settings dialog's controls by their names, the drive its Drives box shows, a move in its folder list and in its
Drives box, and its Confirm box; and the calendar's keys working again at the end. Run inside the D-Bus session,
accessibility bus and display that Orca runs on.

    check-orca-speech.py LANGUAGE ORCA_LOG DATA_FOLDER PROGRAM     LANGUAGE: en or de, the language Ostrel runs in

The day files are written into DATA_FOLDER (DAY_LINES), no other day has one, and the SUBFOLDERS are made there.
"""
import calendar
import datetime
import os
import re
import subprocess
import sys
import time

from full_dates import full_date, grid_cell

TODAY = datetime.date.today()
LAST_DAY = calendar.monthrange(TODAY.year, TODAY.month)[1]
# The month list's rows: the first days, today and the last day, so that Down, End and Home each reach a row of
# their own.
DAY_LINES = {1: ["Team meeting"], 2: ["Gym"], LAST_DAY: ["Pay rent"], TODAY.day: ["Dentist 10:00", "Call Ann"]}
NO_APPOINTMENT = "No appointment !!!!"
# Folders in the data folder, so that the folder list has subfolders to move to.
SUBFOLDERS = ["Archive", "Backup"]
WEBSITE_TEXT = "Created By Quillmoor."
# Orca writes each utterance as SPEECH OUTPUT: 'text', then an optional voice and the voice's settings.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?\{", re.S)

failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        failures.append(what)


class OrcaLog:
    """What Orca has said so far, and what it says from a point on."""

    def __init__(self, path):
        self.path = path
        self.mark = 0

    def utterances(self):
        if not os.path.exists(self.path):
            return []
        with open(self.path, encoding="utf-8", errors="replace") as log:
            return UTTERANCE.findall(log.read().replace("\r\n", "\n"))

    def said_since_mark(self):
        return self.utterances()[self.mark:]

    def set_mark(self):
        self.mark = len(self.utterances())

    def wait(self, done, seconds):
        """Waits until done(utterances since the mark) holds, then until Orca has been quiet for a second."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and not done(self.said_since_mark()):
            time.sleep(0.1)
        said, quiet_since = self.said_since_mark(), time.monotonic()
        while time.monotonic() < deadline and time.monotonic() - quiet_since < 1:
            time.sleep(0.1)
            now = self.said_since_mark()
            if now != said:
                said, quiet_since = now, time.monotonic()
        return said

    def after_keys(self, keys, done, seconds=15):
        """What Orca says on the keys (xdotool's names), waiting until done(what it said) holds."""
        self.set_mark()
        for key in keys:
            subprocess.run(["xdotool", "key", key], check=True, timeout=10)
        return self.wait(done, seconds)


def saying(text):
    return lambda said: any(text in utterance for utterance in said)


class MonthGrid:
    """Where each calendar key takes the selected day: moves stay in the month and never land on a blank cell."""

    def __init__(self, today):
        self.first = today.replace(day=1)
        self.days = calendar.monthrange(today.year, today.month)[1]

    def day_at(self, row, column):
        for day in range(1, self.days + 1):
            if grid_cell(self.first, day) == (row, column):
                return day
        return 0

    def along(self, row, column, row_step, column_step, otherwise):
        while 0 <= row < 6 and 0 <= column < 7:
            if day := self.day_at(row, column):
                return day
            row, column = row + row_step, column + column_step
        return otherwise

    def after_key(self, key, day):
        row, column = grid_cell(self.first, day)
        steps = {"Left": (0, -1), "Right": (0, 1), "Up": (-1, 0), "Down": (1, 0)}
        if key in steps:
            return self.day_at(row + steps[key][0], column + steps[key][1]) or day
        return {
            "Home": lambda: self.along(row, 0, 0, 1, day),
            "End": lambda: self.along(row, 6, 0, -1, day),
            "Prior": lambda: self.along(0, column, 1, 0, day),
            "Next": lambda: self.along(5, column, -1, 0, day),
        }[key]()


class Session:
    """The day the calendar has selected, in the language Ostrel runs in."""

    def __init__(self, language, log):
        self.log = log
        self.grid = MonthGrid(TODAY)
        self.month_dates = {day: full_date(language, TODAY.replace(day=day)) for day in range(1, self.grid.days + 1)}
        self.day = TODAY.day

    def dates_said(self, said):
        """The days of the month said, each utterance as Orca ends it: with a full stop as a pause."""
        return [text.removesuffix(".") for text in said if text.removesuffix(".") in self.month_dates.values()]

    def says_day(self, day):
        return lambda said: self.month_dates[day] in self.dates_said(said)


def appointments_said(day, said):
    spoken = "\n".join(said)
    return all(line in spoken for line in DAY_LINES.get(day, [NO_APPOINTMENT]))


def write_day_files(data_folder):
    for day, lines in DAY_LINES.items():
        with open(os.path.join(data_folder, TODAY.replace(day=day).strftime("%d%m%Y.osl")), "w", newline="") as file:
            file.write("".join(line + "\r\n" for line in lines))


def main():
    language, log_path, data_folder, program = sys.argv[1:5]
    log = OrcaLog(log_path)
    session = Session(language, log)
    write_day_files(data_folder)
    for name in SUBFOLDERS:
        os.makedirs(os.path.join(data_folder, name), exist_ok=True)

    started = log.wait(lambda said: said, 60)
    check(bool(started), f"Orca speaks: {started[:1]}")
    if not started:
        return 1
    log.set_mark()
    ostrel = subprocess.Popen([program], cwd=data_folder)
    try:
        check_calendar(session)
        check_tab_order(session)
        check_month_list(session)
        check_menu_bar(session)
        check_settings(session, data_folder)
        check_calendar_keys_go_on(session)
    finally:
        ostrel.terminate()
        ostrel.wait(10)
    return 1 if failures else 0


def check_calendar(session):
    said = session.log.wait(session.says_day(TODAY.day), 30)
    check(session.dates_said(said) == [session.month_dates[TODAY.day]],
          f"the calendar's focus says today's date alone: {said}")
    check(appointments_said(TODAY.day, said), f"and today's appointments: {said}")
    for key in ["End", "Home", "Right", "Left", "Next", "Prior", "Down", "Up"]:
        check_calendar_key(session, key)


def check_calendar_key(session, key):
    target = session.grid.after_key(key, session.day)
    if target == session.day:
        print(f"skip  {key} does not move the selection from the {session.day}th")
        return
    said = session.log.after_keys([key], session.says_day(target))
    check(session.dates_said(said) == [session.month_dates[target]], f"{key} says the new day once and no other: {said}")
    check(appointments_said(target, said), f"{key} says the day's appointments: {said}")
    session.day = target


def check_tab_order(session):
    for name in ["Appointments of the day", "Appointments of the month", "Calendar"]:
        said = session.log.after_keys(["Tab"], lambda said: any(text.startswith(name) for text in said))
        check(any(text.startswith(name) for text in said), f"Tab reaches '{name}' and says its name: {said}")


def row_of(day):
    return TODAY.replace(day=day).strftime("%-d-%-m-%Y"), " - ".join(DAY_LINES[day])


def says_row(day):
    date, appointments = row_of(day)
    return lambda said: any(date in text for text in said) and any(appointments in text for text in said)


def rows_said(said):
    dates = [text.removesuffix(".") for text in said]
    return [day for day in sorted(DAY_LINES) if row_of(day)[0] in dates]


def check_month_list(session):
    """From the calendar: Tab to the pane, Tab to the list, its keys, Tab back to the calendar."""
    days = sorted(DAY_LINES)
    session.log.after_keys(["Tab"], saying("Appointments of the day"))
    said = session.log.after_keys(["Tab"], says_row(days[0]))
    check(saying("Appointments of the month")(said) and says_row(days[0])(said),
          f"Tab into the month list says its name and its first row, current when none is: {said}")
    heard = list(said)
    for key, day in [("Down", days[1]), ("End", days[-1]), ("Home", days[0])]:
        said = session.log.after_keys([key], says_row(day))
        check(rows_said(said) == [day] and says_row(day)(said), f"{key} says the row of {row_of(day)}, no other: {said}")
        heard += said
    check("\n".join(heard).count("column header") <= 1, f"the column headers are said at most once: {heard}")
    said = session.log.after_keys(["Tab"], session.says_day(session.day))
    check(session.says_day(session.day)(said), f"Tab from the list says the calendar's day again: {said}")


def check_focus_back(session, how, said):
    check(session.says_day(session.day)(said), f"{how}: the box closed, the calendar's day is said again: {said}")


def check_menu_bar(session):
    """The Website command chosen by Alt and the arrows, by F10 and the arrows, and by Alt and its letter."""
    for opening in ["alt", "F10"]:
        said = open_menu_bar(session, opening)
        check(saying("Ostrel")(said), f"{opening} opens the menu bar on its first item: {said}")
        said = session.log.after_keys(["Right", "Right"], saying("Website"))
        check(saying("Website")(said), f"{opening}, Right, Right reaches 'Website': {said}")
        said = session.log.after_keys(["Return"], saying(WEBSITE_TEXT))
        check(saying(WEBSITE_TEXT)(said), f"{opening}, Enter on 'Website' reads its box: {said}")
        check_focus_back(session, f"{opening} and the arrows",
                         session.log.after_keys(["Return"], session.says_day(session.day)))
    said = session.log.after_keys(["alt+w"], saying(WEBSITE_TEXT))
    check(saying(WEBSITE_TEXT)(said), f"Alt+W reads the Website box: {said}")
    check_focus_back(session, "Alt+W", session.log.after_keys(["Return"], session.says_day(session.day)))


def open_menu_bar(session, opening):
    """What Orca says on the key that opens the menu bar. Qt takes Alt for the menu bar only when nothing comes
    between its press and its release, which a loaded machine's screen reader may make: a second Alt, once nothing
    opened, is a user's second try."""
    said = session.log.after_keys([opening], saying("Ostrel"))
    if opening == "alt" and not saying("Ostrel")(said):
        said = session.log.after_keys([opening], saying("Ostrel"))
    return said


def check_settings(session, data_folder):
    """Settings chosen by F10 and the arrows; a missing folder typed and OK asks in the Confirm box; No keeps the
    dialog, Esc leaves it, and the focus is back on the calendar."""
    open_menu_bar(session, "F10")
    said = session.log.after_keys(["Right", "Return"], saying("Select Directory"))
    check(saying("Select Directory")(said), f"F10, Right, Enter opens the Settings dialog: {said}")
    check_settings_dialog(session, data_folder, said)
    missing = os.path.join(data_folder, "missing")
    session.log.set_mark()
    subprocess.run(["xdotool", "key", "ctrl+a"], check=True, timeout=10)
    subprocess.run(["xdotool", "type", "--delay", "20", missing], check=True, timeout=30)
    said = session.log.after_keys(["Return"], saying("Create it?"))
    check(saying("Confirm")(said) and saying("The specified directory does not exist. Create it?")(said),
          f"OK on a missing folder reads the Confirm box: {said}")
    said = session.log.after_keys(["Escape"], saying("Directory Name"))
    check(saying("Directory Name")(said), f"No in the Confirm box goes back to the path box: {said}")
    check_focus_back(session, "Settings and Esc", session.log.after_keys(["Escape"], session.says_day(session.day)))
    check(not os.path.exists(missing), "Settings left by Esc made no folder")


def check_settings_dialog(session, data_folder, said_on_opening):
    """The dialog's controls, each said by its label's name as the keyboard reaches it: the path box with its folder,
    the folder list's rows told apart as the path's folders and its subfolders, the Drives box with the drive it
    shows, and a Down there saying the drive while the focus stays in the box. The dialog is left open on its path
    box."""
    check(saying("Directory Name:")(said_on_opening) and saying(data_folder)(said_on_opening),
          f"the dialog opens on the path box, said by its name with its folder: {said_on_opening}")
    shown = f"{os.path.basename(data_folder)}, open folder"
    said = session.log.after_keys(["Tab"], saying(shown))
    check(saying("Directories:")(said) and saying(shown)(said),
          f"Tab reaches the folder list, said by its name and the folder shown: {said}")
    said = session.log.after_keys(["Down"], saying(f"{SUBFOLDERS[0]}, folder"))
    check(folder_rows_said(said) == [f"{SUBFOLDERS[0]}, folder"],
          f"Down in the folder list says its first subfolder as a folder, no other row: {said}")
    drive = drive_of(data_folder)
    said = session.log.after_keys(["Tab"], lambda said: saying("Drives:")(said) and drive in said_text(said))
    check(saying("Drives:")(said) and drive in said_text(said),
          f"Tab reaches the Drives box, said by its name and the drive it shows, {drive}: {said}")
    # The box lists the drives sorted: on the last one, only Up moves.
    key = "Down" if any(root > drive for root in mount_points()) else "Up"
    said = session.log.after_keys([key], lambda said: drives_said(said, drive))
    moved_to = drives_said(said, drive)
    check(bool(moved_to), f"{key} in the Drives box says the drive it moves to: {said}")
    folders = [os.path.basename(root) or root for root in moved_to]
    check(not any(text.split(",")[0] in folders for text in said_text(said)),
          f"and the focus stays in the box, no folder row of that drive is said: {said}")
    said = session.log.after_keys(["alt+n"], saying("Directory Name:"))
    check(saying("Directory Name:")(said), f"Alt+N goes back to the path box: {said}")


def said_text(said):
    return [text.strip().removesuffix(".") for text in said]


def folder_rows_said(said):
    return [text for text in said_text(said) if text.endswith(", folder") or text.endswith(", open folder")]


def mount_points():
    with open("/proc/self/mounts", encoding="utf-8", errors="replace") as table:
        # The table writes a space, tab, newline and backslash in a name as octal escapes.
        return {re.sub(r"\\([0-7]{3})", lambda code: chr(int(code[1], 8)), line.split()[1]) for line in table}


def drive_of(folder):
    return max((root for root in mount_points() if folder == root or folder.startswith(root.rstrip("/") + "/")),
               key=len)


def drives_said(said, other_than):
    """The mount points other than the given one that an utterance begins with, as Orca says a drive and its
    state."""
    roots = mount_points() - {other_than}
    return [text.split()[0] for text in said_text(said) if text and text.split()[0] in roots]


def check_calendar_keys_go_on(session):
    for key in ["Left", "Right"]:
        check_calendar_key(session, key)


if __name__ == "__main__":
    sys.exit(main())
