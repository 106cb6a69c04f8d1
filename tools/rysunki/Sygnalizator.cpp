// The scene `ampel`: a traffic light.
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

bool Rysuj_scene_sygnalizatora(QPainter &p, const QString &arg, QString *blad)
{
    static const QStringList stany{QStringLiteral("rot"),         QStringLiteral("gelb"),
                                   QStringLiteral("gruen"),       QStringLiteral("rotgelb"),
                                   QStringLiteral("aus"),         QStringLiteral("rot+gruenpfeil"),
                                   QStringLiteral("gelbblinkend")};
    if (!stany.contains(arg)) {
        *blad = QStringLiteral("unknown traffic light state '%1'").arg(arg);
        return false;
    }
    const bool strzalka = arg == QLatin1String("rot+gruenpfeil");
    const bool czerwony = arg.startsWith(QLatin1String("rot"));
    const bool zolty = arg == QLatin1String("gelb") || arg == QLatin1String("rotgelb")
        || arg == QLatin1String("gelbblinkend");
    const bool zielony = arg == QLatin1String("gruen");
    const double cx = strzalka ? 190 : 240;

    // pole and housing
    QLinearGradient pg(cx - 10, 0, cx + 10, 0);
    pg.setColorAt(0, QColor(0x80, 0x84, 0x88));
    pg.setColorAt(0.5, QColor(0xc4, 0xc8, 0xcc));
    pg.setColorAt(1, QColor(0x70, 0x74, 0x78));
    p.setPen(Qt::NoPen);
    p.setBrush(pg);
    p.drawRect(QRectF(cx - 10, 290, 20, 70));
    // back plate with white border
    Rysuj_prostokat(p, QColor(0xf4, 0xf4, 0xf4), QRectF(cx - 66, 10, 132, 290), 14);
    Rysuj_prostokat(p, QColor(0x22, 0x22, 0x22), QRectF(cx - 61, 15, 122, 280), 11);
    Rysuj_prostokat(p, QColor(0x3a, 0x3c, 0x3e), QRectF(cx - 50, 24, 100, 262), 10);

    struct Lampka {
        double y;
        QColor wlaczona, wylaczona;
        bool swieci;
    };
    const Lampka lampki[] = {
        {69, Kolor::LampkaCzerwona, QColor(0x4a, 0x26, 0x24), czerwony},
        {155, QColor(0xff, 0xc0, 0x10), QColor(0x4a, 0x40, 0x22), zolty},
        {241, Kolor::LampkaZielona, QColor(0x22, 0x44, 0x2c), zielony},
    };
    for (const Lampka &l : lampki) {
        const QPointF c(cx, l.y);
        Rysuj_kolo(p, QColor(0x15, 0x15, 0x15), c, 38);
        if (l.swieci) {
            QRadialGradient g(c + QPointF(-8, -8), 40);
            g.setColorAt(0, l.wlaczona.lighter(150));
            g.setColorAt(0.6, l.wlaczona);
            g.setColorAt(1, l.wlaczona.darker(115));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(c, 33, 33);
        } else {
            Rysuj_kolo(p, l.wylaczona, c, 33);
            p.setPen(QPen(QColor(255, 255, 255, 30), 3));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(c.x() - 24, c.y() - 24, 48, 48), 100 * 16, 70 * 16);
        }
        // visor
        p.setPen(QPen(QColor(0x12, 0x12, 0x12), 7, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - 41, c.y() - 41, 82, 82), 20 * 16, 140 * 16);
    }
    if (czerwony)
        Rysuj_poswiate(p, {cx, 69}, 60, Kolor::LampkaCzerwona);
    if (zielony)
        Rysuj_poswiate(p, {cx, 241}, 60, Kolor::LampkaZielona);
    if (zolty)
        Rysuj_poswiate(p, {cx, 155}, 60, QColor(0xff, 0xc0, 0x10));
    if (arg == QLatin1String("gelbblinkend")) {
        // rays on both sides show the blinking
        for (int strona : {-1, 1}) {
            for (double a : {-28.0, 0.0, 28.0}) {
                const double rad = qDegreesToRadians(a);
                const QPointF d(strona * std::cos(rad), std::sin(rad));
                const QPointF c(cx, 155);
                Rysuj_lamana(p, QColor(0xf0, 0xa0, 0x00), 6, {c + d * 76, c + d * 100});
            }
        }
    }
    if (strzalka) {
        Rysuj_lamana(p, QColor(0x80, 0x84, 0x88), 8, {{cx + 61, 69}, {cx + 112, 69}});
        Rysuj_znak(p, QStringLiteral("720"), {cx + 160, 69}, 66);
    }
    return true;
}

} // namespace Rysunki
