# SPDX-FileCopyrightText: 2026 The Quorvel authors
# SPDX-License-Identifier: BSD-3-Clause

"""The demo as a screen reader meets it, through AT-SPI.

Run by run-demo-accessibility, which starts a session bus, the AT-SPI bus and
the demo on a virtual X server. Reads the demo's accessible tree and follows
the display's name while the demo modes run, as Orca would; exits non-zero
with a message on the first fault.
"""

import re
import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "TestQuorvel"
INPUT_ROLES = {
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
}
# The demo's timer ticks every 500 ms; a clock tick changes the display once.
TICK_SECONDS = 0.5
WATCH_SECONDS = 2.4


def fail(message):
    print("demo_accessibility: " + message, file=sys.stderr)
    sys.exit(1)


def find_application(timeout=30):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == APP_NAME:
                return app
        time.sleep(0.2)
    fail("the demo did not appear on the accessibility bus")


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def labelled(node):
    """Whether a label names node through a relation, as Qt gives a buddy."""
    return any(r.getRelationType() == pyatspi.RELATION_LABELLED_BY for r in node.getRelationSet())


def unnamed_inputs(app):
    unnamed = []
    for node in walk(app):
        if node.getRole() not in INPUT_ROLES:
            continue
        # Qt names a combo box on Linux by its current item and leaves its
        # label to the relation.
        if node.getRole() == pyatspi.ROLE_COMBO_BOX:
            named = labelled(node)
        else:
            named = node.name not in ("", "...")
        if not named:
            unnamed.append("%s %r" % (node.getRoleName(), node.name))
    return unnamed


def find_display(app):
    for node in walk(app):
        if node.getRole() == pyatspi.ROLE_LABEL and re.match(r"[+-]", node.name or ""):
            return node
    fail("no display (a label whose name starts with its sign) in the tree")


def choose_mode(app, caption):
    for node in walk(app):
        if node.getRole() == pyatspi.ROLE_RADIO_BUTTON and node.name == caption:
            # A radio button offers its toggle action, which checks it.
            action = node.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            if "Toggle" not in names:
                fail("the radio button %r offers %r, no Toggle" % (caption, names))
            action.doAction(names.index("Toggle"))
            return
    fail("no demo mode %r" % caption)


def watch_name_changes(display, seconds):
    """The name changes the display announces in the next seconds."""
    changes = []

    def on_change(event):
        if event.source == display:
            changes.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_change, "object:property-change:accessible-name")
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_change, "object:property-change:accessible-name")
    return changes


def main():
    app = find_application()
    unnamed = unnamed_inputs(app)
    if unnamed:
        fail("inputs without a name: " + ", ".join(unnamed))
    display = find_display(app)

    choose_mode(app, "Clock Demo")
    watch_name_changes(display, TICK_SECONDS)
    if "Clock" not in display.name.split(", ")[1:]:
        fail("the clock mode is not shown: the display reads %r" % display.name)
    changes = watch_name_changes(display, WATCH_SECONDS)
    # Once a second: the colons blink every tick, and a blink is no change.
    most = int(WATCH_SECONDS) + 1
    if not 1 <= len(changes) <= most:
        fail("the clock announced %d name changes in %.1f s, expected 1 to %d: %r"
             % (len(changes), WATCH_SECONDS, most, changes))
    if any(":" not in name for name in changes):
        fail("the clock was read without its colons: %r" % changes)

    # Letters the text mode leaves in the digits must not be read into the
    # figures of the modes after it.
    for caption in ("AsString Property Demo", "AsFloat Property Demo", "AsFixed Property Demo"):
        choose_mode(app, caption)
        watch_name_changes(display, 3 * TICK_SECONDS)
    shown = display.name.split(",")[0]
    if not re.fullmatch(r"[+-][0-9.]+", shown):
        fail("the fixed-point mode reads %r, not figures" % display.name)
    print("demo_accessibility: %d inputs named, %d name changes in %.1f s of clock, fixed point reads %r"
          % (sum(1 for n in walk(app) if n.getRole() in INPUT_ROLES), len(changes), WATCH_SECONDS, display.name))


if __name__ == "__main__":
    main()
