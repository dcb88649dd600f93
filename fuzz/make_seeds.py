#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz target (fuzz/corpus/): one input per export with plausible
arguments, and one input per sample batch (a whole session: Inicia_SEF, every call of the batch,
Finaliza_SEF). The input format is described at the top of fuzz/exports_fuzz.cpp.

Run from the repository's root: python3 fuzz/make_seeds.py"""
import hashlib
import os
import re
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CORPUS = os.path.join(ROOT, "fuzz", "corpus")

exports = []  # (name, kind, n) in the order of the export list
with open(os.path.join(ROOT, "quelvar", "exports", "exports.def"), encoding="utf-8") as f:
    for m in re.finditer(r"^QV_EXPORT\((\w+), (\w+), (\d+)\)", f.read(), re.M):
        # The target numbers the library's own exports; the memory manager's are not among them.
        if m.group(2) != "MEMORY":
            exports.append((m.group(1), m.group(2), int(m.group(3))))
index = {name: i for i, (name, _, _) in enumerate(exports)}

# The file names of the target: 1 "sef.txt", 2 "erro.txt", 3 "log.txt".
SEF, ERRO, LOG = 1, 2, 3


def short(text):
    data = text.encode("cp1252")[:255]
    return bytes([1, len(data)]) + data


def int32(v):
    return struct.pack("<i", v)


def counted(text, mode=2):
    data = text.encode("cp1252")[:255]
    return bytes([mode, len(data)]) + data


def call(name, *args):
    return bytes([index[name]]) + b"".join(args)


def inicia(sef=SEF, erro=ERRO, log=LOG):
    return call("Inicia_SEF", bytes([sef, erro, log]))


def one_call(name, kind, n):
    """A call of the export with arguments that a host would pass."""
    if kind == "SESSION":
        return inicia() if n == 3 else call(name)
    if kind == "VERSION":
        return call(name)
    if kind == "NOTICE":
        return call(name, b"\x01")
    if kind == "FILTER":
        return call(name, b"\x01", counted("0123456789"), counted("11.222.333/0001-81"))
    if kind == "PAD":
        return call(name, b"\x01", short("123"), int32(8))
    if kind == "FORMAT":
        return call(name, b"\x01", int32(255), int32(14), bytes([18]) + b"11.222.333/0001-81".ljust(255, b"\0"))
    if kind == "DATE_CONVERT":
        return call(name, b"\x01", int32(255), bytes([8]) + b"31012005".ljust(255, b"\0"))
    if kind in ("DATE_TEST", "DATE_VALUE"):
        return call(name, short("20050131"))
    if name == "Verifica_CNPJ_Alfanumerico":
        return call(name, short("12.ABC.345/01DE-35"))
    if kind == "VALIDATOR":
        return call(name, short("1"))
    if name == "Verifica_InscEst_UF":
        return call(name, short("0321418-40"), short("PE"))
    if kind == "VALIDATOR_PAIR":
        return call(name, short("50050000"), short("PE"))
    if kind == "VALIDATOR_COUNTED":
        return call(name, counted("0321418-40", 1), counted("PE", 2))
    if kind in ("DESCRIBE_RECORD", "DESCRIBE_FIELD"):
        # a record export named by its place in the list, both text buffers, field 3
        named = b"\x01" + bytes([index["Registro54"]]) + b"\x01\x01"
        return call(name, named + (b"\x01\x03" if kind == "DESCRIBE_FIELD" else b""))
    if kind == "IDENTIFY_LINE":
        return call(name, b"\x00", short("90" + "11222333000181"), b"\x01\x01")
    if kind == "EXPLAIN":
        # after a record call: a capacity of 200 and a buffer
        return inicia() + call("Registro90") + call(name, b"\x01\xc8\x01")
    if kind == "RECORD":
        return inicia() + call(name, *[short("1")] * n)
    if kind == "FILE_CHECK":
        # lines of the templates in the layout's order, one key changed, the target's callback
        lines = bytes([0, 1, 2, 3, 4, 5, 6, 9, 10, 7, 8, 11, 12, 13, 14])
        out = bytes([1, len(lines)])
        for i, t in enumerate(lines):
            out += bytes([t]) + (bytes([20, 4]) if i == 5 else bytes([255, 0]))
        return call(name, out + b"\x01")
    if kind in ("FINDING_FIELD", "CHECKED_LINES"):
        return call(name, int32(54))
    if kind == "SETTING":
        return call(name, int32(1)) + inicia() + call("Registro10", *[short("1")] * 12)
    if kind == "FINDING_RULE":
        return call(name)
    if kind == "MEMORY":  # not in the target's list: exercised through the counted texts
        return None
    raise SystemExit("unknown kind " + kind)


def batch(path):
    """A session with every call of a sample batch."""
    out = inicia()
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            fields, cur, i = [], "", 0
            while i < len(line):
                c = line[i]
                if c == "\\" and i + 1 < len(line):
                    cur += line[i + 1]
                    i += 2
                    continue
                if c == "|":
                    fields.append(cur)
                    cur = ""
                else:
                    cur += c
                i += 1
            fields.append(cur)
            name, values = fields[0], fields[1:]
            out += call(name, *[short(v) for v in values])
    return out + call("Finaliza_SEF")


def write(data):
    os.makedirs(CORPUS, exist_ok=True)
    with open(os.path.join(CORPUS, hashlib.sha1(data).hexdigest()), "wb") as f:
        f.write(data)


for e in exports:
    seed = one_call(*e)
    if seed is not None:
        write(seed)
for sample in sorted(os.listdir(os.path.join(ROOT, "samples"))):
    write(batch(os.path.join(ROOT, "samples", sample)))
print(f"{len(os.listdir(CORPUS))} seeds in {CORPUS}")
