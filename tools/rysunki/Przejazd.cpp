// The scene `bahnuebergang`: the level crossing seen from the driver's seat.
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

// Screen y of the horizon. Road width, dash size and beacon placement are all measured as a
// fraction of the distance from here down to the bottom edge.
constexpr double HORYZONT = 118;

// Half the road's width at screen height y. It grows linearly from 6 at the horizon to 134 at the
// bottom edge, so halfway down it is 6 + 0.5 * 128 = 70.
double polowaJezdni(double y)
{
    return 6 + (y - HORYZONT) / (WYSOKOSC_RYSUNKU - HORYZONT) * 128;
}

void jezdniaWPerspektywie(QPainter &p)
{
    QLinearGradient niebo(0, 0, 0, HORYZONT);
    niebo.setColorAt(0, QColor(0xd6, 0xe4, 0xf0));
    niebo.setColorAt(1, QColor(0xee, 0xf2, 0xf5));
    p.fillRect(QRectF(0, 0, SZEROKOSC_RYSUNKU, HORYZONT), niebo);
    p.fillRect(QRectF(0, HORYZONT, SZEROKOSC_RYSUNKU, WYSOKOSC_RYSUNKU - HORYZONT), Kolor::Trawa);
    // distant trees
    for (int i = 0; i < 9; ++i) {
        // The (i % 3) * 7 term jitters the spacing. i = 4 gives x = 247, the only tree the next
        // test skips.
        const double x = 20 + i * 55 + (i % 3) * 7;
        // Trees within 30 of the road's centre are left out so the road's far end stays clear.
        if (std::abs(x - 241) < 30)
            continue;
        Rysuj_kolo(p, QColor(0x6c, 0x9a, 0x50), {x, HORYZONT - 6}, 12 + (i % 2) * 4);
    }
    // Road centre. The same 241 is written into kreskiSrodkowe and SRODEK_JEZDNI, so all three
    // must change together.
    const double cx = 241;
    // A trapezium 12 wide at the horizon and 268 wide at the bottom edge, which gives the
    // perspective.
    Rysuj_wielokat(p, Kolor::Jezdnia,
                   {{cx - polowaJezdni(HORYZONT), HORYZONT},
                    {cx + polowaJezdni(HORYZONT), HORYZONT},
                    {cx + polowaJezdni(WYSOKOSC_RYSUNKU), double(WYSOKOSC_RYSUNKU)},
                    {cx - polowaJezdni(WYSOKOSC_RYSUNKU), double(WYSOKOSC_RYSUNKU)}});
}

// Draws centre dashes from doY up towards odY, starting at the near end. The callers keep odY
// below the horizon.
void kreskiSrodkowe(QPainter &p, double odY, double doY)
{
    // dashes shrink with the distance
    double y = doY;
    while (y > odY) {
        // s runs from 0 at the horizon to 1 at the bottom edge. At s = 1 a dash is 32 long and 5
        // wide; at s = 0.5 it is 17 long and 3 wide.
        const double s = (y - HORYZONT) / (WYSOKOSC_RYSUNKU - HORYZONT);
        const double dlugosc = 30 * s + 2;
        const double w = 1 + 4 * s;
        Rysuj_wielokat(p, KOLOR_LINII,
                       {{241 - w / 2, y},
                        {241 + w / 2, y},
                        {241 + w / 4, y - dlugosc},
                        {241 - w / 4, y - dlugosc}});
        // The gap after a dash is 1.2 times its length, so at the bottom the pattern repeats every
        // 70.4. Because dlugosc stays at least 2, the loop always ends.
        y -= dlugosc * 2.2;
    }
}

// Draws the arm in coordinates rotated about the pivot os, along the rotated x axis. An angle of 0
// points right, 180 points left, and negative angles turn the arm upwards.
void rysujRamieRogatki(QPainter &p, QPointF os, double katStopnie, double dlugosc, double grubosc)
{
    // save/restore keep the translation, rotation, pen and brush from leaking into later drawing.
    p.save();
    p.translate(os);
    p.rotate(katStopnie);
    const int odcinek = 7;
    // Seven bands alternate red (even i) and white. Each is widened by 0.5 so neighbours overlap
    // and no seam shows.
    for (int i = 0; i < odcinek; ++i)
        Rysuj_prostokat(
            p, i % 2 ? Kolor::Bialy : Kolor::CzerwienZnaku,
            QRectF(i * dlugosc / odcinek, -grubosc / 2, dlugosc / odcinek + 0.5, grubosc));
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0, -grubosc / 2, dlugosc, grubosc));
    p.restore();
}

