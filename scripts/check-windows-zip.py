#!/usr/bin/env python3
"""Checks that a Windows ZIP package holds what a Windows developer needs, and that its kit works
as it comes.

  check-windows-zip.py [--list exports.def] [--header quelvar.h] Quelvar-VERSION-windows-ARCH.zip...

For each package (ARCH, x86 or x64, from its name):
  - the two DLLs of that architecture, sefgen.exe and the demonstration window Demo_Quelvar.exe, the header, the module-definition files and
    import libraries, the declarations for Delphi and Free Pascal (Quelvar.pas), VB6 (Quelvar.bas)
    and C# (Quelvar.cs), LEIAME.txt and the sample batch, none of them empty;
  - LEIAME.txt: CR LF line ends, and UTF-8 with a byte-order mark or Windows-1252; its first line
    names the package's architecture;
  - Quelvar.bas: CR LF line ends and Windows-1252; one Declare of Quelvar.dll per export of the
    list, with the parameters and result of the export's C declaration in VB6's forms (a pointer
    to bytes ByRef As Byte, a pointer to an int32_t ByRef As Long, a callback or other address
    ByVal As Long, int32_t ByVal As Long, double ByVal As Double; results Long, Byte, Double, or a
    Sub), and no line that VB6 cannot read (more
    than 1023 characters, more than 24 continuations);
  - Quelvar.cs: every export, each declared stdcall, from the DLL of the package ("Quelvar.dll");
    it compiles with mcs for the package's platform;
  - Quelvar.pas: every export; a small program that uses the unit compiles with fpc;
  - the complete sessions of LEIAME.txt: the Pascal and C# programs compile against the kit's
    declarations, and the VB6 module calls each export with as many arguments as it takes;
  - the sample batch: CR LF line ends, UTF-8.
Exits 1 naming what is wrong.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

NEEDED = ["bin/Quelvar.dll", "bin/QuelvarMM.dll", "bin/sefgen.exe", "bin/Demo_Quelvar.exe", "include/quelvar.h",
          "lib/Quelvar.def", "lib/QuelvarMM.def", "lib/Quelvar.lib", "lib/QuelvarMM.lib",
          "LEIAME.txt", "Quelvar.pas", "Quelvar.bas", "Quelvar.cs", "exemplos/janeiro2005.txt"]
MACHINE = {"x86": 0x14C, "x64": 0x8664}

# The explain export, as the LEIAME's sessions call it: until the list has it, the programs are
# compiled with this declaration added to a copy of the kit's.
EXPLICA = "Mensagens_Registro"
EXPLICA_PASCAL = ("function Mensagens_Registro(destino: PAnsiChar; capacidade: Int32): Int32; "
                  "stdcall; external QuelvarDLL;\n")
EXPLICA_CSHARP = ("        [DllImport(Biblioteca, CallingConvention = CallingConvention.StdCall)]\n"
                  "        public static extern int Mensagens_Registro([Out] byte[] destino, int capacidade);\n")


class Falha(Exception):
    pass


def export_list(path):
    """The names of the library's exports (not the memory manager's), in the list's order."""
    names = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"^\s*QV_EXPORT\s*\(\s*(\w+)\s*,\s*(\w+)\s*,\s*(\d+)\s*\)", line)
            if m and m.group(2) != "MEMORY":
                names.append((m.group(1), int(m.group(3))))
    return names


def split_top(text, sep=","):
    """The parts of text between the separators outside parentheses, brackets and quotes."""
    parts, depth, quote, cur = [], 0, False, ""
    for c in text:
        if c == '"':
            quote = not quote
        elif not quote and c in "([":
            depth += 1
        elif not quote and c in ")]":
            depth -= 1
        if c == sep and depth == 0 and not quote:
            parts.append(cur)
            cur = ""
        else:
            cur += c
    parts.append(cur)
    return [p.strip() for p in parts]


