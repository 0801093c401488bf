#!/usr/bin/python3
"""Reads, through AT-SPI, what a screen reader reads of the running program, and checks it.

    screen_reader.py <language> <state>

<language> is the program's active language (English or German); <state> is "playing" (a disc
plays: its controls are named in that language, the idle hint is not exposed) or "stopped" (the
idle hint is exposed again). Either way no control the program keeps under its skins (named by
a symbol-font glyph) is exposed. Waits up to a minute for the state, then prints the tree.
"""
import sys
import time

import pyatspi

# Name and role of the main controls, as the screen reader reads them.
CONTROLS = {
    "English": [
        ("Play", "button"), ("Pause", "button"), ("Stop", "push button"),
        ("Rewind 5 seconds", "push button"), ("Snapshot", "push button"),
        ("Mute", "push button"), ("Volume up", "push button"),
        ("Choose a disc drive", "push button"), ("Select menu item", "push button"),
        ("Position", "slider"), ("Progress", "progress bar"), ("Volume", "progress bar"),
    ],
    "German": [
        ("Wiedergabe", "button"), ("Pause", "button"), ("Stopp", "push button"),
        ("5 Sekunden zurück", "push button"), ("Schnappschuss", "push button"),
        ("Stumm", "push button"), ("Lauter", "push button"),
        ("Disc-Laufwerk wählen", "push button"), ("Menüpunkt auswählen", "push button"),
        ("Position", "slider"), ("Fortschritt", "progress bar"), ("Lautstärke", "progress bar"),
    ],
}
IDLE_HINT = {
    "English": "Open a disc with the disc button",
    "German": "Öffnen Sie eine Disc mit der Disc-Taste",
}
# The captions of the controls under the skins: symbol-font glyphs.
GLYPHS = {"4", ";", "<", "7", "8", "U", "V"}


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "Vidora":
            return app
    return None


def tree(node, depth=0):
    """(depth, name, role, showing) of every node under `node`."""
    try:
        showing = node.getState().contains(pyatspi.STATE_SHOWING)
        yield depth, node.name, node.getRoleName(), showing
        for child in node:
            if child is not None:
                yield from tree(child, depth + 1)
    except Exception:  # a node that went away while being read
        return


def problems(app, language, state):
    nodes = list(tree(app))
    found = {(name, role) for _, name, role, _ in nodes}
    wrong = []
    for name, role in CONTROLS[language]:
        # A button that stands for a state may read as a toggle button.
        roles = {"push button", "toggle button"} if role == "button" else {role}
        if not any((name, r) in found for r in roles):
            wrong.append(f"no {role} named {name!r}")
    for _, name, role, _ in nodes:
        if name in GLYPHS:
            wrong.append(f"a {role} named by the glyph {name!r} is exposed")
    hint = [showing for _, name, _, showing in nodes if name == IDLE_HINT[language]]
    if state == "playing" and hint:
        wrong.append("the idle hint is exposed while a disc plays")
    if state == "stopped" and not any(hint):
        wrong.append("the idle hint is not exposed while nothing plays")
    return wrong, nodes


def main():
    language, state = sys.argv[1], sys.argv[2]
    deadline = time.monotonic() + 60
    wrong, nodes = ["the program is not on the accessibility bus"], []
    while time.monotonic() < deadline:
        app = program()
        if app is not None:
            app.clearCache()
            wrong, nodes = problems(app, language, state)
            if not wrong:
                print(f"{language}, {state}: {len(nodes)} accessible objects, all as expected")
                return 0
        time.sleep(0.5)
    for depth, name, role, showing in nodes:
        print("  " * depth + f"{role}: {name!r}" + ("" if showing else " (not showing)"))
    for problem in wrong:
        print("FAIL: " + problem, file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
