// The scene `fahrzeug`: vehicles seen from the side (the trailer views are in
// Przyczepa.cpp).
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

// Draws a side-view car, facing right, in a local frame 100 units long whose origin is where the
// rear meets the road. The wheels (centre y −9.5, radius 9.5) touch y = 0, and the roof is at
// −47.5. Scaling by dlugosc/100 makes dlugosc the length in pixels: with 165 the scale is 1.65, so
// the front ends at poczatek.x + 165. Pen widths are scaled as well.
void Rysuj_auto_z_boku(QPainter &p, QPointF poczatek, double dlugosc, const QColor &c)
{
    // The save/restore pair keeps the translate and scale from leaking into the caller's painter.
    p.save();
    p.translate(poczatek);
    p.scale(dlugosc / 100.0, dlugosc / 100.0);
    QPainterPath nadwozie;
    nadwozie.moveTo(1, -11);
    nadwozie.lineTo(0, -25);
    nadwozie.quadTo(0.5, -30.5, 4, -31);
    nadwozie.lineTo(19, -33);
    nadwozie.lineTo(29, -45.5);
    nadwozie.quadTo(30.5, -47.5, 33, -47.5);
    nadwozie.lineTo(58, -47.5);
    nadwozie.quadTo(60.5, -47.5, 62, -45.5);
    nadwozie.lineTo(72, -34);
    nadwozie.lineTo(93, -31);
    nadwozie.quadTo(99.5, -30, 100, -24);
    nadwozie.lineTo(100, -14);
    nadwozie.quadTo(100, -11, 97, -11);
    nadwozie.closeSubpath();
    p.setPen(QPen(c.darker(150), 0.8));
    p.setBrush(c);
    p.drawPath(nadwozie);
    const QColor szyba(0xcf, 0xe3, 0xf3);
    Rysuj_wielokat(p, szyba, {{22, -34}, {30.5, -44.5}, {44, -44.5}, {44, -34}});
    Rysuj_wielokat(p, szyba, {{47, -34}, {47, -44.5}, {59.5, -44.5}, {69, -34}});
    Rysuj_lamana(p, c.darker(140), 0.7, {{45.5, -34}, {45.5, -13}});
    Rysuj_lamana(p, c.darker(140), 0.7, {{20, -34}, {20, -13}});
    Rysuj_prostokat(p, c.darker(150), QRectF(37, -30, 5, 1.4));
    Rysuj_prostokat(p, c.darker(150), QRectF(62, -30, 5, 1.4));
    Rysuj_prostokat(p, Kolor::LampkaCzerwona, QRectF(0.3, -28, 2.8, 6), 0.8);
    Rysuj_prostokat(p, QColor(0xff, 0xf2, 0xb0), QRectF(96.5, -27, 3.2, 4.5), 0.8);
    for (double x : {20.0, 80.0}) {
        Rysuj_kolo(p, QColor(0x22, 0x22, 0x22), {x, -9.5}, 9.5);
        Rysuj_kolo(p, QColor(0xb8, 0xbc, 0xc0), {x, -9.5}, 4.6);
    }
    p.restore();
}

void Rysuj_jezdnie_z_boku(QPainter &p, double gora)
{
    // Fills the road from gora down to the bottom edge of the picture.
    Rysuj_prostokat(p, Kolor::Jezdnia, QRectF(0, gora, SZEROKOSC_RYSUNKU, WYSOKOSC_RYSUNKU - gora));
    // Draws white dashes 38 × 4, one every 70 px starting at x = 10, placed 55 % of the way down
    // the road surface.
    for (int x = 10; x < SZEROKOSC_RYSUNKU; x += 70)
        Rysuj_prostokat(p, Kolor::Bialy, QRectF(x, gora + (WYSOKOSC_RYSUNKU - gora) * 0.55, 38, 4));
}

