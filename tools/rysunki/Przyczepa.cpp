// A car with a trailer, in the views that the questions about it turn on:
// from the side with its masses and loads, from above in a side wind, swaying,
// wider than the car, and before a level crossing.
#include "Rysowanie.h"

#include <QLineF>
#include <QPolygonF>
#include <QStringList>
#include <QtMath>

#include <cmath>

namespace Rysunki {
namespace {

const QColor KOLOR_PRZYCZEPY{0x6e, 0x8a, 0x5a};
const QColor LAMPA_TYLNA{0xe8, 0x2c, 0x22};
const QColor STAL{0x40, 0x40, 0x40};
const QColor NIEBIESKI_STRZALKI{0x20, 0x50, 0xb0};
constexpr double POZIOM_JEZDNI = 300; // road level of the side views

// The trailer seen from the left, `dx` to the right of where the picture of
// the whole rig puts it; its coupling is at x = 264 + dx.
void przyczepaZBoku(QPainter &p, double dx)
{
    Rysuj_lamana(p, STAL, 5, {{212 + dx, POZIOM_JEZDNI - 28}, {262 + dx, POZIOM_JEZDNI - 27}});
    Rysuj_kolo(p, STAL, {264 + dx, POZIOM_JEZDNI - 27}, 4);
    Rysuj_prostokat(p, KOLOR_PRZYCZEPY, QRectF(40 + dx, POZIOM_JEZDNI - 96, 172, 62), 3);
    Rysuj_prostokat(p, KOLOR_PRZYCZEPY.darker(130), QRectF(40 + dx, POZIOM_JEZDNI - 40, 172, 10));
    for (int k = 1; k < 4; ++k)
        Rysuj_lamana(
            p, KOLOR_PRZYCZEPY.darker(125), 2,
            {{40.0 + dx + k * 43, POZIOM_JEZDNI - 94}, {40.0 + dx + k * 43, POZIOM_JEZDNI - 42}});
    Rysuj_prostokat(p, LAMPA_TYLNA, QRectF(36 + dx, POZIOM_JEZDNI - 52, 6, 10), 1);
    Rysuj_kolo(p, QColor(0x22, 0x22, 0x22), {126 + dx, POZIOM_JEZDNI - 18}, 18);
    Rysuj_kolo(p, QColor(0xb8, 0xbc, 0xc0), {126 + dx, POZIOM_JEZDNI - 18}, 8);
}

void zestawZBoku(QPainter &p)
{
    Rysuj_jezdnie_z_boku(p, POZIOM_JEZDNI);
    przyczepaZBoku(p, 0);
    Rysuj_auto_z_boku(p, {262, POZIOM_JEZDNI}, 200, Kolor::WlasneAuto);
}

// A dimension bracket under the rig from x0 to x1 at height y, with its label below.
void rysujWymiar(QPainter &p, double x0, double x1, double y, const QString &napis)
{
    Rysuj_lamana(p, Kolor::Czarny, 1.5, {{x0, y - 8}, {x0, y}, {x1, y}, {x1, y - 8}});
    Pisz_tekst(p, napis, {(x0 + x1) / 2, y + 13}, 11, x1 - x0 - 6, Kolor::Czarny, false);
}

// A heavy downward arrow: the weight a part of the rig puts on the road or the coupling.
void strzalkaNacisku(QPainter &p, QPointF czubek, double dlugosc)
{
    Rysuj_strzalke(p, czubek - QPointF(0, dlugosc), czubek, QColor(255, 255, 255, 220), 12, 18, 26);
    Rysuj_strzalke(p, czubek - QPointF(0, dlugosc), czubek, QColor(0xc0, 0x20, 0x20), 7, 15, 21);
}

// ---- from above ------------------------------------------------------------

// Car and trailer from above. The car's centre is `samochod`, heading north;
// the trailer hangs from the coupling `wychylenie` degrees out of line (positive:
// its tail swings to the right).
void zestawZGory(QPainter &p, QPointF samochod, double wychylenie, double szerokoscPrzyczepy,
                 const QColor &kolorPrzyczepy = KOLOR_PRZYCZEPY)
{
    const double dlugoscAuta = 44, dlugoscPrzyczepy = 56, belka = 16;
    const QPointF zaczep = samochod + QPointF(0, dlugoscAuta / 2 + 3);
    p.save();
    p.translate(zaczep);
    p.rotate(-wychylenie);
    Rysuj_lamana(p, STAL, 3, {{0, 0}, {0, belka}});
    Rysuj_lamana(p, STAL, 2,
                 {{-szerokoscPrzyczepy * 0.3, belka}, {0, 2}, {szerokoscPrzyczepy * 0.3, belka}});
    const QRectF nadwozie(-szerokoscPrzyczepy / 2, belka, szerokoscPrzyczepy, dlugoscPrzyczepy);
    p.setPen(QPen(QColor(0, 0, 0, 50), 1));
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawRoundedRect(nadwozie.translated(1.5, 2), 2, 2);
    p.setPen(QPen(kolorPrzyczepy.darker(150), 1.3));
    p.setBrush(kolorPrzyczepy);
    p.drawRoundedRect(nadwozie, 2, 2);
    for (int k = 1; k < 3; ++k)
        Rysuj_lamana(p, kolorPrzyczepy.darker(125), 1.5,
                     {{-szerokoscPrzyczepy / 2 + 2, belka + k * dlugoscPrzyczepy / 3},
                      {szerokoscPrzyczepy / 2 - 2, belka + k * dlugoscPrzyczepy / 3}});
    Rysuj_prostokat(p, LAMPA_TYLNA,
                    QRectF(-szerokoscPrzyczepy / 2, belka + dlugoscPrzyczepy - 3, 6, 3));
    Rysuj_prostokat(p, LAMPA_TYLNA,
                    QRectF(szerokoscPrzyczepy / 2 - 6, belka + dlugoscPrzyczepy - 3, 6, 3));
    p.restore();
    Rysuj_auto_z_gory(p, samochod, 0, Kolor::WlasneAuto);
}

// Draws `co` enlarged by k about `wokol`: the rig from above is drawn at the
// scale of the junction sketches, which is too small for a picture of its own.
template <typename Rysuj> void powiekszony(QPainter &p, QPointF wokol, double k, Rysuj co)
{
    p.save();
    p.translate(wokol);
    p.scale(k, k);
    p.translate(-wokol);
    co();
    p.restore();
}

// A two-lane road running up the picture, seen from above.
void jezdniaZGory(QPainter &p, double lewa, double prawa)
{
    Rysuj_prosta_droge(p, lewa, prawa);
    Rysuj_linie_przerywana(p, {(lewa + prawa) / 2, -10},
                           {(lewa + prawa) / 2, double(WYSOKOSC_RYSUNKU)}, 3, 30, 40);
}

// A gust across the road from the left: a wavy arrow.
void podmuch(QPainter &p, QPointF skad, double dlugosc)
{
    QPainterPath w(skad);
    const int fale = 3;
    for (int i = 0; i < fale; ++i) {
        const double x = skad.x() + dlugosc * i / fale;
        w.cubicTo(x + dlugosc / fale * 0.3, skad.y() - 9, x + dlugosc / fale * 0.7, skad.y() + 9,
                  x + dlugosc / fale, skad.y());
    }
    Rysuj_strzalke_po_drodze(p, w, QColor(0x5a, 0x8c, 0xc8), 5, 14, 18);
}

void bocznyWiatr(QPainter &p)
{
    jezdniaZGory(p, 176, 304);
    // a gap in the trees: the wind comes through it
    for (double y : {20.0, 60.0, 265.0, 305.0, 345.0})
        Rysuj_kolo(p, QColor(0x5f, 0x8f, 0x45), {140, y}, 22);
    for (double y : {105.0, 160.0, 215.0})
        podmuch(p, {20, y}, 160);
    powiekszony(p, {272, 130}, 1.5, [&] { zestawZGory(p, {272, 130}, 0, 26); });
    Rysuj_lamana(p, QColor(0x80, 0x84, 0x88), 4, {{350, 62}, {350, 96}});
    Rysuj_znak(p, QStringLiteral("117"), {350, 46}, 58);
}

void kolysanie(QPainter &p)
{
    jezdniaZGory(p, 150, 330);
    const QPointF samochod(276, 80);
    powiekszony(p, samochod, 1.6, [&] {
        // where the trailer swung a moment ago, faint
        p.setOpacity(0.3);
        zestawZGory(p, samochod, -14, 26);
        p.setOpacity(1.0);
        zestawZGory(p, samochod, 14, 26);
        // the swing from side to side
        const QPointF zaczep = samochod + QPointF(0, 25);
        const double r = 82;
        auto punkt = [&](double stopnie) {
            return zaczep
                + QPointF(r * std::sin(qDegreesToRadians(stopnie)),
                          r * std::cos(qDegreesToRadians(stopnie)));
        };
        QPainterPath tam(punkt(-20)), tyl(punkt(20));
        for (int a = -19; a <= 20; ++a) {
            tam.lineTo(punkt(a));
            tyl.lineTo(punkt(-a));
        }
        Rysuj_strzalke_po_drodze(p, tam, NIEBIESKI_STRZALKI, 3, 10, 12);
        Rysuj_strzalke_po_drodze(p, tyl, NIEBIESKI_STRZALKI, 3, 10, 12);
    });
}

// A trailer wider than the car: the mirrors show only its front.
void szerokaPrzyczepa(QPainter &p)
{
    jezdniaZGory(p, 110, 370);
    const QPointF samochod(272, 70);
    powiekszony(p, samochod, 1.6, [&] {
        const double szeroki = 46;
        zestawZGory(p, samochod, 0, szeroki, QColor(0xd8, 0xdc, 0xe0));
        // mirrors and what the driver sees in them
        const QPointF oko = samochod + QPointF(-4, 2);
        const QColor widziany(0xd0, 0x20, 0x20);
        for (int strona : {-1, 1}) {
            const QPointF lusterko = samochod + QPointF(strona * 15, -7);
            Rysuj_prostokat(p, Kolor::Czarny, QRectF(lusterko.x() - 3, lusterko.y() - 2, 6, 4), 1);
            const QPointF rog = samochod + QPointF(strona * szeroki / 2, 22 + 3 + 16);
            p.setPen(QPen(widziany, 1.5, Qt::DashLine));
            p.drawLine(oko, lusterko);
            p.drawLine(lusterko, rog);
            // what lies behind the trailer stays hidden
            p.setPen(QPen(QColor(0xd0, 0x20, 0x20, 90), 1.5, Qt::DotLine));
            p.drawLine(rog, rog + (rog - lusterko) * 2.2);
            Rysuj_lamana(p, widziany, 2.5, {rog + QPointF(-4, -4), rog + QPointF(4, 4)});
            Rysuj_lamana(p, widziany, 2.5, {rog + QPointF(-4, 4), rog + QPointF(4, -4)});
        }
    });
    // a car coming up behind in the next lane, out of sight
    Rysuj_auto_z_gory(p, {175, 300}, 0, Kolor::CzerwoneAuto, 66, 36);
}

// The rig before a level crossing without barriers; beyond the tracks the
// traffic stands in a queue.
void przejazdKolejowy(QPainter &p)
{
    jezdniaZGory(p, 176, 304);
    const double torGora = 150, torDol = 184;
    Rysuj_prostokat(p, QColor(0x8a, 0x84, 0x78),
                    QRectF(0, torGora, SZEROKOSC_RYSUNKU, torDol - torGora));
    for (double x = 4; x < SZEROKOSC_RYSUNKU; x += 16)
        Rysuj_prostokat(p, QColor(0x6a, 0x58, 0x46),
                        QRectF(x, torGora + 3, 7, torDol - torGora - 6));
    Rysuj_lamana(p, QColor(0xb8, 0xbc, 0xc0), 3,
                 {{0, torGora + 9}, {double(SZEROKOSC_RYSUNKU), torGora + 9}});
    Rysuj_lamana(p, QColor(0xb8, 0xbc, 0xc0), 3,
                 {{0, torDol - 9}, {double(SZEROKOSC_RYSUNKU), torDol - 9}});
    Rysuj_znak(p, QStringLiteral("201"), {335, 214}, 46);
    Rysuj_znak(p, QStringLiteral("201"), {145, 120}, 46);
    Rysuj_auto_z_gory(p, {272, 30}, 0, Kolor::CzerwoneAuto);
    Rysuj_auto_z_gory(p, {272, 84}, 0, Kolor::ZolteAuto);
    powiekszony(p, {272, 222}, 1.3, [&] { zestawZGory(p, {272, 222}, 0, 26); });
}

} // namespace

bool Rysuj_scene_przyczepy(QPainter &p, const QString &arg, QString *blad)
{
    QStringList czesci = arg.split(QLatin1Char('|'));
    const QString wariant = czesci.takeFirst().trimmed();
    auto jest = [&](const char *s) { return wariant == QLatin1String(s); };
    if (!czesci.isEmpty() && !jest("anhaenger-massen")) {
        *blad = QStringLiteral("'%1' takes no labels").arg(wariant);
        return false;
    }
    if (jest("anhaenger")) {
        zestawZBoku(p);
    } else if (jest("anhaenger-massen")) {
        // brackets under the towing car, the trailer and the whole combination
        if (czesci.size() != 3) {
            *blad =
                QStringLiteral("'anhaenger-massen' needs three labels: car|trailer|combination");
            return false;
        }
        const double uniesienie = 80;
        p.save();
        p.translate(0, -uniesienie);
        zestawZBoku(p);
        p.restore();
        const double y = WYSOKOSC_RYSUNKU - 62;
        if (!czesci[0].trimmed().isEmpty())
            rysujWymiar(p, 262, 462, y, czesci[0].trimmed());
        if (!czesci[1].trimmed().isEmpty())
            rysujWymiar(p, 36, 266, y, czesci[1].trimmed());
        if (!czesci[2].trimmed().isEmpty())
            rysujWymiar(p, 36, 462, y + 34, czesci[2].trimmed());
    } else if (jest("anhaenger-abgestellt")) {
        // the trailer on its own at the kerb, its drawbar on the jockey wheel
        Rysuj_jezdnie_z_boku(p, POZIOM_JEZDNI);
        Rysuj_prostokat(p, QColor(0xb6, 0xb9, 0xbc),
                        QRectF(0, POZIOM_JEZDNI - 6, SZEROKOSC_RYSUNKU, 6));
        przyczepaZBoku(p, 80);
        Rysuj_lamana(p, STAL, 4, {{336, POZIOM_JEZDNI - 27}, {336, POZIOM_JEZDNI - 8}});
        Rysuj_kolo(p, QColor(0x22, 0x22, 0x22), {336, POZIOM_JEZDNI - 6}, 6);
    } else if (jest("anhaenger-last")) {
        // loaded: the weight on the trailer's axle and the load on the coupling
        Rysuj_jezdnie_z_boku(p, POZIOM_JEZDNI);
        const QColor skrzynka(0xc8, 0x96, 0x5a);
        for (int k = 0; k < 3; ++k)
            Rysuj_prostokat(p, k % 2 ? skrzynka.darker(112) : skrzynka,
                            QRectF(54 + k * 52, POZIOM_JEZDNI - 130, 48, 44), 2);
        przyczepaZBoku(p, 0);
        Rysuj_auto_z_boku(p, {262, POZIOM_JEZDNI}, 200, Kolor::WlasneAuto);
        strzalkaNacisku(p, {126, POZIOM_JEZDNI - 136}, 70);
        strzalkaNacisku(p, {264, POZIOM_JEZDNI - 33}, 60);
    } else if (jest("anhaenger-seitenwind")) {
        bocznyWiatr(p);
    } else if (jest("anhaenger-pendeln")) {
        kolysanie(p);
    } else if (jest("anhaenger-breit")) {
        szerokaPrzyczepa(p);
    } else if (jest("anhaenger-bahnuebergang")) {
        przejazdKolejowy(p);
    } else {
        *blad = QStringLiteral("unknown vehicle view '%1'").arg(wariant);
        return false;
    }
    return true;
}

} // namespace Rysunki
