#include "frmStart.h"

#include "ui/Platforma.h"

#include <QKeyEvent>
#include <QPixmap>

frmStart::frmStart(QWidget *rodzic)
    : Ekran(rodzic)
{
    Ustaw_okno(this, 6255, 4785, QStringLiteral("Tamvik B  - Menü"));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(QPixmap(QStringLiteral(":/tytul.png")));
    QPalette paleta = Picture1->palette();
    paleta.setColor(QPalette::Window, Kolor::TloNiebieskie);
    Picture1->setPalette(paleta);
    Picture1->setAutoFillBackground(true);
    Umiesc(Picture1, 120, 120, 6015, 3735);

    cmdTest = new Przycisk(this, QStringLiteral("cmdTest"), QStringLiteral("&Test"));
    Umiesc(cmdTest, 120, 4080, 1695, 615);
    cmdNauka = new Przycisk(this, QStringLiteral("cmdNauka"), QStringLiteral("&Lehre"));
    Umiesc(cmdNauka, 2280, 4080, 1695, 615);
    cmdKoniec = new Przycisk(this, QStringLiteral("cmdKoniec"), QStringLiteral("&Ende"));
    Umiesc(cmdKoniec, 4440, 4080, 1695, 615);

    panel = Utworz_panel(Picture1, {960, 1200, 1080, 1320, 1080, 3120, 2280, 12},
                         QStringLiteral("Willst du sicher den Programm beenden?"));

    connect(cmdTest, &QPushButton::clicked, this, &frmStart::cmdTest_Click);
    connect(cmdNauka, &QPushButton::clicked, this, &frmStart::cmdNauka_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmStart::cmdKoniec_Click);
    connect(panel.cmdTak, &QPushButton::clicked, this, &frmStart::cmdTak_Click);
    connect(panel.cmdNie, &QPushButton::clicked, this, &frmStart::cmdNie_Click);
}

Blad frmStart::Form_Load()
{
    return {};
}

void frmStart::Form_KeyPress(QKeyEvent *zdarzenie)
{
    switch (zdarzenie->key()) {
    case Qt::Key_T:
        Kliknij_jesli_aktywny(cmdTest);
        break;
    case Qt::Key_L:
        Kliknij_jesli_aktywny(cmdNauka);
        break;
    case Qt::Key_E:
        Kliknij_jesli_aktywny(cmdKoniec);
        break;
    case Qt::Key_J:
        Kliknij_jesli_widoczny(panel.cmdTak);
        break;
    // Enter presses JA, or NEIN when it has the focus; Escape presses NEIN.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        panel.naEnter();
        break;
    case Qt::Key_N:
    case Qt::Key_Escape:
        Kliknij_jesli_widoczny(panel.cmdNie);
        break;
    default:
        break;
    }
}

void frmStart::cmdTest_Click()
{
    Przejdz(Cel::Test);
}

void frmStart::cmdNauka_Click()
{
    Przejdz(Cel::Nauka);
}

void frmStart::cmdKoniec_Click()
{
    platforma().Beep();
    panel.pokaz();
    for (Przycisk *cmd : {cmdTest, cmdNauka, cmdKoniec})
        cmd->setEnabled(false);
    panel.cmdTak->setFocus();
}

void frmStart::cmdNie_Click()
{
    panel.ukryj();
    for (Przycisk *cmd : {cmdTest, cmdNauka, cmdKoniec})
        cmd->setEnabled(true);
    cmdKoniec->setFocus();
}

void frmStart::cmdTak_Click()
{
    // The menu is the last window: closing it without a next screen ends the program.
    close();
}