// gora is the top of the post, and skala scales every offset. The housing centre sits 86 * skala
// below gora, and widokNoca relies on that.
void sygnalizatorPrzejazdu(QPainter &p, QPointF gora, double skala, bool czerwoneWlaczone)
{
    // Andreaskreuz with the light signal below it on one post
    Rysuj_lamana(p, QColor(0x8c, 0x90, 0x94), 5 * skala,
                 {gora + QPointF(0, 10 * skala), gora + QPointF(0, 170 * skala)});
    Rysuj_znak(p, QStringLiteral("201"), gora + QPointF(0, 30 * skala), 62 * skala);
    const QPointF h = gora + QPointF(0, 86 * skala);
    Rysuj_prostokat(p, QColor(0x18, 0x18, 0x18),
                    QRectF(h.x() - 17 * skala, h.y() - 30 * skala, 34 * skala, 58 * skala),
                    5 * skala);
    // The upper lamp is always drawn unlit; only the lower one follows czerwoneWlaczone.
    Rysuj_kolo(p, QColor(0x4a, 0x40, 0x22), h + QPointF(0, -14 * skala), 11 * skala);
    Rysuj_kolo(p, czerwoneWlaczone ? QColor(0xf0, 0x20, 0x18) : QColor(0x4a, 0x26, 0x24),
               h + QPointF(0, 13 * skala), 11 * skala);
    if (czerwoneWlaczone) {
        Rysuj_poswiate(p, h + QPointF(0, 13 * skala), 34 * skala, QColor(0xff, 0x30, 0x20), 170);
    }
}

// A car seen from behind standing on the road at `stopa` (the middle of its
// wheels' contact), `w` wide.
void rysujAutoZTylu(QPainter &p, QPointF stopa, double w, const QColor &c)
{
    // Every size is a fraction of w, so one argument scales the whole car. The wheels stand on y.
    const double x = stopa.x(), y = stopa.y();
    Rysuj_prostokat(p, QColor(0x1c, 0x1c, 0x1c),
                    QRectF(x - w * 0.46, y - w * 0.16, w * 0.18, w * 0.16), w * 0.03);
    Rysuj_prostokat(p, QColor(0x1c, 0x1c, 0x1c),
                    QRectF(x + w * 0.28, y - w * 0.16, w * 0.18, w * 0.16), w * 0.03);
    QPolygonF dach;
    // The roof is drawn before the body. The body's top at y - 0.6w covers the roof's lower edge
    // at y - 0.56w, so no gap shows.
    dach << QPointF(x - w * 0.42, y - w * 0.56) << QPointF(x - w * 0.32, y - w * 0.86)
         << QPointF(x + w * 0.32, y - w * 0.86) << QPointF(x + w * 0.42, y - w * 0.56);
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c);
    p.drawPolygon(dach);
    Rysuj_wielokat(p, QColor(0x9c, 0xb4, 0xc8),
                   {{x - w * 0.36, y - w * 0.58},
                    {x - w * 0.28, y - w * 0.81},
                    {x + w * 0.28, y - w * 0.81},
                    {x + w * 0.36, y - w * 0.58}});
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c);
    // The body runs from y - 0.6w to y - 0.1w, leaving the lower part of each wheel visible
    // beneath it.
    p.drawRoundedRect(QRectF(x - w / 2, y - w * 0.6, w, w * 0.5), w * 0.06, w * 0.06);
    Rysuj_prostokat(p, QColor(0xd8, 0x20, 0x20),
                    QRectF(x - w * 0.47, y - w * 0.5, w * 0.17, w * 0.09), w * 0.02);
    Rysuj_prostokat(p, QColor(0xd8, 0x20, 0x20),
                    QRectF(x + w * 0.30, y - w * 0.5, w * 0.17, w * 0.09), w * 0.02);
    Rysuj_prostokat(p, Kolor::Bialy, QRectF(x - w * 0.16, y - w * 0.34, w * 0.32, w * 0.09),
                    w * 0.01);
    Rysuj_prostokat(p, QColor(0x30, 0x30, 0x30), QRectF(x - w / 2, y - w * 0.16, w, w * 0.05));
}

