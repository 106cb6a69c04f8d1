#include "ListaNumerow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// The toolkit's type-ahead selects the first entry that begins with the typed text, and a
// repeated digit cycles through the entries that begin with it ("11" gave 110). Digits typed
// into the open list are taken here instead; every other key, and the wheel inside the open
// list, stay the list's own.
class NumerZKlawiatury final : public QObject
{
public:
    explicit NumerZKlawiatury(QComboBox *lista)
        : QObject(lista),
          m_lista(lista)
    { }

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Wheel && obiekt != m_lista->view()) {
            zdarzenie->accept();
            return true;
        }
        if (zdarzenie->type() == QEvent::KeyPress && obiekt == m_lista->view()) {
            const auto *klawisz = static_cast<QKeyEvent *>(zdarzenie);
            const QString tekst = klawisz->text();
            const auto modyfikatory = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
            if (tekst.size() == 1 && tekst[0].isDigit() && !(klawisz->modifiers() & modyfikatory)) {
                Wpisz(tekst);
                return true;
            }
        }
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    // A pause longer than the toolkit's own type-ahead allows starts a new number; a number
    // the list does not have starts again with the last digit.
    void Wpisz(const QString &cyfra)
    {
        if (!m_zegar.isValid() || m_zegar.elapsed() > QApplication::keyboardInputInterval())
            m_wpisane.clear();
        m_zegar.restart();
        const QString numer = m_wpisane + cyfra;
        if (Wybierz(numer))
            m_wpisane = numer;
        else if (Wybierz(cyfra))
            m_wpisane = cyfra;
        else
            m_wpisane.clear();
    }

    // Selects the entry that reads exactly `numer`; false when there is none.
    bool Wybierz(const QString &numer)
    {
        const int indeks = m_lista->findText(numer, Qt::MatchExactly);
        if (indeks < 0)
            return false;
        QAbstractItemView *widok = m_lista->view();
        const QModelIndex wpis = widok->model()->index(indeks, m_lista->modelColumn());
        widok->setCurrentIndex(wpis);
        widok->scrollTo(wpis);
        return true;
    }

    QComboBox *m_lista;
    QString m_wpisane;
    QElapsedTimer m_zegar;
};

} // namespace

void Ustaw_liste_numerow(QComboBox *comNrPyt)
{
    auto *filtr = new NumerZKlawiatury(comNrPyt);
    comNrPyt->installEventFilter(filtr);
    if (QLineEdit *pole = comNrPyt->lineEdit())
        pole->installEventFilter(filtr);
    comNrPyt->view()->installEventFilter(filtr);
}
