/* A program of a user of the installed library: it opens a session in the working directory,
   writes record 10 (and is refused a second one), validates a CNPJ, filters a counted text through
   the memory manager, closes the session, and checks the three files. Exit status 0 when every
   result is the expected one. */
#include <quelvar.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int failures = 0;

static void check(int ok, const char* what) {
    if (!ok) {
        fprintf(stderr, "consumer: %s\n", what);
        ++failures;
    }
}

/* A short text: the length byte, then the characters. */
static const unsigned char* st(const char* text) {
    static unsigned char areas[16][256];
    static int next = 0;
    unsigned char* area = areas[next++ % 16];
    size_t n = strlen(text);
    area[0] = (unsigned char)n;
    memcpy(area + 1, text, n);
    return area;
}

/* The whole file in a buffer of its own (zero-terminated), with its size; NULL when unreadable. */
static char* contents(const char* name, long* size) {
    FILE* f = fopen(name, "rb");
    char* data;
    if (f == NULL) return NULL;
    fseek(f, 0, SEEK_END);
    *size = ftell(f);
    fseek(f, 0, SEEK_SET);
    data = malloc((size_t)*size + 1);
    if (data != NULL && fread(data, 1, (size_t)*size, f) != (size_t)*size) {
        free(data);
        data = NULL;
    }
    if (data != NULL) data[*size] = '\0';
    fclose(f);
    return data;
}

int main(void) {
    /* Record 10 as the layout composes it: "10", CNPJ (numeric, 14), state registration
       (alphanumeric, 14), name (35), municipality (30), state (2), fax (numeric, 10), the two dates
       as AAAAMMDD, then the four one-character codes; Windows-1252, CR LF after the line. */
    const char* expected = "10"
                           "11222333000181"
                           "032141840     "
                           "Com\xe9rcio Exemplo Ltda              "
                           "Recife                        "
                           "PE"
                           "8133334444"
                           "20050101"
                           "20050131"
                           "2311\r\n";
    const char* refused = "-16  S\xf3 deve haver 1(um) Registro10 no arquivo do SEF :: Fun\xe7\xe3o "
                          "Registro10 chamada mais de 1(uma) vez";
    unsigned char filtered[256];
    unsigned char* digits;
    unsigned char* punctuated;
    char* sef;
    char* erro;
    char* log;
    const char* row;
    const char* end;
    long size = 0;
    int i;

    check(Info_Versao() == 103, "Info_Versao is not 103");
    check(Verifica_CNPJ(st("11222333000181")) == 1, "a valid CNPJ was rejected");
    check(Verifica_CNPJ(st("11222333000182")) == 0, "a CNPJ with a wrong check digit was accepted");

    /* RemoveInvalid takes counted texts from the memory manager. */
    digits = QM_NovoTexto((const unsigned char*)"0123456789", 10);
    punctuated = QM_NovoTexto((const unsigned char*)"11.222.333/0001-81", 18);
    check(digits != NULL && punctuated != NULL, "QM_NovoTexto gave no text");
    RemoveInvalid(filtered, digits, punctuated);
    check(filtered[0] == 14 && memcmp(filtered + 1, "11222333000181", 14) == 0,
          "RemoveInvalid did not keep the 14 digits");
    QM_LiberaReferencia(digits);
    QM_LiberaReferencia(punctuated);

    Inicia_SEF(st("SEF.txt"), st("Erro.txt"), st("Log.txt"));
    for (i = 0; i < 2; ++i) {
        int32_t result = Registro10(st("11222333000181"), st("0321418-40"), st("Com\xe9rcio Exemplo Ltda"),
                                    st("Recife"), st("PE"), st("(81) 3333-4444"), st("01/01/2005"),
                                    st("31/01/2005"), st("2"), st("3"), st("1"), st("1"));
        check(result == (i == 0 ? 0 : -1),
              i == 0 ? "record 10 was rejected" : "a second record 10 was accepted");
    }
    Finaliza_SEF();

    sef = contents("SEF.txt", &size);
    check(sef != NULL && size == (long)strlen(expected) && memcmp(sef, expected, (size_t)size) == 0,
          "SEF.txt does not hold exactly the record 10 line");
    erro = contents("Erro.txt", &size);
    check(erro != NULL && strstr(erro, refused) != NULL, "Erro.txt does not report the second record 10");
    log = contents("Log.txt", &size);
    row = log == NULL ? NULL : strstr(log, "\r\nRegistro 10\t1\t0\t1\t");
    end = row == NULL ? NULL : strstr(row + 2, "\r\n");
    check(end != NULL && memcmp(end - 3, "%\t2", 3) == 0,
          "Log.txt does not count one written and one rejected record 10 (total 2)");
    free(sef);
    free(erro);
    free(log);

    if (failures == 0) printf("consumer: all results as expected\n");
    return failures == 0 ? 0 : 1;
}
