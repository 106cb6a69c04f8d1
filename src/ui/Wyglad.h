#pragma once

#include "Klawisz.h"
#include "exam/Stan.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <cstdint>
#include <vector>

// The palette of every screen.
namespace Kolor {
inline const QColor TloNiebieskie{0, 0, 192};         // background blue
inline const QColor PrzyciskNiebieski{128, 128, 255}; // button blue
inline const QColor Zielony{0, 128, 0};               // tick green
inline const QColor Zolty{255, 255, 0};               // current yellow
inline const QColor Czerwony{255, 0, 0};              // wrong red
inline const QColor JasnyZielony{128, 255, 128};      // answer light green
inline const QColor Bialy{255, 255, 255};
inline const QColor Czarny{0, 0, 0};
} // namespace Kolor

// The faces of every screen.
namespace Kroj {
inline const QString TimesNewRoman = QStringLiteral("Times New Roman");
inline const QString Arial = QStringLiteral("Arial");
// Exists only on Windows; Czcionka stands a face with Arial's widths in for it.
inline const QString MsSansSerif = QStringLiteral("MS Sans Serif");
} // namespace Kroj

// A line break inside a label's text.
inline const QString NOWA_LINIA = QStringLiteral("\n");

// Layouts are given in twips, which make device-independent pixels in one place: Px.
inline constexpr double TWIPY_NA_PIKSEL = 15;
int Px(double twipy);
void Umiesc(QWidget *w, double x, double y, double szer, double wys);

// The size of every push button of the screens but the answer letters, in twips.
inline constexpr double PRZYCISK_SZER = 1695;
inline constexpr double PRZYCISK_WYS = 615;
void Umiesc_przycisk(QWidget *przycisk, double x, double y);

// How a face is drawn: bold unless said otherwise, e.g. {.kursywa = true}.
struct Styl {
    bool pogrubiona = true;
    bool kursywa = false;
    bool podkreslona = false;
};
QFont Czcionka(const QString &kroj, double punkty, Styl styl = {});
QFont Czcionka_przycisku(); // MS Sans Serif 9.75 pt bold

// Borderless window of the given size in twips, background blue, our icon, a caption.
void Ustaw_okno(QWidget *okno, double szer, double wys, const QString &tytul);
void Wysrodkuj(QWidget *okno);
// Centred over another window.
void Wysrodkuj_nad(QWidget *okno, const QWidget *nad);

// A push button whose face shows exactly its colour, with the underlined accelerator.
class Przycisk final : public QPushButton
{
    Q_OBJECT
public:
    Przycisk(QWidget *rodzic, const QString &nazwa, const QString &tekst);

    QColor kolor() const { return m_kolor; }
    void ustawKolor(const QColor &kolor);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_kolor = Kolor::PrzyciskNiebieski;
};

// A label that reports clicks. Plain text only: a question text is never read as markup.
class Etykieta final : public QLabel
{
    Q_OBJECT
public:
    Etykieta(QWidget *rodzic, const QString &nazwa, const QString &tekst = {});

    void ustawTlo(const QColor &kolor); // opaque background
    void ustawPrzezroczysta();          // background not drawn
    bool przezroczysta() const { return !autoFillBackground(); }
    QColor tlo() const;
    void ustawKolorTekstu(const QColor &kolor);
    QColor kolorTekstu() const;
    void ustawRamke(bool ramka); // single border
    // Draws the lines of the text this far apart, in twips, instead of at the font's own line
    // spacing; the first line starts at the top of the contents. Zero gives the usual drawing.
    void ustawOdstepWierszy(double twipy);

signals:
    void klik();

protected:
    void mouseReleaseEvent(QMouseEvent *zdarzenie) override;
    void paintEvent(QPaintEvent *zdarzenie) override;

private:
    double m_odstepWierszy = 0;
};

// A label with its text in the given face and colour.
Etykieta *Napis(QWidget *rodzic, const QString &nazwa, const QString &tekst, const QFont &czcionka,
                const QColor &kolor);
