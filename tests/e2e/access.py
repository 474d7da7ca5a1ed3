"""The game as an AT-SPI client reads it. Keys are real X key presses (xdotool). The texts it
expects come from the game's table in the language of the environment (the fixture tool)."""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

def text(name):
    out = subprocess.run([os.environ["FIXTURE"], "text", name], check=True, capture_output=True)
    return out.stdout.decode().rstrip("\n")


def lead(name):
    """The words of a text before its first value."""
    return text(name).split("%1")[0]


def counted_lead(name):
    """The words of a counting text before its number (7, which no other word holds)."""
    return text(name + ":7").split("7")[0]


told = []  # (event type, source name, new text or name) as the bridge sent them


def on_event(e):
    try:
        told.append((e.type, e.source.get_name(), str(e.any_data)))
    except GLib.Error:
        pass


def pump():
    ctx = GLib.MainContext.default()
    while ctx.iteration(False):
        pass


def poll(deadline, check):
    end = time.time() + deadline
    while time.time() < end:
        pump()
        got = check()
        if got:
            return got
        time.sleep(0.1)
    return None


def wait_for(what, deadline, check):
    return poll(deadline, check) or sys.exit("FAIL: " + what)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def keys_handled():
    """How many board keys the game has handled to their end (its trace, TAVORIN_TRACE)."""
    try:
        with open(os.environ["TAVORIN_TRACE"], encoding="utf-8", errors="replace") as f:
            return sum(1 for line in f if line.endswith(" handled key\n"))
    except OSError:
        return 0


def app():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        a = desktop.get_child_at_index(i)
        if a is not None and a.get_name() == "tavorin":
            return a
    return None


def find(node, test, depth=0):
    if node is None or depth > 8:
        return None
    if test(node):
        return node
    for i in range(node.get_child_count()):
        found = find(node.get_child_at_index(i), test, depth + 1)
        if found:
            return found
    return None


def children(board):
    return [board.get_child_at_index(i) for i in range(board.get_child_count())]


def name(n):
    return n.get_name() or ""


def label_text(n):
    """A label read as text, as a reader reads it."""
    return Atspi.Text.get_text(n, 0, Atspi.Text.get_character_count(n))


def focused(board):
    for c in children(board):
        if c.get_state_set().contains(Atspi.StateType.FOCUSED):
            return name(c)
    return None


listener = Atspi.EventListener.new(on_event)
for ev in ("object:state-changed:focused", "object:text-changed:insert",
           "object:property-change:accessible-name", "focus:"):
    listener.register(ev)

game = wait_for("the application TAVORIN on the accessibility bus", 30, app)
board = wait_for("the board", 20, lambda: find(game, lambda n: name(n) == text("a11yTitleHint")))
print("title reads:", name(board))

key("ctrl+n")
wait_for("the board after New Game", 20, lambda: name(board) == text("a11yBoard"))
parts = children(board)
POINT = lead("a11yPoint")
points = [name(c) for c in parts if name(c).startswith(POINT)]
if len(points) != 24:
    sys.exit("FAIL: %d points: %s" % (len(points), points))
print("points:", "; ".join(points))
label1, label2, label3 = parts[30], parts[31], parts[32]

# The player's turn with the dice fixed.
wait_for("the player's turn", 120,
         lambda: label_text(label1) in (text("yourTurn"), text("yourTurnFirst")) and
         label_text(label2).startswith(counted_lead("stepsToMove")))
print("prompt reads:", label_text(label2), "| dice:", name(parts[28]), name(parts[29]))

key("Down", "End")
got = wait_for("the focus on point 1", 10,
               lambda: focused(board) if (focused(board) or "").startswith(POINT + "1:") else None)
print("on a point reads:", got)
key("Left")
wait_for("the focus on point 2", 10, lambda: (focused(board) or "").startswith(POINT + "2:"))
if not any(t == "object:state-changed:focused" and n.startswith(POINT + "2:") for t, n, _ in told):
    sys.exit("FAIL: no focus event for point 2: %s" % told[-5:])

# Moves left before the move: a double gives four, so the move's end is one fewer, not "1".
left_before = int(name(label3).split()[0])

# One move by keys alone: the first of the player's points that the die lets go, else the
# other die.
routes = [["Down", "End"], ["Down", "Home"], ["Up", "Home"] + ["Right"] * 4,
          ["Up", "Home"] + ["Right"] * 6]
moved = None
for attempt in range(2):
    for route in routes:
        before = keys_handled()
        key(*route, "Return")
        # The labels answer once the game has handled the last key, the move's travel included.
        wait_for("the keys %s handled" % route, 30,
                 lambda: keys_handled() >= before + len(route) + 1)
        def outcome():
            if label_text(label1).startswith(lead("youMoved")):
                return label_text(label1)
            return "refused" if text("refused") in label_text(label1) + label_text(label2) else None
        moved = poll(5, outcome)
        if moved != "refused":
            break
        moved = None
    if moved:
        break
    before = keys_handled()
    key("d", "Return")  # the other die
    wait_for("the other die", 30, lambda: keys_handled() >= before + 2)
if not moved:
    sys.exit("FAIL: no move could be played by keys")
print("after the move reads:", moved)
if not any(t.startswith("object:text-changed:insert") and lead("youMoved") in d for t, _, d in told):
    sys.exit("FAIL: the move's message was not sent as new text")

# The checker lands; then the pass gives the turn to COM.
wait_for("the move's end", 20,
         lambda: name(label3).split()[:1] == [str(left_before - 1)])
key("p")
com = wait_for("COM's move", 60,
               lambda: label_text(label1) if label_text(label1).startswith(lead("comMoved")) else None)
print("after COM's move reads:", com, "| point 1:", points and name(parts[23]))
if not any(t.startswith("object:text-changed:insert") and lead("comMoved") in d for t, _, d in told):
    sys.exit("FAIL: COM's move was not sent as new text")
print("events told:", sorted({t for t, _, _ in told}))
