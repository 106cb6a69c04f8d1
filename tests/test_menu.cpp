// The menu: its layout, the exit confirmation and its keys, and a question file that has
// gone bad since launch.
#include "support/NaBanku.h"

#include "app/Przekazanie.h"
#include "screens/learning/frmNauka.h"
#include "screens/menu/frmStart.h"
#include "screens/mock_exam/frmTest.h"
#include "ui/Wyglad.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class Menu : public Test_na_banku
{
protected:
    frmStart *Otworz()
    {
        EXPECT_TRUE(Przekaz(Cel::Start, nullptr));
        EXPECT_EQ(Okna().size(), 1);
        return Biezacy<frmStart>();
    }

    static Przycisk *P(const QWidget *w, const char *nazwa)
    {
        return Kontrolka<Przycisk>(w, QString::fromLatin1(nazwa));
    }

    // The panel shown and the three menu buttons out of use, or the other way round.
    static void Sprawdz_panel(const QWidget *w, bool widoczny)
    {
        for (const char *nazwa : {"lblKoniec", "lblTekst", "cmdTak", "cmdNie"})
            EXPECT_EQ(!Kontrolka<QWidget>(w, QString::fromLatin1(nazwa))->isHidden(), widoczny)
                << nazwa;
        for (const char *nazwa : {"cmdTest", "cmdNauka", "cmdKoniec"})
            EXPECT_EQ(P(w, nazwa)->isEnabled(), !widoczny) << nazwa;
    }
};

TEST_F(Menu, OpensInItsInitialLayout)
{
    frmStart *w = Otworz();
    EXPECT_EQ(w->windowTitle(), "Tamvik B  - Menü");
    EXPECT_EQ(w->size(), QSize(417, 319));
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    auto *Picture1 = Kontrolka<QLabel>(w, "Picture1");
    EXPECT_EQ(Picture1->pixmap().size(), Picture1->size()) << "the title picture fills the box";
    const std::pair<const char *, const char *> napisy[] = {{"cmdTest", "&Test"},
                                                            {"cmdNauka", "&Lehre"},
                                                            {"cmdKoniec", "&Ende"},
                                                            {"cmdTak", "&JA"},
                                                            {"cmdNie", "&NEIN"}};
    for (const auto &[nazwa, napis] : napisy)
        EXPECT_EQ(P(w, nazwa)->text(), QString::fromLatin1(napis)) << nazwa;
    EXPECT_EQ(P(w, "cmdTak")->parentWidget(), Picture1);
    EXPECT_EQ(Kontrolka<Etykieta>(w, "lblTekst")->text(), "Willst du sicher den Programm beenden?");
    Sprawdz_panel(w, false);
}

TEST_F(Menu, PanelKeysDoNothingWhileThePanelIsHidden)
{
    frmStart *w = Otworz();
    for (const Qt::Key klawisz :
         {Qt::Key_J, Qt::Key_N, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(w, klawisz);
        EXPECT_EQ(Okna(), QList<QWidget *>{w}) << klawisz;
        Sprawdz_panel(w, false);
    }
    EXPECT_EQ(PlatformaTestowa::Ta().beepy, 0);
}

TEST_F(Menu, EndeOpensThePanelWithABeepAndNeinClosesIt)
{
    struct Sposob {
        const char *nazwa;
        std::function<void(frmStart *)> otworz, zamknij;
    };
    const auto klawisz = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [k, m](frmStart *w) { QTest::keyClick(w, k, m); };
    };
    const auto klik = [](const char *nazwa) {
        return [nazwa](frmStart *w) { QTest::mouseClick(P(w, nazwa), Qt::LeftButton); };
    };
    const Sposob sposoby[] = {
        {"clicks", klik("cmdKoniec"), klik("cmdNie")},
        {"keys e, n", klawisz(Qt::Key_E), klawisz(Qt::Key_N)},
        {"keys E, N", klawisz(Qt::Key_E, Qt::ShiftModifier), klawisz(Qt::Key_N, Qt::ShiftModifier)},
        {"key E, Escape", klawisz(Qt::Key_E), klawisz(Qt::Key_Escape)},
    };
    frmStart *w = Otworz();
    int beepy = 0;
    for (const Sposob &s : sposoby) {
        SCOPED_TRACE(s.nazwa);
        s.otworz(w);
        EXPECT_EQ(PlatformaTestowa::Ta().beepy, ++beepy);
        Sprawdz_panel(w, true);
        s.zamknij(w);
        Sprawdz_panel(w, false);
        EXPECT_EQ(Okna(), QList<QWidget *>{w});
    }
}

