#include "Przekazanie.h"

#include "screens/learning/frmNauka.h"
#include "screens/menu/frmStart.h"
#include "screens/mock_exam/frmTest.h"
#include "screens/results/frmWyniki.h"
#include "screens/review/frmZobacz.h"
#include "ui/Dostepnosc.h"
#include "ui/Platforma.h"
#include "ui/Wyglad.h"

#include <QTimer>

namespace {

Ekran *utworz(Cel cel)
{
    switch (cel) {
    case Cel::Test:
        return new frmTest;
    case Cel::Wyniki:
        return new frmWyniki;
    case Cel::Zobacz:
        return new frmZobacz;
    case Cel::Start:
        return new frmStart;
    case Cel::Nauka:
        return new frmNauka;
    }
    return nullptr;
}

} // namespace

bool Przekaz(Cel cel, QWidget *biezacy)
{
    Ekran *nowy = utworz(cel);
    if (const Blad blad = nowy->Form_Load()) {
        delete nowy;
        Biezaca_platforma().Komunikat(biezacy, QString::fromStdString(Opis_bledu(blad)));
        return false;
    }
    Nazwij_kontrolki(nowy);
    Wysrodkuj(nowy);
    nowy->show();
    nowy->activateWindow();

    if (biezacy) {
        for (QTimer *timer : biezacy->findChildren<QTimer *>())
            timer->stop();
        // Screens delete themselves on close, after the event that closed them.
        if (auto *ekran = qobject_cast<Ekran *>(biezacy))
            ekran->Zamknij();
        else
            biezacy->close();
    }
    return true;
}

bool Start_programu()
{
    return Przekaz(Cel::Test, nullptr);
}