def header_declarations(path):
    """name -> (C result type, [C parameter types]) of every function the header declares."""
    with open(path, encoding="utf-8") as f:
        text = re.sub(r"/\*.*?\*/", " ", f.read(), flags=re.S)
    found = {}
    for m in re.finditer(r"Q[VM]_API\s+([\w\s\*]+?)\s*\bQV_CALL\s+(\w+)\s*\(([^)]*)\)", text):
        result = " ".join(m.group(1).split())
        params = " ".join(m.group(3).split())
        types = [] if params in ("", "void") else [re.sub(r"\s*\b\w+$", "", p).strip() for p in split_top(params)]
        found[m.group(2)] = (result, types)
    return found


def vb6_form(ctype):
    """How VB6 declares a C parameter of this type."""
    if "*" in ctype:
        if re.search(r"\bvoid\b", ctype):
            return "ByVal As Long"
        # an int32_t the export stores, as a Long by reference; any other pointer points at bytes
        return "ByRef As Long" if re.fullmatch(r"int32_t\s*\*", ctype) else "ByRef As Byte"
    if ctype in ("int32_t", "const int32_t"):
        return "ByVal As Long"
    if ctype == "double":
        return "ByVal As Double"
    if re.fullmatch(r"Qv\w+", ctype):  # a callback
        return "ByVal As Long"
    raise Falha("no VB6 form for the C type %s" % ctype)


VB6_RESULT = {"void": None, "int32_t": "Long", "uint8_t": "Byte", "double": "Double"}


def lines_crlf(name, data):
    """The lines of a file whose every line ends in CR LF."""
    if re.search(rb"(?<!\r)\n|\r(?!\n)", data):
        raise Falha("%s: a line end that is not CR LF" % name)
    if data and not data.endswith(b"\r\n"):
        raise Falha("%s: the last line has no CR LF" % name)
    return data[:-2].split(b"\r\n") if data else []


def cp1252(name, data):
    """The text of Windows-1252 bytes. An accented letter written in UTF-8 reads as a capital A
    with an accent and another sign: such pairs, which Portuguese text never has, mark UTF-8."""
    try:
        text = data.decode("cp1252")
    except UnicodeDecodeError as e:
        raise Falha("%s: byte 0x%02X at %d is not Windows-1252" % (name, data[e.start], e.start))
    m = re.search(rb"[\xc2\xc3][\x80-\xbf]", data)
    if m:
        raise Falha("%s: UTF-8 at %d, not Windows-1252" % (name, m.start()))
    return text


def vb6_logical_lines(name, text):
    """The logical lines of a VB6 source: physical lines joined at their " _" continuations."""
    out, cur, continuations = [], "", 0
    for n, line in enumerate(text.split("\r\n"), 1):
        if len(line) > 1023:
            raise Falha("%s:%d: %d characters, more than VB6 reads in a line" % (name, n, len(line)))
        if line.endswith(" _"):
            cur += line[:-2] + " "
            continuations += 1
            if continuations > 24:
                raise Falha("%s:%d: more than 24 line continuations" % (name, n))
            continue
        out.append((n, cur + line))
        cur, continuations = "", 0
    return out


