#!/usr/bin/env python3
"""The native window Demo_Quelvar.exe under wine, with a virtual display.

Runs the program's test mode (Demo_Quelvar.exe --teste FOLDER) with the real Quelvar.dll beside it,
then checks what the window noted in FOLDER/relatorio.jsonl against the window's own texts: the
caption, the tabs, the edits, the buttons and their hints, the menu item, the geometry of every
tab at the minimum, the first and a large size, and the status line and the boxes of the buttons
it pressed. Converts the pictures of the tabs to PNG in FOLDER.

    win32_window_test.py --wine-run WINE_RUN PREFIX --program EXE --out FOLDER
    win32_window_test.py --wine WINE --program EXE --out FOLDER

Without a display (QUELVAR_TEST_DISPLAY or DISPLAY) it is skipped with the reason: exit code 77.
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys

SKIPPED = 77


def fail(message):
    print("FAILED: " + message)
    return 1


def windows_path(path):
    # wine's drive Z: is the root of the file system.
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def status_of(name, args, result=None):
    text = name + "(" + ", ".join('"' + str(a) + '"' for a in args) + ")"
    return text if result is None else text + " = " + str(result)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--wine-run", nargs=2, metavar=("SCRIPT", "PREFIX"))
    parser.add_argument("--wine")
    parser.add_argument("--program", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    display = os.environ.get("QUELVAR_TEST_DISPLAY") or os.environ.get("DISPLAY")
    if not display:
        print("skipped: no display (QUELVAR_TEST_DISPLAY or DISPLAY): the window cannot be shown; "
              "scripts/test-windows.sh runs this test under Xvfb")
        return SKIPPED
    try:
        from PIL import Image
    except ImportError:
        return fail("Pillow (python3-pil) is needed to turn the pictures into PNG")

    out = os.path.abspath(args.out)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    env = dict(os.environ)
    env["QUELVAR_TEST_DISPLAY"] = display
    if args.wine_run:
        command = [args.wine_run[0], args.wine_run[1], args.program]
    else:
        command = [args.wine, args.program]
        env["DISPLAY"] = display
    command += ["--teste", windows_path(out)]
    try:
        run = subprocess.run(command, env=env, stdin=subprocess.DEVNULL, capture_output=True, timeout=240)
    except subprocess.TimeoutExpired:
        return fail("the program did not finish its test mode within 240 s")
    report_file = os.path.join(out, "relatorio.jsonl")
    if not os.path.exists(report_file):
        return fail("no report; exit %d\n%s" % (run.returncode, run.stderr.decode("utf-8", "replace")))
    with open(report_file, encoding="utf-8") as f:
        report = [json.loads(line) for line in f if line.strip()]
    if run.returncode != 0:
        return fail("exit code %d; report: %s" % (run.returncode, report))

    failures = []

    def check(condition, message):
        if not condition:
            failures.append(message)

    def first(kind):
        found = [r for r in report if r["tipo"] == kind]
        check(found, "the report has no " + kind)
        return found[0] if found else {}

    check(report[-1:] == [{"tipo": "fim"}], "the test mode did not reach its end: %s" % report[-1:])
    check(not [r for r in report if r["tipo"] == "erro"], "errors: %s" % [r for r in report if r["tipo"] == "erro"])

    # The window as it starts.
    janela = first("janela")
    check(janela.get("titulo") == "Utilizando a Quelvar.dll :: por Quelvar Sistemas", "caption %r" % janela.get("titulo"))
    check(janela.get("abas", [])[:2] == ["SEF", "Funções Adicionais"], "tabs %r" % janela.get("abas"))
    check(janela.get("edits") == ["c:\\SEF.txt", "c:\\Erro_SEF.txt", "c:\\Log_SEF.txt"], "edits %r" % janela.get("edits"))
    least = janela.get("minimo", [0, 0])
    check(janela.get("primeiro") == [max(808, least[0]), max(608, least[1])],
          "first size %r for the minimum %r" % (janela.get("primeiro"), least))
    check(first("encolhida").get("tamanho") == least, "the window shrank below its minimum")

    grids = {r["aba"]: r for r in report if r["tipo"] == "botoes"}
    records = grids.get(0, {}).get("legendas", [])
    functions = grids.get(1, {}).get("legendas", [])
    check(len(records) == 55 and records[:3] == ["Registro 10", "Registro 11", "Registro 50"]
          and records[-3:] == ["Registro 88 S89 D00", "Registro 90", "Sai&r"], "record buttons %r" % records)
    check(len(functions) == 52 and functions[:2] == ["Convênio", "Operação"]
          and functions[-2:] == ["Qualificação S82 D02", "Versão da DLL"], "validation buttons %r" % functions)
    hints = dict(zip(records + functions, grids.get(0, {}).get("dicas", []) + grids.get(1, {}).get("dicas", [])))
    for caption, hint in [
        ("Registro 10", "Registro Mestre do Estabelecimento\nIndentifição do Estabelecimento informante"),
        ("Registro 53", "Registro de Total de Documento Fical  quanto a substituição tributária\nInformado por "
                        "Quem Realizou Substituição e Pelo Substituto Tributário/ Realizou Antecipação"),
        ("Registro 88 S30 D10", "Este registro deverá preencher o\n Quadro D (Crédito Acumulado) - Compensação de "
                                "Débito"),
        ("Alteração do Cadastro", " Verifica a Integridade do Valor para a Alteração do Cadastro"),
        ("Versão da DLL", "Verifica a Versão da DLL"),
    ]:
        check(hints.get(caption) == hint, "hint of %s: %r" % (caption, hints.get(caption)))
    menu = first("menu")
    check(menu.get("itens") == ["Sequência 01(10, 11, 88, 90)"] and menu.get("quantos") == 1, "menu %r" % menu)

    # Every tab at every size: nothing clipped, and a picture of it.
    geometry = [r for r in report if r["tipo"] == "geometria"]
    check(len(geometry) == 9, "%d geometry checks" % len(geometry))
    for g in geometry:
        where = "%s size %dx%d, tab %d" % (g["tamanho"], g["largura"], g["altura"], g["aba"])
        check(not g["falhas"], where + ": " + "; ".join(g["falhas"]))
        if g["tamanho"] == "minimo":
            check([g["largura"], g["altura"]] == least, where + ": not the minimum size")
        if g["tamanho"] == "grande":
            check([g["largura"], g["altura"]] == [1400, 1000], where + ": not the large size")
    pictures = [g["imagem"] for g in geometry] + ["status.bmp"]
    for name in pictures:
        bmp = os.path.join(out, name)
        if not os.path.exists(bmp):
            failures.append("no picture " + name)
            continue
        with Image.open(bmp) as image:
            colours = image.convert("RGB").getcolors(1 << 20)
            check(colours is None or len(colours) > 8, name + " is blank")
            image.convert("RGB").save(bmp[:-4] + ".png")
        os.remove(bmp)

    # The buttons pressed: the boxes each showed, then its status line as the window shows it.
    events = [r for r in report if r["tipo"] in ("clique", "status", "caixa")]
    files = [windows_path(os.path.join(out, n)) for n in ("SEF.txt", "Erro_SEF.txt", "Log_SEF.txt")]
    has_messages = first("biblioteca").get("mensagens")
    call71 = ["", "", "01/01/2005", "PE", "08", "B", "1", "6", "PE", "", "", "01/01/2005", "01", "B", "6", "1,00"]

    def box(kind, title, text):
        return {"tipo": "caixa", "caixa": kind, "titulo": title, "texto": text}

    def plain(text):
        return box("Plain", "Demo_Quelvar", text)

    expected = [
        {"tipo": "clique", "botao": "CNPJ"}, box("Titled", "Verifica_CNPJ", "Integridade de CNPJ Válido"), None,
        {"tipo": "clique", "botao": "Insc. Est."},
        box("Titled", "Verifica_InscEst", "Integridade de Insc.Est. Válido"),
        {"tipo": "status", "texto": status_of("Verifica_InscEst", ["", ""], 1)},
        {"tipo": "clique", "botao": "Versão da DLL"},
        plain("103"),
        {"tipo": "status", "texto": "Info_Versao() = 103"},
        {"tipo": "clique", "botao": "Registro 10"},
        plain("Registro OK, verifique o registro em " + files[0]),
        {"tipo": "status", "texto": status_of("Registro10", ["", "", "Nome do Contribuinte", "Município", "PE", None,
                                                              "01/01/2005", "31/01/2005", "2", "3", "1", "1"], 0)},
        {"tipo": "clique", "botao": "Registro 11"},
        plain("Registro OK, verifique o registro em " + files[0]),
        {"tipo": "status", "texto": status_of("Registro11", ["Logradouro", None, "Complemento", "Bairro", None,
                                                              "Nome do Contato", None], 0)},
        {"tipo": "clique", "botao": "Registro 71"},
        plain("Erro na chamada do Registro, verifique o erro em " + files[1]),
        None,
        {"tipo": "clique", "botao": "Registro 90"},
        plain("Registro OK, verifique o registro em " + files[0]),
        plain("Verifique o Arquivo de Log em " + files[2]),
        {"tipo": "status", "texto": "Finaliza_SEF()"},
    ]
    check(len(events) == len(expected), "%d events after the clicks, %d expected:\n%s" % (
        len(events), len(expected), "\n".join(map(str, events))))
    for got, want in zip(events, expected):
        if want is None:
            continue
        if want.get("tipo") == "status" and '"None"' in want["texto"]:
            # A telephone number, a house number and a postal code are samples of the program's
            # choice: the status line shows them quoted where they stand.
            pattern = "^" + ".*".join(re.escape(part) for part in want["texto"].split('"None"')) + "$"
            check(got["tipo"] == "status" and re.match(pattern, got["texto"]) is not None, "status %r" % got)
            continue
        check(got == want, "got %r, expected %r" % (got, want))
    statuses = [e["texto"] for e in events if e["tipo"] == "status"]
    check(len(statuses) >= 5 and statuses[0].startswith('Verifica_CNPJ("') and statuses[0].endswith('") = 1'),
          "status of CNPJ %r" % statuses[:1])
    # Record 71 is rejected: its payer and its sender or addressee are both empty, so their CNPJ
    # and state registration are the same. With the library's messages the status line shows them.
    status71 = statuses[5].split("\r\n") if len(statuses) > 5 else [""]
    check(status71[0] == status_of("Registro71", call71, -1), "status of record 71 %r" % status71[0])
    if has_messages:
        check(any(line.startswith("-5   CNPJ deve ser diferente do CNPJ do Destinatário/Remetente")
                  for line in status71[1:]), "messages of record 71 %r" % status71[1:])
    else:
        check(status71[1:] == [], "messages without Mensagens_Registro %r" % status71[1:])

    for message in failures:
        print("FAILED: " + message)
    print("pictures: " + ", ".join(os.path.join(out, p[:-4] + ".png") for p in pictures))
    print("%d passed, %d failed" % (1 if not failures else 0, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
