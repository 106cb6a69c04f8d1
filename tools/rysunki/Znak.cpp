// Traffic signs: every sign is an SVG file named after its catalogue number in
// the sign directory (data/zeichen), rendered with Qt SVG. A sign whose
// number carries a value (274-30, 1004-30=100) has one file with the
// placeholder {{WERT}}, filled in before rendering.
#include "Rysowanie.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <cmath>

namespace Rysunki {
namespace {

const QString MIEJSCE_WARTOSCI = QStringLiteral("{{WERT}}");

// The placeholder {{WERTn}} of the n-th value, used from the second value on.
QByteArray numerowaneMiejsceWartosci(qsizetype n)
{
    return QStringLiteral("{{WERT%1}}").arg(n).toUtf8();
}

QString &katalogZnakow()
{
    static QString dir = QStringLiteral(TAMVIK_ZEICHEN);
    return dir;
}

// One SVG file as read, with what its root says about its size and value.
struct PlikZnaku {
    bool wczytany = false;
    QByteArray tekst;
    QSizeF viewBox;
    int wartosci = 0; // placeholders {{WERT}}, {{WERT2}}, ...
    QRegularExpression wzorWartosci;
};

// The files are read once; the generator renders hundreds of pictures from a
// few dozen signs.
const PlikZnaku &plikZnaku(const QString &nazwa)
{
    static QHash<QString, PlikZnaku> pamiec;
    const QString sciezka = QDir(katalogZnakow()).filePath(nazwa + QStringLiteral(".svg"));
    auto it = pamiec.find(sciezka);
    if (it != pamiec.end())
        return it.value();
    PlikZnaku f;
    QFile plik(sciezka);
    if (plik.open(QIODevice::ReadOnly)) {
        f.tekst = plik.readAll();
        if (f.tekst.contains(MIEJSCE_WARTOSCI.toUtf8()))
            f.wartosci = 1;
        while (f.tekst.contains(numerowaneMiejsceWartosci(f.wartosci + 1)))
            ++f.wartosci;
        QXmlStreamReader xml(f.tekst);
        while (!xml.atEnd() && !xml.isStartElement())
            xml.readNext();
        const QStringList prostokat = xml.attributes()
                                          .value(QStringLiteral("viewBox"))
                                          .toString()
                                          .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (xml.name() == QLatin1String("svg") && prostokat.size() == 4)
            f.viewBox = QSizeF(prostokat[2].toDouble(), prostokat[3].toDouble());
        // the values a sign accepts: <!-- wert: REGEX --> in the file
        static const QRegularExpression zadeklarowany(QStringLiteral("<!-- wert: (.+?) -->"));
        const QRegularExpressionMatch m = zadeklarowany.match(QString::fromUtf8(f.tekst));
        if (m.hasMatch())
            f.wzorWartosci = QRegularExpression(QStringLiteral("^(?:%1)$").arg(m.captured(1)));
        f.wczytany = !f.viewBox.isEmpty();
    }
    return pamiec.insert(sciezka, f).value();
}

// A sign code split into the file it names and the value to fill in.
struct RozbiorKodu {
    QString plik;
    QString wartosc;
    QString blad;
};

RozbiorKodu rozbierzKod(const QString &surowy)
{
    const QString kod = surowy.trimmed();
    static const QRegularExpression numer(QStringLiteral("^[0-9]{3,4}(\\.[0-9])?(-[0-9]{2})?$"));
    RozbiorKodu r;
    // "1040-30=22-6 h": the number names the file, the rest is the value
    const qsizetype eq = kod.indexOf(QLatin1Char('='));
    if (eq >= 0) {
        r.plik = kod.left(eq).trimmed();
        r.wartosc = kod.mid(eq + 1).trimmed();
        if (r.wartosc.isEmpty())
            r.blad = QStringLiteral("empty value in sign '%1'").arg(kod);
    } else if (numer.match(kod).hasMatch() && plikZnaku(kod).wczytany) {
        r.plik = kod;
    } else {
        // "274-30": the file 274.svg with the value 30
        const qsizetype kreska = kod.indexOf(QLatin1Char('-'));
        r.plik = kreska < 0 ? kod : kod.left(kreska);
        if (kreska >= 0)
            r.wartosc = kod.mid(kreska + 1);
    }
    if (!r.blad.isEmpty())
        return r;
    if (!numer.match(r.plik).hasMatch() || !plikZnaku(r.plik).wczytany) {
        r.blad = QStringLiteral("unknown sign '%1'").arg(kod);
        return r;
    }
    const PlikZnaku &f = plikZnaku(r.plik);
    const qsizetype podany = r.wartosc.isEmpty() ? 0 : r.wartosc.split(QLatin1Char(';')).size();
    if (f.wartosci > 0 && podany == 0)
        r.blad = QStringLiteral("sign %1 needs a value (%1-N or %1=TEXT)").arg(r.plik);
    else if (f.wartosci == 0 && podany > 0)
        r.blad = QStringLiteral("sign %1 takes no value ('%2')").arg(r.plik, kod);
    else if (podany != f.wartosci)
        r.blad = QStringLiteral("sign %1 takes %2 values separated by ';' ('%3')")
                     .arg(r.plik)
                     .arg(f.wartosci)
                     .arg(kod);
    else if (f.wzorWartosci.isValid() && !f.wzorWartosci.pattern().isEmpty()
             && !f.wzorWartosci.match(r.wartosc).hasMatch())
        r.blad = QStringLiteral("bad value '%1' for sign %2").arg(r.wartosc, r.plik);
    return r;
}

QByteArray zWartoscia(const RozbiorKodu &r)
{
    QByteArray svg = plikZnaku(r.plik).tekst;
    if (r.wartosc.isEmpty())
        return svg;
    const QStringList czesci = r.wartosc.split(QLatin1Char(';'));
    for (qsizetype i = czesci.size() - 1; i >= 0; --i) {
        const QByteArray nazwa =
            i == 0 ? MIEJSCE_WARTOSCI.toUtf8() : numerowaneMiejsceWartosci(i + 1);
        svg.replace(nazwa, czesci[i].trimmed().toHtmlEscaped().toUtf8());
    }
    return svg;
}

// The size in sign units; the files are drawn in millimetres and a round
// sign of 600 mm is 100 units.
RozmiarZnaku jednostkiZnaku(const RozbiorKodu &r)
{
    const QSizeF mm = plikZnaku(r.plik).viewBox;
    return {mm.width() / 6.0, mm.height() / 6.0};
}

} // namespace

void Ustaw_katalog_znakow(const QString &dir)
{
    katalogZnakow() = dir;
}

QString Sciezka_znaku(const QString &kod)
{
    const RozbiorKodu r = rozbierzKod(kod);
    if (!r.blad.isEmpty())
        return {};
    return QDir(katalogZnakow()).filePath(r.plik + QStringLiteral(".svg"));
}

bool Rozmiar_znaku(const QString &kod, RozmiarZnaku *rozmiar)
{
    const RozbiorKodu r = rozbierzKod(kod);
    if (!r.blad.isEmpty())
        return false;
    if (rozmiar)
        *rozmiar = jednostkiZnaku(r);
    return true;
}

QString Problem_znaku(const QString &kod)
{
    return rozbierzKod(kod).blad;
}

void Rysuj_znak(QPainter &p, const QString &kod, QPointF srodek, double wysokosc)
{
    const RozbiorKodu r = rozbierzKod(kod);
    if (!r.blad.isEmpty())
        return;
    const RozmiarZnaku sz = jednostkiZnaku(r);
    QSvgRenderer svg(zWartoscia(r));
    if (!svg.isValid())
        return;
    const double szerokosc = wysokosc * sz.w / sz.h;
    svg.render(&p,
               QRectF(srodek.x() - szerokosc / 2, srodek.y() - wysokosc / 2, szerokosc, wysokosc));
}

QImage Obraz_znaku(const QString &kod, int wysokosc)
{
    RozmiarZnaku sz;
    if (!Rozmiar_znaku(kod, &sz))
        return {};
    QImage obraz(int(std::ceil(wysokosc * sz.w / sz.h)), wysokosc,
                 QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing, true);
    Rysuj_znak(p, kod, QPointF(obraz.width() / 2.0, wysokosc / 2.0), wysokosc);
    p.end();
    return obraz;
}

bool Sprawdz_plik_znaku(const QString &kod)
{
    const RozbiorKodu r = rozbierzKod(kod);
    return r.blad.isEmpty() && QSvgRenderer(zWartoscia(r)).isValid();
}

} // namespace Rysunki
