#pragma once

#include <functional>
#include <vector>

class QAbstractButton;
class QKeyEvent;

// One row of a window's key table: a key and the button it presses. A letter stands for
// both cases. A button of a panel presses only while it is shown, any other whenever it
// works; either way never while it is greyed. A row without a button runs a rule of the
// window's own, which says whether it took the key.
struct Klawisz {
    enum Warunek {
        Aktywny,  // the button works
        Widoczny, // the button works and is shown
        ZFokusem  // the button works, is shown and holds the window's focus
    };

    int klawisz = 0; // Qt::Key
    QAbstractButton *przycisk = nullptr;
    Warunek warunek = Aktywny;
    std::function<bool()> akcja = {};
};

// The key table of a window: the screens' and the explanation window's keys all go
// through one of these.
class TabelaKlawiszy
{
public:
    void Dodaj(const std::vector<Klawisz> &wiersze);

    // Of the rows of the key, presses the first whose button works; true when one did.
    // Plain keys only (Shift aside): with Ctrl, Alt or Meta a letter is a shortcut habit
    // (Ctrl+Z), never a key of the table.
    bool Nacisnij(const QKeyEvent *zdarzenie) const;

private:
    std::vector<Klawisz> m_wiersze;
};

// Runs a button's action as a click would, only while it is enabled; true when it ran.
bool Kliknij_jesli_aktywny(QAbstractButton *przycisk);
// For panel buttons: only while visible and enabled.
bool Kliknij_jesli_widoczny(QAbstractButton *przycisk);
