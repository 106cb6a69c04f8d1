#include "Drukarka.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <vector>

namespace {

// One printed line: where its baseline starts, on which page, in which font.
struct Wpis {
    int strona;
    QPointF punkt;
    QFont czcionka;
    QString tekst;
};

// The default printer; on a system whose queues have none marked default, the first queue.
// Null only when there is no queue at all.
QPrinterInfo wybierzDrukarke()
{
    const QPrinterInfo domyslna = QPrinterInfo::defaultPrinter();
    if (!domyslna.isNull())
        return domyslna;
    const QList<QPrinterInfo> kolejki = QPrinterInfo::availablePrinters();
    return kolejki.isEmpty() ? QPrinterInfo() : kolejki.first();
}

// The certificate is laid out for a face with Arial's widths; Liberation Sans has them.
QFont czcionkaWydruku(QPrinter *printer)
{
    QFont czcionka(QStringLiteral("Liberation Sans"));
    czcionka.setStyleHint(QFont::SansSerif);
    return QFont(czcionka, printer);
}

} // namespace

// Lines start at the top-left corner of the printable area (the printer's own margins)
// and each one moves down by the line spacing of its font, an empty line included.
struct DrukarkaSystemowa::Stan {
    std::unique_ptr<QPrinter> printer;
    QFont czcionka; // the face a painter on the printer starts with
    int strona = 0;
    double y = 0;
    std::vector<Wpis> wpisy;
    bool zakonczony = false;
};

DrukarkaSystemowa::DrukarkaSystemowa() = default;
DrukarkaSystemowa::~DrukarkaSystemowa() = default;

BladDruku DrukarkaSystemowa::Otworz()
{
    if (m_stan)
        return m_stan->zakonczony ? BladDruku::PoZakonczeniu : BladDruku::Brak;
    const QPrinterInfo kolejka = wybierzDrukarke();
    if (kolejka.isNull())
        return BladDruku::BrakDrukarki;
    auto stan = std::make_unique<Stan>();
    stan->printer = std::make_unique<QPrinter>(kolejka, QPrinter::HighResolution);
    if (!stan->printer->isValid())
        return BladDruku::BrakDrukarki;
    stan->printer->setDocName(QStringLiteral("Tamvik B"));
    stan->czcionka = czcionkaWydruku(stan->printer.get());
    m_stan = std::move(stan);
    return BladDruku::Brak;
}

BladDruku DrukarkaSystemowa::Ustaw_rozmiar(double punkty)
{
    if (const BladDruku kod = Otworz(); kod != BladDruku::Brak)
        return kod;
    m_stan->czcionka.setPointSizeF(punkty);
    return BladDruku::Brak;
}

BladDruku DrukarkaSystemowa::Drukuj_linie(const QString &tekst)
{
    if (const BladDruku kod = Otworz(); kod != BladDruku::Brak)
        return kod;
    Stan &s = *m_stan;
    const QFontMetricsF miara(s.czcionka, s.printer.get());
    const double wysokoscStrony = s.printer->pageRect(QPrinter::DevicePixel).height();
    // A line that would cross the bottom of the printable area opens the next page.
    if (s.y > 0 && s.y + miara.lineSpacing() > wysokoscStrony) {
        ++s.strona;
        s.y = 0;
    }
    if (!tekst.isEmpty()) {
        // A line wider than the printable area (a long name) is printed smaller until it
        // fits, never cut or wrapped; it keeps its place, so the lines below do not move.
        const double szerokosc = s.printer->pageRect(QPrinter::DevicePixel).width();
        QFont czcionka = s.czcionka;
        for (int proba = 0; proba < 8; ++proba) {
            const double dlugosc =
                QFontMetricsF(czcionka, s.printer.get()).horizontalAdvance(tekst);
            if (dlugosc <= szerokosc)
                break;
            czcionka.setPointSizeF(czcionka.pointSizeF() * szerokosc / dlugosc * 0.995);
        }
        s.wpisy.push_back({s.strona, QPointF(0, s.y + miara.ascent()), czcionka, tekst});
    }
    s.y += miara.lineSpacing();
    return BladDruku::Brak;
}

BladDruku DrukarkaSystemowa::Pusta_linia()
{
    return Drukuj_linie(QString());
}

BladDruku DrukarkaSystemowa::Zakoncz_dokument()
{
    if (const BladDruku kod = Otworz(); kod != BladDruku::Brak)
        return kod;
    Stan &s = *m_stan;
    QPainter painter;
    if (!painter.begin(s.printer.get()))
        return BladDruku::PoczatekWydruku;
    int strona = 0;
    for (const Wpis &wpis : s.wpisy) {
        while (strona < wpis.strona) {
            if (!s.printer->newPage()) {
                painter.end();
                return BladDruku::KoniecWydruku;
            }
            ++strona;
        }
        painter.setFont(wpis.czcionka);
        painter.drawText(wpis.punkt, wpis.tekst);
    }
    s.zakonczony = true;
    return painter.end() ? BladDruku::Brak : BladDruku::KoniecWydruku;
}
