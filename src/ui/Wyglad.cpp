#include "Wyglad.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>

int Px(double twipy)
{
    return qRound(twipy / TWIPY_NA_PIKSEL);
}

void Umiesc(QWidget *w, double x, double y, double szer, double wys)
{
    w->setGeometry(Px(x), Px(y), Px(szer), Px(wys));
}

void Umiesc_przycisk(QWidget *przycisk, double x, double y)
{
    Umiesc(przycisk, x, y, PRZYCISK_SZER, PRZYCISK_WYS);
}

QFont Czcionka(const QString &kroj, double punkty, Styl styl)
{
    QFont f(kroj);
    // A face with Arial's widths keeps the button captions and the panel texts within
    // their boxes; the wider system sans would not.
    if (kroj == Kroj::MsSansSerif)
        f.setFamilies({kroj, Kroj::Arial, QStringLiteral("Liberation Sans")});
    f.setPointSizeF(punkty);
    f.setBold(styl.pogrubiona);
    f.setItalic(styl.kursywa);
    f.setUnderline(styl.podkreslona);
    return f;
}

QFont Czcionka_przycisku()
{
    return Czcionka(Kroj::MsSansSerif, 9.75);
}

void Ustaw_okno(QWidget *okno, double szer, double wys, const QString &tytul)
{
    okno->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    okno->setWindowTitle(tytul);
    okno->setWindowIcon(QIcon(QStringLiteral(":/ikona.png")));
    okno->setFixedSize(Px(szer), Px(wys));
    QPalette paleta = okno->palette();
    paleta.setColor(QPalette::Window, Kolor::TloNiebieskie);
    okno->setPalette(paleta);
    okno->setAutoFillBackground(true);
}

void Wysrodkuj(QWidget *okno)
{
    const QScreen *ekran = okno->screen() ? okno->screen() : QGuiApplication::primaryScreen();
    if (!ekran)
        return;
    // QRect::center() lies half a pixel up and left of the true middle of an even-sized area.
    const QRect obszar = ekran->availableGeometry();
    okno->move(obszar.x() + (obszar.width() - okno->width()) / 2,
               obszar.y() + (obszar.height() - okno->height()) / 2);
}

void Wysrodkuj_nad(QWidget *okno, const QWidget *nad)
{
    okno->move(nad->mapToGlobal(QPoint(0, 0))
               + QPoint((nad->width() - okno->width()) / 2, (nad->height() - okno->height()) / 2));
}

// --- Przycisk

Przycisk::Przycisk(QWidget *rodzic, const QString &nazwa, const QString &tekst)
    : QPushButton(tekst, rodzic)
{
    setObjectName(nazwa);
    setFont(Czcionka_przycisku());
    setFocusPolicy(Qt::StrongFocus);
    // Enter belongs to the window's key table (it presses JA of an open panel); a button
    // that took Enter itself would run its action a second time.
    setAutoDefault(false);
}

void Przycisk::ustawKolor(const QColor &kolor)
{
    if (m_kolor == kolor)
        return;
    m_kolor = kolor;
    update();
}

void Przycisk::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, m_kolor);

    // A raised bevel, pressed in while the button is down.
    const bool wcisniety = isDown();
    const QColor jasny = wcisniety ? QColor(64, 64, 64) : QColor(255, 255, 255);
    const QColor ciemny = wcisniety ? QColor(255, 255, 255) : QColor(64, 64, 64);
    p.setPen(jasny);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(ciemny);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());

    // The caption is drawn here rather than by the style, whose disabled colour and
    // mnemonic handling vary: black, the accelerator letter always underlined, and a
    // disabled button greyed with a white etch.
    const QRect tekst = wcisniety ? r.translated(1, 1) : r;
    const int wyrownanie = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (isEnabled()) {
        p.setPen(Kolor::Czarny);
        p.drawText(tekst, wyrownanie, text());
    } else {
        p.setPen(Kolor::Bialy);
        p.drawText(tekst.translated(1, 1), wyrownanie, text());
        p.setPen(QColor(128, 128, 128));
        p.drawText(tekst, wyrownanie, text());
    }

    if (hasFocus()) {
        QPen kropki(Kolor::Czarny, 1, Qt::DotLine);
        p.setPen(kropki);
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

// --- Etykieta

Etykieta::Etykieta(QWidget *rodzic, const QString &nazwa, const QString &tekst)
    : QLabel(rodzic)
{
    setObjectName(nazwa);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setText(tekst);
    ustawPrzezroczysta();
}

void Etykieta::ustawTlo(const QColor &kolor)
{
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, kolor);
    setPalette(paleta);
    setAutoFillBackground(true);
}

