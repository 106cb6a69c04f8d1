// Basic drawing helpers and the scene dispatcher.
#include "Rysowanie.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <iterator>

namespace Rysunki {
namespace {

QFont czcionkaBezszeryfowa(bool pogrubiony)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(100);
    f.setBold(pogrubiony);
    f.setKerning(true);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The scene kinds: the word before the colon of a scene line, and what draws it.
struct RodzajSceny {
    QLatin1String nazwa;
    bool (*rysuj)(QPainter &p, const QString &arg, QString *blad);
};

const RodzajSceny SCENY[] = {
    {QLatin1String("zeichen"), Rysuj_scene_znakow},
    {QLatin1String("kreuzung"),
     [](QPainter &p, const QString &arg, QString *blad) {
         return Rysuj_scene_skrzyzowania(p, QStringLiteral("kreuzung"), arg, blad);
     }},
    {QLatin1String("einmuendung"),
     [](QPainter &p, const QString &arg, QString *blad) {
         return Rysuj_scene_skrzyzowania(p, QStringLiteral("einmuendung"), arg, blad);
     }},
    {QLatin1String("kreisverkehr"),
     [](QPainter &p, const QString &arg, QString *blad) {
         return Rysuj_scene_skrzyzowania(p, QStringLiteral("kreisverkehr"), arg, blad);
     }},
    {QLatin1String("ampel"), Rysuj_scene_sygnalizatora},
    {QLatin1String("polizist"), Rysuj_scene_policjanta},
    {QLatin1String("bahnuebergang"), Rysuj_scene_przejazdu},
    {QLatin1String("autobahn"), Rysuj_scene_autostrady},
    {QLatin1String("markierung"), Rysuj_scene_oznakowania},
    {QLatin1String("warnleuchte"), Rysuj_scene_lampki},
    {QLatin1String("fahrzeug"), Rysuj_scene_pojazdu},
};

} // namespace

void Rysuj_lamana(QPainter &p, const QColor &c, double szerokosc,
                  std::initializer_list<QPointF> pts)
{
    QPolygonF pl;
    for (const QPointF &pt : pts)
        pl << pt;
    p.setPen(QPen(c, szerokosc, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(pl);
}

void Rysuj_kolo(QPainter &p, const QColor &c, QPointF srodek, double r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(srodek, r, r);
}

void Rysuj_wielokat(QPainter &p, const QColor &c, std::initializer_list<QPointF> pts)
{
    QPolygonF pl;
    for (const QPointF &pt : pts)
        pl << pt;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(pl);
}

void Rysuj_prostokat(QPainter &p, const QColor &c, const QRectF &r, double promien)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    if (promien > 0)
        p.drawRoundedRect(r, promien, promien);
    else
        p.drawRect(r);
}

void Rysuj_poswiate(QPainter &p, QPointF c, double r, const QColor &kolor, int alfa)
{
    QRadialGradient g(c, r);
    QColor a = kolor;
    a.setAlpha(alfa);
    QColor z = kolor;
    z.setAlpha(0);
    g.setColorAt(0.0, a);
    g.setColorAt(1.0, z);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void Pisz_tekst(QPainter &p, const QString &tekst, QPointF srodek, double wysokoscWersalika,
                double maksSzerokosc, const QColor &c, bool pogrubiony)
{
    QFont f = czcionkaBezszeryfowa(pogrubiony);
    QFontMetricsF fm(f);
    QPainterPath sciezka;
    sciezka.addText(0, 0, f, tekst);
    QRectF br = sciezka.boundingRect();
    if (br.isEmpty())
        return;
    double wersalik = fm.capHeight() > 0 ? fm.capHeight() : 72.0;
    double sy = wysokoscWersalika / wersalik;
    double sx = sy;
    if (br.width() * sx > maksSzerokosc) {
        sx = maksSzerokosc / br.width();
        sy = std::min(sy, sx / 0.75);
    }
    QTransform t;
    t.translate(srodek.x(), srodek.y() + wersalik * sy / 2.0);
    t.scale(sx, sy);
    t.translate(-br.center().x(), 0);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(t.map(sciezka));
}

void Rysuj_strzalke_po_drodze(QPainter &p, const QPainterPath &sciezka, const QColor &c,
                              double szerokosc, double dlugoscGrotu, double szerokoscGrotu,
                              bool ostryNaroznik)
{
    QPointF koniec = sciezka.pointAtPercent(1.0);
    double kat = sciezka.angleAtPercent(1.0); // degrees, counter-clockwise, y up
    double rad = qDegreesToRadians(kat);
    QPointF dir(std::cos(rad), -std::sin(rad));
    QPointF nrm(-dir.y(), dir.x());
    p.setPen(QPen(c, szerokosc, Qt::SolidLine, Qt::FlatCap,
                  ostryNaroznik ? Qt::MiterJoin : Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sciezka);
    QPointF podstawa = koniec - dir * 0.5;
    QPolygonF grot;
    grot << podstawa + nrm * (szerokoscGrotu / 2) << koniec + dir * dlugoscGrotu
         << podstawa - nrm * (szerokoscGrotu / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(grot);
}

void Rysuj_strzalke(QPainter &p, QPointF a, QPointF b, const QColor &c, double szerokosc,
                    double dlugoscGrotu, double szerokoscGrotu)
{
    QLineF l(a, b);
    if (l.length() < dlugoscGrotu + 1)
        return;
    l.setLength(l.length() - dlugoscGrotu);
    QPainterPath sciezka(l.p1());
    sciezka.lineTo(l.p2());
    Rysuj_strzalke_po_drodze(p, sciezka, c, szerokosc, dlugoscGrotu, szerokoscGrotu, true);
}

bool Rysuj_scene(const QString &scena, QImage *obraz, QString *blad)
{
    *obraz = QImage(SZEROKOSC_RYSUNKU, WYSOKOSC_RYSUNKU, QImage::Format_RGB32);
    obraz->fill(Kolor::Tlo);
    QPainter p(obraz);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);

    const QString s = scena.trimmed();
    const qsizetype dwukropek = s.indexOf(QLatin1Char(':'));
    if (dwukropek <= 0) {
        *blad = QStringLiteral("scene without kind: '%1'").arg(s);
        return false;
    }
    const QString rodzaj = s.left(dwukropek).trimmed();
    const QString arg = s.mid(dwukropek + 1).trimmed();
    if (arg.isEmpty()) {
        *blad = QStringLiteral("scene '%1' without argument").arg(rodzaj);
        return false;
    }
    const auto znany = std::find_if(std::begin(SCENY), std::end(SCENY),
                                    [&](const RodzajSceny &k) { return rodzaj == k.nazwa; });
    bool ok = false;
    if (znany == std::end(SCENY))
        *blad = QStringLiteral("unknown scene kind '%1'").arg(rodzaj);
    else
        ok = znany->rysuj(p, arg, blad);
    p.end();
    return ok;
}

} // namespace Rysunki
