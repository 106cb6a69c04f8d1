#pragma once

#include <functional>

class QAbstractButton;

// One row of a screen's key table: a key and the button it presses. A letter stands for
// both cases. A button of a panel presses only while it is shown, any other whenever it
// works; either way never while it is greyed. A row without a button runs a rule of the
// screen's own, which says whether it took the key.
struct Klawisz {
    enum Warunek {
        Aktywny,  // the button works
        Widoczny, // the button works and is shown
        Z_fokusem // the button works, is shown and holds the window's focus
    };

    int klawisz = 0; // Qt::Key
    QAbstractButton *przycisk = nullptr;
    Warunek warunek = Aktywny;
    std::function<bool()> akcja = {};
};
