"""quelvar: the SEF file generator Quelvar from Python.

    import quelvar

    with quelvar.Sessao("SEF.txt", "Erro_SEF.txt", "Log_SEF.txt") as s:
        s.registro10(cnpj_do_estabelecimento_informante="11222333000181", ...)
        ...
        s.registro90()
    print(s.estatisticas["Total"])

    quelvar.verifica_cnpj("11222333000181")   # True
    quelvar.formato_num2("518,19", 13)        # "0000000051819"

One method per record export (its name in lower case: registro10, registro60m,
registro88_s10_d00), taking the fields positionally in the layout's order or by keyword with the
names of quelvar.REGISTROS (made from the fields' trace labels); an omitted field is an empty text.
It returns the export's result: 0 when the line was written, -1 when the record was rejected (its
block is in the error report). Texts are str, converted to Windows-1252; a character without a
Windows-1252 form, or a text longer than 255 characters, raises ValueError before any call.

The library is looked for in the file named by QUELVAR_LIBRARY, then in the installed prefix, then
in the build tree of a source checkout.
"""

import inspect
from typing import NamedTuple

from ._assinaturas import EXPORTACOES, PARES, REGISTROS
from ._biblioteca import (
    VARIAVEL_BIBLIOTECA,
    TextoContado,
    biblioteca,
    caminho_biblioteca,
    de_cp1252,
    le_texto_curto,
    texto_curto,
    _AVISO,
)

__version__ = "1.0.3"

# The names under which the library writes a blank file name.
NOMES_PADRAO = ("c:\\SEF.txt", "c:\\Erro_SEF.txt", "c:\\Log_SEF.txt")


class Estatistica(NamedTuple):
    """One line of the statistics log: a record type ("10", "60", "88", or "Total")."""

    tipo: str
    gravados: int
    observacoes: int
    erros: int


def _em_branco(nome):
    return all(ord(c) <= 32 for c in nome)


_sessao_aberta = None


class Sessao:
    """The generation session: Inicia_SEF on creation, Finaliza_SEF on close (or at the end of a
    with block). The library holds one session per process: a second Sessao while one is open
    raises RuntimeError. A blank file name is written under the layout's default name."""

    def __init__(self, sef="SEF.txt", erro="Erro_SEF.txt", log="Log_SEF.txt"):
        global _sessao_aberta
        textos = [texto_curto(n, f"o nome do arquivo {q}") for n, q in zip((sef, erro, log), ("SEF", "de erros", "de log"))]
        if _sessao_aberta is not None:
            raise RuntimeError("já há uma sessão aberta neste processo: feche-a antes de abrir outra")
        lib = biblioteca()
        self._nomes = (sef, erro, log)
        self._aberta = True
        lib.Inicia_SEF(*textos)
        _sessao_aberta = self

    def __enter__(self):
        return self

    def __exit__(self, *excecao):
        self.fechar()
        return False

    @property
    def aberta(self):
        return self._aberta

    def fechar(self):
        """Finaliza_SEF: closes the session and writes the statistics log. Closing twice does
        nothing."""
        global _sessao_aberta
        if not self._aberta:
            return
        self._aberta = False
        _sessao_aberta = None
        biblioteca().Finaliza_SEF()

    @property
    def arquivos(self):
        """The names of the three files as the library writes them (SEF, errors, log)."""
        return tuple(p if _em_branco(n) else n for n, p in zip(self._nomes, NOMES_PADRAO))

    @property
    def estatisticas(self):
        """The counts per record type, read back from the statistics log once the session is
        closed: {"10": Estatistica("10", 1, 0, 0), ..., "Total": ...}. Types without any call are
        not in the log and not in the result."""
        if self._aberta:
            raise RuntimeError("as estatísticas são escritas no log por Finaliza_SEF: feche a sessão antes")
        caminho = self.arquivos[2]
        try:
            with open(caminho, "rb") as f:
                conteudo = de_cp1252(f.read())
        except OSError as e:
            raise OSError(f"o log de estatísticas {caminho!r} não pôde ser lido: {e}") from e
        linhas = conteudo.split("\r\n")
        inicio = max((i for i, l in enumerate(linhas) if l.startswith("Est")), default=0)
        out = {}
        for linha in linhas[inicio:]:
            c = linha.split("\t")
            if len(c) >= 4 and c[0].startswith("Registro "):
                t = c[0][len("Registro ") :]
                out[t] = Estatistica(t, int(c[1]), int(c[2]), int(c[3]))
            elif len(c) >= 5 and c[0] == "Total":
                out["Total"] = Estatistica("Total", int(c[2]), int(c[3]), int(c[4]))
        return out

    def _registra(self, exportacao, metodo, nomes, args, kwargs):
        if len(args) > len(nomes):
            raise TypeError(f"{metodo}() recebe no máximo {len(nomes)} campos ({len(args)} dados)")
        valores = list(args) + [""] * (len(nomes) - len(args))
        for nome, valor in kwargs.items():
            try:
                i = nomes.index(nome)
            except ValueError:
                raise TypeError(
                    f"{metodo}() não tem o campo {nome!r}; os campos são: {', '.join(nomes) or 'nenhum'}"
                ) from None
            if i < len(args):
                raise TypeError(f"{metodo}(): o campo {nome!r} foi dado por posição e por nome")
            valores[i] = valor
        textos = []
        for nome, valor in zip(nomes, valores):
            if valor is None:
                valor = ""
            textos.append(texto_curto(valor, f"{metodo}(): o campo {nome}"))
        if not self._aberta:
            raise RuntimeError(f"{metodo}(): a sessão já foi fechada")
        return getattr(biblioteca(), exportacao)(*textos)