// A cyclist seen from behind at `stopa` (where the rear wheel meets the road),
// `h` tall.
void rysujRowerzysteZTylu(QPainter &p, QPointF stopa, double h)
{
    // Sizes are fractions of h. The head's centre at 0.92h with radius 0.08h puts its top exactly
    // h above stopa.
    const double x = stopa.x(), y = stopa.y();
    // The rear wheel is seen edge-on as a narrow upright bar from the road to 0.34h, with the red
    // reflector just above it.
    Rysuj_prostokat(p, QColor(0x1c, 0x1c, 0x1c),
                    QRectF(x - h * 0.025, y - h * 0.34, h * 0.05, h * 0.34), h * 0.02);
    Rysuj_prostokat(p, QColor(0xd8, 0x20, 0x20),
                    QRectF(x - h * 0.03, y - h * 0.4, h * 0.06, h * 0.04), h * 0.01);
    Rysuj_lamana(p, QColor(0x2e, 0x48, 0x80), h * 0.07,
                 {{x - h * 0.05, y - h * 0.5}, {x - h * 0.04, y - h * 0.26}});
    Rysuj_lamana(p, QColor(0x2e, 0x48, 0x80), h * 0.07,
                 {{x + h * 0.05, y - h * 0.5}, {x + h * 0.05, y - h * 0.33}});
    Rysuj_lamana(p, QColor(0x20, 0x20, 0x20), h * 0.025,
                 {{x - h * 0.2, y - h * 0.7}, {x + h * 0.2, y - h * 0.7}});
    Rysuj_lamana(p, QColor(0xf0, 0x86, 0x1c), h * 0.06,
                 {{x - h * 0.1, y - h * 0.8}, {x - h * 0.18, y - h * 0.7}});
    Rysuj_lamana(p, QColor(0xf0, 0x86, 0x1c), h * 0.06,
                 {{x + h * 0.1, y - h * 0.8}, {x + h * 0.18, y - h * 0.7}});
    Rysuj_wielokat(p, QColor(0xf0, 0x86, 0x1c),
                   {{x - h * 0.12, y - h * 0.5},
                    {x + h * 0.12, y - h * 0.5},
                    {x + h * 0.11, y - h * 0.84},
                    {x - h * 0.11, y - h * 0.84}});
    Rysuj_kolo(p, QColor(0xf8, 0xd0, 0x30), {x, y - h * 0.92}, h * 0.08);
}

// A box lorry seen from behind, `w` wide, standing at `stopa`.
void rysujCiezarowkeZTylu(QPainter &p, QPointF stopa, double w)
{
    // The box runs from y - 1.25w to y - 0.23w, so it is taller than it is wide and sits above the
    // wheels, which reach y - 0.2w.
    const double x = stopa.x(), y = stopa.y();
    Rysuj_prostokat(p, QColor(0x1c, 0x1c, 0x1c),
                    QRectF(x - w * 0.44, y - w * 0.2, w * 0.3, w * 0.2), w * 0.03);
    Rysuj_prostokat(p, QColor(0x1c, 0x1c, 0x1c),
                    QRectF(x + w * 0.14, y - w * 0.2, w * 0.3, w * 0.2), w * 0.03);
    p.setPen(QPen(QColor(0x8a, 0x8e, 0x92), 1.2));
    p.setBrush(QColor(0xe6, 0xe8, 0xea));
    p.drawRect(QRectF(x - w / 2, y - w * 1.25, w, w * 1.02));
    Rysuj_lamana(p, QColor(0x9a, 0x9e, 0xa2), 1.5, {{x, y - w * 1.23}, {x, y - w * 0.25}});
    Rysuj_prostokat(p, QColor(0x40, 0x40, 0x40), QRectF(x - w / 2, y - w * 0.25, w, w * 0.08));
    Rysuj_prostokat(p, QColor(0xd8, 0x20, 0x20),
                    QRectF(x - w * 0.48, y - w * 0.24, w * 0.12, w * 0.06));
    Rysuj_prostokat(p, QColor(0xd8, 0x20, 0x20),
                    QRectF(x + w * 0.36, y - w * 0.24, w * 0.12, w * 0.06));
    Rysuj_prostokat(p, QColor(0xf0, 0xb0, 0x10), QRectF(x - w / 2, y - w * 0.17, w, w * 0.03));
}

