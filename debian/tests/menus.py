"""The installed game's menu bar as a screen reader reads it over AT-SPI, against the installed
catalog of the set the game should speak.
    menus.py PID CODE
PID is the game's process, CODE the catalog's language code (ja, en, de)."""
import gettext
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

pid, code = int(sys.argv[1]), sys.argv[2]
MENUS = ("&File", "&Edit", "O&ptions", "&Version")

with open("/usr/share/locale/%s/LC_MESSAGES/tavorin.mo" % code, "rb") as f:
    catalog = gettext.GNUTranslations(f)
# A reader gets a menu's name without the access key's '&'.
expected = []
for source in MENUS:
    if "menu\x04" + source not in catalog._catalog:
        sys.exit("FAIL: the %s catalog does not translate the menu %r" % (code, source))
    expected.append(catalog.pgettext("menu", source).replace("&", ""))


def kids(n):
    return [c for c in (n.get_child_at_index(i) for i in range(n.get_child_count())) if c]


def menu_bar():
    for a in kids(Atspi.get_desktop(0)):
        if a.get_process_id() != pid:
            continue
        todo = [a]
        while todo:
            n = todo.pop()
            if n.get_role() == Atspi.Role.MENU_BAR:
                return n
            todo += kids(n)
    return None


end = time.time() + 30
bar = None
while bar is None:
    while GLib.MainContext.default().iteration(False):
        pass
    try:
        bar = menu_bar()
    except GLib.Error:
        bar = None  # the window is still being built
    if bar is None:
        if time.time() > end:
            sys.exit("FAIL: no menu bar of process %d on the accessibility bus" % pid)
        time.sleep(0.2)
names = [c.get_name() for c in kids(bar)]
if names != expected:
    sys.exit("FAIL: the menu bar reads %s, the %s catalog %s" % (names, code, expected))
print("menu bar:", " | ".join(names))