def _metodo_registro(exportacao, nome_python, parametros):
    nomes = tuple(p[0] for p in parametros)

    def metodo(self, *args, **kwargs):
        return self._registra(exportacao, nome_python, nomes, args, kwargs)

    metodo.__name__ = metodo.__qualname__ = nome_python
    campos = "\n".join(f"    {n}: {tipo} {largura} ({rotulo})" for n, tipo, largura, rotulo in parametros)
    metodo.__doc__ = (
        f"{exportacao}: 0 when the line was written, -1 when the record was rejected.\n\n"
        + (f"Fields (kind and width in the line):\n{campos}" if campos else "No fields.")
    )
    metodo.__signature__ = inspect.Signature(
        [inspect.Parameter("self", inspect.Parameter.POSITIONAL_OR_KEYWORD)]
        + [inspect.Parameter(n, inspect.Parameter.POSITIONAL_OR_KEYWORD, default="") for n in nomes]
    )
    return metodo


for _exportacao, _tipo, _, _nome in EXPORTACOES:
    if _tipo == "RECORD":
        setattr(Sessao, _nome, _metodo_registro(_exportacao, _nome, REGISTROS[_exportacao]))


# ---- Validators, formatters and dates: str in, str (or bool, float) out ----
def _largura(largura, onde):
    if isinstance(largura, bool) or not isinstance(largura, int):
        raise TypeError(f"{onde}: a largura deve ser int, não {type(largura).__name__}")
    if not 0 <= largura <= 255:
        raise ValueError(f"{onde}: a largura {largura} está fora de 0 a 255")
    return largura


def _funcao(exportacao, tipo, nome):
    def c():
        return getattr(biblioteca(), exportacao)

    if tipo == "VERSION":

        def f():
            return int(c()())

    elif tipo == "VALIDATOR":

        def f(valor):
            return c()(texto_curto(valor, f"{nome}(): o valor")) == 1

    elif tipo == "VALIDATOR_PAIR":
        primeiro, segundo = PARES[exportacao]

        def f(*args, **kwargs):
            valores = _signature_par.bind(*args, **kwargs).arguments
            a = texto_curto(valores[primeiro], f"{nome}(): o parâmetro {primeiro}")
            b = texto_curto(valores[segundo], f"{nome}(): o parâmetro {segundo}")
            return c()(a, b) == 1

        # Named as the header names them (cep, uf; inscricao, uf).
        _signature_par = inspect.Signature(
            [inspect.Parameter(n, inspect.Parameter.POSITIONAL_OR_KEYWORD) for n in (primeiro, segundo)]
        )
        f.__signature__ = _signature_par

    elif tipo == "VALIDATOR_COUNTED":

        def f(inscricao, uf):
            i = TextoContado(inscricao, f"{nome}(): a inscrição")
            u = TextoContado(uf, f"{nome}(): a UF")
            return c()(i.ponteiro, u.ponteiro) == 1

    elif tipo == "DATE_TEST":

        def f(data):
            return c()(texto_curto(data, f"{nome}(): a data")) == 1

    elif tipo == "DATE_VALUE":

        def f(data):
            return float(c()(texto_curto(data, f"{nome}(): a data")))

    elif tipo == "DATE_CONVERT":

        def f(data):
            t = texto_curto(data, f"{nome}(): a data")
            c()(t, 255)
            return le_texto_curto(t)

    elif tipo == "FORMAT":

        def f(texto, largura):
            t = texto_curto(texto, f"{nome}(): o texto")
            c()(t, 255, _largura(largura, f"{nome}()"))
            return le_texto_curto(t)

    elif tipo == "PAD":

        def f(texto, largura):
            t = texto_curto(texto, f"{nome}(): o texto")
            w = _largura(largura, f"{nome}()")
            resultado = texto_curto("")
            c()(resultado, t, w)
            return le_texto_curto(resultado)

    elif tipo == "FILTER":

        def f(permitidos, texto):
            p = TextoContado(permitidos, f"{nome}(): os caracteres permitidos")
            t = TextoContado(texto, f"{nome}(): o texto")
            resultado = texto_curto("")
            c()(resultado, p.ponteiro, t.ponteiro)
            return le_texto_curto(resultado)

    elif tipo == "NOTICE":

        def f(aviso):
            """Installs the library's message box: aviso(texto: str) is called with the message
            (such as "Erro ao tentar escrever no arquivo " and the name); None restores the
            default (a line on standard error)."""
            global _aviso_instalado
            if aviso is None:
                c()(_AVISO())
                _aviso_instalado = None
                return
            if not callable(aviso):
                raise TypeError(f"{nome}(): o aviso deve ser chamável ou None")
            ponte = _AVISO(lambda texto: aviso(de_cp1252(texto or b"")))
            c()(ponte)
            _aviso_instalado = ponte  # kept alive while the library may call it

    else:
        return None
    f.__name__ = f.__qualname__ = nome
    if f.__doc__ is None:
        f.__doc__ = f"{exportacao} of the library quelvar."
    return f


_aviso_instalado = None
__all__ = ["Sessao", "Estatistica", "REGISTROS", "EXPORTACOES", "NOMES_PADRAO", "VARIAVEL_BIBLIOTECA", "caminho_biblioteca"]
for _exportacao, _tipo, _, _nome in EXPORTACOES:
    _f = _funcao(_exportacao, _tipo, _nome)
    if _f is not None:
        globals()[_nome] = _f
        __all__.append(_nome)
del _exportacao, _tipo, _nome, _f
