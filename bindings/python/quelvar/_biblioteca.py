"""Finding and loading the shared library, and the texts it reads (Windows-1252)."""

import ctypes
import ctypes.util
import os
import sys
from pathlib import Path

from ._assinaturas import EXPORTACOES

VARIAVEL_BIBLIOTECA = "QUELVAR_LIBRARY"

if sys.platform == "win32":
    _NOMES = ("quelvar.dll", "Quelvar.dll", "libquelvar.dll")
elif sys.platform == "darwin":
    _NOMES = ("libquelvar.1.dylib", "libquelvar.dylib")
else:
    _NOMES = ("libquelvar.so.1", "libquelvar.so")


# ---- Windows-1252 ----
# The library's own mapping: the five bytes that Windows-1252 leaves unused stand for the C1 code
# points of the same value, so that every byte has a character and back.
def _decodifica_byte(b):
    try:
        return bytes([b]).decode("cp1252")
    except UnicodeDecodeError:
        return chr(b)


_DE_CP1252 = "".join(_decodifica_byte(b) for b in range(256))
_PARA_CP1252 = {ord(c): b for b, c in enumerate(_DE_CP1252)}


def para_cp1252(texto, onde="o texto"):
    """The Windows-1252 bytes of a str; ValueError naming the first character without a form."""
    if not isinstance(texto, str):
        raise TypeError(f"{onde} deve ser str, não {type(texto).__name__}")
    try:
        return bytes(_PARA_CP1252[ord(c)] for c in texto)
    except KeyError:
        for i, c in enumerate(texto):
            if ord(c) not in _PARA_CP1252:
                raise ValueError(
                    f"{onde}: o caractere {c!r} (U+{ord(c):04X}) na posição {i + 1} "
                    "não tem forma em Windows-1252"
                ) from None
        raise


def de_cp1252(dados):
    """The str of Windows-1252 bytes (every byte has a character)."""
    return "".join(_DE_CP1252[b] for b in dados)


# ---- The texts of the C interface ----
def texto_curto(texto, onde="o texto"):
    """A short text: one length byte, then at most 255 Windows-1252 characters."""
    dados = para_cp1252(texto, onde)
    if len(dados) > 255:
        raise ValueError(f"{onde} tem {len(dados)} caracteres; um texto curto tem no máximo 255")
    return ctypes.create_string_buffer(bytes([len(dados)]) + dados, 256)


def le_texto_curto(buffer):
    """The str held by a short-text area of 256 bytes."""
    dados = bytes(buffer)
    return de_cp1252(dados[1 : 1 + dados[0]])


class TextoContado:
    """A counted text laid out as the library reads it: a 32-bit reference count at -8 (here -1, a
    constant the library never changes or frees), the 32-bit length at -4, the characters and a
    zero byte. `ponteiro` points at the first character."""

    def __init__(self, texto, onde="o texto"):
        dados = para_cp1252(texto, onde)
        cabecalho = (-1).to_bytes(4, sys.byteorder, signed=True) + len(dados).to_bytes(4, sys.byteorder)
        self._area = ctypes.create_string_buffer(cabecalho + dados + b"\0", 8 + len(dados) + 1)
        self.ponteiro = ctypes.cast(ctypes.byref(self._area, 8), ctypes.c_void_p)


# ---- Finding the library ----
def _candidatos():
    """Where the library is looked for, in order: the environment variable, the installed prefix
    (this Python's prefix, /usr/local and the loader's own search), the build tree of a source
    checkout (build*/quelvar next to the bindings)."""
    explicita = os.environ.get(VARIAVEL_BIBLIOTECA)
    if explicita:
        yield explicita
        return
    prefixos = [Path(sys.prefix), Path("/usr/local"), Path("/usr")]
    for prefixo in prefixos:
        for pasta in ("lib", "lib64", f"lib/{_multiarch()}", "bin"):
            for nome in _NOMES:
                caminho = prefixo / pasta / nome
                if caminho.exists():
                    yield str(caminho)
    encontrada = ctypes.util.find_library("quelvar")
    if encontrada:
        yield encontrada
    raiz = Path(__file__).resolve().parents[3]
    if not (raiz / "quelvar" / "exports" / "exports.def").exists():
        return
    for construcao in sorted(raiz.glob("build*")):
        for nome in _NOMES:
            caminho = construcao / "quelvar" / nome
            if caminho.exists():
                yield str(caminho)


