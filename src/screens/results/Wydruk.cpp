#include "Wydruk.h"

#include "Producent.h"
#include "exam/Ocena.h"
#include "exam/Stan.h"
#include "ui/Drukarka.h"
#include "ui/Platforma.h"

#include <functional>

namespace {

const QString WERSJA = QStringLiteral(TAMVIK_WERSJA);

// The maker's contact line at the foot of the certificate.
const QString KONTAKT = QStringLiteral("MORVA - osoba kontaktowa: Jan Nowak     WWW: ") + ADRES_WWW
    + QStringLiteral("     MAILTO: ") + ADRES_EMAIL;

// Runs the steps of the printout in order; the first failure stops them all.
class Sekwencja final
{
public:
    explicit Sekwencja(Drukarka &drukarka)
        : m_drukarka(drukarka)
    { }

    void rozmiar(double punkty)
    {
        krok([&] { return m_drukarka.Ustaw_rozmiar(punkty); });
    }
    void linia(const QString &tekst)
    {
        krok([&] { return m_drukarka.Drukuj_linie(tekst); });
    }
    void puste(int ile = 1)
    {
        for (int i = 0; i < ile; ++i)
            krok([&] { return m_drukarka.Pusta_linia(); });
    }
    void koniec()
    {
        krok([&] { return m_drukarka.Zakoncz_dokument(); });
    }

    BladDruku kod() const { return m_kod; }

private:
    void krok(const std::function<BladDruku()> &dzialanie)
    {
        if (m_kod == BladDruku::Brak)
            m_kod = dzialanie();
    }

    Drukarka &m_drukarka;
    BladDruku m_kod = BladDruku::Brak;
};

} // namespace

BladDruku Drukuj_swiadectwo(const DaneSwiadectwa &dane)
{
    const QString tytul = dane.kobieta ? QStringLiteral("Pani") : QStringLiteral("Pan");
    const QString czasownik = dane.kobieta ? QStringLiteral("złożyła") : QStringLiteral("złożył");
    const QString wynik = Zdany(Zle) ? QStringLiteral("POZYTYWNYM") : QStringLiteral("NEGATYWNYM");

    const std::unique_ptr<Drukarka> drukarka = platforma().Drukarka_domyslna();
    Sekwencja s(*drukarka);

    s.rozmiar(20);
    s.puste();
    s.linia(QStringLiteral("                           EGZAMIN WEWNĘTRZNY"));
    s.rozmiar(12);
    s.puste();
    s.linia(QStringLiteral("       W dniu ") + dane.dzien + QStringLiteral("-") + dane.miesiac
            + QStringLiteral("-") + dane.rok + QStringLiteral(" ") + tytul + QStringLiteral(" ")
            + dane.imie + QStringLiteral(" ") + dane.nazwisko + QStringLiteral(" ") + czasownik
            + QStringLiteral(" egzamin wewnętrzny na prawo jazdy"));
    s.linia(QStringLiteral("       kategorii B z wynikiem ") + wynik + QStringLiteral("."));
    s.puste();
    s.linia(QStringLiteral("       Liczba popełnionych błędów: ") + QString::number(Zle)
            + QStringLiteral("     Liczba dopuszczalnych błędów: ")
            + QString::number(DOPUSZCZALNE_BLEDY));
    s.puste();
    if (Zle > 0) {
        s.linia(QStringLiteral("        BŁĘDNE ODPOWIEDZI:"));
        s.puste();
        // By the rule that counted Zle and coloured the numbers red on the results screen,
        // so the list never contradicts the count above it.
        for (int i = 1; i <= LICZBA_POZYCJI; ++i) {
            if (!Zla_pozycja(i))
                continue;
            const QString odstep = i <= 9 ? QStringLiteral("   ") : QStringLiteral(" ");
            s.linia(QStringLiteral("        Pytanie") + odstep + QString::number(i)
                    + QStringLiteral(" NIEPOPRAWNE"));
        }
    }
    s.puste(2);
    if (Zdany(Zle)) {
        s.linia(QStringLiteral("        GRATULACJE!!!"));
        s.linia(QStringLiteral("        Życzymy powodzenia na egzaminie praktycznym."));
    }
    s.puste(5);
    s.rozmiar(10);
    s.linia(QString(69, QLatin1Char(' ')) + QString(43, QLatin1Char('.')));
    s.linia(QString(70, QLatin1Char(' ')) + QStringLiteral("podpis i pieczęć egzaminatora "));
    s.puste(2);
    s.rozmiar(8);
    s.linia(QStringLiteral(
                "Egzamin przeprowadzono przy wykorzystaniu programu firmy MORVA TamvikB ver. ")
            + WERSJA);
    s.linia(KONTAKT);
    s.koniec();
    return s.kod();
}
