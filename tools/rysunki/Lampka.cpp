// The scene `warnleuchte`: a warning lamp of the instrument panel.
#include "Rysowanie.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <QStringList>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace Rysunki {

namespace {

void lampkaReflektora(QPainter &p, const QColor &c, bool wLewo)
{
    p.save();
    if (!wLewo)
        p.scale(-1, 1);
    QPainterPath lampka;
    lampka.moveTo(-4, -26);
    lampka.cubicTo(42, -26, 42, 26, -4, 26);
    lampka.closeSubpath();
    p.setPen(QPen(c, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(lampka);
    p.restore();
}

// Oil pressure: the oil can with its drop.
void lampkaCisnieniaOleju(QPainter &p)
{
    const QColor c = Kolor::LampkaCzerwona;
    QPainterPath puszka;
    puszka.moveTo(-30, 18);
    puszka.lineTo(-30, -4);
    puszka.lineTo(-8, -4);
    puszka.lineTo(-2, -10);
    puszka.lineTo(14, -10);
    puszka.lineTo(22, -2);
    puszka.lineTo(44, -12);
    puszka.lineTo(46, -8);
    puszka.lineTo(22, 18);
    puszka.closeSubpath();
    p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawPath(puszka);
    Rysuj_prostokat(p, c, QRectF(-1, -17, 10, 6), 1);
    Rysuj_lamana(p, c, 5, {{-30, 0}, {-44, -8}, {-46, 4}, {-34, 10}});
    QPainterPath kropla;
    kropla.moveTo(45, 0);
    kropla.cubicTo(46, 6, 51, 10, 49, 14);
    kropla.cubicTo(47, 19, 41, 18, 41, 13);
    kropla.cubicTo(41, 9, 44, 6, 45, 0);
    p.setPen(Qt::NoPen);
    p.drawPath(kropla);
}

// Brake system: the circle with the exclamation mark between brackets.
void lampkaHamulca(QPainter &p)
{
    const QColor c = Kolor::LampkaCzerwona;
    p.setPen(QPen(c, 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 25, 25);
    p.drawArc(QRectF(-38, -38, 76, 76), 140 * 16, 80 * 16);
    p.drawArc(QRectF(-38, -38, 76, 76), -40 * 16, 80 * 16);
    Rysuj_wielokat(p, c, {{-4, -16}, {4, -16}, {2.5, 6}, {-2.5, 6}});
    Rysuj_kolo(p, c, {0, 13}, 4);
}

// Charging: the battery with its poles.
void lampkaAkumulatora(QPainter &p)
{
    const QColor c = Kolor::LampkaCzerwona;
    Rysuj_prostokat(p, c, QRectF(-38, -20, 76, 46), 4);
    Rysuj_prostokat(p, c, QRectF(-30, -28, 14, 9), 1);
    Rysuj_prostokat(p, c, QRectF(16, -28, 14, 9), 1);
    const QColor bg(0x1c, 0x1c, 0x1e);
    Rysuj_prostokat(p, bg, QRectF(-30, 0, 16, 5));
    Rysuj_prostokat(p, bg, QRectF(14, 0, 16, 5));
    Rysuj_prostokat(p, bg, QRectF(19.5, -5.5, 5, 16));
}

// Engine control: the engine block.
void lampkaSilnika(QPainter &p)
{
    const QColor c = Kolor::LampkaZolta;
    QPainterPath e;
    e.moveTo(-26, -14);
    e.lineTo(-8, -14);
    e.lineTo(-8, -20);
    e.lineTo(-16, -20);
    e.moveTo(-8, -20);
    e.lineTo(10, -20);
    e.moveTo(2, -20);
    e.lineTo(2, -14);
    e.lineTo(16, -14);
    e.lineTo(22, -6);
    e.lineTo(30, -6);
    e.lineTo(30, -14);
    e.lineTo(38, -14);
    e.lineTo(38, 22);
    e.lineTo(30, 22);
    e.lineTo(30, 12);
    e.lineTo(22, 12);
    e.lineTo(12, 24);
    e.lineTo(-18, 24);
    e.lineTo(-26, 14);
    e.lineTo(-26, -14);
    e.moveTo(-26, 2);
    e.lineTo(-38, 2);
    e.moveTo(-38, -8);
    e.lineTo(-38, 14);
    p.setPen(QPen(c, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(e);
}

// Main beam: the headlamp with level rays.
void lampkaDrogowych(QPainter &p)
{
    const QColor c = Kolor::LampkaNiebieska;
    p.translate(10, 0);
    lampkaReflektora(p, c, true);
    for (int i = -2; i <= 2; ++i)
        Rysuj_lamana(p, c, 6, {{-44, i * 11.0}, {-16, i * 11.0}});
}

// Dipped beam: the headlamp with rays slanting down.
void lampkaMijania(QPainter &p)
{
    const QColor c = Kolor::LampkaZielona;
    p.translate(10, 0);
    lampkaReflektora(p, c, true);
    for (int i = -2; i <= 2; ++i)
        Rysuj_lamana(p, c, 6, {{-16, i * 11.0 - 3}, {-42, i * 11.0 + 9}});
}

// Rear fog lamp: the lamp facing right, rays through a wavy line.
void lampkaTylnejPrzeciwmgielnej(QPainter &p)
{
    const QColor c = Kolor::LampkaZolta;
    p.translate(-12, 0);
    lampkaReflektora(p, c, false);
    for (int i = -1; i <= 1; ++i)
        Rysuj_lamana(p, c, 6, {{16, i * 14.0}, {46, i * 14.0}});
    QPainterPath w;
    w.moveTo(31, -30);
    w.cubicTo(24, -18, 38, -12, 31, 0);
    w.cubicTo(24, 12, 38, 18, 31, 30);
    p.setPen(QPen(c, 4.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(w);
}

// Tyre pressure: the tyre section with the exclamation mark.
void lampkaCisnieniaOpon(QPainter &p)
{
    const QColor c = Kolor::LampkaZolta;
    QPainterPath t;
    t.moveTo(-26, -28);
    t.cubicTo(-20, -18, -36, -6, -32, 8);
    t.cubicTo(-30, 18, -26, 24, -22, 26);
    t.lineTo(22, 26);
    t.cubicTo(26, 24, 30, 18, 32, 8);
    t.cubicTo(36, -6, 20, -18, 26, -28);
    p.setPen(QPen(c, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(t);
    for (int i = -2; i <= 2; ++i)
        Rysuj_lamana(p, c, 5, {{i * 9.0, 27}, {i * 9.0, 35}});
    Rysuj_wielokat(p, c, {{-4, -18}, {4, -18}, {2.5, 6}, {-2.5, 6}});
    Rysuj_kolo(p, c, {0, 14}, 4);
}

// Coolant temperature: the thermometer in the waves.
void lampkaChlodziwa(QPainter &p)
{
    const QColor c = Kolor::LampkaCzerwona;
    p.setPen(QPen(c, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0, -36), QPointF(0, 6));
    Rysuj_kolo(p, c, {0, 10}, 8);
    for (int i = 0; i < 3; ++i)
        Rysuj_lamana(p, c, 5, {{4, -30.0 + i * 10}, {16, -30.0 + i * 10}});
    for (int wiersz = 0; wiersz < 2; ++wiersz) {
        QPainterPath w;
        const double y = 24 + wiersz * 11;
        w.moveTo(-40, y);
        for (int k = 0; k < 4; ++k) {
            const double x = -40 + k * 20;
            w.cubicTo(x + 5, y - 6, x + 10, y - 6, x + 10, y);
            w.cubicTo(x + 15, y + 6, x + 20, y + 6, x + 20, y);
        }
        p.setPen(QPen(c, 4.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(w);
    }
}

// Airbag: the seated person and the bag before them.
void lampkaPoduszki(QPainter &p)
{
    const QColor c = Kolor::LampkaCzerwona;
    Rysuj_kolo(p, c, {16, -26}, 8);
    Rysuj_lamana(p, c, 9, {{18, -14}, {24, 10}, {0, 12}});
    Rysuj_lamana(p, c, 8, {{0, 12}, {-4, 32}});
    Rysuj_lamana(p, c, 5, {{30, -18}, {34, 14}, {30, 18}}); // seat back
    Rysuj_lamana(p, c, 5, {{20, -12}, {6, 4}});             // belt
    Rysuj_kolo(p, c, {-22, -14}, 18);
}

// The lamps of the scene, by the word that names them; each draws its symbol
// centred on the origin, about 100 units wide.
struct Lampka {
    QLatin1String nazwa;
    void (*rysuj)(QPainter &p);
};

const Lampka LAMPKI[] = {
    {QLatin1String("oeldruck"), lampkaCisnieniaOleju},
    {QLatin1String("bremse"), lampkaHamulca},
    {QLatin1String("batterie"), lampkaAkumulatora},
    {QLatin1String("motor"), lampkaSilnika},
    {QLatin1String("fernlicht"), lampkaDrogowych},
    {QLatin1String("abblend"), lampkaMijania},
    {QLatin1String("nebelschluss"), lampkaTylnejPrzeciwmgielnej},
    {QLatin1String("reifendruck"), lampkaCisnieniaOpon},
    {QLatin1String("kuehlwasser"), lampkaChlodziwa},
    {QLatin1String("airbag"), lampkaPoduszki},
};

} // namespace

bool Rysuj_scene_lampki(QPainter &p, const QString &arg, QString *blad)
{
    const auto lampka = std::find_if(std::begin(LAMPKI), std::end(LAMPKI),
                                     [&](const Lampka &l) { return arg == l.nazwa; });
    if (lampka == std::end(LAMPKI)) {
        *blad = QStringLiteral("unknown warning lamp '%1'").arg(arg);
        return false;
    }
    // a piece of the instrument panel
    const QRectF tablica(95, 28, 291, 297);
    QLinearGradient g(tablica.topLeft(), tablica.bottomLeft());
    g.setColorAt(0, QColor(0x30, 0x32, 0x36));
    g.setColorAt(1, QColor(0x16, 0x17, 0x19));
    p.setPen(QPen(QColor(0x9a, 0x9c, 0xa0), 3));
    p.setBrush(g);
    p.drawRoundedRect(tablica, 26, 26);
    p.save();
    p.translate(tablica.center());
    p.scale(2.5, 2.5);
    lampka->rysuj(p);
    p.restore();
    return true;
}

} // namespace Rysunki
