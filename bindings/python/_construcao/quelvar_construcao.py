"""A build backend (PEP 517, and PEP 660 for editable installs) for the package quelvar, using
only the standard library: a wheel is a zip of the package's sources and its metadata."""

import base64
import hashlib
import io
import os
import tarfile
import zipfile
from pathlib import Path

RAIZ = Path(__file__).resolve().parent.parent
NOME = "quelvar"


def _versao():
    for linha in (RAIZ / "pyproject.toml").read_text(encoding="utf-8").splitlines():
        if linha.startswith("version"):
            return linha.split("=", 1)[1].strip().strip('"')
    raise RuntimeError("pyproject.toml sem version")


def _metadados():
    return (
        "Metadata-Version: 2.1\n"
        f"Name: {NOME}\n"
        f"Version: {_versao()}\n"
        "Summary: The SEF file generator Quelvar from Python (ctypes over libquelvar)\n"
        "Requires-Python: >=3.8\n"
    )


def _fontes():
    for p in sorted((RAIZ / NOME).glob("*.py")):
        yield f"{NOME}/{p.name}", p.read_bytes()


def _resumo(dados):
    h = base64.urlsafe_b64encode(hashlib.sha256(dados).digest()).rstrip(b"=").decode()
    return f"sha256={h},{len(dados)}"


def _escreve_wheel(pasta, arquivos):
    versao = _versao()
    info = f"{NOME}-{versao}.dist-info"
    arquivos = list(arquivos) + [
        (f"{info}/METADATA", _metadados().encode()),
        (f"{info}/WHEEL", b"Wheel-Version: 1.0\nGenerator: quelvar_construcao\nRoot-Is-Purelib: true\nTag: py3-none-any\n"),
    ]
    registro = "".join(f"{n},{_resumo(d)}\n" for n, d in arquivos) + f"{info}/RECORD,,\n"
    arquivos.append((f"{info}/RECORD", registro.encode()))
    nome = f"{NOME}-{versao}-py3-none-any.whl"
    with zipfile.ZipFile(os.path.join(pasta, nome), "w", zipfile.ZIP_DEFLATED) as z:
        for n, d in arquivos:
            z.writestr(zipfile.ZipInfo(n, date_time=(1980, 1, 1, 0, 0, 0)), d)
    return nome


def get_requires_for_build_wheel(config_settings=None):
    return []


def get_requires_for_build_sdist(config_settings=None):
    return []


def get_requires_for_build_editable(config_settings=None):
    return []


def build_wheel(wheel_directory, config_settings=None, metadata_directory=None):
    return _escreve_wheel(wheel_directory, _fontes())


def build_editable(wheel_directory, config_settings=None, metadata_directory=None):
    # A path file that puts this folder on sys.path: the sources are used where they are.
    return _escreve_wheel(wheel_directory, [(f"{NOME}.pth", f"{RAIZ}\n".encode())])


def build_sdist(sdist_directory, config_settings=None):
    base = f"{NOME}-{_versao()}"
    nome = f"{base}.tar.gz"
    with tarfile.open(os.path.join(sdist_directory, nome), "w:gz") as t:
        arquivos = [("pyproject.toml", (RAIZ / "pyproject.toml").read_bytes()), ("PKG-INFO", _metadados().encode())]
        arquivos += [(f"_construcao/{p.name}", p.read_bytes()) for p in (RAIZ / "_construcao").glob("*.py")]
        arquivos += list(_fontes())
        for n, d in arquivos:
            info = tarfile.TarInfo(f"{base}/{n}")
            info.size = len(d)
            t.addfile(info, io.BytesIO(d))
    return nome