TEST_F(Menu, WhileThePanelShowsTheMenuButtonsDoNothing)
{
    frmStart *w = Otworz();
    QTest::keyClick(w, Qt::Key_E);
    for (const Qt::Key klawisz : {Qt::Key_T, Qt::Key_L, Qt::Key_E}) {
        QTest::keyClick(w, klawisz);
        EXPECT_EQ(Okna(), QList<QWidget *>{w}) << klawisz;
    }
    for (const char *nazwa : {"cmdTest", "cmdNauka", "cmdKoniec"}) {
        QTest::mouseClick(P(w, nazwa), Qt::LeftButton);
        EXPECT_EQ(Okna(), QList<QWidget *>{w}) << nazwa;
    }
    EXPECT_EQ(PlatformaTestowa::Ta().beepy, 1);
    Sprawdz_panel(w, true);

    // NEIN gives all three back.
    QTest::keyClick(w, Qt::Key_N);
    QTest::keyClick(w, Qt::Key_T);
    EXPECT_NE(Biezacy<frmTest>(), nullptr);
    EXPECT_EQ(Okna().size(), 1);
}

TEST_F(Menu, JaEndsTheEventLoopWithStatusZero)
{
    // As the program runs: the event loop ends when its last window closes.
    QApplication::setQuitOnLastWindowClosed(true);
    frmStart *w = Otworz();
    QTimer::singleShot(0, w, [w] {
        QTest::keyClick(w, Qt::Key_E);
        QTest::keyClick(w, Qt::Key_J);
    });
    // Only fires when JA failed to end the loop: ends it with another status.
    QTimer zabezpieczenie;
    zabezpieczenie.setSingleShot(true);
    QObject::connect(&zabezpieczenie, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    zabezpieczenie.start(10000);
    const int status = QApplication::exec();
    QApplication::setQuitOnLastWindowClosed(false);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(Okna().isEmpty());
}

TEST_F(Menu, TestAndLehreHandOverInEitherCase)
{
    struct Wybor {
        Qt::Key klawisz;
        Qt::KeyboardModifiers mod;
        const char *dokad;
    };
    const Wybor wybory[] = {{Qt::Key_T, Qt::NoModifier, "frmTest"},
                            {Qt::Key_T, Qt::ShiftModifier, "frmTest"},
                            {Qt::Key_L, Qt::NoModifier, "frmNauka"},
                            {Qt::Key_L, Qt::ShiftModifier, "frmNauka"}};
    for (const Wybor &wybor : wybory) {
        SCOPED_TRACE(wybor.dokad);
        QPointer<frmStart> w = Otworz();
        QTest::keyClick(w, wybor.klawisz, wybor.mod);
        const QList<QWidget *> okna = Okna();
        ASSERT_EQ(okna.size(), 1);
        EXPECT_STREQ(okna[0]->metaObject()->className(), wybor.dokad);
        EXPECT_TRUE(w.isNull()) << "the menu is destroyed";
        Zamknij_wszystkie();
    }
}

// How the question file goes bad after launch.
struct Usterka_pliku {
    const char *nazwa;
    std::function<void(KatalogRoboczy &)> zepsuj;
};

const Usterka_pliku USTERKI[] = {
    {"Missing", [](KatalogRoboczy &k) { k.usun(QString::fromLatin1(PLIK_PYTAN)); }},
    {"CutWithinRecord1",
     [](KatalogRoboczy &k) {
         k.zapiszBajty(PLIK_PYTAN, Bank::Bajty(Bank::Regularny()).substr(0, DLUGOSC_REKORDU / 2));
     }},
};

void PrintTo(const Usterka_pliku &u, std::ostream *os)
{
    *os << u.nazwa;
}

class Menu_usterka : public Menu,
                     public testing::WithParamInterface<std::tuple<Usterka_pliku, Qt::Key>>
{
};

TEST_P(Menu_usterka, AQuestionFileGoneBadSinceLaunchIsReportedAndTheMenuStays)
{
    const auto &[u, klawisz] = GetParam();
    frmStart *w = Otworz();
    u.zepsuj(katalog);
    QTest::keyClick(w, klawisz);
    const QStringList &komunikaty = PlatformaTestowa::Ta().komunikaty;
    ASSERT_EQ(komunikaty.size(), 1) << klawisz;
    EXPECT_TRUE(komunikaty[0].contains("pytania.rec")) << komunikaty[0].toStdString();
    EXPECT_EQ(Okna(), QList<QWidget *>{w});
    Sprawdz_panel(w, false);

    // Once the file is back, the same key works.
    katalog.zapiszPytania(Bank::Regularny());
    QTest::keyClick(w, klawisz);
    EXPECT_EQ(Okna().size(), 1);
    EXPECT_EQ(Biezacy<frmStart>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, Menu_usterka,
    testing::Combine(testing::ValuesIn(USTERKI), testing::Values(Qt::Key_T, Qt::Key_L)),
    [](const testing::TestParamInfo<std::tuple<Usterka_pliku, Qt::Key>> &opis) {
        return std::string(std::get<0>(opis.param).nazwa)
            + (std::get<1>(opis.param) == Qt::Key_T ? "_KeyT" : "_KeyL");
    });

} // namespace
