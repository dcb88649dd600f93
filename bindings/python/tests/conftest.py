import os
import shutil
import subprocess
import sys
from pathlib import Path

import pytest

RAIZ = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(RAIZ / "bindings" / "python"))

AMOSTRA = RAIZ / "samples" / "janeiro2005.txt"
# Paths given relative to where pytest started, resolved before any test changes folder.
for _variavel in ("SEFGEN", "QUELVAR_LIBRARY"):
    if os.environ.get(_variavel):
        os.environ[_variavel] = str(Path(os.environ[_variavel]).resolve())


def le_lote(texto):
    """The calls of a batch of sefgen run: (name, fields) per line; fields separated by "|", with
    "\\|" a literal bar and "\\\\" a backslash; blank lines and "#" comments skipped."""
    chamadas = []
    for linha in texto.splitlines():
        if not linha.strip() or linha.lstrip().startswith("#"):
            continue
        partes, atual, i = [], "", 0
        while i < len(linha):
            c = linha[i]
            if c == "\\" and i + 1 < len(linha) and linha[i + 1] in "|\\":
                atual += linha[i + 1]
                i += 2
                continue
            if c == "|":
                partes.append(atual)
                atual = ""
            else:
                atual += c
            i += 1
        partes.append(atual)
        chamadas.append((partes[0].strip(), partes[1:]))
    return chamadas


@pytest.fixture
def sefgen():
    """The command-line host sefgen, the C host the bindings are compared with."""
    caminho = os.environ.get("SEFGEN") or shutil.which("sefgen")
    if not caminho:
        for c in sorted(RAIZ.glob("build*/tools/sefgen/sefgen")):
            caminho = str(c)
            break
    if not caminho:
        pytest.skip("sefgen não encontrado (defina SEFGEN)")

    def roda(lote, pasta):
        pasta.mkdir(parents=True, exist_ok=True)
        (pasta / "lote.txt").write_text(lote, encoding="utf-8")
        return subprocess.run(
            [caminho, "run", "lote.txt", "--sef", "SEF.txt", "--erro", "Erro.txt", "--log", "Log.txt"],
            cwd=pasta,
            capture_output=True,
        )

    return roda


@pytest.fixture
def na_pasta(tmp_path, monkeypatch):
    """Runs the test in a folder of its own (the library writes relative names there)."""
    monkeypatch.chdir(tmp_path)
    return tmp_path
