#pragma once

#include "Klawisz.h"

#include <QPointer>
#include <QWidget>

// A small window over the screen that opened it (the explanation, the Lernstand): its own
// keys are not passed on to the screen, closing it gives the screen the keys back, and
// leaving the screen takes it along. At most one of a kind is open over a screen.
class OknoNad : public QWidget
{
    Q_OBJECT
protected:
    OknoNad(QWidget *ekranPod, const QString &nazwa);

    void keyPressEvent(QKeyEvent *zdarzenie) override;
    void closeEvent(QCloseEvent *zdarzenie) override;
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

    QPointer<QWidget> m_ekran; // the screen that opened the window
    TabelaKlawiszy m_klawisze;
};

// Centres the new window over the screen, shows it and gives it the keys.
void Pokaz_nad(QWidget *okno, const QWidget *ekran);

// The window of kind T open over `ekran`, or nullptr.
template <class T> T *Otwarte_nad(const QWidget *ekran)
{
    for (auto *okno : ekran->findChildren<T *>(Qt::FindDirectChildrenOnly)) {
        if (okno->isVisible())
            return okno;
    }
    return nullptr;
}

// Closes the window of kind T open over `ekran`, if there is one.
template <class T> void Zamknij_nad(QWidget *ekran)
{
    if (T *okno = Otwarte_nad<T>(ekran))
        okno->close();
}
