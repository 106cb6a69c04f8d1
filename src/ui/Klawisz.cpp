#include "Klawisz.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

bool nacisnijWiersz(const Klawisz &wiersz)
{
    if (wiersz.akcja)
        return wiersz.akcja();
    switch (wiersz.warunek) {
    case Klawisz::Aktywny:
        return Kliknij_jesli_aktywny(wiersz.przycisk);
    case Klawisz::Widoczny:
        return Kliknij_jesli_widoczny(wiersz.przycisk);
    case Klawisz::ZFokusem:
        // The window's own focus, whether or not the window is the active one.
        return wiersz.przycisk && wiersz.przycisk->window()->focusWidget() == wiersz.przycisk
            && Kliknij_jesli_widoczny(wiersz.przycisk);
    }
    return false;
}

} // namespace

void TabelaKlawiszy::Dodaj(const std::vector<Klawisz> &wiersze)
{
    m_wiersze.insert(m_wiersze.end(), wiersze.begin(), wiersze.end());
}

bool TabelaKlawiszy::Nacisnij(const QKeyEvent *zdarzenie) const
{
    if (zdarzenie->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    for (const Klawisz &wiersz : m_wiersze) {
        if (wiersz.klawisz == zdarzenie->key() && nacisnijWiersz(wiersz))
            return true;
    }
    return false;
}

bool Kliknij_jesli_aktywny(QAbstractButton *przycisk)
{
    if (!przycisk || !przycisk->isEnabled())
        return false;
    przycisk->click();
    return true;
}

bool Kliknij_jesli_widoczny(QAbstractButton *przycisk)
{
    return przycisk && !przycisk->isHidden() && Kliknij_jesli_aktywny(przycisk);
}
