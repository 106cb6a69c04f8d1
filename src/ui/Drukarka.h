#pragma once

#include <QString>

#include <memory>

// The printing facility of the certificate: one document on the system's default printer.
// Each operation returns 0, or the code of the failure; after a failure the caller gives
// up the document, and one that was never ended is discarded, not printed.
class Drukarka
{
public:
    virtual ~Drukarka() = default;

    // The font size, in points, of the lines that follow.
    virtual int Ustaw_rozmiar(double punkty) = 0;
    // A text followed by a line break.
    virtual int Drukuj_linie(const QString &tekst) = 0;
    // A line break alone, as high as a line in the size in force.
    virtual int Pusta_linia() = 0;
    // The printer receives the page.
    virtual int Zakoncz_dokument() = 0;
};

// The codes of the printing layer.
inline constexpr int BLAD_DRUKARKI = 482;         // no printer queue installed
inline constexpr int BLAD_POCZATKU_WYDRUKU = 483; // the printer refused to start the document
inline constexpr int BLAD_KONCA_WYDRUKU = 484;    // the document could not be finished
inline constexpr int BLAD_PO_ZAKONCZENIU = 485;   // a line after the document was ended

// The real printer: the page goes to the system's default printer, or where no queue is
// marked default to the first queue, in Liberation Sans. The printer is looked up at the
// first operation, so without any queue that first operation fails with 482. The lines
// are laid out at once but reach the printer only when the document is ended, so that a
// document given up half-way prints nothing.
class DrukarkaSystemowa final : public Drukarka
{
public:
    DrukarkaSystemowa();
    ~DrukarkaSystemowa() override;
    DrukarkaSystemowa(const DrukarkaSystemowa &) = delete;
    DrukarkaSystemowa &operator=(const DrukarkaSystemowa &) = delete;

    int Ustaw_rozmiar(double punkty) override;
    int Drukuj_linie(const QString &tekst) override;
    int Pusta_linia() override;
    int Zakoncz_dokument() override;

private:
    struct Stan;
    int otworz();

    std::unique_ptr<Stan> m_stan;
};