void Etykieta::ustawPrzezroczysta()
{
    setAutoFillBackground(false);
    update();
}

QColor Etykieta::tlo() const
{
    return palette().color(QPalette::Window);
}

void Etykieta::ustawKolorTekstu(const QColor &kolor)
{
    QPalette paleta = palette();
    paleta.setColor(QPalette::WindowText, kolor);
    paleta.setColor(QPalette::Disabled, QPalette::WindowText, kolor);
    setPalette(paleta);
}

QColor Etykieta::kolorTekstu() const
{
    return palette().color(QPalette::WindowText);
}

void Etykieta::ustawRamke(bool ramka)
{
    setFrameStyle(ramka ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    setLineWidth(1);
}

void Etykieta::ustawOdstepWierszy(double twipy)
{
    m_odstepWierszy = twipy;
    update();
}

void Etykieta::paintEvent(QPaintEvent *zdarzenie)
{
    if (m_odstepWierszy <= 0) {
        QLabel::paintEvent(zdarzenie);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    const QRect obszar = contentsRect();
    p.setPen(palette().color(QPalette::WindowText));
    QTextOption opcje(alignment() & Qt::AlignHorizontal_Mask);
    opcje.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    const int odstep = Px(m_odstepWierszy);
    int y = obszar.top();
    for (const QString &akapit : text().split(NOWA_LINIA)) {
        QTextLayout uklad(akapit, font(), this);
        uklad.setTextOption(opcje);
        uklad.beginLayout();
        for (QTextLine linia = uklad.createLine(); linia.isValid(); linia = uklad.createLine()) {
            linia.setLineWidth(obszar.width());
            linia.setPosition(QPointF(0, y));
            y += odstep;
        }
        uklad.endLayout();
        uklad.draw(&p, QPointF(obszar.left(), 0));
    }
}

void Etykieta::mouseReleaseEvent(QMouseEvent *zdarzenie)
{
    if (zdarzenie->button() == Qt::LeftButton && rect().contains(zdarzenie->position().toPoint()))
        emit klik();
    QLabel::mouseReleaseEvent(zdarzenie);
}

Etykieta *Napis(QWidget *rodzic, const QString &nazwa, const QString &tekst, const QFont &czcionka,
                const QColor &kolor)
{
    auto *lbl = new Etykieta(rodzic, nazwa, tekst);
    lbl->setFont(czcionka);
    lbl->ustawKolorTekstu(kolor);
    return lbl;
}

void Dopasuj_do_tekstu(Etykieta *etykieta, double srodekX, double gora, double pustySzer,
                       double pustyWys)
{
    int szer = Px(pustySzer);
    int wys = Px(pustyWys);
    if (!etykieta->text().isEmpty()) {
        const QSize rozmiar = etykieta->sizeHint();
        szer = rozmiar.width();
        wys = rozmiar.height();
    }
    const int x = qRound(srodekX / TWIPY_NA_PIKSEL - szer / 2.0);
    etykieta->setGeometry(x, Px(gora), szer, wys);
}

// --- shared groups

namespace {

// A framed label of wrapped text: the text starts 2 pixels inside the frame at the sides and
// 1 pixel below it. The toolkit's default indent for a framed label (half an "x" on the left
// and at the top) would cut the second line of the longest answers at the bottom.
void ustawPoleTekstu(Etykieta *lbl)
{
    lbl->setWordWrap(true);
    lbl->ustawRamke(true);
    lbl->setIndent(0);
    lbl->setContentsMargins(2, 1, 2, 0);
}

} // namespace

void Ulozenie_logo(QWidget *okno, std::array<QLabel *, 32> &imgLogo)
{
    const QPixmap logo(QStringLiteral(":/logo.png"));
    static constexpr double xParzyste[4] = {-1440, 1920, 5280, 8640};
    static constexpr double xNieparzyste[4] = {0, 3360, 6720, 10080};
    for (int wiersz = 0; wiersz < 8; ++wiersz) {
        for (int kolumna = 0; kolumna < 4; ++kolumna) {
            const int i = wiersz * 4 + kolumna;
            auto *kafel = new QLabel(okno);
            kafel->setObjectName(QStringLiteral("imgLogo%1").arg(i));
            kafel->setPixmap(logo);
            const double x = (wiersz % 2 == 0) ? xParzyste[kolumna] : xNieparzyste[kolumna];
            Umiesc(kafel, x, wiersz * 720.0, 3360, 765);
            kafel->lower();
            imgLogo[std::size_t(i)] = kafel;
        }
    }
}

std::array<Wiersz, LICZBA_ODPOWIEDZI> Utworz_wiersze(QWidget *okno, Akcelerator akcelerator)
{
    std::array<Wiersz, LICZBA_ODPOWIEDZI> wiersze;
    static const char *const litery[LICZBA_ODPOWIEDZI] = {"A", "B", "C"};
    for (int a = 0; a < LICZBA_ODPOWIEDZI; ++a) {
        const QString litera = QString::fromLatin1(litery[a]);
        const double y = 6840 + 720.0 * a;
        auto *cmd =
            new Przycisk(okno, QStringLiteral("cmd") + litera,
                         akcelerator == Akcelerator::Z ? QStringLiteral("&") + litera : litera);
        cmd->setFont(Czcionka(Kroj::TimesNewRoman, 24));
        Umiesc(cmd, 120, y, 975, 615);
        auto *lbl = new Etykieta(okno, QStringLiteral("lblOdp") + litera);
        lbl->setFont(Czcionka(Kroj::TimesNewRoman, 12));
        ustawPoleTekstu(lbl);
        Umiesc(lbl, 1320, y, 10575, 615);
        wiersze[std::size_t(a)] = {cmd, lbl};
        Pokaz_z_flagi(wiersze[std::size_t(a)], 0);
    }
    return wiersze;
}

void Pokaz_z_flagi(const Wiersz &wiersz, std::int16_t flaga)
{
    const bool zaznaczony = flaga == -1;
    const QColor tlo = zaznaczony ? Kolor::Zielony : Kolor::PrzyciskNiebieski;
    wiersz.cmd->ustawKolor(tlo);
    wiersz.lbl->ustawTlo(tlo);
    wiersz.lbl->ustawKolorTekstu(zaznaczony ? Kolor::Bialy : Kolor::Czarny);
}

std::int16_t Przelacz(const Wiersz &wiersz)
{
    const std::int16_t flaga = wiersz.cmd->kolor() == Kolor::PrzyciskNiebieski ? -1 : 0;
    Pokaz_z_flagi(wiersz, flaga);
    return flaga;
}

std::array<Etykieta *, LICZBA_POZYCJI + 1> Utworz_numery(QWidget *rodzic, const UkladKolumny &uklad)
{
    std::array<Etykieta *, LICZBA_POZYCJI + 1> numery{};
    for (int i = 1; i <= LICZBA_POZYCJI; ++i) {
        auto *lbl = new Etykieta(rodzic, QStringLiteral("lblPyt%1").arg(i), QString::number(i));
        lbl->setFont(Czcionka(Kroj::TimesNewRoman, 12));
        lbl->setAlignment(Qt::AlignCenter);
        lbl->ustawRamke(true);
        lbl->ustawTlo(Kolor::Zielony);
        const double x = i <= 9 ? uklad.x1 : uklad.x2;
        const double y = uklad.y0 + 360.0 * ((i - 1) % 9);
        Umiesc(lbl, x, y, 375, 375);
        numery[std::size_t(i)] = lbl;
    }
    return numery;
}

std::array<Etykieta *, LICZBA_POZYCJI + 1> Utworz_litery(QWidget *rodzic, const QString &prefiks,
                                                         const UkladKolumny &uklad,
                                                         const QColor &kolorTekstu)
{
    std::array<Etykieta *, LICZBA_POZYCJI + 1> litery{};
    for (int i = 1; i <= LICZBA_POZYCJI; ++i) {
        auto *lbl = new Etykieta(rodzic, prefiks + QString::number(i));
        lbl->setFont(Czcionka(Kroj::TimesNewRoman, 14.25));
        lbl->ustawKolorTekstu(kolorTekstu);
        const double x = i <= 9 ? uklad.x1 : uklad.x2;
        const double y = uklad.y0 + 360.0 * ((i - 1) % 9);
        Umiesc(lbl, x, y, 855, 375);
        litery[std::size_t(i)] = lbl;
    }
    return litery;
}

Nawigacja Utworz_nawigacje(QWidget *okno, const QString &tekstKonca)
{
    Nawigacja n;
    n.cmdPrev = new Przycisk(okno, QStringLiteral("cmdPrev"), QStringLiteral("&Vorige"));
    Umiesc_przycisk(n.cmdPrev, 7560, 4800);
    n.lblKategoria = new Etykieta(okno, QStringLiteral("lblKategoria"), QStringLiteral("<>"));
    n.lblKategoria->setFont(Czcionka(Kroj::MsSansSerif, 24));
    n.lblKategoria->ustawKolorTekstu(Kolor::Bialy);
    n.lblKategoria->setAlignment(Qt::AlignCenter);
    n.lblKategoria->ustawRamke(true);
    Umiesc(n.lblKategoria, 9360, 4800, 735, 615);
    n.cmdNext = new Przycisk(okno, QStringLiteral("cmdNext"), QStringLiteral("&Nächste"));
    Umiesc_przycisk(n.cmdNext, 10200, 4800);
    n.cmdKoniec = new Przycisk(okno, QStringLiteral("cmdKoniec"), tekstKonca);
    Umiesc_przycisk(n.cmdKoniec, 10200, 4080);
    return n;
}

ObszarPytania Utworz_obszar_pytania(QWidget *okno)
{
    ObszarPytania o;
    o.PicRysunek = new QLabel(okno);
    o.PicRysunek->setObjectName(QStringLiteral("PicRysunek"));
    o.PicRysunek->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette paleta = o.PicRysunek->palette();
    paleta.setColor(QPalette::Window, Kolor::TloNiebieskie);
    paleta.setColor(QPalette::WindowText, Kolor::Bialy);
    o.PicRysunek->setPalette(paleta);
    o.PicRysunek->setAutoFillBackground(true);
    Umiesc(o.PicRysunek, 120, 120, 7215, 5295);

    o.lblPytanie = new Etykieta(okno, QStringLiteral("lblPytanie"));
    o.lblPytanie->setFont(Czcionka(Kroj::Arial, 12));
    ustawPoleTekstu(o.lblPytanie);
    o.lblPytanie->ustawTlo(Kolor::Zolty);
    o.lblPytanie->ustawKolorTekstu(Kolor::Czarny);
    Umiesc(o.lblPytanie, 120, 5640, 11775, 1095);
    return o;
}

void Panel::pokaz()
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

void Panel::ukryj()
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
    p.lblKoniec->ustawRamke(true);
    p.lblKoniec->ustawTlo(Kolor::TloNiebieskie);
    Umiesc(p.lblKoniec, u.ramkaX, u.ramkaY, 3975, 1815);

    p.lblTekst = new Etykieta(rodzic, QStringLiteral("lblTekst"), pytanie);
    p.lblTekst->setFont(Czcionka(Kroj::MsSansSerif, u.punktyTekstu));
    p.lblTekst->setAlignment(Qt::AlignCenter);
    p.lblTekst->setWordWrap(true);
    p.lblTekst->ustawRamke(true);
    p.lblTekst->ustawTlo(Kolor::TloNiebieskie);
    p.lblTekst->ustawKolorTekstu(Kolor::Czerwony);
    Umiesc(p.lblTekst, u.tekstX, u.tekstY, 3735, 855);

    p.cmdTak = new Przycisk(rodzic, QStringLiteral("cmdTak"), QStringLiteral("&JA"));
    Umiesc_przycisk(p.cmdTak, u.takX, u.przyciskiY);
    p.cmdNie = new Przycisk(rodzic, QStringLiteral("cmdNie"), QStringLiteral("&NEIN"));
    Umiesc_przycisk(p.cmdNie, u.nieX, u.przyciskiY);
    p.ukryj();
    return p;
}

std::vector<Klawisz> Panel::klawisze() const
{
    // A user who tabbed to NEIN means NEIN by Enter; anywhere else Enter means JA.
    return {
        {Qt::Key_J, cmdTak, Klawisz::Widoczny},      {Qt::Key_Return, cmdNie, Klawisz::Z_fokusem},
        {Qt::Key_Return, cmdTak, Klawisz::Widoczny}, {Qt::Key_Enter, cmdNie, Klawisz::Z_fokusem},
        {Qt::Key_Enter, cmdTak, Klawisz::Widoczny},  {Qt::Key_N, cmdNie, Klawisz::Widoczny},
        {Qt::Key_Escape, cmdNie, Klawisz::Widoczny},
    };
}

bool Kliknij_jesli_aktywny(QAbstractButton *przycisk)
{
    if (!przycisk || !przycisk->isEnabled())
        return false;
    przycisk->click();
    return true;
}

bool Kliknij_jesli_widoczny(QAbstractButton *przycisk)
{
    return przycisk && !przycisk->isHidden() && Kliknij_jesli_aktywny(przycisk);
}