void rysujSlupekWskaznikowy(QPainter &p, QPointF stopa, double h, int pasy)
{
    const double w = h * 0.27;
    // The leg reaches 0.25h up, while the board spans y - h to y - 0.2h, so the two overlap by
    // 0.05h. The leg is at least 1.5 thick even on small beacons.
    Rysuj_lamana(p, QColor(0x80, 0x84, 0x88), std::max(1.5, w * 0.12),
                 {stopa, stopa - QPointF(0, h * 0.25)});
    const QRectF r(stopa.x() - w / 2, stopa.y() - h, w, h * 0.8);
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 0.8));
    p.setBrush(Kolor::Bialy);
    p.drawRect(r);
    p.save();
    // The clip keeps the slanted stripes inside the board. restore drops the clip and the stripe
    // pen together.
    p.setClipRect(r);
    // red stripes falling towards the road (to the left)
    const double odstep = r.height() / (pasy + 1);
    for (int i = 1; i <= pasy; ++i) {
        const double y = r.top() + odstep * i;
        p.setPen(QPen(Kolor::CzerwienZnaku, odstep * 0.42, Qt::SolidLine, Qt::FlatCap));
        // Each line overshoots both edges by w, and its left end lies 2.2w lower than its right
        // end.
        p.drawLine(QPointF(r.left() - w, y + w * 0.6), QPointF(r.right() + w, y - w * 0.6 - w));
    }
    p.restore();
}

// Where the road's middle is, the signal post on the right and the near barrier's pivot.
constexpr double SRODEK_JEZDNI = 241;
// Top of the main signal in the close views. widokNoca redraws its sign and lamp from this point
// and scale, so it must stay in step with sygnalizatorPrzejazdu.
constexpr QPointF SZCZYT_SYGNALIZATORA(418, 58);
constexpr double SKALA_SYGNALIZATORA = 1.15;

// The near barrier's pivot sits 36 above the foot of its post at y = 248. rysujRogatki and
// widokNoca both use it, so the arm lit at night lies exactly on the one drawn by day.
QPointF osBliskiejRogatki()
{
    const QPointF blizszySlupek(SRODEK_JEZDNI + polowaJezdni(248) + 18, 248);
    return blizszySlupek - QPointF(0, 36);
}

