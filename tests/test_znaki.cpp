// The sign files of data/zeichen, rendered through the picture generator's
// own sign code: every file loads, draws something, keeps the catalogue
// colours, and every sign the bank names has its file.
#include "Rysowanie.h"
#include "Skrzyzowanie.h"
#include "Zrodlo.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

const QString KATALOG_ZNAKOW = QStringLiteral(TAMVIK_DANE "/zeichen");
const QString KATALOG_ZRODEL = QStringLiteral(TAMVIK_DANE "/fragen");

// Colours of the catalogue (RAL as sRGB) and the greys of the end-of-zone signs.
const QColor CZERWONY(0xc1, 0x12, 0x1c);  // RAL 3020
const QColor NIEBIESKI(0x06, 0x39, 0x71); // RAL 5017
const QColor ZOLTY(0xf0, 0xca, 0x00);     // RAL 1023
const QColor BIALY(0xf6, 0xf6, 0xf6);     // RAL 9016
const QColor ZIELONY(0x30, 0x84, 0x46);   // RAL 6024
const QColor SZARY_PIERSCIEN(0x7d, 0x7d, 0x7d);
const QColor SZARE_POLE(0xc4, 0xc4, 0xc4);

class Znaki : public testing::Test
{
protected:
    static void SetUpTestSuite() { Rysunki::Ustaw_katalog_znakow(KATALOG_ZNAKOW); }
};

// A value for every file that has placeholders; a new such file needs one here.
const std::map<QString, QString> PRZYKLADOWE_WARTOSCI = {
    {"108", "108-10"},
    {"110", "110-12"},
    {"262", "262-5,5"},
    {"264", "264-2"},
    {"265", "265-3,8"},
    {"274", "274-30"},
    {"278", "278-60"},
    {"310", "310=Musterstadt;Kreis Beispielland"},
    {"311", "311=Nachbarort;4;Musterstadt"},
    {"1001-31", "1001-31=3"},
    {"1004-30", "1004-30=100"},
    {"1020-32", "1020-32=12"},
    {"1040-30", "1040-30=16-18 h"},
    {"1042-33", "1042-33=16-18 h"},
};

QStringList plikiZnakow()
{
    QStringList kody;
    for (const QString &f :
         QDir(KATALOG_ZNAKOW).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name))
        kody << f.chopped(4);
    return kody;
}

QString kodDoRysowania(const QString &plik)
{
    const auto it = PRZYKLADOWE_WARTOSCI.find(plik);
    return it == PRZYKLADOWE_WARTOSCI.end() ? plik : it->second;
}

bool bliski(QRgb px, const QColor &c, int tolerancja = 40)
{
    return std::abs(qRed(px) - c.red()) + std::abs(qGreen(px) - c.green())
        + std::abs(qBlue(px) - c.blue())
        <= tolerancja;
}

// Share of the sign's opaque pixels that `trafia` accepts.
template <typename Warunek> double udzialPikseli(const QImage &obraz, Warunek trafia)
{
    const QImage piksele = obraz.convertToFormat(QImage::Format_ARGB32);
    long kryte = 0, trafione = 0;
    for (int y = 0; y < piksele.height(); ++y) {
        const QRgb *linia = reinterpret_cast<const QRgb *>(piksele.constScanLine(y));
        for (int x = 0; x < piksele.width(); ++x) {
            if (qAlpha(linia[x]) < 255)
                continue;
            ++kryte;
            if (trafia(linia[x]))
                ++trafione;
        }
    }
    return kryte == 0 ? 0.0 : double(trafione) / double(kryte);
}

double udzial(const QImage &obraz, const QColor &c)
{
    return udzialPikseli(obraz, [&](QRgb px) { return bliski(px, c); });
}

// Share of pixels whose colour is clearly not grey.
double udzialBarwnych(const QImage &obraz)
{
    return udzialPikseli(obraz, [](QRgb px) {
        const int r = qRed(px), g = qGreen(px), b = qBlue(px);
        return std::max({r, g, b}) - std::min({r, g, b}) > 40;
    });
}

TEST_F(Znaki, CatalogueHoldsSigns)
{
    EXPECT_GE(plikiZnakow().size(), 80);
}

