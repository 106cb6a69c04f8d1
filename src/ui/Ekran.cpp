#include "Ekran.h"

#include "Platforma.h"
#include "Wyglad.h"

#include <QKeyEvent>

namespace {
Przekazanie przekazanieProgramu = nullptr;
} // namespace

void Ustaw_przekazanie(Przekazanie przekazanie)
{
    przekazanieProgramu = przekazanie;
}

Ekran::Ekran(QWidget *rodzic)
    : QWidget(rodzic)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void Ekran::Dodaj_klawisze(const std::vector<Klawisz> &klawisze)
{
    m_klawisze.insert(m_klawisze.end(), klawisze.begin(), klawisze.end());
}

namespace {

bool Nacisnij(const Klawisz &wiersz)
{
    if (wiersz.akcja)
        return wiersz.akcja();
    switch (wiersz.warunek) {
    case Klawisz::Aktywny:
        return Kliknij_jesli_aktywny(wiersz.przycisk);
    case Klawisz::Widoczny:
        return Kliknij_jesli_widoczny(wiersz.przycisk);
    case Klawisz::Z_fokusem:
        // The window's own focus, whether or not the window is the active one.
        return wiersz.przycisk && wiersz.przycisk->window()->focusWidget() == wiersz.przycisk
            && Kliknij_jesli_widoczny(wiersz.przycisk);
    }
    return false;
}

} // namespace

void Ekran::Form_KeyPress(QKeyEvent *zdarzenie)
{
    // With Ctrl, Alt or Meta a letter is a shortcut habit (Ctrl+Z), never a key of a screen.
    if (zdarzenie->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return;
    for (const Klawisz &wiersz : m_klawisze) {
        if (wiersz.klawisz == zdarzenie->key() && Nacisnij(wiersz))
            return;
    }
}

bool Ekran::Przejdz(Cel cel)
{
    return przekazanieProgramu && przekazanieProgramu(cel, this);
}

void Ekran::Blad_odczytu(const Blad &blad, std::optional<Cel> dokad)
{
    platforma().Komunikat(this, QString::fromStdString(Opis_bledu(blad)));
    if (dokad)
        Przejdz(*dokad);
}