// A label that takes the size of its text, its horizontal centre and top fixed.
// `pusty` is the size of the empty box, in twips.
void Dopasuj_do_tekstu(Etykieta *etykieta, double srodekX, double gora, double pustySzer,
                       double pustyWys);

// The 32 logo tiles beneath the controls of the three question screens.
void Ulozenie_logo(QWidget *okno, std::array<QLabel *, 32> &imgLogo);

// One answer row: the letter button and the answer text.
struct Wiersz {
    Przycisk *cmd = nullptr;
    Etykieta *lbl = nullptr;
};
// Whether the letter buttons carry their letter as an accelerator ("&A").
enum class Akcelerator { Z, Bez };
// Builds rows A, B and C at their places.
std::array<Wiersz, LICZBA_ODPOWIEDZI> Utworz_wiersze(QWidget *okno, Akcelerator akcelerator);
// Show from flags: -1 ticked, anything else not ticked.
void Pokaz_z_flagi(const Wiersz &wiersz, std::int16_t flaga);
// Toggle by face colour: button blue becomes ticked (-1), any other face not ticked (0).
std::int16_t Przelacz(const Wiersz &wiersz);

// The number column: labels "1".."18" at the given places (slot 0 unused).
struct UkladKolumny {
    double x1, x2; // x of numbers 1-9 and 10-18
    double y0;     // y of the first row
};
std::array<Etykieta *, LICZBA_POZYCJI + 1> Utworz_numery(QWidget *rodzic,
                                                         const UkladKolumny &uklad);
// Letter labels beside the numbers (lblOdp or lblPOdp), at x offsets of the number.
std::array<Etykieta *, LICZBA_POZYCJI + 1> Utworz_litery(QWidget *rodzic, const QString &prefiks,
                                                         const UkladKolumny &uklad,
                                                         const QColor &kolorTekstu);

// Previous / Next pair with the "<>" label between them, and cmdKoniec above Next.
struct Nawigacja {
    Przycisk *cmdPrev = nullptr;
    Przycisk *cmdNext = nullptr;
    Przycisk *cmdKoniec = nullptr;
    Etykieta *lblKategoria = nullptr;
};
Nawigacja Utworz_nawigacje(QWidget *okno, const QString &tekstKonca);

// The question area: picture box and question label.
struct ObszarPytania {
    QLabel *PicRysunek = nullptr;
    Etykieta *lblPytanie = nullptr;
};
ObszarPytania Utworz_obszar_pytania(QWidget *okno);

// The yes/no confirmation panel, hidden at first. Places are relative to `rodzic`
// (the picture area) and given by the frame's corner; text and buttons follow it.
// cmdTak and cmdNie are the window's default and cancel buttons through the screen's key
// table (klawisze()), not through
// QPushButton::setDefault, which would press a focused JA a second time.
struct Panel {
    Etykieta *lblKoniec = nullptr;
    Etykieta *lblTekst = nullptr;
    Przycisk *cmdTak = nullptr;
    Przycisk *cmdNie = nullptr;

    bool widoczny() const { return !cmdTak->isHidden(); }
    void pokaz(); // the four visible (the caller beeps and disables its buttons)
    void ukryj();
    // The rows of the screen's key table that answer the panel: J for JA; Enter and Return
    // for the one of the two that holds the focus, JA when neither does; N and Escape for
    // NEIN. A screen whose N means more puts its own row first.
    std::vector<Klawisz> klawisze() const;
};
struct UkladPanelu {
    double ramkaX, ramkaY; // lblKoniec
    double tekstX, tekstY; // lblTekst
    double takX, nieX, przyciskiY;
    double punktyTekstu; // font size of the question
};
Panel Utworz_panel(QWidget *rodzic, const UkladPanelu &uklad, const QString &pytanie);

// Runs a button's action as a click would, only while it is enabled; true when it ran.
bool Kliknij_jesli_aktywny(QAbstractButton *przycisk);
// For panel buttons: only while visible and enabled.
bool Kliknij_jesli_widoczny(QAbstractButton *przycisk);
