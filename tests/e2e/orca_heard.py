#!/usr/bin/python3
"""Whether Orca spoke what the game gave the screen reader.

    orca_heard.py TRACE ORCA_LOG [--need TEXT]... [--transcript FILE]

TRACE is the game's trace (TAVORIN_TRACE): its "say" lines are the sentences the game gave the
screen reader, with the wall-clock time in milliseconds. ORCA_LOG is Orca's debug log: its
"SPEECH OUTPUT" lines are what Orca sent to the speech server, with the time of day. Every
sentence must be found in what Orca spoke after it, in the order the game said them (Orca may
speak several in one utterance); each --need TEXT must be part of one of the sentences. Prints
each sentence with its delay, and the median and worst delay; exits 1 on a sentence not heard.
"""
import argparse
import datetime
import re
import statistics
import sys

# The text, then the voice's settings.
SPOKEN = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*)' ?\{.*\}\s*$")


def squeeze(s):
    return " ".join(s.split())


def said(trace):
    out = []
    with open(trace, encoding="utf-8") as f:
        for line in f:
            stamp, _, rest = line.rstrip("\n").partition(" ")
            if rest.startswith("say "):
                t = datetime.datetime.fromtimestamp(float(stamp) / 1000)
                day = t.hour * 3600 + t.minute * 60 + t.second + t.microsecond / 1e6
                out.append((day, squeeze(rest[4:])))
    return out


def spoken(log):
    out = []
    with open(log, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = SPOKEN.match(line)
            if m:
                out.append((int(m.group(1)) * 3600 + int(m.group(2)) * 60 + float(m.group(3)),
                            squeeze(m.group(4))))
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("trace")
    ap.add_argument("log")
    ap.add_argument("--need", action="append", default=[])
    ap.add_argument("--transcript")
    a = ap.parse_args()
    sentences = said(a.trace)
    speech = spoken(a.log)
    if not sentences:
        sys.exit("FAIL: the game gave the screen reader nothing")
    begin = sentences[0][0] - 0.01
    speech = [s for s in speech if s[0] >= begin]
    if a.transcript:
        with open(a.transcript, "w", encoding="utf-8") as f:
            f.writelines("%.3f %s\n" % (t - begin, text) for t, text in speech)

    missing, delays = [], []
    item, offset = 0, 0  # where in Orca's speech the last sentence was found
    for t, sentence in sentences:
        i, at = item, offset
        while i < len(speech):
            found = speech[i][1].find(sentence, at)
            if found >= 0 and speech[i][0] >= t - 0.01:
                break
            i, at = i + 1, 0
        if i == len(speech):
            missing.append(sentence)
            print("NOT HEARD %s" % sentence)
            continue
        item, offset = i, found + len(sentence)
        delays.append(speech[i][0] - t)
        print("%6.0f ms  %s" % (delays[-1] * 1000, sentence))
    if delays:
        print("delay: median %.0f ms, worst %.0f ms over %d sentences"
              % (statistics.median(delays) * 1000, max(delays) * 1000, len(delays)))
    # Orca cuts what it is speaking short for anything it speaks next; at about 15 characters a
    # second, a notice followed sooner than its length allows was not heard to its end.
    notices = [i for i, (_, text) in enumerate(speech) if text.startswith("notification ")]
    cut = sum(1 for i in notices
              if i + 1 < len(speech) and speech[i + 1][0] - speech[i][0] < len(speech[i][1]) / 15)
    print("cut short by what Orca spoke next: %d of %d notices" % (cut, len(notices)))
    for need in a.need:
        if not any(need in s for _, s in sentences):
            missing.append("(never said) " + need)
            print("NEVER SAID: %s" % need)
    if missing:
        sys.exit("FAIL: %d not heard in order" % len(missing))


main()
