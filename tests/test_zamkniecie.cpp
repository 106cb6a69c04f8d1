// A close request from outside the program (the window manager's close, as Alt+F4, a
// taskbar's Close or WM_DELETE_WINDOW bring it; or another part of the system closing the
// window) never ends a test or the program: every screen answers it as its own way out, and
// only the program's own confirmations end it.
#include "support/NaBanku.h"

#include "app/Przekazanie.h"
#include "screens/learning/frmNauka.h"
#include "screens/menu/frmStart.h"
#include "screens/mock_exam/frmTest.h"
#include "screens/results/frmWyniki.h"
#include "screens/review/frmZobacz.h"
#include "ui/Wyglad.h"
#include "ui/frmErklarung.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

enum class Zrodlo {
    // What the window manager's close becomes once the platform has it: a close event
    // sent to the window's native window, which hands it to the widget as a spontaneous one.
    Menedzer_okien,
    // QWidget::close() from outside the screen's own code (a session ending closes every
    // window so).
    Zamkniecie_okna,
};

void PrintTo(Zrodlo z, std::ostream *o)
{
    *o << (z == Zrodlo::Menedzer_okien ? "the window manager" : "a close call");
}

// Records whether the close event a widget received came from the window system.
class Podgladacz : public QObject
{
public:
    int zamkniecia = 0;
    bool spontaniczne = false;

protected:
    bool eventFilter(QObject *, QEvent *zdarzenie) override
    {
        // The first one: a way out that leaves the screen closes it once more itself.
        if (zdarzenie->type() == QEvent::Close && zamkniecia++ == 0)
            spontaniczne = zdarzenie->spontaneous();
        return false;
    }
};

struct Przypadek {
    const char *nazwa;
    std::function<QWidget *()> otworz; // the window the request goes to
    const char *zostaje;               // the screen shown afterwards
    bool panel;                        // its JA/NEIN confirmation is open
    Qt::Key potem;                     // a key pressed next, or 0
    const char *poKlawiszu;            // the screen after it ("" for none: the program ended)
};
void PrintTo(const Przypadek &p, std::ostream *o)
{
    *o << p.nazwa;
}

QWidget *ekranPo(Cel cel, Cel z)
{
    if (!Przekaz(z, nullptr) || !Przekaz(cel, Okna().value(0)))
        return nullptr;
    Usun_zamkniete();
    return Okna().value(0);
}

QWidget *test()
{
    return Start_programu() ? Okna().value(0) : nullptr;
}

QWidget *wyniki()
{
    if (!Start_programu())
        return nullptr;
    QTest::keyClick(Okna().value(0), Qt::Key_E);
    QTest::keyClick(Okna().value(0), Qt::Key_J);
    Usun_zamkniete();
    return Okna().value(0);
}

QWidget *przeglad()
{
    QWidget *w = wyniki();
    if (w)
        QTest::keyClick(w, Qt::Key_P);
    Usun_zamkniete();
    return Okna().value(0);
}

QWidget *objasnienie()
{
    QWidget *zobacz = przeglad();
    if (!zobacz)
        return nullptr;
    QTest::keyClick(zobacz, Qt::Key_H);
    return frmErklarung::Otwarte(zobacz);
}

const Przypadek PRZYPADKI[] = {
    {"Test", test, "frmTest", true, Qt::Key_J, "frmWyniki"},
    {"Learning", [] { return ekranPo(Cel::Nauka, Cel::Start); }, "frmNauka", true, Qt::Key_J,
     "frmStart"},
    {"Menu", [] { return Przekaz(Cel::Start, nullptr) ? Okna().value(0) : nullptr; }, "frmStart",
     true, Qt::Key_J, ""},
    {"Results", wyniki, "frmStart", false, Qt::Key(0), nullptr},
    {"Review", przeglad, "frmWyniki", false, Qt::Key(0), nullptr},
    {"Explanation", objasnienie, "frmZobacz", false, Qt::Key(0), nullptr},
};

class Zamkniecie : public Test_na_banku,
                   public testing::WithParamInterface<std::tuple<Przypadek, Zrodlo>>
{
};

TEST_P(Zamkniecie, IsAnsweredAsTheScreensOwnWayOut)
{
    const auto &[p, zrodlo] = GetParam();
    const QPointer<QWidget> okno = p.otworz();
    ASSERT_TRUE(okno);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
    Podgladacz podgladacz;
    okno->installEventFilter(&podgladacz);

    if (zrodlo == Zrodlo::Menedzer_okien) {
        ASSERT_TRUE(okno->windowHandle());
        QCloseEvent zdarzenie;
        QCoreApplication::sendEvent(okno->windowHandle(), &zdarzenie);
    } else {
        okno->close();
    }
    // The screen answers once the request is done with, as the event loop goes on.
    QCoreApplication::processEvents();
    Usun_zamkniete();
    ASSERT_GE(podgladacz.zamkniecia, 1);
    EXPECT_EQ(podgladacz.spontaniczne, zrodlo == Zrodlo::Menedzer_okien)
        << "the request arrives as the window system delivers it";

    // Exactly one screen, the one the screen's way out leads to.
    QList<QWidget *> ekrany;
    for (QWidget *w : Okna()) {
        if (!qobject_cast<frmErklarung *>(w))
            ekrany << w;
    }
    ASSERT_EQ(ekrany.size(), 1);
    QWidget *teraz = ekrany[0];
    EXPECT_STREQ(teraz->metaObject()->className(), p.zostaje);
    EXPECT_TRUE(teraz->isVisible());
    if (std::string(p.nazwa) == "Explanation") {
        EXPECT_EQ(frmErklarung::Otwarte(teraz), nullptr) << "the explanation window closed";
    }
    if (p.panel) {
        EXPECT_EQ(teraz, okno.data());
        EXPECT_TRUE(Kontrolka<Przycisk>(teraz, "cmdTak")->isVisibleTo(teraz))
            << "the JA/NEIN confirmation, as E opens it";
    }

    // The program's own confirmation still ends what it ends.
    if (p.potem != 0) {
        QTest::keyClick(teraz, p.potem);
        Usun_zamkniete();
        if (*p.poKlawiszu == '\0') {
            EXPECT_TRUE(Okna().isEmpty()) << "JA on the menu ends the program";
        } else {
            ASSERT_EQ(Okna().size(), 1);
            EXPECT_STREQ(Okna()[0]->metaObject()->className(), p.poKlawiszu);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Zamkniecie,
    testing::Combine(testing::ValuesIn(PRZYPADKI),
                     testing::Values(Zrodlo::Menedzer_okien, Zrodlo::Zamkniecie_okna)),
    [](const auto &opis) {
        return std::string(std::get<0>(opis.param).nazwa)
            + (std::get<1>(opis.param) == Zrodlo::Menedzer_okien ? "_windowManager" : "_closeCall");
    });

} // namespace