// The railway far ahead with the three beacons on the right before it; with a
// slow cyclist ahead of you near the right edge.
void slupkiPrzedPrzejazdem(QPainter &p, bool rowerzysta)
{
    const double cx = SRODEK_JEZDNI;
    Rysuj_prostokat(p, QColor(0x8a, 0x84, 0x78), QRectF(0, HORYZONT + 8, SZEROKOSC_RYSUNKU, 6));
    Rysuj_lamana(p, QColor(0x5a, 0x5c, 0x60), 1.5,
                 {{0, HORYZONT + 9}, {double(SZEROKOSC_RYSUNKU), HORYZONT + 9}});
    Rysuj_lamana(p, QColor(0x5a, 0x5c, 0x60), 1.5,
                 {{0, HORYZONT + 13}, {double(SZEROKOSC_RYSUNKU), HORYZONT + 13}});
    // The dashes start at HORYZONT + 16, just below the distant ballast band at 8 to 14, so none
    // cross the rails.
    kreskiSrodkowe(p, HORYZONT + 16, WYSOKOSC_RYSUNKU);
    const double skale[] = {0.9, 0.45, 0.3};
    const int pasy[] = {3, 2, 1};
    // Beacons are drawn from the farthest (i = 2) to the nearest, so nearer ones overlap farther
    // ones.
    for (int i = 2; i >= 0; --i) {
        const double s = skale[i];
        // The foot is at fraction s of the way down, where the half-width is 6 + 128s. For s = 0.9
        // the foot lands at x = 241 + 121.2 + 16 + 32.4 = 410.6 and the beacon is 135 tall; for s
        // = 0.3 it lands at x = 312.2 and is 45 tall.
        const double y = HORYZONT + (WYSOKOSC_RYSUNKU - HORYZONT) * s;
        const QPointF stopa(cx + polowaJezdni(y) + 16 + 36 * s, y);
        const double h = 150 * s;
        rysujSlupekWskaznikowy(p, stopa, h, pasy[i]);
        // Only the nearest, three-striped beacon carries the sign, on a 20 long extension above
        // its board.
        if (i == 0) {
            Rysuj_lamana(p, QColor(0x80, 0x84, 0x88), 4,
                         {stopa - QPointF(0, h), stopa - QPointF(0, h + 20)});
            Rysuj_znak(p, QStringLiteral("151"), stopa - QPointF(0, h + 50), 66);
        }
    }
    const double ya = HORYZONT + (WYSOKOSC_RYSUNKU - HORYZONT) * 0.2;
    sygnalizatorPrzejazdu(p, {cx + polowaJezdni(ya) + 18, ya - 42}, 0.28, false);
    if (rowerzysta) {
        const double y = 300; // a lane is about 3.5 m, the rider about 1.8 m tall
        rysujRowerzysteZTylu(p, {cx + polowaJezdni(y) * 0.75, y}, polowaJezdni(y) * 0.55);
    }
}

// The railway crossing the road just ahead, and the road's centre dashes.
void torowiskoWPoprzek(QPainter &p)
{
    const double cx = SRODEK_JEZDNI;
    // The tracks span y = 196 to 226, in front of the far barrier post at 188 and behind the near
    // one at 248.
    const double torGora = 196, torDol = 226;
    Rysuj_prostokat(p, QColor(0x8a, 0x84, 0x78),
                    QRectF(0, torGora, SZEROKOSC_RYSUNKU, torDol - torGora));
    // Sleepers are drawn every 22, then the grey crossing surface over them where the road is,
    // then the rails over both.
    for (double x = 4; x < SZEROKOSC_RYSUNKU; x += 22)
        Rysuj_prostokat(p, QColor(0x6a, 0x58, 0x46),
                        QRectF(x, torGora + 4, 10, torDol - torGora - 8));
    Rysuj_wielokat(p, QColor(0x7c, 0x7f, 0x82),
                   {{cx - polowaJezdni(torGora), torGora},
                    {cx + polowaJezdni(torGora), torGora},
                    {cx + polowaJezdni(torDol), torDol},
                    {cx - polowaJezdni(torDol), torDol}});
    Rysuj_lamana(p, QColor(0xb8, 0xbc, 0xc0), 3,
                 {{0, torGora + 6}, {double(SZEROKOSC_RYSUNKU), torGora + 6}});
    Rysuj_lamana(p, QColor(0xb8, 0xbc, 0xc0), 4,
                 {{0, torDol - 6}, {double(SZEROKOSC_RYSUNKU), torDol - 6}});
    // The dashes stop 4 short of the track band and resume 14 below it, so none lie on the
    // crossing.
    kreskiSrodkowe(p, HORYZONT + 4, torGora - 4);
    kreskiSrodkowe(p, torDol + 14, WYSOKOSC_RYSUNKU);
}

