#!/usr/bin/env python3
"""Checks the export tables of the Windows DLLs Quelvar.dll and QuelvarMM.dll.

  check-export-table.py --objdump OBJDUMP --list exports.def DLL...

For each DLL (Quelvar.dll: every export of the list but the memory manager's; QuelvarMM.dll: the
memory manager's, QM_*):
  - the export table holds exactly those names, plain (no @, no leading underscore, no C++ names);
  - the DLL imports system DLLs only (KERNEL32, USER32, the C runtime): libgcc and libstdc++ are
    linked in, and Quelvar.dll does not import QuelvarMM.dll (it binds it when first needed);
  - the DLL carries a version resource: product Quelvar, file version --version, a description;
  - on x86 (PE32), each export is the stdcall function the compiler made of its declaration: the
    function at the export's address is name@bytes with bytes = 4 x its number of arguments in the
    list, and every ret of its body pops exactly those bytes (a cdecl function pops none).
Prints one line per DLL checked; exits 1 on the first DLL that fails, naming what is wrong.
"""
import argparse
import os
import re
import subprocess
import sys

SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "msvcrt.dll"}


def export_list(list_path):
    """(name, number of arguments) of every export of the list, the memory manager's included."""
    entries = []
    pattern = re.compile(r"^\s*QV_EXPORT\s*\(\s*(\w+)\s*,\s*(\w+)\s*,\s*(\d+)\s*\)")
    with open(list_path, encoding="utf-8") as f:
        for line in f:
            m = pattern.match(line)
            if m:
                entries.append((m.group(1), int(m.group(3))))
    return entries


def objdump(tool, *args):
    return subprocess.run([tool, *args], check=True, capture_output=True, text=True).stdout


def read_pe(tool, dll):
    text = objdump(tool, "-p", dll)
    image_base = int(re.search(r"^ImageBase\s+([0-9a-fA-F]+)", text, re.M).group(1), 16)
    pe32 = re.search(r"^Magic\s+010b", text, re.M) is not None
    imports = {m.group(1).lower() for m in re.finditer(r"^\s*DLL Name: (\S+)", text, re.M)}
    rvas = {}
    eat = re.search(r"Export Address Table -- Ordinal Base \d+\n(.*?)\n\n", text, re.S)
    if eat:
        for m in re.finditer(r"\[\s*(\d+)\] \+base\[\s*\d+\]\s+([0-9a-fA-F]+) Export RVA", eat.group(1)):
            rvas[int(m.group(1))] = int(m.group(2), 16)
    names = {}
    table = re.search(r"\[Ordinal/Name Pointer\] Table[^\n]*\n(.*?)(?:\n\n|\Z)", text, re.S)
    if table:
        for m in re.finditer(r"\[\s*(\d+)\]\s+(\S+)", table.group(1)):
            names[m.group(2)] = int(m.group(1))
    return image_base, pe32, imports, {name: rvas.get(index) for name, index in names.items()}


def functions(tool, dll):
    """address -> (symbol, [bytes popped by each ret]) from the disassembly of the code."""
    found = {}
    current = None
    label = re.compile(r"^([0-9a-f]+) <([^>]+)>:$")
    ret = re.compile(r"^\s*[0-9a-f]+:\t(?:(?:repz|rep|bnd) )?ret[lw]?\s*(\$0x[0-9a-f]+)?\s*$")
    for line in objdump(tool, "-d", "--no-show-raw-insn", dll).splitlines():
        m = label.match(line)
        if m:
            current = int(m.group(1), 16)
            found[current] = (m.group(2), [])
            continue
        m = ret.match(line)
        if m and current is not None:
            found[current][1].append(int(m.group(1)[1:], 16) if m.group(1) else 0)
    return found


def version_problems(tool, dll, version):
    windres = re.sub(r"objdump$", "windres", tool)
    rc = subprocess.run([windres, "-i", dll, "-O", "rc"], capture_output=True, text=True, errors="replace").stdout
    problems = []
    for key, wanted in (("ProductName", "Quelvar"), ("FileVersion", version)):
        if not re.search(r'VALUE "%s", L?"%s"' % (key, re.escape(wanted)), rc):
            problems.append('the version resource has no %s "%s"' % (key, wanted))
    if not re.search(r'VALUE "FileDescription", L?"[^"]+"', rc):
        problems.append("the version resource has no description")
    return problems


def check(tool, dll, entries, version):
    problems = version_problems(tool, dll, version)
    manager = os.path.basename(dll).lower() == "quelvarmm.dll"
    expected = {name: n for name, n in entries if name.startswith("QM_") == manager}
    image_base, pe32, imports, exports = read_pe(tool, dll)
    missing = sorted(set(expected) - set(exports))
    extra = sorted(set(exports) - set(expected))
    if missing:
        problems.append("not exported: " + ", ".join(missing))
    if extra:
        problems.append("exported but not in the list: " + ", ".join(extra))
    foreign = sorted(imports - SYSTEM_DLLS)
    if foreign:
        problems.append("imports DLLs that are not the system's: " + ", ".join(foreign))
    if pe32:
        code = functions(tool, dll)
        for name, arguments in sorted(expected.items()):
            if name not in exports:
                continue
            bytes_ = 4 * arguments
            symbol, rets = code.get(image_base + exports[name], (None, []))
            if symbol != "_%s@%d" % (name, bytes_):
                problems.append("%s: the function exported is %s, not the stdcall _%s@%d" % (name, symbol, name, bytes_))
            # A body without ret ends in a tail call, which only a function without arguments can
            # make: the callee it jumps to pops nothing.
            elif any(r != bytes_ for r in rets) or (not rets and bytes_ != 0):
                problems.append("%s: returns popping %s bytes, not %d" % (name, rets, bytes_))
    kind = "x86, stdcall" if pe32 else "x64"
    if problems:
        print("%s (%s): FAILED" % (dll, kind))
        for p in problems:
            print("  " + p)
        return False
    print("%s (%s): version resource, %d plain exports of the list, system DLLs only (%s)%s" % (
        dll, kind, len(expected), ", ".join(sorted(imports)),
        "; every export pops 4 bytes per argument" if pe32 else ""))
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--objdump", required=True)
    parser.add_argument("--list", required=True)
    parser.add_argument("--version", required=True, help="the file version the DLLs must carry")
    parser.add_argument("dlls", nargs="+")
    args = parser.parse_args()
    entries = export_list(args.list)
    ok = all([check(args.objdump, dll, entries, args.version) for dll in args.dlls])
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