TEST_F(Znaki, EveryFileReadsAndDrawsASign)
{
    for (const QString &plik : plikiZnakow()) {
        SCOPED_TRACE(plik.toStdString());
        const QString kod = kodDoRysowania(plik);
        ASSERT_EQ(Rysunki::Problem_znaku(kod), QString())
            << "a file with placeholders needs a sample value";
        EXPECT_TRUE(Rysunki::Sprawdz_plik_znaku(kod));
        const QImage obraz = Rysunki::Obraz_znaku(kod, 240);
        ASSERT_FALSE(obraz.isNull());
        // the sign covers a good part of its box and is not one flat colour
        const QImage argb = obraz.convertToFormat(QImage::Format_ARGB32);
        long kryte = 0;
        QSet<QRgb> kolory;
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x) {
                const QRgb px = argb.pixel(x, y);
                if (qAlpha(px) == 255) {
                    ++kryte;
                    kolory.insert(px & 0xf0f0f0);
                }
            }
        EXPECT_GT(double(kryte) / double(argb.width() * argb.height()), 0.3);
        EXPECT_GE(kolory.size(), 3);
    }
}

struct Barwa {
    const char *kod;
    QColor kolor;
    double od, az; // expected share of the sign's pixels
};

TEST_F(Znaki, CatalogueColoursDominate)
{
    const Barwa tabela[] = {
        {"245", NIEBIESKI, 0.55, 1.0}, // round blue sign with a white bus
        {"245", BIALY, 0.1, 0.45},
        {"239", NIEBIESKI, 0.55, 1.0},
        {"205", CZERWONY, 0.3, 0.8},
        {"206", CZERWONY, 0.6, 1.0},
        {"274-30", CZERWONY, 0.25, 0.6},
        {"267", CZERWONY, 0.6, 1.0},
        {"306", ZOLTY, 0.3, 0.7},
        {"310=Musterstadt;Kreis Beispielland", ZOLTY, 0.55, 1.0},
        {"311=Nachbarort;4;Musterstadt", ZOLTY, 0.45, 1.0},
        {"311=Nachbarort;4;Musterstadt", CZERWONY, 0.03, 0.25}, // the bar through the town left
        {"224", ZOLTY, 0.4, 0.9},
        {"224", ZIELONY, 0.15, 0.6},
        {"1020-30", BIALY, 0.6, 1.0},
        {"290.1", NIEBIESKI, 0.1, 0.4},
        // the end of the zone keeps ring, bar and field of 286 apart in greys
        {"290.2", SZARY_PIERSCIEN, 0.05, 0.4},
        {"290.2", SZARE_POLE, 0.05, 0.4},
        {"274.2", SZARY_PIERSCIEN, 0.05, 0.4},
    };
    for (const Barwa &b : tabela) {
        SCOPED_TRACE(std::string(b.kod) + " " + b.kolor.name().toStdString());
        const double u = udzial(Rysunki::Obraz_znaku(QString::fromUtf8(b.kod), 300), b.kolor);
        EXPECT_GE(u, b.od);
        EXPECT_LE(u, b.az);
    }
}

TEST_F(Znaki, EndOfZoneIsGrey)
{
    for (const char *kod : {"242.2", "274.2", "290.2"}) {
        SCOPED_TRACE(kod);
        EXPECT_LT(udzialBarwnych(Rysunki::Obraz_znaku(QString::fromUtf8(kod), 300)), 0.01);
    }
    // while the beginning of the zone is in colour
    EXPECT_GT(udzialBarwnych(Rysunki::Obraz_znaku(QStringLiteral("290.1"), 300)), 0.1);
}

TEST_F(Znaki, ValueIsFilledInBeforeDrawing)
{
    EXPECT_NE(Rysunki::Obraz_znaku(QStringLiteral("274-30"), 200),
              Rysunki::Obraz_znaku(QStringLiteral("274-80"), 200));
    EXPECT_NE(Rysunki::Obraz_znaku(QStringLiteral("110-10"), 200),
              Rysunki::Obraz_znaku(QStringLiteral("110-12"), 200));
    EXPECT_NE(Rysunki::Obraz_znaku(QStringLiteral("1004-30=100"), 200),
              Rysunki::Obraz_znaku(QStringLiteral("1004-30=200"), 200));
    EXPECT_NE(Rysunki::Obraz_znaku(QStringLiteral("311=Nachbarort;4;Musterstadt"), 200),
              Rysunki::Obraz_znaku(QStringLiteral("311=Nachbarort;9;Musterstadt"), 200));
    // characters that mean something in XML are written as text
    EXPECT_TRUE(Rysunki::Sprawdz_plik_znaku(QStringLiteral("310=A<B&C;Kreis \"D\"")));
}