// The far barrier on the left behind the tracks and the near one on the right,
// down or raised.
void rysujRogatki(QPainter &p, bool zamkniety)
{
    const double cx = SRODEK_JEZDNI;
    const QPointF dalszySlupek(cx - polowaJezdni(188) - 12, 188);
    Rysuj_prostokat(p, QColor(0xf2, 0xf2, 0xf2),
                    QRectF(dalszySlupek.x() - 4, dalszySlupek.y() - 26, 8, 26));
    Rysuj_prostokat(p, Kolor::CzerwienZnaku,
                    QRectF(dalszySlupek.x() - 4, dalszySlupek.y() - 26, 8, 7));
    const QPointF dalszaOs = dalszySlupek - QPointF(0, 18);
    // Closed, the far arm points right with length half-width + 14 from a post 12 beyond the road
    // edge, so it ends 2 right of the centre line. Open, it points 80 degrees up.
    if (zamkniety)
        rysujRamieRogatki(p, dalszaOs, 0, polowaJezdni(188) + 14, 5);
    else
        rysujRamieRogatki(p, dalszaOs, -80, 70, 5);
    // The near post stands 18 right of the road edge at y = 248, and it must match the point
    // inside osBliskiejRogatki.
    const QPointF blizszySlupek(cx + polowaJezdni(248) + 18, 248);
    const QPointF blizszaOs = osBliskiejRogatki();
    Rysuj_prostokat(p, QColor(0xf2, 0xf2, 0xf2),
                    QRectF(blizszySlupek.x() - 9, blizszySlupek.y() - 52, 18, 52), 2);
    Rysuj_prostokat(p, Kolor::CzerwienZnaku,
                    QRectF(blizszySlupek.x() - 9, blizszySlupek.y() - 52, 18, 12), 2);
    // Closed, the near arm points left with length half-width + 22 and ends 4 left of the centre
    // line, across your lane. Open, it stands 98 degrees up, leaning over the road.
    if (zamkniety)
        rysujRamieRogatki(p, blizszaOs, 180, polowaJezdni(248) + 22, 11);
    else
        rysujRamieRogatki(p, blizszaOs, -98, 170, 11);
    Rysuj_kolo(p, QColor(0x30, 0x30, 0x30), blizszaOs, 5);
}

// Cars already waiting in your lane, the first at the barrier.
void kolejkaPrzedRogatka(QPainter &p)
{
    const QColor kolory[] = {Kolor::ZieloneAuto, Kolor::CzerwoneAuto, QColor(0xe8, 0xe8, 0xea)};
    int k = 0;
    // The farthest car, just behind the barrier, is drawn first so the nearer ones overlap it. k
    // steps through kolory in step with y.
    for (double y : {262.0, 296.0, 338.0}) {
        const double polowa = polowaJezdni(y);
        // The centre sits half the half-width right of the middle, and the width is 0.86 of it.
        // Each car therefore spans 0.07 to 0.93 of the right lane.
        rysujAutoZTylu(p, {SRODEK_JEZDNI + polowa * 0.5, y}, polowa * 0.86, kolory[k++]);
    }
}

