#include "Ekran.h"

#include "Platforma.h"

namespace {
Przekazanie przekazanieProgramu = nullptr;
} // namespace

void Ustaw_przekazanie(Przekazanie przekazanie)
{
    przekazanieProgramu = przekazanie;
}

Ekran::Ekran(QWidget *rodzic)
    : QWidget(rodzic)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

bool Ekran::Przejdz(Cel cel)
{
    return przekazanieProgramu && przekazanieProgramu(cel, this);
}

void Ekran::Blad_odczytu(const Blad &blad, std::optional<Cel> dokad)
{
    platforma().MsgBox(this, QString::fromStdString(Opis_bledu(blad)));
    if (dokad)
        Przejdz(*dokad);
}
