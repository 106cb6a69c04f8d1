#pragma once

#include <QList>
#include <QWidget>

// Helpers for tests that drive the real screens.

// Runs the deferred deletions, so that screens closed by a hand-over are gone.
void Usun_zamkniete();

// The top-level windows that exist (after Usun_zamkniete), message boxes excluded.
QList<QWidget *> Okna();

// The one screen of type T that exists, or nullptr.
template <class T> T *Biezacy()
{
    for (QWidget *okno : Okna()) {
        if (auto *ekran = qobject_cast<T *>(okno))
            return ekran;
    }
    return nullptr;
}

// Where a key the user types goes: the window's focused control, or the window itself.
QWidget *Odbiorca_klawiszy(QWidget *okno);

// Deletes every top-level window: the clean slate between tests.
void Zamknij_wszystkie();

// Fails the test that looks for a control the window does not have, and ends it: the
// exception reaches GoogleTest, which reports it and still runs the fixture's TearDown.
[[noreturn]] void Brak_kontrolki(const QWidget *okno, const QString &nazwa);

// A named control of a window; fails the test when it does not exist.
template <class T> T *Kontrolka(const QWidget *okno, const QString &nazwa)
{
    T *w = okno ? okno->findChild<T *>(nazwa) : nullptr;
    if (!w)
        Brak_kontrolki(okno, nazwa);
    return w;
}
