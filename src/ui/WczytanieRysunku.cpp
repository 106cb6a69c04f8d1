#include "WczytanieRysunku.h"

#include <QFile>
#include <QImageReader>

namespace {

// What a decoded part of a picture may take: the box, with room to spare.
constexpr int MAKS_OBRAZ_MB = 16;

} // namespace

WczytanyRysunek Wczytaj_rysunek(const std::string &sciezka, QSize pole)
{
    WczytanyRysunek wynik;
    PlikZwykly plik = PlikZwykly::Otworz(sciezka);
    if (!plik.Otwarty()) {
        wynik.usterka = "missing or not a regular file";
        return wynik;
    }
    const OcenaJpeg ocena = Ocen_jpeg(plik);
    if (!ocena.Dozwolony()) {
        wynik.usterka = ocena.usterka;
        return wynik;
    }

    QFile urzadzenie;
    if (!urzadzenie.open(plik.Oddaj(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        wynik.usterka = "cannot be opened";
        return wynik;
    }
    // The JPEG reader alone: neither the name nor the content may choose another one.
    QImageReader czytnik(&urzadzenie, QByteArrayLiteral("jpeg"));
    czytnik.setAutoDetectImageFormat(false);
    czytnik.setDecideFormatFromContent(false);
    czytnik.setAllocationLimit(MAKS_OBRAZ_MB);
    // Decode only what the box shows: a large picture costs no more than the box.
    // The bound counts the rows of the picture box, never more.
    const QSize najwyzej = pole.boundedTo(QSize(POLE_RYSUNKU_SZER, POLE_RYSUNKU_WYS));
    const QRect widoczne =
        QRect(0, 0, ocena.szerokosc, ocena.wysokosc).intersected(QRect(QPoint(0, 0), najwyzej));
    czytnik.setClipRect(widoczne);
    wynik.obraz = czytnik.read();
    if (wynik.obraz.isNull())
        wynik.usterka = "the decoder failed";
    return wynik;
}