namespace {

void przekrojOpony(QPainter &p)
{
    // cross-section through the tread with a depth gauge in one groove
    const QColor guma(0x2c, 0x2c, 0x2e);
    // Draws the tread blocks standing from y = 196 to 252 between x = 30 and 451.
    const double gora = 196, wysBloku = 56, lewa = 30, prawa = 451;
    // The solid rubber under the blocks starts 4 px above their bottom, so blocks and base join
    // without a gap.
    Rysuj_prostokat(p, guma, QRectF(lewa, gora + wysBloku - 4, prawa - lewa, 330 - gora - wysBloku),
                    6);
    // Each block plus its groove spans 102 px.
    const double szerBloku = 70, szerRowka = 32;
    double xWskaznika = 0;
    int i = 0;
    // Block left edges fall at 30, 132, 234, 336 and 438. The min() clamps the last block to 451 −
    // 438 = 13 px so it stops at the right edge.
    for (double x = lewa; x < prawa; x += szerBloku + szerRowka, ++i) {
        Rysuj_prostokat(p, guma, QRectF(x, gora, std::min(szerBloku, prawa - x), wysBloku), 3);
        // The gauge goes into the groove after the third block: xWskaznika = 234 + 70 + 16 = 320,
        // the centre of that groove.
        if (i == 2)
            xWskaznika = x + szerBloku + szerRowka / 2;
    }
    // wear bar at the bottom of the groove
    Rysuj_prostokat(p, QColor(0x50, 0x50, 0x54),
                    QRectF(xWskaznika - szerRowka / 2, gora + wysBloku - 12, szerRowka, 12));
    // gauge: plate resting on the blocks, probe down into the groove
    const QColor stal(0xc8, 0xcc, 0xd0), ciemnaStal(0x74, 0x78, 0x7e);
    p.setPen(QPen(ciemnaStal, 1.5));
    p.setBrush(stal);
    // The plate lies across the block tops, from 14 px above gora down to gora.
    p.drawRect(QRectF(xWskaznika - 70, gora - 14, 140, 14));
    // The gauge barrel runs from y = 30 down to gora − 14 = 182, exactly meeting the plate.
    p.drawRect(QRectF(xWskaznika - 20, 30, 40, gora - 44));
    // The probe is 44 px long, so it reaches y = 240, the top of the wear bar.
    p.drawRect(QRectF(xWskaznika - 3, gora, 6, wysBloku - 12));
    // Draws 15 scale ticks 9.5 px apart starting at y = 42. Ticks k = 0, 5 and 10 are longer,
    // ending 2 px from the centre instead of 10.
    for (int k = 0; k <= 14; ++k) {
        const double y = 42 + k * 9.5;
        Rysuj_lamana(p, Kolor::Czarny, 1.3,
                     {{xWskaznika - 20, y}, {xWskaznika - (k % 5 == 0 ? 2 : 10), y}});
    }
    Rysuj_prostokat(p, ciemnaStal, QRectF(xWskaznika + 4, 60, 10, 70), 2);
    // how deep the groove is, shown beside the probe
    const double ax = xWskaznika - 10;
    // The two arrows start from one point 22 px below the block tops. One points up and one points
    // down, forming a double-headed measure from the tread surface to the wear bar.
    Rysuj_strzalke(p, {ax, gora + 22}, {ax, gora + 1}, QColor(0xff, 0x50, 0x40), 2.5, 8, 9);
    Rysuj_strzalke(p, {ax, gora + 22}, {ax, gora + wysBloku - 13}, QColor(0xff, 0x50, 0x40), 2.5, 8,
                   9);
}

void fotelikDzieciecy(QPainter &p)
{
    // vehicle rear bench (driving direction to the left) with a child seat
    const QColor fotel(0x5a, 0x5e, 0x66), ciemnyFotel(0x44, 0x47, 0x4e);
    // car body hint: door and window frame
    p.setPen(QPen(QColor(0xa8, 0xb0, 0xb8), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Draws the window as a light-filled trapezoid outlined by the thick grey door frame.
    p.setBrush(QColor(0xdc, 0xe8, 0xf2));
    QPainterPath okno;
    okno.moveTo(40, 150);
    okno.lineTo(110, 40);
    okno.lineTo(380, 40);
    okno.lineTo(440, 150);
    okno.closeSubpath();
    p.drawPath(okno);
    // The door panel sits directly under the window's bottom edge at y = 150.
    Rysuj_prostokat(p, QColor(0xc8, 0xcc, 0xd2), QRectF(30, 150, 420, 180), 10);
    // bench
    QPainterPath tyl;
    tyl.moveTo(330, 300);
    tyl.lineTo(345, 80);
    tyl.quadTo(348, 58, 372, 60);
    tyl.lineTo(388, 62);
    tyl.quadTo(404, 66, 402, 90);
    tyl.lineTo(392, 300);
    // This is the backrest of the bench. The cushion and its darker front edge follow.
    tyl.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(fotel);
    p.drawPath(tyl);
    Rysuj_prostokat(p, fotel, QRectF(150, 250, 250, 50), 16);
    Rysuj_prostokat(p, ciemnyFotel, QRectF(160, 296, 230, 14), 4);
    // child seat shell
    const QColor skorupa(0xd2, 0x3c, 0x2a), ciemnaSkorupa(0xa0, 0x2a, 0x1c);
    QPainterPath s;
    s.moveTo(190, 250);
    s.lineTo(176, 214);
    s.quadTo(172, 200, 188, 200);
    s.lineTo(286, 200);
    s.lineTo(300, 70);
    s.quadTo(304, 50, 322, 52);
    s.lineTo(330, 54);
    s.quadTo(342, 58, 338, 80);
    s.lineTo(326, 250);
    s.closeSubpath();
    // The shell is drawn twice: dark first, then the same path 8 px to the left in the lighter
    // red. This leaves a dark strip on the right that reads as the shell's thickness.
    p.setBrush(ciemnaSkorupa);
    p.drawPath(s);
    p.save();
    p.translate(-8, 0);
    p.setBrush(skorupa);
    p.drawPath(s);
    p.restore();
    // child
    const QColor koszula(0x3c, 0x8c, 0xd0), kolorSpodni(0x2e, 0x48, 0x80);
    // The head is centred at (268, 86) with radius 25. The chord rect below is that circle's
    // bounding box.
    Rysuj_kolo(p, Kolor::Skora, {268, 86}, 25);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8a, 0x5a, 0x2c));
    // Qt angles are in 1/16 degree. The chord spans 20° to 180° and covers the top of the head as
    // hair.
    p.drawChord(QRectF(243, 61, 50, 50), 20 * 16, 160 * 16);
    // There is one eye, on the left, so the child faces the driving direction.
    Rysuj_kolo(p, Kolor::Czarny, {252, 84}, 2.6);
    Rysuj_prostokat(p, koszula, QRectF(244, 112, 44, 86), 16);
    Rysuj_lamana(p, kolorSpodni, 22, {{262, 196}, {198, 192}});
    Rysuj_lamana(p, kolorSpodni, 18, {{198, 192}, {186, 236}});
    Rysuj_prostokat(p, Kolor::Czarny, QRectF(170, 230, 24, 12), 5);
    Rysuj_lamana(p, koszula, 14, {{252, 130}, {232, 170}, {214, 176}});
    Rysuj_kolo(p, Kolor::Skora, {210, 177}, 7);
    // harness
    Rysuj_lamana(p, QColor(0x1e, 0x1e, 0x22), 6, {{284, 116}, {256, 160}, {252, 196}});
    Rysuj_lamana(p, QColor(0x1e, 0x1e, 0x22), 6, {{246, 196}, {278, 198}});
    Rysuj_prostokat(p, QColor(0xd8, 0xd8, 0xd8), QRectF(246, 184, 14, 12), 2);
}

void trojkatOstrzegawczy(QPainter &p, QPointF t)
{
    // t is the foot of the stand on the ground: a 36 px base and a 6 px stem.
    Rysuj_lamana(p, QColor(0x50, 0x50, 0x50), 3, {t + QPointF(-18, 0), t + QPointF(18, 0)});
    Rysuj_lamana(p, QColor(0x50, 0x50, 0x50), 3, {t + QPointF(0, -6), t + QPointF(0, 0)});
    QPolygonF ksztaltTrojkata;
    // The triangle's apex is 56 px above t and its base 8 px above t.
    ksztaltTrojkata << t + QPointF(0, -56) << t + QPointF(27, -8) << t + QPointF(-27, -8);
    // A thick red outline with a thin lighter line over it gives the reflective border. No brush
    // is set, so the triangle stays hollow.
    p.setPen(QPen(Kolor::CzerwienZnaku, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(ksztaltTrojkata);
    p.setPen(QPen(QColor(0xff, 0x80, 0x60), 2));
    p.drawPolygon(ksztaltTrojkata);
}

// A broken-down car with its hazard lights on and the warning triangle set up
// behind it; at night only the lights and the reflecting triangle stand out.
void awariaZTrojkatem(QPainter &p, bool noc)
{
    // The road top is at y = 250. A 16 px light strip is then laid over its upper edge.
    Rysuj_jezdnie_z_boku(p, 250);
    Rysuj_prostokat(p, QColor(0xb6, 0xb9, 0xbc), QRectF(0, 250, SZEROKOSC_RYSUNKU, 16));
    // The car's rear is at x = 300 and its length is 165 (scale 1.65), so it spans 300 to 465 and
    // faces right.
    Rysuj_auto_z_boku(p, {300, 290}, 165, Kolor::CzerwoneAuto);
    // The lamp points are worked out by hand from Rysuj_auto_z_boku's local lamp positions times
    // 1.65, e.g. 300 + 1.65 × ~1.2 ≈ 302. They must be changed together with the car's position or
    // length.
    const QPointF lampki[] = {QPointF(302, 290 - 27 * 1.65), QPointF(463, 290 - 25 * 1.65)};
    for (QPointF c : lampki)
        Rysuj_poswiate(p, c, 22, Kolor::LampkaZolta);
    // The triangle stands at x = 70, on the left and so behind the right-facing car.
    const QPointF trojkat(70, 288);
    trojkatOstrzegawczy(p, trojkat);
    // The night overlay (alpha 205) darkens everything drawn so far.
    if (noc) {
        p.fillRect(QRectF(0, 0, SZEROKOSC_RYSUNKU, WYSOKOSC_RYSUNKU),
                   QColor(0x08, 0x0c, 0x24, 205));
        // The glows, lamp dots, tail light and triangle are redrawn above the overlay so they
        // alone stay bright. The glows are drawn larger (34 instead of 22).
        for (QPointF c : lampki) {
            Rysuj_poswiate(p, c, 34, Kolor::LampkaZolta);
            Rysuj_kolo(p, QColor(0xff, 0xc0, 0x40), c, 4);
        }
        Rysuj_prostokat(p, QColor(0xff, 0x40, 0x30), QRectF(300.5, 290 - 28 * 1.65, 4, 9),
                        1); // tail light
        trojkatOstrzegawczy(p, trojkat);
    }
    // Two arrows from x = 190 outward, to 100 near the triangle and to 296 at the car's rear, mark
    // the gap between them. At night they are drawn light so they show on the dark overlay.
    Rysuj_strzalke(p, {190, 320}, {100, 320}, noc ? QColor(0xd0, 0xd4, 0xd8) : Kolor::Czarny, 1.6,
                   10, 9);
    Rysuj_strzalke(p, {190, 320}, {296, 320}, noc ? QColor(0xd0, 0xd4, 0xd8) : Kolor::Czarny, 1.6,
                   10, 9);
}

// The road over a crest, seen from the side: the rise before it hides what
// stands just behind it.
double wysokoscSzczytu(double x)
{
    // Screen y grows downward, so the smallest value, 200 at x = 210, is the top of the crest. The
    // road falls away on both sides, e.g. about 254 at x = 0 and about 209 at x = 290.
    return 200 + 62 * (1 - std::cos(M_PI * (x - 210) / 460));
}

// A car drawn standing on the crest's road with its rear at x.
void autoNaSzczycie(QPainter &p, double x, double dlugosc, const QColor &c, bool swiatlaAwaryjne)
{
    // The slope is a central difference over ±4 px. Its atan, turned into degrees, tilts the car
    // to follow the road.
    const double dx = 4;
    const double nachylenie = (wysokoscSzczytu(x + dx) - wysokoscSzczytu(x - dx)) / (2 * dx);
    p.save();
    // Only the rear sits exactly on the curve. The rest of the car follows the tangent at that
    // point.
    p.translate(x, wysokoscSzczytu(x));
    p.rotate(qRadiansToDegrees(std::atan(nachylenie)));
    Rysuj_auto_z_boku(p, {0, 0}, dlugosc, c);
    if (swiatlaAwaryjne) {
        // Rysuj_auto_z_boku restores its own scale, so here the lamp positions (1.5 and 98 of 100,
        // at height −25) are multiplied by dlugosc/100 by hand.
        Rysuj_poswiate(p, {1.5 * dlugosc / 100, -25 * dlugosc / 100}, 22, Kolor::LampkaZolta);
        Rysuj_poswiate(p, {98 * dlugosc / 100, -25 * dlugosc / 100}, 22, Kolor::LampkaZolta);
    }
    p.restore();
}

void awariaZaSzczytem(QPainter &p)
{
    // The grass is a polygon 10 px under the road curve, sampled every 4 px, and closed along the
    // bottom edge.
    QPainterPath ziemia(QPointF(0, WYSOKOSC_RYSUNKU));
    for (int x = 0; x <= SZEROKOSC_RYSUNKU; x += 4)
        ziemia.lineTo(x, wysokoscSzczytu(x) + 10);
    ziemia.lineTo(SZEROKOSC_RYSUNKU, WYSOKOSC_RYSUNKU);
    ziemia.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Kolor::Trawa);
    p.drawPath(ziemia);
    QPainterPath jezdnia(QPointF(0, wysokoscSzczytu(0)));
    for (int x = 4; x <= SZEROKOSC_RYSUNKU; x += 4)
        jezdnia.lineTo(x, wysokoscSzczytu(x));
    // The road is a 14 px stroke along the curve. It is shifted 5 px down so its upper edge lies
    // near the curve the cars stand on, and its lower edge overlaps the grass.
    p.setPen(QPen(Kolor::Jezdnia, 14, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(jezdnia.translated(0, 5));
    // broken down just behind the crest, and a car coming up the other side
    autoNaSzczycie(p, 290, 110, Kolor::WlasneAuto, true);
    // The red car at x = 22 is before the crest and tilted nose up towards it.
    autoNaSzczycie(p, 22, 96, Kolor::CzerwoneAuto, false);
    // The arrow runs just below the road from x = 70 to 150, showing travel up towards the crest.
    Rysuj_strzalke(p, {70, wysokoscSzczytu(70) + 30}, {150, wysokoscSzczytu(150) + 28},
                   Kolor::Czarny, 1.8, 10, 10);
}

} // namespace

// Picks one sketch by comparing arg with fixed names. For any other arg it writes *blad and
// returns false, so blad must point somewhere valid whenever arg might be unknown.
bool Rysuj_scene_pojazdu(QPainter &p, const QString &arg, QString *blad)
{
    auto jest = [&](const char *s) { return arg == QLatin1String(s); };
    // Both load views stand the car on this road top.
    const double jezdnia = 300;
    // The prefix test comes first, so every arg starting with anhaenger is handed over whole to
    // Rysuj_scene_przyczepy, which also supplies the return value.
    if (arg.startsWith(QLatin1String("anhaenger"))) {
        return Rysuj_scene_przyczepy(p, arg, blad);
    } else if (jest("dachlast")) {
        Rysuj_jezdnie_z_boku(p, jezdnia);
        Rysuj_auto_z_boku(p, {110, jezdnia}, 260, Kolor::WlasneAuto);
        // s must equal the car length / 100 (260 here), so parts placed in the car's local units
        // line up with the body.
        const double s = 2.6;
        const QColor bagaznik(0x30, 0x30, 0x30);
        // The rack feet span local y −51 to −47, so they rest on the roof at −47.5.
        Rysuj_prostokat(p, bagaznik, QRectF(110 + 34 * s, jezdnia - 51 * s, 3 * s, 4 * s));
        Rysuj_prostokat(p, bagaznik, QRectF(110 + 56 * s, jezdnia - 51 * s, 3 * s, 4 * s));
        Rysuj_prostokat(p, bagaznik, QRectF(110 + 28 * s, jezdnia - 52.5 * s, 38 * s, 2 * s), 2);
        QPainterPath rb;
        // The roof box runs from local x 24 to 74 and rises to −64.
        rb.moveTo(110 + 24 * s, jezdnia - 53 * s);
        rb.quadTo(110 + 26 * s, jezdnia - 64 * s, 110 + 40 * s, jezdnia - 64 * s);
        rb.lineTo(110 + 62 * s, jezdnia - 63 * s);
        rb.quadTo(110 + 74 * s, jezdnia - 61 * s, 110 + 74 * s, jezdnia - 53 * s);
        rb.closeSubpath();
        p.setPen(QPen(QColor(0x1a, 0x1a, 0x1a), 1.5));
        p.setBrush(QColor(0x3c, 0x3e, 0x44));
        p.drawPath(rb);
        Rysuj_lamana(p, QColor(0x70, 0x74, 0x7a), 2,
                     {{110 + 30 * s, jezdnia - 56 * s}, {110 + 70 * s, jezdnia - 56 * s}});
    } else if (jest("ladung-hinten")) {
        Rysuj_jezdnie_z_boku(p, jezdnia);
        Rysuj_auto_z_boku(p, {200, jezdnia}, 230, Kolor::WlasneAuto);
        // Again s = length / 100 (230 here).
        const double s = 2.3;
        const QColor bagaznik(0x30, 0x30, 0x30);
        Rysuj_prostokat(p, bagaznik, QRectF(200 + 34 * s, jezdnia - 51 * s, 3 * s, 4 * s));
        Rysuj_prostokat(p, bagaznik, QRectF(200 + 56 * s, jezdnia - 51 * s, 3 * s, 4 * s));
        const QColor drewno(0xc8, 0x96, 0x5a);
        // Three 7 px boards are stacked on the rack, alternating shades. They run from x = 40 to
        // the car's front at 200 + 70 s ≈ 361, so they overhang the rear (x = 200) by 160 px.
        for (int k = 0; k < 3; ++k)
            Rysuj_prostokat(p, k % 2 ? drewno.darker(112) : drewno,
                            QRectF(40, jezdnia - 51 * s - 7 - k * 7, 200 + 70 * s - 40, 7));
        Rysuj_lamana(p, QColor(0x60, 0x40, 0x20), 2,
                     {{200 + 36 * s, jezdnia - 51 * s - 21}, {200 + 36 * s, jezdnia - 47 * s}});
        // red flag at the end of the load
        Rysuj_lamana(p, QColor(0x50, 0x50, 0x50), 2,
                     {{44, jezdnia - 51 * s - 8}, {44, jezdnia - 51 * s + 30}});
        // The red flag hangs at x = 44, at the overhanging end of the load.
        Rysuj_prostokat(p, Kolor::CzerwienZnaku, QRectF(44, jezdnia - 51 * s - 4, 32, 32));
        // how far it sticks out
        Rysuj_lamana(p, Kolor::Czarny, 1.4,
                     {{40, jezdnia - 51 * s - 30}, {40, jezdnia - 51 * s - 48}});
        // The two vertical lines at x = 40 and at the rear x = 200 bound the overhang. The two
        // arrows from x = 120 measure the distance between them.
        Rysuj_lamana(p, Kolor::Czarny, 1.4,
                     {{200, jezdnia - 51 * s + 40}, {200, jezdnia - 51 * s - 48}});
        Rysuj_strzalke(p, {120, jezdnia - 51 * s - 40}, {41, jezdnia - 51 * s - 40}, Kolor::Czarny,
                       1.6, 9, 8);
        Rysuj_strzalke(p, {120, jezdnia - 51 * s - 40}, {199, jezdnia - 51 * s - 40}, Kolor::Czarny,
                       1.6, 9, 8);
    } else if (jest("reifen-profil")) {
        przekrojOpony(p);
    } else if (jest("warndreieck") || jest("warndreieck-nacht")) {
        awariaZTrojkatem(p, jest("warndreieck-nacht"));
    } else if (jest("warndreieck-kuppe")) {
        awariaZaSzczytem(p);
    } else if (jest("kindersitz")) {
        fotelikDzieciecy(p);
    } else {
        *blad = QStringLiteral("unknown vehicle view '%1'").arg(arg);
        return false;
    }
    return true;
}

} // namespace Rysunki
