// The common rule of every screen's key table: a letter held with Ctrl, Alt or Meta is a
// shortcut, not a key of the table, so it presses nothing and the screen stays.
#include "support/NaBanku.h"

#include "app/Przekazanie.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace {

struct Ekran_z_klawiszami {
    const char *nazwa;
    Cel cel; // opened from the test screen, so that a test has been drawn and scored
};

void PrintTo(const Ekran_z_klawiszami &e, std::ostream *o)
{
    *o << e.nazwa;
}

const Ekran_z_klawiszami EKRANY[] = {
    {"frmTest", Cel::Test},     {"frmWyniki", Cel::Wyniki}, {"frmZobacz", Cel::Zobacz},
    {"frmStart", Cel::Start},   {"frmNauka", Cel::Nauka},
};

class Klawisze_z_modyfikatorem : public Test_na_banku,
                                 public testing::WithParamInterface<Ekran_z_klawiszami>
{
};

TEST_P(Klawisze_z_modyfikatorem, PressNoButtonAndKeepTheScreen)
{
    ASSERT_TRUE(Start_programu());
    QWidget *okno = Okna().value(0);
    if (GetParam().cel != Cel::Test) {
        ASSERT_TRUE(Przekaz(GetParam().cel, okno));
        okno = Okna().value(0);
    }
    ASSERT_NE(okno, nullptr);
    ASSERT_STREQ(okno->metaObject()->className(), GetParam().nazwa);

    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> kliki;
    for (QAbstractButton *przycisk : okno->findChildren<QAbstractButton *>())
        kliki.emplace_back(przycisk->objectName(),
                           std::make_unique<QSignalSpy>(przycisk, &QAbstractButton::clicked));

    // Sent as the window system delivers a key, past the toolkit's shortcuts: Alt with an
    // underlined letter is the button's own mnemonic, not a key of the screen's table.
    for (const Qt::KeyboardModifier mod : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
        for (int klawisz = Qt::Key_A; klawisz <= Qt::Key_Z; ++klawisz) {
            QWidget *cel = QApplication::focusWidget() ? QApplication::focusWidget() : okno;
            QKeyEvent zdarzenie(QEvent::KeyPress, klawisz, mod);
            QApplication::sendEvent(cel, &zdarzenie);
        }
    }

    for (const auto &[nazwa, spy] : kliki)
        EXPECT_EQ(spy->count(), 0) << nazwa.toStdString();
    const QList<QWidget *> okna = Okna();
    ASSERT_EQ(okna.size(), 1);
    EXPECT_EQ(okna[0], okno);
}

INSTANTIATE_TEST_SUITE_P(Ekrany, Klawisze_z_modyfikatorem, testing::ValuesIn(EKRANY),
                         [](const testing::TestParamInfo<Ekran_z_klawiszami> &info) {
                             return std::string(info.param.nazwa);
                         });

} // namespace
