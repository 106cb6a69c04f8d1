// The scene `polizist`: the police officer directing the traffic.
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

void cienNaZiemi(QPainter &p, QPointF c, double rx, double ry)
{
    // Draws a soft, see-through dark ellipse under the figure as its shadow on the ground.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(c, rx, ry);
}

void ramiePolicjanta(QPainter &p, QPointF bark, QPointF dlon)
{
    // The elbow sits 45 % of the way from shoulder to hand. The upper arm has uniform colour and a
    // round cap, and the forearm is a white sleeve drawn over it.
    const QPointF lokiec = bark + (dlon - bark) * 0.45;
    p.setPen(QPen(Kolor::Policja, 24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(bark, lokiec);
    p.setPen(QPen(Kolor::Bialy, 22, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(lokiec, dlon);
    p.setPen(QPen(QColor(0xb0, 0xb4, 0xb8), 1.2));
    p.setBrush(Kolor::Bialy);
    // The glove is a white disc of radius 12.5 centred on the hand point.
    p.drawEllipse(dlon, 12.5, 12.5);
}

void wstawkaPolicjanta(QPainter &p, bool ramionaWzdluzAuta)
{
    // The inset is a 128 × 128 crossroads map at (343, 190), with two 44 px road strips crossing
    // at its centre.
    const QRectF r(343, 190, 128, 128);
    p.setPen(QPen(Kolor::Krawedz, 1.2));
    p.setBrush(Kolor::Trawa);
    p.drawRoundedRect(r, 6, 6);
    const QPointF c = r.center();
    Rysuj_prostokat(p, Kolor::Jezdnia, QRectF(c.x() - 22, r.top() + 1, 44, r.height() - 2));
    Rysuj_prostokat(p, Kolor::Jezdnia, QRectF(r.left() + 1, c.y() - 22, r.width() - 2, 44));
    // own car coming from the south
    Rysuj_auto_z_gory(p, {c.x() + 11, r.bottom() - 22}, 0, Kolor::WlasneAuto, 24, 13);
    // officer: arms as a white bar, body as a disc, nose shows where he looks
    p.save();
    p.translate(c);
    // Unrotated, the white arm bar lies across the path of the car coming from the south, and the
    // nose triangle (+y) points down at that car. rotate(90) turns +y to −x, so the bar lies along
    // the car's path and he shows the car his side.
    if (ramionaWzdluzAuta)
        p.rotate(90);
    p.setPen(QPen(Kolor::Policja, 1.5));
    p.setBrush(Kolor::Bialy);
    p.drawRoundedRect(QRectF(-24, -3.5, 48, 7), 3, 3);
    Rysuj_kolo(p, Kolor::Policja, {0, 0}, 8.5);
    Rysuj_kolo(p, Kolor::Bialy, {0, 0}, 4.5);
    Rysuj_wielokat(p, Kolor::Policja, {{-4, 7}, {4, 7}, {0, 13}});
    p.restore();
}

} // namespace

bool Rysuj_scene_policjanta(QPainter &p, const QString &arg, QString *blad)
{
    // There are three postures. Any other arg writes *blad and returns false before anything is
    // drawn.
    const bool wGore = arg == QLatin1String("arm-hoch");
    const bool przod = arg == QLatin1String("seitlich");
    const bool bok = arg == QLatin1String("seitlich-flanke");
    if (!wGore && !przod && !bok) {
        *blad = QStringLiteral("unknown police posture '%1'").arg(arg);
        return false;
    }
    // street in the background
    Rysuj_prostokat(p, QColor(0xd6, 0xd8, 0xda),
                    QRectF(0, 250, SZEROKOSC_RYSUNKU, WYSOKOSC_RYSUNKU - 250));
    Rysuj_lamana(p, QColor(0xff, 0xff, 0xff), 5, {{0, 300}, {SZEROKOSC_RYSUNKU, 300}});
    // cx is the figure's centre. In the front view the arms reach cx ± 150, so 40 to 340, which
    // stays just left of the inset starting at x = 343.
    const double cx = wGore ? 240 : (bok ? 200 : 190);
    cienNaZiemi(p, {cx, 330}, 60, 10);

    const QColor spodnie(0x1a, 0x26, 0x40);
    // This is the front view, used for arm-hoch and seitlich. The else branch draws the side view.
    if (!bok) {
        Rysuj_prostokat(p, spodnie, QRectF(cx - 34, 205, 29, 118), 4);
        Rysuj_prostokat(p, spodnie, QRectF(cx + 5, 205, 29, 118), 4);
        Rysuj_prostokat(p, Kolor::Czarny, QRectF(cx - 38, 316, 34, 14), 6);
        Rysuj_prostokat(p, Kolor::Czarny, QRectF(cx + 4, 316, 34, 14), 6);
        // arms behind the body first when hanging
        if (wGore) {
            ramiePolicjanta(p, {cx - 42, 134}, {cx - 50, 228});
        }
        Rysuj_wielokat(p, Kolor::Policja,
                       {{cx - 46, 124}, {cx + 46, 124}, {cx + 38, 214}, {cx - 38, 214}});
        Rysuj_kolo(p, Kolor::Policja, {cx - 40, 134}, 14);
        Rysuj_kolo(p, Kolor::Policja, {cx + 40, 134}, 14);
        Rysuj_prostokat(p, Kolor::Bialy, QRectF(cx - 38, 200, 76, 11));
        Rysuj_wielokat(p, Kolor::Bialy, {{cx - 10, 124}, {cx + 10, 124}, {cx, 142}});
        Rysuj_prostokat(p, QColor(0xe8, 0xc4, 0x30), QRectF(cx + 14, 140, 16, 10), 2); // badge
        if (wGore) {
            // The raised right arm is drawn after the torso so it lies over the shoulder, and it
            // ends at y = 18.
            ramiePolicjanta(p, {cx + 40, 134}, {cx + 46, 18});
        } else {
            // For seitlich both arms stretch out level at shoulder height.
            ramiePolicjanta(p, {cx - 40, 134}, {cx - 150, 134});
            ramiePolicjanta(p, {cx + 40, 134}, {cx + 150, 134});
        }
        // The neck, head and cap come last so they cover the arms' shoulder ends.
        Rysuj_prostokat(p, Kolor::Skora, QRectF(cx - 8, 108, 16, 18));
        Rysuj_kolo(p, Kolor::Skora, {cx, 92}, 22);
        Rysuj_kolo(p, Kolor::Czarny, {cx - 8, 90}, 2.4);
        Rysuj_kolo(p, Kolor::Czarny, {cx + 8, 90}, 2.4);
        Rysuj_lamana(p, QColor(0x9a, 0x5a, 0x40), 2, {{cx - 6, 102}, {cx + 6, 102}});
        // cap
        Rysuj_prostokat(p, Kolor::Bialy, QRectF(cx - 27, 58, 54, 17), 6);
        Rysuj_prostokat(p, Kolor::Policja, QRectF(cx - 24, 71, 48, 7));
        Rysuj_prostokat(p, Kolor::Czarny, QRectF(cx - 25, 77, 50, 5), 2);
        Rysuj_kolo(p, QColor(0xe8, 0xc4, 0x30), {cx, 66}, 4);
    } else {
        // seen from his side: he looks to the left, the arm towards us is
        // foreshortened to the glove in front of his shoulder
        Rysuj_prostokat(p, spodnie, QRectF(cx - 15, 205, 30, 118), 4);
        Rysuj_prostokat(p, Kolor::Czarny, QRectF(cx - 30, 316, 46, 14), 6);
        Rysuj_wielokat(p, Kolor::Policja,
                       {{cx - 24, 124}, {cx + 24, 124}, {cx + 20, 214}, {cx - 22, 214}});
        Rysuj_prostokat(p, Kolor::Bialy, QRectF(cx - 22, 200, 43, 11));
        Rysuj_prostokat(p, Kolor::Skora, QRectF(cx - 7, 108, 14, 18));
        Rysuj_kolo(p, Kolor::Skora, {cx, 92}, 22);
        // The nose triangle, the single eye and the peak reaching to cx − 40 all sit on the left,
        // so he faces left.
        Rysuj_wielokat(p, Kolor::Skora, {{cx - 21, 86}, {cx - 28, 98}, {cx - 20, 99}});
        Rysuj_kolo(p, Kolor::Czarny, {cx - 12, 89}, 2.4);
        Rysuj_prostokat(p, Kolor::Bialy, QRectF(cx - 24, 58, 50, 17), 6);
        Rysuj_prostokat(p, Kolor::Policja, QRectF(cx - 22, 71, 46, 7));
        Rysuj_wielokat(p, Kolor::Czarny,
                       {{cx - 22, 77}, {cx - 40, 80}, {cx - 40, 83}, {cx - 20, 83}});
        // both arms point along our way: the far one shows behind his back,
        // the near one comes towards us, foreshortened, with the glove big
        p.setPen(QPen(QColor(0xb0, 0xb4, 0xb8), 1.2));
        p.setBrush(Kolor::Bialy);
        // The far glove is drawn first, so the near arm, sleeve and hand drawn after it cover it.
        p.drawEllipse(QPointF(cx + 25, 140), 8, 8); // far glove behind his back
        p.setPen(QPen(Kolor::Policja, 26, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(cx + 2, 138), QPointF(cx - 4, 146));
        p.setPen(QPen(QColor(0xb0, 0xb4, 0xb8), 1.2));
        p.setBrush(Kolor::Bialy);
        p.drawEllipse(QPointF(cx - 8, 152), 17, 16); // sleeve end towards us
        p.setBrush(QColor(0xf4, 0xf4, 0xf4));
        p.drawEllipse(QPointF(cx - 10, 155), 10, 9); // the hand
    }
    // Only the two sideways postures get the map inset, and seitlich-flanke selects the rotated
    // arm bar.
    if (!wGore)
        wstawkaPolicjanta(p, bok);
    return true;
}

} // namespace Rysunki
