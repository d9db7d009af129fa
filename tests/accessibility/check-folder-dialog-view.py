#!/usr/bin/python3
"""Opens the Settings dialog of a running Ostrel and checks it as a screen reader sees it through AT-SPI: each
control named by its label, the folder list telling the path above from the subfolders, the Drives box giving its
drive as its text and keeping the focus. Run inside a D-Bus session with the accessibility bus; the program's current
folder holds a subfolder.

    check-folder-dialog-view.py
"""
import datetime
import subprocess
import sys

import pyatspi
from gi.repository import GLib

from atspi_checks import check, descendants, failures


def find(predicate, seconds):
    deadline = datetime.datetime.now() + datetime.timedelta(seconds=seconds)
    while datetime.datetime.now() < deadline:
        for application in pyatspi.Registry.getDesktop(0):
            if application is None:
                continue
            for node in descendants(application):
                if predicate(node):
                    return node
        GLib.usleep(200000)
    return None


def keys_heard(keys):
    """Presses the keys in turn and returns the focus events heard meanwhile, as (role, name) pairs."""
    heard = []

    def on_event(event):
        if event.source is not None and event.detail1 == 1:
            heard.append((event.source.getRole(), event.source.name))

    def press():
        subprocess.run(["xdotool", "key", "--delay", "300", *keys], check=True, timeout=20)
        return False

    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused")
    GLib.timeout_add(300, press)
    GLib.timeout_add(1500 + 400 * len(keys), pyatspi.Registry.stop)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_event, "object:state-changed:focused")
    return heard


def labels_of(node):
    return [relation.getTarget(i).name for relation in node.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY for i in range(relation.getNTargets())]


def shown_text(node):
    """The node's text, as Orca reads a combo box's value when the box has no selection to give: None without one."""
    if "Text" not in pyatspi.listInterfaces(node):
        return None
    text = node.queryText()
    return text.getText(0, text.characterCount)


def focused(root):
    return [(node.getRole(), node.name) for node in descendants(root)
            if node.getState().contains(pyatspi.STATE_FOCUSED)]


def main():
    window = find(lambda node: node.getRole() == pyatspi.ROLE_FRAME and node.name.startswith("Ostrel "), 30)
    check(window is not None, "Ostrel's window is on the accessibility bus")
    if window is None:
        return 1
    subprocess.run(["xdotool", "key", "alt+s"], check=True, timeout=10)
    dialog = find(lambda node: node.getRole() == pyatspi.ROLE_DIALOG and node.name == "Select Directory", 20)
    check(dialog is not None, "Settings opens the dialog 'Select Directory'")
    if dialog is None:
        return 1

    names = {(node.getRole(), node.name) for node in descendants(dialog)}
    for role, name in ((pyatspi.ROLE_TEXT, "Directory Name:"), (pyatspi.ROLE_LIST, "Directories:"),
                       (pyatspi.ROLE_LIST, "Files: (*.*)")):
        check((role, name) in names, f"a control named {name!r} of role {role}")
    # On Linux a combo box's name is its current item, and its label comes by relation.
    boxes = [node for node in descendants(dialog) if node.getRole() == pyatspi.ROLE_COMBO_BOX]
    check(len(boxes) == 1 and labels_of(boxes[0]) == ["Drives:"],
          f"one combo box, labelled 'Drives:': {[labels_of(box) for box in boxes]}")
    if not boxes:
        return 1
    box = boxes[0]

    heard = keys_heard(["Tab", "Down"])
    items = [name for role, name in heard if role == pyatspi.ROLE_LIST_ITEM]
    check(len(items) >= 2 and items[0].endswith(", open folder") and items[-1].endswith(", folder")
          and not items[-1].endswith(", open folder"),
          f"Tab into the folder list says the folder shown as open, Down a subfolder: heard {heard}")

    heard = keys_heard(["Tab"])
    check(heard == [(pyatspi.ROLE_COMBO_BOX, box.name)] and box.name != "",
          f"Tab to the Drives box says its drive {box.name!r}: heard {heard}")
    check(shown_text(box) == box.name, f"and its text is that drive: {shown_text(box)!r}")
    before = box.name
    heard = keys_heard(["Down"])
    check(box.name != before, f"Down in the Drives box moves it to another drive: {before!r}, then {box.name!r}")
    check(shown_text(box) == box.name, f"and its text is the new drive: {shown_text(box)!r}")
    check(not any(role == pyatspi.ROLE_LIST_ITEM for role, _ in heard),
          f"Down in the Drives box moves no focus to the folder list: heard {heard}")
    now = focused(dialog)
    check(len(now) == 1 and now[0][0] == pyatspi.ROLE_COMBO_BOX,
          f"only the Drives box is focused after Down: {now}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
