"""Full dates as Ostrel names its days to a screen reader (Qt's long date format), and the month grid the
calendar lays them out in: week rows from Sunday."""
import calendar

MONTHS = {
    "en": calendar.month_name[1:],
    "de": ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
           "November", "Dezember"],
}
WEEKDAYS = {  # from Monday
    "en": ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"],
    "de": ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"],
}


def full_date(language, date):
    weekday, month = WEEKDAYS[language][date.weekday()], MONTHS[language][date.month - 1]
    if language == "de":
        return f"{weekday}, {date.day}. {month} {date.year}"
    return f"{weekday}, {month} {date.day}, {date.year}"


def grid_cell(first, day):
    """Week row and column of a day in a grid of weeks from Sunday."""
    offset = (first.weekday() + 1) % 7
    return (offset + day - 1) // 7, (offset + day - 1) % 7