def check_bas(data, exports, header):
    lines = lines_crlf("Quelvar.bas", data)
    text = cp1252("Quelvar.bas", data)
    if not lines or lines[0] != b'Attribute VB_Name = "Quelvar"':
        raise Falha('Quelvar.bas: the first line is not Attribute VB_Name = "Quelvar"')
    declared = {}
    pattern = re.compile(r'^Public Declare (Function|Sub) (\w+) Lib "Quelvar\.dll" \((.*)\)(?: As (\w+))?$')
    for n, line in vb6_logical_lines("Quelvar.bas", text):
        if 'Lib "Quelvar.dll"' not in line:
            continue
        m = pattern.match(line)
        if not m:
            raise Falha("Quelvar.bas:%d: not a declaration of Quelvar.dll as expected: %s" % (n, line))
        kind, name, params, result = m.groups()
        if name in declared:
            raise Falha("Quelvar.bas: %s declared twice" % name)
        forms = []
        for p in ([] if params.strip() == "" else split_top(params)):
            pm = re.fullmatch(r"(ByRef|ByVal) (\w+) As (\w+)", p)
            if not pm:
                raise Falha("Quelvar.bas: %s: parameter %r" % (name, p))
            forms.append("%s As %s" % (pm.group(1), pm.group(3)))
        declared[name] = (kind, forms, result)
    names = [n for n, _ in exports]
    missing = [n for n in names if n not in declared]
    extra = sorted(set(declared) - set(names))
    if missing or extra:
        raise Falha("Quelvar.bas: exports not declared %s, declared but not in the list %s" % (missing, extra))
    for name, count in exports:
        kind, forms, result = declared[name]
        if name not in header:
            raise Falha("%s is in the list but not in the header" % name)
        cresult, ctypes = header[name]
        if len(ctypes) != count:
            raise Falha("%s: %d arguments in the list, %d in the header" % (name, count, len(ctypes)))
        wanted = [vb6_form(t) for t in ctypes]
        if forms != wanted:
            raise Falha("Quelvar.bas: %s takes %s; its C declaration gives %s" % (name, forms, wanted))
        wanted_result = VB6_RESULT.get(cresult, "?")
        if (kind == "Sub") != (wanted_result is None) or (kind == "Function" and result != wanted_result):
            raise Falha("Quelvar.bas: %s is a %s %s; its C result is %s" % (name, kind, result or "", cresult))
    return len(declared)


def check_leiame(data, arch):
    lines_crlf("LEIAME.txt", data)
    if data.startswith(b"\xef\xbb\xbf"):
        try:
            text = data[3:].decode("utf-8")
        except UnicodeDecodeError as e:
            raise Falha("LEIAME.txt: has a UTF-8 byte-order mark but is not UTF-8 (%s)" % e)
    else:
        text = cp1252("LEIAME.txt (no byte-order mark: Windows-1252)", data)
    if not text.split("\r\n", 1)[0].endswith("pacote " + arch):
        raise Falha("LEIAME.txt does not name its package, %s, in its first line" % arch)
    return text.replace("\r\n", "\n")


def examples(leiame):
    """The complete sessions of the LEIAME: file name -> text."""
    found = dict(re.findall(r"^--- início de (\S+) ---\n(.*?)^--- fim de \1 ---$", leiame, re.S | re.M))
    for name in ("Sessao.dpr", "Sessao.bas", "Sessao.cs"):
        if name not in found:
            raise Falha("LEIAME.txt has no session %s" % name)
    return found


def calls_in_vb6(source, exports):
    """Checks that each call of an export in a VB6 source passes as many arguments as it takes."""
    counts = dict(exports)
    counts.setdefault(EXPLICA, 2)
    called = set()
    for n, line in vb6_logical_lines("Sessao.bas", source.replace("\n", "\r\n")):
        # strings and comments out of the way, keeping the columns
        code = re.sub(r'"[^"]*"', lambda m: '"' + "x" * (len(m.group(0)) - 2) + '"', line)
        code = re.sub(r"'.*$", "", code)
        for m in re.finditer(r"\b(\w+)\b", code):
            name = m.group(1)
            if name not in counts:
                continue
            rest = code[m.end():]
            if rest.lstrip().startswith("("):
                depth, args = 0, ""
                for c in rest.lstrip():
                    depth += c == "("
                    depth -= c == ")"
                    args += c
                    if depth == 0:
                        break
                inner = args[1:-1]
            elif re.fullmatch(r"\s*(?:\S+:\s*)?", code[:m.start()]) is not None:
                inner = rest.split(":")[0]  # a Sub called as a statement: the rest of the statement
            else:
                raise Falha("Sessao.bas:%d: %s used but not called" % (n, name))
            given = 0 if inner.strip() == "" else len(split_top(inner))
            if given != counts[name]:
                raise Falha("Sessao.bas:%d: %s called with %d arguments; it takes %d" % (n, name, given, counts[name]))
            called.add(name)
    return called


