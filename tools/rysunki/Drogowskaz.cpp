// The scene `zeichen`: signs on a post.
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

bool Rysuj_scene_znakow(QPainter &p, const QString &arg, QString *blad)
{
    // "N+M|Z": signs N and M on one post, the additional panel Z below them
    QString czescZnakow = arg;
    QString tablica;
    const qsizetype belka = arg.indexOf(QLatin1Char('|'));
    if (belka >= 0) {
        czescZnakow = arg.left(belka).trimmed();
        tablica = arg.mid(belka + 1).trimmed();
        if (tablica.isEmpty()) {
            *blad = QStringLiteral("empty additional panel in 'zeichen:%1'").arg(arg);
            return false;
        }
        if (!tablica.startsWith(QLatin1Char('1'))
            || tablica.section(QLatin1Char('-'), 0, 0).size() != 4) {
            *blad = QStringLiteral("'%1' is not an additional panel (10xx-NN)").arg(tablica);
            return false;
        }
    }
    QStringList kody = czescZnakow.split(QLatin1Char('+'));
    if (kody.size() > 3) {
        *blad = QStringLiteral("more than three signs on one post");
        return false;
    }
    if (!tablica.isEmpty())
        kody << tablica;
    std::vector<RozmiarZnaku> rozmiary;
    for (QString &c : kody) {
        c = c.trimmed();
        RozmiarZnaku s;
        if (c.isEmpty()) {
            *blad = QStringLiteral("empty sign number in 'zeichen:%1'").arg(arg);
            return false;
        }
        if (!Rozmiar_znaku(c, &s)) {
            *blad = Problem_znaku(c);
            return false;
        }
        rozmiary.push_back(s);
    }

    const double odstep = 7;
    double wysCalkowita = 0, maksSzer = 0;
    for (const RozmiarZnaku &s : rozmiary) {
        wysCalkowita += s.h;
        maksSzer = std::max(maksSzer, s.w);
    }
    wysCalkowita += odstep * double(rozmiary.size() - 1);
    const double skala = std::min({305.0 / wysCalkowita, 430.0 / maksSzer, 2.45});
    const double cx = SZEROKOSC_RYSUNKU / 2.0;
    double y = (WYSOKOSC_RYSUNKU - wysCalkowita * skala) / 2.0 - 4;

    // post
    const double szerSlupka = std::max(8.0, 5.5 * skala);
    QLinearGradient pg(cx - szerSlupka / 2, 0, cx + szerSlupka / 2, 0);
    pg.setColorAt(0, QColor(0x9a, 0x9e, 0xa2));
    pg.setColorAt(0.5, QColor(0xd4, 0xd7, 0xda));
    pg.setColorAt(1, QColor(0x86, 0x8a, 0x8e));
    p.setPen(Qt::NoPen);
    p.setBrush(pg);
    p.drawRect(QRectF(cx - szerSlupka / 2, y + rozmiary.front().h * skala / 2, szerSlupka,
                      WYSOKOSC_RYSUNKU));

    for (qsizetype i = 0; i < kody.size(); ++i) {
        const double h = rozmiary[size_t(i)].h * skala;
        Rysuj_znak(p, kody[i], {cx, y + h / 2}, h);
        y += h + odstep * skala;
    }
    return true;
}

} // namespace Rysunki
