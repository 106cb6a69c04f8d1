// The scene `markierung`: top-down sketches of the road markings.
#include "Rysowanie.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <QStringList>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Rysunki {

namespace {

constexpr double JEZDNIA_LEWA = 176, JEZDNIA_PRAWA = 304, SRODEK = 240;

void malowanaStrzalka(QPainter &p, QPointF podstawa, int skret)
{
    // turn: -1 left, 0 straight, 1 right
    QPainterPath sciezka(podstawa);
    if (skret == 0) {
        sciezka.lineTo(podstawa - QPointF(0, 60));
    } else {
        sciezka.lineTo(podstawa - QPointF(0, 30));
        sciezka.cubicTo(podstawa - QPointF(0, 52), podstawa + QPointF(skret * 8, -58),
                        podstawa + QPointF(skret * 16, -58));
    }
    Rysuj_strzalke_po_drodze(p, sciezka, KOLOR_LINII, 8, 16, 24);
}

void skrzyzowanieZGory(QPainter &p)
{
    // cross road at the top of the picture
    Rysuj_prostokat(p, Kolor::Jezdnia, QRectF(0, 36, SZEROKOSC_RYSUNKU, 104));
    Rysuj_linie_przerywana(p, {0, 88}, {double(SZEROKOSC_RYSUNKU), 88}, 3, 18, 14);
    Rysuj_linie_ciagla(p, {0, 41}, {double(SZEROKOSC_RYSUNKU), 41}, 2.5);
    Rysuj_linie_ciagla(p, {0, 135}, {JEZDNIA_LEWA, 135}, 2.5);
    Rysuj_linie_ciagla(p, {JEZDNIA_PRAWA, 135}, {double(SZEROKOSC_RYSUNKU), 135}, 2.5);
}

// Three lanes before a junction with their arrows: left, straight on, right.
void strzalkiNaPasach(QPainter &p)
{
    Rysuj_prosta_droge(p, 144, 336);
    skrzyzowanieZGory(p);
    Rysuj_prostokat(p, Kolor::Jezdnia, QRectF(144, 140, 192, 20));
    for (double x : {208.0, 272.0}) {
        Rysuj_linie_ciagla(p, {x, 150}, {x, 270}, 3);
        Rysuj_linie_przerywana(p, {x, 284}, {x, double(WYSOKOSC_RYSUNKU)}, 3, 22, 22);
    }
    malowanaStrzalka(p, {176, 250}, -1);
    malowanaStrzalka(p, {240, 250}, 0);
    malowanaStrzalka(p, {304, 250}, 1);
    Rysuj_linie_ciagla(p, {210, 150}, {334, 150}, 6);
}

// A farm tractor from above, heading north.
void rysujCiagnikZGory(QPainter &p, QPointF c)
{
    const QColor farba(0x3c, 0x8a, 0x3a), opona(0x26, 0x26, 0x26);
    Rysuj_prostokat(p, QColor(0, 0, 0, 45), QRectF(c.x() - 15, c.y() - 24, 33, 54), 3);
    Rysuj_prostokat(p, opona, QRectF(c.x() - 17, c.y() + 4, 9, 24), 2); // big rear wheels
    Rysuj_prostokat(p, opona, QRectF(c.x() + 8, c.y() + 4, 9, 24), 2);
    Rysuj_prostokat(p, opona, QRectF(c.x() - 13, c.y() - 26, 6, 12), 2); // small front wheels
    Rysuj_prostokat(p, opona, QRectF(c.x() + 7, c.y() - 26, 6, 12), 2);
    Rysuj_prostokat(p, farba, QRectF(c.x() - 6, c.y() - 30, 12, 30), 3);             // bonnet
    Rysuj_prostokat(p, farba.darker(115), QRectF(c.x() - 10, c.y() - 2, 20, 26), 3); // cab
    Rysuj_prostokat(p, QColor(0xd4, 0xe6, 0xf4), QRectF(c.x() - 8, c.y(), 16, 4), 1);
    Rysuj_prostokat(p, QColor(0x50, 0x50, 0x50), QRectF(c.x() - 12, c.y() + 26, 24, 4),
                    1); // hitch bar
}

// Where your own car stands in most of the marking pictures.
constexpr QPointF WLASNE_AUTO(272, 280);

// A solid or broken centre line with oncoming traffic, and for the tractor a
// slow vehicle ahead of you on your side of the solid line.
void liniaSrodkowa(QPainter &p, bool przerywana, bool ciagnik)
{
    Rysuj_prosta_droge(p, JEZDNIA_LEWA, JEZDNIA_PRAWA);
    if (przerywana)
        Rysuj_linie_przerywana(p, {SRODEK, -10}, {SRODEK, double(WYSOKOSC_RYSUNKU)}, 4, 30, 40);
    else
        Rysuj_linie_ciagla(p, {SRODEK, 0}, {SRODEK, double(WYSOKOSC_RYSUNKU)}, 4);
    Rysuj_auto_z_gory(p, {208, 80}, 180, Kolor::CzerwoneAuto);
    if (ciagnik)
        rysujCiagnikZGory(p, {272, 150});
    Rysuj_auto_z_gory(p, WLASNE_AUTO, 0, Kolor::WlasneAuto);
}

// The broken line on your side; on the left a driveway you want to turn into.
void liniaJednostronna(QPainter &p)
{
    Rysuj_prosta_droge(p, JEZDNIA_LEWA, JEZDNIA_PRAWA);
    Rysuj_prostokat(p, QColor(0xb8, 0xb4, 0xac), QRectF(60, 96, JEZDNIA_LEWA - 60 + 6, 56));
    Rysuj_prostokat(p, QColor(0xb8, 0xb4, 0xac), QRectF(20, 40, 90, 112), 4);
    Rysuj_prostokat(p, Kolor::Jezdnia, QRectF(JEZDNIA_LEWA, 96, 8, 56));
    Rysuj_linie_ciagla(p, {SRODEK - 5, 0}, {SRODEK - 5, double(WYSOKOSC_RYSUNKU)}, 4);
    Rysuj_linie_przerywana(p, {SRODEK + 5, -10}, {SRODEK + 5, double(WYSOKOSC_RYSUNKU)}, 4, 30, 40);
    Rysuj_auto_z_gory(p, {208, 30}, 180, Kolor::CzerwoneAuto);
    QPainterPath droga(WLASNE_AUTO - QPointF(0, 25));
    droga.lineTo(272, 200);
    droga.cubicTo(272, 140, 230, 124, 140, 124);
    Rysuj_strzalke_drogi(p, droga, Kolor::WlasneAuto);
    Rysuj_auto_z_gory(p, WLASNE_AUTO, 0, Kolor::WlasneAuto);
}

// A hatched island in the middle of the road that nobody may drive on.
void powierzchniaWylaczona(QPainter &p)
{
    Rysuj_prosta_droge(p, 150, 330);
    QPolygonF wyspa;
    wyspa << QPointF(SRODEK, 30) << QPointF(SRODEK + 26, 110) << QPointF(SRODEK + 26, 240)
          << QPointF(SRODEK, 320) << QPointF(SRODEK - 26, 240) << QPointF(SRODEK - 26, 110);
    p.save();
    QPainterPath przyciecie;
    przyciecie.addPolygon(wyspa);
    p.setClipPath(przyciecie);
    for (int i = -20; i < 20; ++i)
        Rysuj_linie_ciagla(p, {SRODEK - 60, i * 20.0}, {SRODEK + 60, i * 20.0 + 120}, 5);
    p.restore();
    p.setPen(QPen(KOLOR_LINII, 3.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(wyspa);
    Rysuj_linie_ciagla(p, {SRODEK, 0}, {SRODEK, 30}, 3.5);
    Rysuj_linie_ciagla(p, {SRODEK, 320}, {SRODEK, double(WYSOKOSC_RYSUNKU)}, 3.5);
    Rysuj_auto_z_gory(p, {190, 70}, 180, Kolor::CzerwoneAuto);
    Rysuj_auto_z_gory(p, {292, 285}, 0, Kolor::WlasneAuto);
}

// The stop line with its stop sign, or the give-way line with its sign.
void liniaStopLubUstap(QPainter &p, bool stop)
{
    Rysuj_prosta_droge(p, JEZDNIA_LEWA, JEZDNIA_PRAWA);
    skrzyzowanieZGory(p);
    if (stop)
        Rysuj_linie_ciagla(p, {SRODEK + 3, 150}, {JEZDNIA_PRAWA - 5, 150}, 9);
    else
        Rysuj_linie_przerywana(p, {SRODEK + 3, 150}, {JEZDNIA_PRAWA - 5, 150}, 8, 10, 7);
    Rysuj_linie_ciagla(p, {SRODEK, 140}, {SRODEK, 200}, 3);
    Rysuj_linie_przerywana(p, {SRODEK, 214}, {SRODEK, double(WYSOKOSC_RYSUNKU)}, 3, 22, 22);
    Rysuj_znak(p, stop ? QStringLiteral("206") : QStringLiteral("205"), {JEZDNIA_PRAWA + 40, 180},
               52);
    Rysuj_auto_z_gory(p, WLASNE_AUTO + QPointF(0, 10), 0, Kolor::WlasneAuto);
    Rysuj_auto_z_gory(p, {120, 112}, 90, Kolor::CzerwoneAuto);
}

// The zigzag no-stopping line at a bus stop.
void liniaZygzakowata(QPainter &p)
{
    Rysuj_prosta_droge(p, JEZDNIA_LEWA, JEZDNIA_PRAWA);
    Rysuj_prostokat(p, QColor(0xc8, 0xc6, 0xc0), QRectF(JEZDNIA_PRAWA, 0, 70, WYSOKOSC_RYSUNKU));
    for (int y = 0; y < WYSOKOSC_RYSUNKU; y += 24)
        Rysuj_linie_ciagla(p, {JEZDNIA_PRAWA, double(y)}, {JEZDNIA_PRAWA + 70, double(y)}, 1,
                           QColor(0xa8, 0xa6, 0xa0));
    Rysuj_linie_przerywana(p, {SRODEK, -10}, {SRODEK, double(WYSOKOSC_RYSUNKU)}, 3, 30, 40);
    QPolygonF zz;
    for (int i = 0; i <= 10; ++i)
        zz << QPointF(i % 2 ? JEZDNIA_PRAWA - 30 : JEZDNIA_PRAWA - 10, 60 + i * 23.0);
    p.setPen(QPen(KOLOR_LINII, 4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(zz);
    Rysuj_znak(p, QStringLiteral("224"), {JEZDNIA_PRAWA + 36, 150}, 46);
    Rysuj_auto_z_gory(p, {272, 330}, 0, Kolor::WlasneAuto);
}

// A zebra crossing with its signs on both sides and a pedestrian at the kerb.
void przejscieDlaPieszych(QPainter &p)
{
    Rysuj_prosta_droge(p, JEZDNIA_LEWA, JEZDNIA_PRAWA);
    Rysuj_prostokat(p, QColor(0xc8, 0xc6, 0xc0),
                    QRectF(JEZDNIA_LEWA - 40, 0, 40, WYSOKOSC_RYSUNKU));
    Rysuj_prostokat(p, QColor(0xc8, 0xc6, 0xc0), QRectF(JEZDNIA_PRAWA, 0, 40, WYSOKOSC_RYSUNKU));
    for (double x = JEZDNIA_LEWA + 6; x < JEZDNIA_PRAWA - 10; x += 20)
        Rysuj_prostokat(p, KOLOR_LINII, QRectF(x, 120, 11, 70));
    Rysuj_linie_przerywana(p, {SRODEK, 200}, {SRODEK, double(WYSOKOSC_RYSUNKU)}, 3, 22, 22);
    Rysuj_linie_przerywana(p, {SRODEK, -10}, {SRODEK, 110}, 3, 22, 22);
    Rysuj_znak(p, QStringLiteral("350"), {JEZDNIA_PRAWA + 60, 215}, 48);
    Rysuj_znak(p, QStringLiteral("350"), {JEZDNIA_LEWA - 60, 95}, 48);
    Rysuj_pieszego_z_gory(p, {JEZDNIA_LEWA - 14, 155}, 90);
    Rysuj_auto_z_gory(p, {272, 290}, 0, Kolor::WlasneAuto);
}

} // namespace

bool Rysuj_scene_oznakowania(QPainter &p, const QString &arg, QString *blad)
{
    auto jest = [&](const char *s) { return arg == QLatin1String(s); };
    if (jest("durchgezogen") || jest("leitlinie") || jest("durchgezogen-traktor")) {
        liniaSrodkowa(p, jest("leitlinie"), jest("durchgezogen-traktor"));
    } else if (jest("einseitig")) {
        liniaJednostronna(p);
    } else if (jest("sperrflaeche")) {
        powierzchniaWylaczona(p);
    } else if (jest("haltlinie") || jest("wartelinie")) {
        liniaStopLubUstap(p, jest("haltlinie"));
    } else if (jest("pfeile")) {
        strzalkiNaPasach(p);
        Rysuj_auto_z_gory(p, {304, 310}, 0, Kolor::WlasneAuto);
    } else if (jest("pfeile-linksabbieger")) {
        // you are in the left-turn lane; beside you the straight-on lane is full
        strzalkiNaPasach(p);
        Rysuj_kolejke(p, 240, 262, WYSOKOSC_RYSUNKU + 30, 8, 0);
        Rysuj_auto_z_gory(p, {304, 322}, 0, Kolor::ZieloneAuto);
        Rysuj_auto_z_gory(p, {176, 300}, 0, Kolor::WlasneAuto);
    } else if (jest("zickzack")) {
        liniaZygzakowata(p);
    } else if (jest("fussgaengerueberweg")) {
        przejscieDlaPieszych(p);
    } else {
        *blad = QStringLiteral("unknown marking '%1'").arg(arg);
        return false;
    }
    return true;
}

} // namespace Rysunki
