#pragma once

#include "bank/Pytanie.h"

#include <string>
#include <vector>

// The content rules of a question file, checked over decoded records.
struct WynikKontroli {
    std::vector<std::string> bledy; // rules broken: the file must not be used
    std::vector<std::string> ostrzezenia;
    std::vector<int> rozmiaryZakresow; // records per range 1..18
    int zRysunkiem = 0;
    int poprawnych[4] = {0, 0, 0, 0}; // questions with 0, 1, 2, 3 correct answers
};

WynikKontroli Sprawdz_rekordy(const std::vector<Pytanie> &rekordy);

// The picture files (UTF-8 file names in the picture folder) that the records name.
std::vector<std::string> Nazwy_rysunkow(const std::vector<Pytanie> &rekordy);

// Where the keys sit among the places A, B, C: the order of the answers must not give the
// key away. The limits are those of data/README.md.
struct UkladKluczy {
    int pytan = 0;
    double miejsca[3] = {0, 0, 0}; // share of the questions in which A, B, C is correct
    double najwyzszyWZakresie = 0; // the highest share of one place among one range's questions
    int zakresNajwyzszy = 0;       // ... in this range
    int miejsceNajwyzsze = 0;      // ... for this place, 0 = A
    int pojedynczych = 0;          // questions with one correct answer
    double pojedyncze[3] = {0, 0, 0};
    double najlepszeZaznaczenie = 0; // expected right of 18 for the best fixed ticking
    int zestawNajlepszy = 0;         // its letters: bit 0 = A, 1 = B, 2 = C
    std::vector<std::string> bledy;  // limits broken
};

inline constexpr int MIEJSCE_OD_PROC = 40, MIEJSCE_DO_PROC = 65, ZAKRES_DO_PROC = 75,
                     POJEDYNCZE_OD_PROC = 25;
inline constexpr double ZAZNACZENIE_DO = 3.2;

// Over the first LICZBA_REKORDOW records, by their Grupa.
UkladKluczy Sprawdz_uklad(const std::vector<Pytanie> &rekordy);

// The letters of a set of places, "A + C".
std::string Litery(int zestaw);
