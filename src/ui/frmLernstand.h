#pragma once

#include "OknoNad.h"
#include "Wyglad.h"

#include <array>

// The run's Lernstand over the screen that opened it (the menu or the learning screen):
// per range the questions answered, right at the first try and on the Fehlerliste, the
// tests of the run, the numbers on the Fehlerliste and whether the candidate is ready,
// as they stand when it opens. The range titles come from bereiche.txt in the working
// directory, read each time it opens. Not modal; leaving the screen below closes it.
class frmLernstand final : public OknoNad
{
    Q_OBJECT
public:
    // Opens the window centred over `ekran`, in place of one already open there.
    static frmLernstand *Otworz(QWidget *ekran);
    // Closes the window open over `ekran`, if there is one.
    static void Zamknij(QWidget *ekran);
    // The window open over `ekran`, or nullptr.
    static frmLernstand *Otwarte(const QWidget *ekran);

private:
    explicit frmLernstand(QWidget *ekran);

    void Utworz_tabele();
    void Utworz_podsumowanie();
    void Pokaz_zakresy();
    void Pokaz_podsumowanie();
    void cmdZamknij_Click();

    Etykieta *lblRamka = nullptr;
    Etykieta *lblTytul = nullptr;
    std::array<Etykieta *, 4> lblNaglowek{};
    // Per range 1..18 (slot 0 unused): its number and title, and its three figures.
    std::array<Etykieta *, LICZBA_POZYCJI + 1> lblZakres{};
    std::array<Etykieta *, LICZBA_POZYCJI + 1> lblPytania{};
    std::array<Etykieta *, LICZBA_POZYCJI + 1> lblDobrze{};
    std::array<Etykieta *, LICZBA_POZYCJI + 1> lblNaLiscie{};
    Etykieta *lblTesty = nullptr;
    Etykieta *lblLista = nullptr;
    Etykieta *lblGotowosc = nullptr;
    Etykieta *lblUwaga = nullptr;
    Przycisk *cmdZamknij = nullptr;
};

// The sentence on readiness, with the rule it follows.
QString Zdanie_o_gotowosci();
