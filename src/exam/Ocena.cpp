#include "Ocena.h"

#include "Stan.h"

std::string Litery(std::int16_t a, std::int16_t b, std::int16_t c)
{
    std::string tekst;
    if (a == -1)
        tekst += 'A';
    if (b == -1)
        tekst += 'B';
    if (c == -1)
        tekst += 'C';
    return tekst;
}

std::string Litery_odpowiedzi(int i)
{
    return Litery(Odpowiedzi[i][0], Odpowiedzi[i][1], Odpowiedzi[i][2]);
}

std::string Litery_poprawne(int i)
{
    return Litery(Poprawne[i][0], Poprawne[i][1], Poprawne[i][2]);
}

bool Zla_pozycja(int i)
{
    for (int a = 0; a < LICZBA_ODPOWIEDZI; ++a) {
        if (Poprawne[i][a] != Odpowiedzi[i][a])
            return true;
    }
    return false;
}

int Policz_zle()
{
    int zle = 0;
    for (int i = 1; i <= LICZBA_POZYCJI; ++i) {
        if (Zla_pozycja(i))
            ++zle;
    }
    return zle;
}

bool Zdany(int zle)
{
    return zle <= DOPUSZCZALNE_BLEDY;
}
