#!/usr/bin/python3
# Reads a calendar file with the calendar library of Python (python3-icalendar) and checks
# that its events are exactly the duties given, "dd/mm/aaaa|SUMMARY", in order, all-day, each
# with a UID of its own.
import sys

import icalendar

arquivo, esperados = sys.argv[1], sys.argv[2:]
with open(arquivo, "rb") as f:
    agenda = icalendar.Calendar.from_ical(f.read())
eventos = list(agenda.walk("VEVENT"))
lidos = [e.decoded("DTSTART").strftime("%d/%m/%Y") + "|" + str(e.get("SUMMARY")) for e in eventos]
if lidos != esperados:
    sys.exit("eventos lidos: %r\nesperados: %r" % (lidos, esperados))
for e in eventos:
    if (e.decoded("DTEND") - e.decoded("DTSTART")).days != 1 or hasattr(e.decoded("DTSTART"), "hour"):
        sys.exit("um evento não ocupa o dia inteiro: %s" % e.get("SUMMARY"))
uids = [str(e.get("UID")) for e in eventos]
if len(set(uids)) != len(uids):
    sys.exit("UIDs repetidos: %r" % uids)
print("%d eventos conferidos" % len(eventos))