def _multiarch():
    return getattr(sys.implementation, "_multiarch", "") or ""


def _carrega():
    tentados = []
    carregador = ctypes.WinDLL if sys.platform == "win32" else ctypes.CDLL
    for caminho in _candidatos():
        try:
            return carregador(caminho), caminho
        except OSError as e:
            tentados.append(f"{caminho}: {e}")
    detalhe = "; ".join(tentados) if tentados else "nenhum arquivo encontrado"
    raise OSError(
        f"a biblioteca quelvar não foi encontrada ({detalhe}). Indique o arquivo em "
        f"{VARIAVEL_BIBLIOTECA}, instale-a (cmake --install) ou construa a árvore (build/quelvar)"
    )


_P = ctypes.c_void_p
_I = ctypes.c_int32
_FUNCAO = ctypes.WINFUNCTYPE if sys.platform == "win32" else ctypes.CFUNCTYPE
_AVISO = _FUNCAO(None, ctypes.c_char_p)
# A finding of Verifica_Arquivo_SEF: (contexto, linha, registro, gravidade, mensagem).
_CONSTATACAO = _FUNCAO(None, _P, _I, ctypes.c_char_p, _I, ctypes.c_char_p)

# The C signature of each kind of export (the kinds of the list of exports): (result, arguments).
_TIPOS = {
    "SESSION": (None, None),
    "VERSION": (_I, ()),
    "NOTICE": (None, (_AVISO,)),
    "FILTER": (None, (_P, _P, _P)),
    "PAD": (None, (_P, _P, _I)),
    "FORMAT": (None, (_P, _I, _I)),
    "DATE_TEST": (ctypes.c_uint8, (_P,)),
    "DATE_VALUE": (ctypes.c_double, (_P,)),
    "DATE_CONVERT": (None, (_P, _I)),
    "VALIDATOR": (ctypes.c_uint8, (_P,)),
    "VALIDATOR_PAIR": (ctypes.c_uint8, (_P, _P)),
    "VALIDATOR_COUNTED": (ctypes.c_uint8, (_P, _P)),
    "DESCRIBE_RECORD": (_I, (_P, _P, ctypes.POINTER(_I), ctypes.POINTER(_I))),
    "IDENTIFY_LINE": (_I, (_P, _P)),
    "DESCRIBE_FIELD": (_I, (_P, _I, _P, _P) + (ctypes.POINTER(_I),) * 4),
    "EXPLAIN": (_I, (ctypes.c_char_p, _I)),
    "RECORD": (_I, None),
    "SETTING": (None, (_I,)),
    "FILE_CHECK": (_I, (_P, _CONSTATACAO, _P)),
    "FINDING_FIELD": (_I, (_P, _P)),
    "FINDING_RULE": (_I, ()),
    "CHECKED_LINES": (_I, (_I,)),
}

_biblioteca = None
_caminho = None


def biblioteca():
    """The loaded library, with every export of the list typed; loaded on first use."""
    global _biblioteca, _caminho
    if _biblioteca is None:
        lib, caminho = _carrega()
        for nome, tipo, argumentos, _ in EXPORTACOES:
            funcao = getattr(lib, nome)
            resultado, tipos = _TIPOS[tipo]
            funcao.restype = resultado
            funcao.argtypes = tipos if tipos is not None else (_P,) * argumentos
        _biblioteca, _caminho = lib, caminho
    return _biblioteca


def caminho_biblioteca():
    """The file the library was loaded from."""
    biblioteca()
    return _caminho