def run(cmd, cwd, what):
    try:
        r = subprocess.run(cmd, cwd=cwd, capture_output=True, text=True, errors="replace")
    except FileNotFoundError:
        raise Falha("%s: %s is not installed (scripts/setup.sh installs it)" % (what, cmd[0]))
    if r.returncode != 0:
        raise Falha("%s failed:\n%s%s" % (what, r.stdout, r.stderr))


def with_explain(source, close_mark, declaration, listed):
    """The source with the explain export's declaration before its generated part ends, while the
    list has no such export."""
    if listed:
        return source
    i = source.index(close_mark)
    i = source.rindex("\n", 0, i) + 1
    return source[:i] + declaration + source[i:]


def compile_kit(files, leiame_examples, arch, listed_explain, work):
    def write(name, text):
        with open(os.path.join(work, name), "w", encoding="utf-8", newline="") as f:
            f.write(text)

    pas = files["Quelvar.pas"].decode("utf-8")
    cs = files["Quelvar.cs"].decode("utf-8-sig")
    platform = "-platform:" + arch

    # The kit's declarations as they come: the unit in a small program, the C# file as a library.
    os.makedirs(os.path.join(work, "pascal"))
    os.makedirs(os.path.join(work, "sessao"))
    write("pascal/Quelvar.pas", pas)
    write("pascal/usa.pas", "program Usa;\n{$MODE DELPHI}\nuses Quelvar;\nbegin\n  Finaliza_SEF;\nend.\n")
    fpc = ["fpc", "-Sew", "-vw", "-Cn", "-FUpascal", "-FEpascal"]
    run(fpc + ["pascal/usa.pas"], work, "fpc of a program that uses Quelvar.pas")
    write("Quelvar.cs", cs)
    run(["mcs", "-warnaserror", "-target:library", platform, "-out:Quelvar.dll", "Quelvar.cs"], work,
        "mcs of Quelvar.cs (%s)" % platform)

    # The LEIAME's sessions, against the same declarations.
    write("sessao/Quelvar.pas", with_explain(pas, "{ </gerado> }", EXPLICA_PASCAL, listed_explain))
    write("sessao/Sessao.dpr", leiame_examples["Sessao.dpr"])
    run(["fpc", "-Sew", "-vw", "-Cn", "-FUsessao", "-FEsessao", "sessao/Sessao.dpr"], work,
        "fpc of the LEIAME's Sessao.dpr")
    write("sessao/Quelvar.cs", with_explain(cs, "// </gerado>", EXPLICA_CSHARP, listed_explain))
    write("sessao/Sessao.cs", leiame_examples["Sessao.cs"])
    run(["mcs", "-warnaserror", platform, "-out:sessao/Sessao.exe", "sessao/Quelvar.cs", "sessao/Sessao.cs"],
        work, "mcs of the LEIAME's Sessao.cs (%s)" % platform)


