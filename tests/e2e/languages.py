"""One language of the game as an AT-SPI client reads it: the menu bar's names, the Open
dialog's buttons, and the message that refuses a file that is not a saved game. The game's
texts come from its table in the language of the environment (the fixture tool); the toolkit's
own words from the toolkit's catalog of the set's language.
    languages.py PID CODE FILE
PID is the game's process, CODE the catalogs' code of the set it should speak (ja, en, de,
pt_BR, ...), FILE a file that is not a saved game. A right-to-left set (ar) has its menu bar
run from the right. Prints the menu bar's names on the last line."""
import os
import struct
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

pid, code, path = int(sys.argv[1]), sys.argv[2], sys.argv[3]


def text(name):
    out = subprocess.run([os.environ["FIXTURE"], "text", name], check=True, capture_output=True)
    return out.stdout.decode().rstrip("\n")


def shown(label):
    """A menu or button text as a reader gets it: without the access key's '&'."""
    return label.replace("&", "")


QM_MAGIC = bytes.fromhex("3cb86418caef9c95cd211cbf60a1bddd")


def toolkit_catalog(language):
    """The toolkit's translations of a language as {(context, source): translation}; none for
    English, whose words are the sources themselves."""
    if language == "en":
        return {}
    folder = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_TRANSLATIONS"], check=True,
                            capture_output=True).stdout.decode().strip()
    with open(os.path.join(folder, "qtbase_%s.qm" % language), "rb") as f:
        data = f.read()
    if data[:16] != QM_MAGIC:
        sys.exit("FAIL: qtbase_%s.qm is not a translation catalog" % language)
    pos, messages = 16, b""
    while pos + 5 <= len(data):  # sections: a tag byte, a 32-bit length, the body
        (size,) = struct.unpack(">I", data[pos + 1:pos + 5])
        if data[pos] == 0x69:
            messages = data[pos + 5:pos + 5 + size]
        pos += 5 + size
    words, record, m = {}, {}, 0
    while m < len(messages):  # each message: tagged fields up to an end tag
        tag = messages[m]
        m += 1
        if tag == 1:
            if 3 in record:
                key = (record.get(7, b"").decode(), record.get(6, b"").decode())
                words.setdefault(key, record[3])
            record = {}
        elif tag == 5:
            m += 4
        else:
            (size,) = struct.unpack(">I", messages[m:m + 4])
            size = 0 if size == 0xFFFFFFFF else size
            body = messages[m + 4:m + 4 + size]
            m += 4 + size
            if tag == 3:
                record.setdefault(3, body.decode("utf-16-be"))
            else:
                record[tag] = body
    return words


catalog = toolkit_catalog(code)


def toolkit_word(context, source):
    return shown(catalog.get((context, source), source))


def pump():
    ctx = GLib.MainContext.default()
    while ctx.iteration(False):
        pass


def wait_for(what, deadline, check):
    end = time.time() + deadline
    while time.time() < end:
        pump()
        try:
            got = check()
        except GLib.Error:
            got = None  # a window still being built or taken down
        if got:
            return got
        time.sleep(0.1)
    sys.exit("FAIL: " + what)


def name(n):
    return n.get_name() or ""


def kids(n):
    return [c for c in (n.get_child_at_index(i) for i in range(n.get_child_count())) if c]


# Lists and tables are not searched: their cells are many and hold no button.
SKIPPED = {Atspi.Role.LIST, Atspi.Role.TABLE, Atspi.Role.TREE_TABLE, Atspi.Role.TREE}


def every(node, test, depth=0):
    if node is None or depth > 12:
        return []
    found = [node] if test(node) else []
    if node.get_role() not in SKIPPED:
        for c in kids(node):
            found += every(c, test, depth + 1)
    return found


def first(node, test):
    got = every(node, test)
    return got[0] if got else None


def has(n, state):
    return n.get_state_set().contains(state)


def app():
    desktop = Atspi.get_desktop(0)
    return next((a for a in kids(desktop) if a.get_process_id() == pid), None)


def window_named(title):
    return lambda: next((w for w in kids(game) if name(w) == title), None)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


game = wait_for("the game on the accessibility bus", 30, app)

# The menu bar: its four menus, as the set names them.
bar = wait_for("the menu bar", 20,
               lambda: first(game, lambda n: n.get_role() == Atspi.Role.MENU_BAR))
menus = [name(m) for m in kids(bar)]
expected = [shown(text(n)) for n in ("menuFile", "menuEdit", "menuOption", "menuVersion")]
if menus != expected:
    sys.exit("FAIL: the menu bar reads %s, not %s" % (menus, expected))
RIGHT_TO_LEFT = {"ar"}


def left_edges():
    edges = [m.get_extents(Atspi.CoordType.SCREEN).x for m in kids(bar)]
    return edges if len(set(edges)) == len(edges) else None  # laid out: no two share a place


edges = wait_for("the menu bar laid out", 20, left_edges)
if edges != sorted(edges, reverse=code in RIGHT_TO_LEFT):
    sys.exit("FAIL: the menus of %s stand at x %s" % (code, edges))

# The Open dialog: its title is the set's, its buttons the toolkit's words in the set's language.
key("ctrl+o")
dialog = wait_for("the Open dialog", 20, window_named(text("openTitle")))
buttons = {name(b) for b in every(dialog, lambda n: n.get_role() == Atspi.Role.PUSH_BUTTON)}
words = [("QFileDialog", "&Open"), ("QPlatformTheme", "Cancel")]
for context, source in words:
    if toolkit_word(context, source) not in buttons:
        sys.exit("FAIL: no button %r in the Open dialog: %s" % (toolkit_word(context, source),
                                                               sorted(buttons)))
if code != "en" and all(toolkit_word(c, s) == shown(s) for c, s in words):
    sys.exit("FAIL: the toolkit has no words of its own for %s in its catalog" % code)

# The name box has the focus once the dialog is the active window: then the keys go there.
wait_for("the focus in the dialog's name box", 20,
         lambda: first(dialog, lambda n: has(n, Atspi.StateType.EDITABLE) and
                       has(n, Atspi.StateType.FOCUSED)))
subprocess.run(["xdotool", "type", "--delay", "20", path], check=True)
key("Return")

# The message that refuses the file, in the set's words, above the toolkit's OK.
lead = text("notASavedGame").split("%1")[0]


def refusal():
    for w in kids(game):
        if name(w) == text("windowTitle") and w.get_role() != Atspi.Role.FRAME:
            label = first(w, lambda n: name(n).startswith(lead))
            if label:
                return w, name(label)
    return None


box, message = wait_for("the message refusing %s, starting %r" % (path, lead), 20, refusal)
if not message.endswith(path):
    sys.exit("FAIL: the message does not end with the file's name: %r" % message)
ok = toolkit_word("QPlatformTheme", "OK")
if not first(box, lambda n: n.get_role() == Atspi.Role.PUSH_BUTTON and name(n) == ok):
    sys.exit("FAIL: no button %r under the message" % ok)
print("dialog buttons:", " | ".join(toolkit_word(c, s) for c, s in words), "| message:",
      message.replace("\n", " / "))
print(" | ".join(menus))
