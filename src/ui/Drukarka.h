#pragma once

#include <QString>

#include <memory>

// What an operation of the printing layer reports: Brak, or the code of its failure.
enum class BladDruku {
    Brak = 0,
    BrakDrukarki = 482,    // no printer queue installed
    PoczatekWydruku = 483, // the printer refused to start the document
    KoniecWydruku = 484,   // the document could not be finished
    PoZakonczeniu = 485,   // a line after the document was ended
};

// The printing facility of the certificate: one document on the system's default printer.
// Each operation returns BladDruku::Brak, or the code of the failure; after a failure the
// caller gives up the document, and one that was never ended is discarded, not printed.
class Drukarka
{
public:
    virtual ~Drukarka() = default;

    // The font size, in points, of the lines that follow.
    virtual BladDruku Ustaw_rozmiar(double punkty) = 0;
    // A text followed by a line break.
    virtual BladDruku Drukuj_linie(const QString &tekst) = 0;
    // A line break alone, as high as a line in the size in force.
    virtual BladDruku Pusta_linia() = 0;
    // The printer receives the page.
    virtual BladDruku Zakoncz_dokument() = 0;
};

// The real printer: the page goes to the system's default printer, or where no queue is
// marked default to the first queue, in Liberation Sans. The printer is looked up at the
// first operation, so without any queue that first operation fails with BrakDrukarki. The lines
// are laid out at once but reach the printer only when the document is ended, so that a
// document given up half-way prints nothing.
class DrukarkaSystemowa final : public Drukarka
{
public:
    DrukarkaSystemowa();
    ~DrukarkaSystemowa() override;
    DrukarkaSystemowa(const DrukarkaSystemowa &) = delete;
    DrukarkaSystemowa &operator=(const DrukarkaSystemowa &) = delete;

    BladDruku Ustaw_rozmiar(double punkty) override;
    BladDruku Drukuj_linie(const QString &tekst) override;
    BladDruku Pusta_linia() override;
    BladDruku Zakoncz_dokument() override;

private:
    struct Stan;
    BladDruku Otworz();

    std::unique_ptr<Stan> m_stan;
};