def check_zip(path, exports, header, work):
    m = re.search(r"-windows-(x86|x64)\.zip$", path)
    if not m:
        raise Falha("%s: not named Quelvar-VERSION-windows-x86.zip or -x64.zip" % path)
    arch = m.group(1)
    with zipfile.ZipFile(path) as z:
        names = [n for n in z.namelist() if not n.endswith("/")]
        top = {n.split("/", 1)[0] for n in names}
        if len(top) != 1:
            raise Falha("expected one top folder, found %s" % sorted(top))
        root = top.pop() + "/"
        inside = {n[len(root):] for n in names}
        missing = [n for n in NEEDED if n not in inside]
        empty = [n for n in NEEDED if n in inside and z.getinfo(root + n).file_size == 0]
        if missing or empty:
            raise Falha("missing %s, empty %s" % (missing, empty))
        files = {n: z.read(root + n) for n in NEEDED}

    for dll in ("bin/Quelvar.dll", "bin/QuelvarMM.dll", "bin/sefgen.exe"):
        data = files[dll]
        pe = int.from_bytes(data[0x3C:0x40], "little")
        machine = int.from_bytes(data[pe + 4:pe + 6], "little") if data[pe:pe + 4] == b"PE\0\0" else None
        if machine != MACHINE[arch]:
            raise Falha("%s is not an %s program (machine %s)" % (dll, arch, machine))
    if b"Registro10" not in files["lib/Quelvar.def"]:
        raise Falha("Quelvar.def does not list Registro10")

    leiame = check_leiame(files["LEIAME.txt"], arch)
    sessions = examples(leiame)
    declared = check_bas(files["Quelvar.bas"], exports, header)
    names = [n for n, _ in exports]
    listed_explain = EXPLICA in names

    cs = files["Quelvar.cs"].decode("utf-8-sig")
    cs_names = re.findall(r"public static extern \S+ (\w+)\(", cs)
    imports = re.findall(r"\[DllImport\(([^)]*)\)\]", cs)
    if sorted(cs_names) != sorted(names):
        raise Falha("Quelvar.cs: exports missing %s, not in the list %s" % (
            sorted(set(names) - set(cs_names)), sorted(set(cs_names) - set(names))))
    if len(imports) != len(cs_names) or any("CallingConvention.StdCall" not in i for i in imports):
        raise Falha("Quelvar.cs: a DllImport without CallingConvention.StdCall")
    if 'public const string Biblioteca = "Quelvar.dll";' not in cs:
        raise Falha('Quelvar.cs: the library is not "Quelvar.dll", the DLL of the package')
    pas_names = re.findall(r"^(?:function|procedure) (\w+)\b[^;]*(?:;[^;]*)*?; stdcall; external QuelvarDLL;",
                           files["Quelvar.pas"].decode("utf-8"), re.M)
    if sorted(pas_names) != sorted(names):
        raise Falha("Quelvar.pas: exports missing %s, not in the list %s" % (
            sorted(set(names) - set(pas_names)), sorted(set(pas_names) - set(names))))

    called = calls_in_vb6(sessions["Sessao.bas"], exports)
    for needed in ("Inicia_SEF", "Registro10", "Registro11", "Registro54", "Registro90", "Finaliza_SEF",
                   "Define_Aviso", EXPLICA):
        if needed not in called:
            raise Falha("the LEIAME's VB6 session does not call %s" % needed)

    lines_crlf("exemplos/janeiro2005.txt", files["exemplos/janeiro2005.txt"])
    files["exemplos/janeiro2005.txt"].decode("utf-8")

    compile_kit(files, sessions, arch, listed_explain, work)
    return "%s: %d files; %d exports declared for Pascal, C# and VB6; the LEIAME's sessions compile (%s)" % (
        os.path.basename(path), len(inside), declared, arch)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--list", default=os.path.join(root, "quelvar", "exports", "exports.def"),
                        help="the list of exports (default: the tree's)")
    parser.add_argument("--header", default=os.path.join(root, "include", "quelvar.h"),
                        help="the public header (default: the tree's)")
    parser.add_argument("zips", nargs="+")
    args = parser.parse_args()
    exports = export_list(args.list)
    header = header_declarations(args.header)
    status = 0
    for path in args.zips:
        work = tempfile.mkdtemp(prefix="quelvar-zip-")
        try:
            print(check_zip(path, exports, header, work))
        except Falha as e:
            print("%s: FAILED: %s" % (path, e))
            status = 1
        finally:
            shutil.rmtree(work, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
