#pragma once

#include "ui/Drukarka.h"

#include <QString>

// What the certificate form holds when Drucke is clicked.
struct DaneSwiadectwa {
    QString dzien, miesiac, rok;
    QString imie, nazwisko;
    bool kobieta = true; // optPlec(0) "Frau" selected
};

// The printer error that the printing layer reports when no printer is installed.
inline constexpr int BLAD_BRAK_DRUKARKI = BLAD_DRUKARKI;

// Prints the certificate of the finished test (Zle, Odpowiedzi, Poprawne) on the default
// printer. Returns 0, or the error code of the failure that abandoned the sequence.
int Drukuj_swiadectwo(const DaneSwiadectwa &dane);