struct ZlyKod {
    const char *kod;
    const char *fragment; // of the message
};

TEST_F(Znaki, BadCodesAreRefused)
{
    const ZlyKod tabela[] = {
        {"999", "unknown sign"},
        {"274", "needs a value"},
        {"274-31", "bad value"},
        {"274-1000", "bad value"},
        {"205-3", "takes no value"},
        {"1020-30=x", "takes no value"},
        {"311=Nachbarort;4", "takes 3 values"},
        {"1004-30=", "empty value"},
        {"../zeichen/205", "unknown sign"},
    };
    for (const ZlyKod &z : tabela) {
        SCOPED_TRACE(z.kod);
        const QString problem = Rysunki::Problem_znaku(QString::fromUtf8(z.kod));
        EXPECT_TRUE(problem.contains(QString::fromUtf8(z.fragment))) << problem.toStdString();
        EXPECT_TRUE(Rysunki::Obraz_znaku(QString::fromUtf8(z.kod), 100).isNull());
    }
}

// Every sign a Szene line of the bank names: on a post (zeichen:N+M|Z) or at
// the arms of a junction (kreuzung:...|S:205,W:306).
QStringList znakiBanku()
{
    QStringList kody;
    for (const QString &f :
         QDir(KATALOG_ZRODEL).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile plik(QDir(KATALOG_ZRODEL).filePath(f));
        if (!plik.open(QIODevice::ReadOnly))
            continue;
        // read as the generator reads them, with the bank tool's reader
        std::vector<BladZrodla> bledy;
        const std::vector<PytanieZrodla> pytania =
            Czytaj_zrodlo(plik.readAll().toStdString(), f.toStdString(), bledy);
        for (const BladZrodla &b : bledy)
            ADD_FAILURE() << b.Tekst();
        for (const PytanieZrodla &pytanie : pytania) {
            if (pytanie.wierszSceny == 0)
                continue;
            const QString scena = QString::fromStdString(pytanie.scena);
            const QString rodzaj = scena.section(QLatin1Char(':'), 0, 0);
            const QString reszta = scena.section(QLatin1Char(':'), 1);
            if (rodzaj == QLatin1String("zeichen")) {
                const qsizetype kreska = reszta.indexOf(QLatin1Char('|'));
                kody << reszta.left(kreska).split(QLatin1Char('+'));
                if (kreska >= 0)
                    kody << reszta.mid(kreska + 1);
            } else {
                // the junction's own reader says which signs stand at its arms
                const std::map<QString, Rysunki::RodzajSkrzyzowania> rodzaje = {
                    {"kreuzung", Rysunki::RodzajSkrzyzowania::Czterowlotowe},
                    {"einmuendung", Rysunki::RodzajSkrzyzowania::Trojwlotowe},
                    {"kreisverkehr", Rysunki::RodzajSkrzyzowania::Rondo}};
                const auto it = rodzaje.find(rodzaj);
                Rysunki::Skrzyzowanie skrzyzowanie;
                QString blad;
                if (it == rodzaje.end())
                    continue;
                if (!Rysunki::Czytaj_skrzyzowanie(it->second, reszta, &skrzyzowanie, &blad))
                    ADD_FAILURE() << scena.toStdString() << ": " << blad.toStdString();
                for (const Rysunki::ZnakRamienia &znak : skrzyzowanie.znaki)
                    kody << znak.kody;
            }
        }
    }
    return kody;
}

TEST_F(Znaki, EverySignOfTheBankHasItsFile)
{
    const QStringList kody = znakiBanku();
    EXPECT_GT(kody.size(), 100);
    for (const QString &kod : kody) {
        SCOPED_TRACE(kod.toStdString());
        EXPECT_EQ(Rysunki::Problem_znaku(kod), QString());
        EXPECT_TRUE(QFile::exists(Rysunki::Sciezka_znaku(kod)));
    }
}

} // namespace
