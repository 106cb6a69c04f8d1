#pragma once

#include "Klawisz.h"
#include "Kontrolki.h"

#include <QString>

#include <vector>

class QWidget;

// The yes/no confirmation panel, hidden at first. Places are relative to `rodzic`
// (the picture area) and given by the frame's corner; text and buttons follow it.
// cmdTak and cmdNie are the window's default and cancel buttons through the screen's key
// table (klawisze()), not through
// QPushButton::setDefault, which would press a focused JA a second time.
struct Panel {
    Etykieta *lblKoniec = nullptr;
    Etykieta *lblTekst = nullptr;
    Przycisk *cmdTak = nullptr;
    Przycisk *cmdNie = nullptr;

    bool Widoczny() const { return !cmdTak->isHidden(); }
    void Pokaz(); // the four visible (the caller beeps and disables its buttons)
    void Ukryj();
    // The rows of the screen's key table that answer the panel: J for JA; Enter and Return
    // for the one of the two that holds the focus, JA when neither does; N and Escape for
    // NEIN. A screen whose N means more puts its own row first.
    std::vector<Klawisz> Klawisze() const;
};
struct UkladPanelu {
    double ramkaX, ramkaY; // lblKoniec
    double tekstX, tekstY; // lblTekst
    double takX, nieX, przyciskiY;
    double punktyTekstu; // font size of the question
};
Panel Utworz_panel(QWidget *rodzic, const UkladPanelu &uklad, const QString &pytanie);
