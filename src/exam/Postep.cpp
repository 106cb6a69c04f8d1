#include "Postep.h"

#include "Ocena.h"
#include "bank/Pytanie.h"

#include <algorithm>

namespace {

struct StanPytania {
    int zakres = 0; // 1..18 once known
    bool odpowiadane = false;
    bool dobrzeZaPierwszym = false;
    int dobreZRzedu = 0; // counted right answers on the learning screen since the last wrong one
};

std::array<StanPytania, LICZBA_REKORDOW + 1> pytania;
std::vector<int> lista; // the Fehlerliste
std::size_t kursor = 0; // the place in lista that W takes next
std::vector<WynikTestu> testy;
bool testDoZapisania = false;
bool wizytaPoliczona = false;

bool naLiscie(int nr)
{
    return std::find(lista.begin(), lista.end(), nr) != lista.end();
}

void usunZListy(int nr)
{
    const auto it = std::find(lista.begin(), lista.end(), nr);
    if (it == lista.end())
        return;
    // The round goes on with the question after the one that left.
    if (std::size_t(it - lista.begin()) < kursor)
        --kursor;
    lista.erase(it);
}

// A right answer in a test neither counts towards leaving the list nor breaks the row.
void zapiszOdpowiedz(int nr, int zakres, bool dobrze, bool naNauce)
{
    if (nr < 1 || nr > LICZBA_REKORDOW)
        return;
    StanPytania &p = pytania[std::size_t(nr)];
    if (zakres >= 1 && zakres <= LICZBA_POZYCJI)
        p.zakres = zakres;
    if (!p.odpowiadane) {
        p.odpowiadane = true;
        p.dobrzeZaPierwszym = dobrze;
    }
    if (!dobrze) {
        p.dobreZRzedu = 0;
        if (!naLiscie(nr))
            lista.push_back(nr);
    } else if (naNauce && naLiscie(nr) && ++p.dobreZRzedu >= DOBRE_DO_ZEJSCIA) {
        p.dobreZRzedu = 0;
        usunZListy(nr);
    }
}

} // namespace

void Rozpocznij_test()
{
    testDoZapisania = true;
}

void Zapisz_test()
{
    if (!testDoZapisania)
        return;
    testDoZapisania = false;
    for (int i = 1; i <= LICZBA_POZYCJI; ++i)
        zapiszOdpowiedz(Wylosowane[i], i, !Zla_pozycja(i), false);
    const int zle = Policz_zle();
    testy.push_back({.zle = zle, .zdany = Zdany(zle)});
}

void Rozpocznij_wizyte()
{
    wizytaPoliczona = false;
}

bool Zapisz_sprawdzenie(int nr, int zakres, bool dobrze)
{
    if (wizytaPoliczona)
        return false;
    wizytaPoliczona = true;
    zapiszOdpowiedz(nr, zakres, dobrze, true);
    return true;
}

const std::vector<int> &Lista_bledow()
{
    return lista;
}

int Nastepny_z_listy(int pokazany)
{
    if (lista.empty())
        return 0;
    std::size_t i = kursor % lista.size();
    if (lista[i] == pokazany && lista.size() > 1)
        i = (i + 1) % lista.size();
    kursor = i + 1;
    return lista[i];
}

const std::vector<WynikTestu> &Testy()
{
    return testy;
}

std::array<PostepZakresu, LICZBA_POZYCJI + 1> Postep_zakresow()
{
    std::array<PostepZakresu, LICZBA_POZYCJI + 1> wynik{};
    for (std::size_t nr = 1; nr < pytania.size(); ++nr) {
        const StanPytania &p = pytania[nr];
        if (!p.odpowiadane || p.zakres < 1)
            continue;
        PostepZakresu &z = wynik[std::size_t(p.zakres)];
        ++z.pytania;
        if (p.dobrzeZaPierwszym)
            ++z.dobrzeZaPierwszym;
        if (naLiscie(int(nr)))
            ++z.naLiscie;
    }
    return wynik;
}

Gotowosc Ocen_gotowosc()
{
    int zdaneZRzedu = 0;
    for (auto it = testy.rbegin(); it != testy.rend() && it->zdany; ++it) {
        if (++zdaneZRzedu == TESTY_DO_GOTOWOSCI)
            break;
    }
    Gotowosc g;
    g.brakujaceTesty = TESTY_DO_GOTOWOSCI - zdaneZRzedu;
    g.naLiscie = int(lista.size());
    g.gotowy = g.brakujaceTesty == 0 && g.naLiscie == 0;
    return g;
}

void Zeruj_postep()
{
    pytania.fill({});
    lista.clear();
    kursor = 0;
    testy.clear();
    testDoZapisania = false;
    wizytaPoliczona = false;
}