// Dark, but for what your dipped headlights reach and the lights themselves:
// the barrier and the cross are reflective, the red light shines.
void widokNoca(QPainter &p)
{
    const double cx = SRODEK_JEZDNI;
    // A dark, mostly opaque layer covers everything drawn so far. The reflective and lit items are
    // redrawn over it afterwards.
    p.fillRect(QRectF(0, 0, SZEROKOSC_RYSUNKU, WYSOKOSC_RYSUNKU), QColor(0x08, 0x0c, 0x24, 200));
    QLinearGradient wiazka(0, WYSOKOSC_RYSUNKU, 0, 200);
    wiazka.setColorAt(0, QColor(0xff, 0xf4, 0xc0, 120));
    wiazka.setColorAt(1, QColor(0xff, 0xf4, 0xc0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(wiazka);
    // The beam is a trapezium from the bottom edge up to y = 230, shifted right, and it fades out
    // towards y = 200.
    p.drawPolygon(QPolygonF{{cx - polowaJezdni(WYSOKOSC_RYSUNKU), double(WYSOKOSC_RYSUNKU)},
                            {cx + polowaJezdni(WYSOKOSC_RYSUNKU) + 20, double(WYSOKOSC_RYSUNKU)},
                            {cx + polowaJezdni(230) + 10, 230},
                            {cx - polowaJezdni(230) + 20, 230}});
    // The near arm is redrawn closed. Only schranke-zu-nacht reaches this function, and its
    // barrier is closed.
    rysujRamieRogatki(p, osBliskiejRogatki(), 180, polowaJezdni(248) + 22, 11);
    Rysuj_znak(p, QStringLiteral("201"),
               SZCZYT_SYGNALIZATORA + QPointF(0, 30 * SKALA_SYGNALIZATORA),
               62 * SKALA_SYGNALIZATORA);
    // 99 = 86 + 13 puts this point on the lower lamp of sygnalizatorPrzejazdu. Its glow is wider
    // and stronger than by day.
    const QPointF lampka = SZCZYT_SYGNALIZATORA + QPointF(0, 99 * SKALA_SYGNALIZATORA);
    Rysuj_kolo(p, QColor(0xf0, 0x20, 0x18), lampka, 11 * SKALA_SYGNALIZATORA);
    Rysuj_poswiate(p, lampka, 44 * SKALA_SYGNALIZATORA, QColor(0xff, 0x30, 0x20), 190);
}

} // namespace

bool Rysuj_scene_przejazdu(QPainter &p, const QString &arg, QString *blad)
{
    static const QStringList warianty{QStringLiteral("schranke-offen"),
                                      QStringLiteral("schranke-zu"),
                                      QStringLiteral("rotlicht"),
                                      QStringLiteral("baken"),
                                      QStringLiteral("schranke-zu-schlange"),
                                      QStringLiteral("schranke-zu-nacht"),
                                      QStringLiteral("schranke-offen-lkw"),
                                      QStringLiteral("baken-radfahrer")};
    // Any name not in the list fails here, before anything is drawn. blad is written only on this
    // path.
    if (!warianty.contains(arg)) {
        *blad = QStringLiteral("unknown level crossing variant '%1'").arg(arg);
        return false;
    }
    // A variant is a base view with at most one addition after its last hyphen.
    const bool kolejka = arg.endsWith(QLatin1String("-schlange"));
    const bool noc = arg.endsWith(QLatin1String("-nacht"));
    const bool ciezarowka = arg.endsWith(QLatin1String("-lkw"));
    const bool rowerzysta = arg.endsWith(QLatin1String("-radfahrer"));
    // When a suffix matched, the base is the text before the last hyphen. schranke-zu-schlange
    // gives schranke-zu, baken-radfahrer gives baken, and schranke-offen-lkw gives schranke-offen.
    const QString podstawa = kolejka || noc || ciezarowka || rowerzysta
        ? arg.left(arg.lastIndexOf(QLatin1Char('-')))
        : arg;
    jezdniaWPerspektywie(p);
    // The beacon view shows the crossing far ahead, so it has no near tracks, barriers or big
    // signal and ends here.
    if (podstawa == QLatin1String("baken")) {
        slupkiPrzedPrzejazdem(p, rowerzysta);
        return true;
    }
    torowiskoWPoprzek(p);
    // zamkniety is true for schranke-zu and its suffixed variants. rotlicht draws no barriers at
    // all.
    const bool zamkniety = podstawa == QLatin1String("schranke-zu");
    if (podstawa != QLatin1String("rotlicht"))
        rysujRogatki(p, zamkniety);
    // The lorry is centred half the half-width right of the middle, 0.95 of the half-width wide at
    // y = 222, inside the track band.
    if (ciezarowka) // a lorry ahead of you, on the tracks
        rysujCiezarowkeZTylu(p, {SRODEK_JEZDNI + polowaJezdni(222) * 0.5, 222},
                             polowaJezdni(222) * 0.95);
    if (kolejka)
        kolejkaPrzedRogatka(p);
    // Drawn after the vehicles so it stays in front of them. The red light is on for every closed
    // variant and for rotlicht, and off for both schranke-offen views.
    sygnalizatorPrzejazdu(p, SZCZYT_SYGNALIZATORA, SKALA_SYGNALIZATORA,
                          zamkniety || podstawa == QLatin1String("rotlicht"));
    // Night comes last because it darkens everything drawn before it.
    if (noc)
        widokNoca(p);
    return true;
}

} // namespace Rysunki
