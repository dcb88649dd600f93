"""The texts of a record's fields from Python values: amounts, quantities and rates from Decimal,
int and float, codes and numbers from int, dates from datetime.date.

The library keeps only the digits of a numeric field, so an amount must reach it with exactly the
decimals its field implies ("518,19" in a field of 2; "518,1" would be 51.81). The values are
therefore formatted here from the field's declaration (kind, width, implied decimals), never by
str(float).
"""

import datetime
import decimal

# Wide enough for any field of 255 digits: no rounding ever happens in the arithmetic below.
_CONTEXTO = decimal.Context(prec=300, traps=[decimal.InvalidOperation])

_ACEITOS = {
    "alfa": ("str",),
    "data": ("str (DD/MM/AAAA)", "datetime.date"),
    "num": ("str", "int"),
    "valor": ("str", "Decimal", "int", "float"),
}


def _aceitos(tipo, decimais, ou):
    nomes = _ACEITOS.get("valor" if tipo == "num" and decimais > 0 else tipo, ("str",))
    return nomes[0] if len(nomes) == 1 else ", ".join(nomes[:-1]) + f" {ou} " + nomes[-1]


def tipos_aceitos(tipo, decimais):
    """The Python types a field of this kind takes, as help() shows them."""
    return _aceitos(tipo, decimais, "or")


def _erro_tipo(onde, valor, tipo, decimais):
    return TypeError(f"{onde} aceita {_aceitos(tipo, decimais, 'ou')}, não {type(valor).__name__}")


def texto_do_campo(valor, onde, tipo, largura, decimais):
    """The text to pass for a field: a str as given (the library fits it), anything else converted
    from its Python type, or TypeError / ValueError naming the field (`onde`)."""
    if isinstance(valor, str):
        return valor
    if valor is None:
        # An omitted field is empty; an explicit None is more often a missing value than a wish.
        raise TypeError(f'{onde} é None; passe "" para um campo vazio')
    if isinstance(valor, bool):
        raise TypeError(f"{onde}: bool não é um valor de campo (True e False não são números aqui)")
    if tipo == "data":
        return _data(valor, onde)
    if tipo == "num" and decimais > 0:
        return _valor(valor, onde, largura, decimais)
    if tipo == "num" and isinstance(valor, int):
        return _inteiro(valor, onde, largura)
    if tipo == "num":
        raise _erro_tipo(onde, valor, tipo, decimais)
    return valor  # an alphanumeric field takes only str: the short text refuses anything else


def _data(valor, onde):
    # A datetime carries a time and maybe a zone whose day is ambiguous: pass .date() explicitly.
    if isinstance(valor, datetime.datetime):
        raise TypeError(f"{onde} aceita datetime.date, não datetime.datetime: passe valor.date()")
    if isinstance(valor, datetime.date):
        return f"{valor.day:02d}/{valor.month:02d}/{valor.year:04d}"
    raise _erro_tipo(onde, valor, "data", 0)


def _sem_sinal(numero, valor, onde):
    # The layout's numbers have no sign (the library would drop a "-" and write the absolute
    # value): a negative value is refused, never written as if it were positive.
    if numero < 0:
        raise ValueError(f"{onde}: {valor!r} é negativo, e os campos numéricos do leiaute não têm sinal")


def _inteiro(valor, onde, largura):
    _sem_sinal(valor, valor, onde)
    texto = str(valor)
    if len(texto) > largura:
        raise ValueError(f"{onde}: {valor} tem {len(texto)} dígitos e o campo tem {largura}")
    return texto


def _valor(valor, onde, largura, decimais):
    if isinstance(valor, int):
        numero = decimal.Decimal(valor)
    elif isinstance(valor, decimal.Decimal):
        numero = valor
    elif isinstance(valor, float):
        numero = decimal.Decimal(valor)  # exact: the binary value the float holds
    else:
        raise _erro_tipo(onde, valor, "num", decimais)
    if not numero.is_finite():
        raise ValueError(f"{onde}: {valor!r} não é um número finito")
    _sem_sinal(numero, valor, onde)
    inteiros = largura - decimais
    if numero >= decimal.Decimal(10) ** inteiros:
        raise ValueError(
            f"{onde}: {valor!r} não cabe no campo de {largura} dígitos, {decimais} deles decimais "
            f"(no máximo {inteiros} antes da vírgula)"
        )
    passo = decimal.Decimal(1).scaleb(-decimais)
    fixado = numero.quantize(passo, rounding=decimal.ROUND_HALF_UP, context=_CONTEXTO)
    # More decimals than the field is refused, not rounded: a careful user wants to know that the
    # value written would differ from the value given. A float is taken as the decimal it stands
    # for when it is the float nearest to a number of the field's decimals (518.19 for 518.19).
    exato = fixado == numero if not isinstance(valor, float) else float(fixado) == valor
    if not exato:
        raise ValueError(
            f"{onde}: {valor!r} tem mais decimais que o campo, que tem {decimais}; arredonde antes "
            f"(por exemplo Decimal(...).quantize(Decimal('{passo}')))"
        )
    return format(abs(fixado), "f").replace(".", ",")
