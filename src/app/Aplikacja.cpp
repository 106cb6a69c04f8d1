#include "Aplikacja.h"

#include "Przekazanie.h"
#include "exam/Losowanie.h"
#include "ui/Ekran.h"
#include "ui/Platforma.h"

#include <QKeyEvent>

Aplikacja::Aplikacja(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(TYTUL_PROGRAMU);
    Ustaw_zegar([] { return std::uint64_t(platforma().Zegar()); });
    Ustaw_przekazanie(&Przekaz);
}

bool Aplikacja::notify(QObject *odbiorca, QEvent *zdarzenie)
{
    // The toolkit passes an unhandled key press on to the parents within this one call;
    // nested calls for the same event must not run the screen's keys again.
    if (zdarzenie->type() != QEvent::KeyPress || zdarzenie == m_doreczane)
        return QApplication::notify(odbiorca, zdarzenie);
    auto *widget = qobject_cast<QWidget *>(odbiorca);
    auto *ekran = widget ? qobject_cast<Ekran *>(widget->window()) : nullptr;
    if (!ekran)
        return QApplication::notify(odbiorca, zdarzenie);

    QEvent *poprzednie = m_doreczane;
    m_doreczane = zdarzenie;
    ekran->Form_KeyPress(static_cast<QKeyEvent *>(zdarzenie));
    const bool wynik = QApplication::notify(odbiorca, zdarzenie);
    m_doreczane = poprzednie;
    return wynik;
}
