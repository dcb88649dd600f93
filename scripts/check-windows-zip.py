#!/usr/bin/env python3
"""Checks that a Windows ZIP package holds what a Windows developer needs:
the two DLLs, sefgen.exe and the demonstration window Demo_Quelvar.exe, the header, the module-definition files, the import libraries and the
text on loading the library.   check-windows-zip.py Quelvar-VERSION-windows-ARCH.zip"""
import sys
import zipfile

NEEDED = ["bin/Quelvar.dll", "bin/QuelvarMM.dll", "bin/sefgen.exe", "bin/Demo_Quelvar.exe", "include/quelvar.h",
          "lib/Quelvar.def", "lib/QuelvarMM.def", "lib/Quelvar.lib", "lib/QuelvarMM.lib", "LOADING.txt"]


def main(path):
    with zipfile.ZipFile(path) as z:
        names = [n for n in z.namelist() if not n.endswith("/")]
        top = {n.split("/", 1)[0] for n in names}
        if len(top) != 1:
            print("%s: expected one top folder, found %s" % (path, sorted(top)))
            return 1
        root = top.pop() + "/"
        inside = {n[len(root):] for n in names}
        missing = [n for n in NEEDED if n not in inside]
        empty = [n for n in NEEDED if n in inside and z.getinfo(root + n).file_size == 0]
        if missing or empty:
            print("%s: missing %s, empty %s" % (path, missing, empty))
            return 1
        if b"Registro10" not in z.read(root + "lib/Quelvar.def"):
            print("%s: Quelvar.def does not list Registro10" % path)
            return 1
    print("%s: %s" % (path, ", ".join(sorted(inside))))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
