// Shared drawing helpers of the picture generator.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <initializer_list>

namespace Rysunki {

constexpr int SZEROKOSC_RYSUNKU = 481;
constexpr int WYSOKOSC_RYSUNKU = 353;

// Colours used throughout the pictures.
namespace Kolor {
inline const QColor Tlo{0xf1, 0xf2, 0xf3};
inline const QColor CzerwienZnaku{0xc8, 0x10, 0x2e};
inline const QColor Czarny{0x1a, 0x1a, 0x1a};
inline const QColor Bialy{0xff, 0xff, 0xff};
inline const QColor Krawedz{0x70, 0x70, 0x70};
inline const QColor Trawa{0x9c, 0xc8, 0x6e};
inline const QColor Jezdnia{0x86, 0x89, 0x8c};
inline const QColor WlasneAuto{0x1e, 0x5b, 0xd6};
inline const QColor CzerwoneAuto{0xd8, 0x3a, 0x2e};
inline const QColor ZolteAuto{0xf0, 0xc4, 0x19};
inline const QColor ZieloneAuto{0x2e, 0x9e, 0x48};
inline const QColor Skora{0xf0, 0xc8, 0xa0};
inline const QColor Policja{0x1f, 0x3a, 0x6e};
// The lamps of traffic lights, indicators and the instrument panel.
inline const QColor LampkaCzerwona{0xe8, 0x2c, 0x22};
inline const QColor LampkaZolta{0xf6, 0xa8, 0x00};
inline const QColor LampkaZielona{0x1f, 0xb5, 0x4c};
inline const QColor LampkaNiebieska{0x2f, 0x72, 0xe8};
} // namespace Kolor

// ---- basic drawing -------------------------------------------------------

// Strokes a polyline with round caps and joins.
void Rysuj_lamana(QPainter &p, const QColor &c, double szerokosc,
                  std::initializer_list<QPointF> pts);
// Filled disc without outline.
void Rysuj_kolo(QPainter &p, const QColor &c, QPointF srodek, double r);
// Filled polygon without outline.
void Rysuj_wielokat(QPainter &p, const QColor &c, std::initializer_list<QPointF> pts);
// Filled rectangle without outline (optionally rounded).
void Rysuj_prostokat(QPainter &p, const QColor &c, const QRectF &r, double promien = 0);
// A lamp's light: a disc of radius r fading out from `alfa` at its centre.
void Rysuj_poswiate(QPainter &p, QPointF c, double r, const QColor &kolor, int alfa = 150);

// Text with the given cap height, centred on `srodek`, shrunk to `maksSzerokosc`.
void Pisz_tekst(QPainter &p, const QString &tekst, QPointF srodek, double wysokoscWersalika,
                double maksSzerokosc, const QColor &c, bool pogrubiony = true);

// Thick arrow along `sciezka`: the shaft follows the path, the head is put on
// its end pointing along the end direction.
void Rysuj_strzalke_po_drodze(QPainter &p, const QPainterPath &sciezka, const QColor &c,
                              double szerokosc, double dlugoscGrotu, double szerokoscGrotu,
                              bool ostryNaroznik = false);
// Straight arrow from a to b (the tip is at b).
void Rysuj_strzalke(QPainter &p, QPointF a, QPointF b, const QColor &c, double szerokosc,
                    double dlugoscGrotu, double szerokoscGrotu);

// ---- signs (Znak.cpp) ---------------------------------------------------
// A sign code is a catalogue number ("205", "242.1", "103-10"), a number with
// its value ("274-30", "262-5,5") or an additional panel with its text
// ("1040-30=22-6 h"); see SZENEN.md.

// Where the sign files NUMBER.svg are (data/zeichen).
void Ustaw_katalog_znakow(const QString &dir);
// The file a code draws, empty when the code is not a sign we have.
QString Sciezka_znaku(const QString &kod);

struct RozmiarZnaku {
    double w = 100;
    double h = 100;
};
// Size of a sign in sign units (a round sign is 100 x 100); false if the
// code is not a sign we have.
bool Rozmiar_znaku(const QString &kod, RozmiarZnaku *rozmiar);
// Why `kod` is not a sign we draw (empty when it is fine).
QString Problem_znaku(const QString &kod);
// Draws the sign centred on `srodek` with the given height in pixels of the
// current painter coordinates. Unknown codes draw nothing.
void Rysuj_znak(QPainter &p, const QString &kod, QPointF srodek, double wysokosc);
// The sign alone on a transparent image of the given height.
QImage Obraz_znaku(const QString &kod, int wysokosc);
// Whether the code names a file that Qt SVG reads without error.
bool Sprawdz_plik_znaku(const QString &kod);

// ---- scenes --------------------------------------------------------------
// Every scene function draws on a SZEROKOSC_RYSUNKU x WYSOKOSC_RYSUNKU image; it returns false and
// sets *blad when the argument is not understood.

bool Rysuj_scene_znakow(QPainter &p, const QString &arg, QString *blad);
bool Rysuj_scene_skrzyzowania(QPainter &p, const QString &rodzaj, const QString &arg,
                              QString *blad);
bool Rysuj_scene_sygnalizatora(QPainter &p, const QString &arg, QString *blad);
bool Rysuj_scene_policjanta(QPainter &p, const QString &arg, QString *blad);
bool Rysuj_scene_przejazdu(QPainter &p, const QString &arg, QString *blad);
bool Rysuj_scene_autostrady(QPainter &p, const QString &arg, QString *blad);
bool Rysuj_scene_oznakowania(QPainter &p, const QString &arg, QString *blad);
bool Rysuj_scene_lampki(QPainter &p, const QString &arg, QString *blad);
bool Rysuj_scene_pojazdu(QPainter &p, const QString &arg, QString *blad);
// The `fahrzeug:anhaenger...` views (Przyczepa.cpp).
bool Rysuj_scene_przyczepy(QPainter &p, const QString &arg, QString *blad);
// Road seen from the side below `gora`, with its centre line.
void Rysuj_jezdnie_z_boku(QPainter &p, double gora);
// Grass with a road from x = left to x = right running up the whole picture,
// its edge lines drawn, no centre line.
void Rysuj_prosta_droge(QPainter &p, double lewa, double prawa);

// Top-down car: centre, heading in degrees (0 = north, 90 = east).
void Rysuj_auto_z_gory(QPainter &p, QPointF srodek, double kierunek, const QColor &c,
                       double dlugosc = 44, double szer = 24);
// A line of cars heading north at x, bumper to bumper with `odstep` between them,
// from the top `skad` down to `dokad`; `pierwszy` picks the colour the line starts with.
void Rysuj_kolejke(QPainter &p, double x, double skad, double dokad, double odstep, int pierwszy);
// Arrow of a vehicle's path in a top-down sketch.
void Rysuj_strzalke_drogi(QPainter &p, const QPainterPath &sciezka, const QColor &c);
// White of the road markings.
inline const QColor KOLOR_LINII{0xfa, 0xfa, 0xfa};
// A broken or a continuous road marking from a to b.
void Rysuj_linie_przerywana(QPainter &p, QPointF a, QPointF b, double szerokosc, double kreska,
                            double odstep, const QColor &c = KOLOR_LINII);
void Rysuj_linie_ciagla(QPainter &p, QPointF a, QPointF b, double szerokosc,
                        const QColor &c = KOLOR_LINII);
// Top-down cyclist and pedestrian, heading as for Rysuj_auto_z_gory; wystawioneRamie -1 or 1
// shows the cyclist's left or right arm held out.
void Rysuj_rowerzyste_z_gory(QPainter &p, QPointF c, double kierunek, int wystawioneRamie = 0);
void Rysuj_pieszego_z_gory(QPainter &p, QPointF c, double kierunek);
// The bicycle painted on a cycle path, in a 40-unit box centred on the origin.
void Rysuj_symbol_roweru(QPainter &p, const QColor &c);
// Side view of a car facing right; `poczatek` is the rear end at road level,
// `dlugosc` the length in pixels.
void Rysuj_auto_z_boku(QPainter &p, QPointF poczatek, double dlugosc, const QColor &c);

// Renders one scene description onto a fresh image.
bool Rysuj_scene(const QString &scena, QImage *obraz, QString *blad);

} // namespace Rysunki
