#pragma once

#include <string>

// What went wrong with the question file, and at which record.
enum class Usterka {
    Brak,
    BrakPliku,      // missing or cannot be opened
    BladOdczytu,    // opened, but reading failed
    ZaKrotki,       // the file ends before the record asked for
    PozaZakresem,   // a record number outside 1..490 was asked for
    ZlyNumer,       // Nr of record n is not n
    ZlaGrupa,       // Grupa falls, jumps by more than 1 or exceeds 18
    ZaMaloZakresow, // fewer than 18 ranges within the 490 records
    InnyPlik,       // not the file the test was drawn from
};

struct [[nodiscard]] Blad {
    Usterka usterka = Usterka::Brak;
    int rekord = 0;

    explicit operator bool() const { return usterka != Usterka::Brak; }
};

// The message for the user, in German, naming the file and what is wrong with it.
std::string Opis_bledu(const Blad &blad);
