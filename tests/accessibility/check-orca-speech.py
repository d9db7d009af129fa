#!/usr/bin/python3
"""Starts Ostrel beside a running Orca and checks what Orca says, read from its debug log: the selected day when the
calendar gets the focus, each calendar key's new day once with its appointments and no other day of its week, and
the names of the pane and the month list when Tab reaches them. Run inside the D-Bus session, accessibility bus and
display that Orca runs on.

    check-orca-speech.py LANGUAGE ORCA_LOG DATA_FOLDER PROGRAM     LANGUAGE: en or de, the language Ostrel runs in

DATA_FOLDER holds today's day file, whose lines are TODAYS_LINES; no other day has one.
"""
import calendar
import datetime
import os
import re
import subprocess
import sys
import time

from full_dates import full_date, grid_cell

TODAYS_LINES = ["Dentist 10:00", "Call Ann"]
NO_APPOINTMENT = "No appointment !!!!"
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


def dates_said(month_dates, said):
    """The days of the month said, each utterance as Orca ends it: with a full stop as a pause."""
    return [text.removesuffix(".") for text in said if text.removesuffix(".") in month_dates.values()]


def appointments_said(day, today, said):
    spoken = "\n".join(said)
    if day == today.day:
        return all(line in spoken for line in TODAYS_LINES)
    return NO_APPOINTMENT in spoken


def main():
    language, log_path, data_folder, program = sys.argv[1:5]
    today = datetime.date.today()
    grid = MonthGrid(today)
    month_dates = {day: full_date(language, today.replace(day=day)) for day in range(1, grid.days + 1)}
    log = OrcaLog(log_path)

    started = log.wait(lambda said: said, 60)
    check(bool(started), f"Orca speaks: {started[:1]}")
    if not started:
        return 1
    log.set_mark()
    ostrel = subprocess.Popen([program], cwd=data_folder)
    try:
        check_calendar(language, today, grid, month_dates, log)
        check_tab_order(log)
    finally:
        ostrel.terminate()
        ostrel.wait(10)
    return 1 if failures else 0


def check_calendar(language, today, grid, month_dates, log):
    said = log.wait(lambda said: month_dates[today.day] in dates_said(month_dates, said), 30)
    check(dates_said(month_dates, said) == [month_dates[today.day]],
          f"the calendar's focus says today's date alone: {said}")
    check(appointments_said(today.day, today, said), f"and today's appointments: {said}")

    day = today.day
    for key in ["End", "Home", "Right", "Left", "Next", "Prior", "Down", "Up"]:
        target = grid.after_key(key, day)
        if target == day:
            print(f"skip  {key} does not move the selection from the {day}th")
            continue
        log.set_mark()
        subprocess.run(["xdotool", "key", key], check=True, timeout=10)
        said = log.wait(lambda said: month_dates[target] in dates_said(month_dates, said), 15)
        check(dates_said(month_dates, said) == [month_dates[target]],
              f"{key} says the new day once and no other: {said}")
        check(appointments_said(target, today, said), f"{key} says the day's appointments: {said}")
        day = target


def check_tab_order(log):
    for name in ["Appointments of the day", "Appointments of the month", "Calendar"]:
        log.set_mark()
        subprocess.run(["xdotool", "key", "Tab"], check=True, timeout=10)
        said = log.wait(lambda said: any(text.startswith(name) for text in said), 15)
        check(any(text.startswith(name) for text in said), f"Tab reaches '{name}' and says its name: {said}")


if __name__ == "__main__":
    sys.exit(main())
