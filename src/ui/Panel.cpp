#include "Panel.h"

#include "Czcionki.h"
#include "Paleta.h"
#include "Twipy.h"

void Panel::Pokaz()
{
    lblKoniec->show();
    lblTekst->show();
    cmdTak->show();
    cmdNie->show();
    lblKoniec->raise();
    lblTekst->raise();
    cmdTak->raise();
    cmdNie->raise();
}

void Panel::Ukryj()
{
    lblKoniec->hide();
    lblTekst->hide();
    cmdTak->hide();
    cmdNie->hide();
}

Panel Utworz_panel(QWidget *rodzic, const UkladPanelu &u, const QString &pytanie)
{
    Panel p;
    p.lblKoniec = new Etykieta(rodzic, QStringLiteral("lblKoniec"));
    p.lblKoniec->Ustaw_ramke(true);
    p.lblKoniec->Ustaw_tlo(Kolor::TloNiebieskie);
    Umiesc(p.lblKoniec, u.ramkaX, u.ramkaY, 3975, 1815);

    p.lblTekst = new Etykieta(rodzic, QStringLiteral("lblTekst"), pytanie);
    p.lblTekst->setFont(Czcionka(Kroj::MsSansSerif, u.punktyTekstu));
    p.lblTekst->setAlignment(Qt::AlignCenter);
    p.lblTekst->setWordWrap(true);
    p.lblTekst->Ustaw_ramke(true);
    p.lblTekst->Ustaw_tlo(Kolor::TloNiebieskie);
    p.lblTekst->Ustaw_kolor_tekstu(Kolor::Czerwony);
    Umiesc(p.lblTekst, u.tekstX, u.tekstY, 3735, 855);

    p.cmdTak = new Przycisk(rodzic, QStringLiteral("cmdTak"), QStringLiteral("&JA"));
    Umiesc_przycisk(p.cmdTak, u.takX, u.przyciskiY);
    p.cmdNie = new Przycisk(rodzic, QStringLiteral("cmdNie"), QStringLiteral("&NEIN"));
    Umiesc_przycisk(p.cmdNie, u.nieX, u.przyciskiY);
    p.Ukryj();
    return p;
}

std::vector<Klawisz> Panel::Klawisze() const
{
    // A user who tabbed to NEIN means NEIN by Enter; anywhere else Enter means JA.
    return {
        {Qt::Key_J, cmdTak, Klawisz::Widoczny},      {Qt::Key_Return, cmdNie, Klawisz::ZFokusem},
        {Qt::Key_Return, cmdTak, Klawisz::Widoczny}, {Qt::Key_Enter, cmdNie, Klawisz::ZFokusem},
        {Qt::Key_Enter, cmdTak, Klawisz::Widoczny},  {Qt::Key_N, cmdNie, Klawisz::Widoczny},
        {Qt::Key_Escape, cmdNie, Klawisz::Widoczny},
    };
}
