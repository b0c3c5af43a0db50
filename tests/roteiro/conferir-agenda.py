#!/usr/bin/python3
# Reads calendar files with the calendar library of Python (python3-icalendar), imported one
# after the other as a calendar program imports them (an event replaces the one of its UID
# unless its SEQUENCE is lower; a cancelled one takes it away), and checks that the events then
# held are exactly the duties given, "dd/mm/aaaa|SUMMARY", in order, all-day, each with a UID
# of its own; a file imported after another carries every UID of the first with a higher
# SEQUENCE, so that it updates what was imported before.
#   conferir-agenda.py ARQUIVO... -- DD/MM/AAAA|SUMMARY...
import sys

import icalendar

separador = sys.argv.index("--")
arquivos, esperados = sys.argv[1:separador], sys.argv[separador + 1 :]
agenda = {}  # UID: (SEQUENCE, event)
anteriores = {}  # the UIDs of the file imported before, with their SEQUENCE
for arquivo in arquivos:
    with open(arquivo, "rb") as f:
        calendario = icalendar.Calendar.from_ical(f.read())
    deste = {}
    for e in calendario.walk("VEVENT"):
        uid, sequencia = str(e.get("UID")), int(e.get("SEQUENCE", 0))
        if uid in deste:
            sys.exit("UID repetido em %s: %s" % (arquivo, uid))
        deste[uid] = sequencia
        if uid in agenda and agenda[uid][0] > sequencia:
            continue
        if str(e.get("STATUS", "")) == "CANCELLED":
            agenda.pop(uid, None)
        else:
            agenda[uid] = (sequencia, e)
    for uid, sequencia in anteriores.items():
        if deste.get(uid, -1) <= sequencia:
            sys.exit("%s não atualiza o evento %s do arquivo anterior" % (arquivo, uid))
    anteriores = deste
eventos = sorted((e for _, e in agenda.values()), key=lambda e: e.decoded("DTSTART"))
lidos = [e.decoded("DTSTART").strftime("%d/%m/%Y") + "|" + str(e.get("SUMMARY")) for e in eventos]
if lidos != esperados:
    sys.exit("eventos lidos: %r\nesperados: %r" % (lidos, esperados))
for e in eventos:
    if (e.decoded("DTEND") - e.decoded("DTSTART")).days != 1 or hasattr(e.decoded("DTSTART"), "hour"):
        sys.exit("um evento não ocupa o dia inteiro: %s" % e.get("SUMMARY"))
print("%d eventos conferidos" % len(eventos))
