// Draws the artwork that is compiled into the program: the logo tile of the question
// screens, the window icon, the menu's title picture with the maker's mark, and the
// pointing-hand cursor.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// The logo tile lies beneath the transparent texts of the question screens, so it is a
// watermark: every shade of it stays within a narrow band around the background blue, the
// lettering a little lighter and the plate and emblem a little darker. Light texts keep at
// least 90 % of their contrast against the plain blue only while no pixel of the tile has
// a higher luminance than (0, 0, 212); tests/test_kontrast.cpp measures it on the screens.
const QColor TLO_EKRANU(0, 0, 192); // the background blue of the screens
const QColor PLYTA(0, 0, 182);
const QColor KOLO(0, 0, 170);
const QColor NAPIS(0, 0, 208);

// The round "TB" emblem.
void godlo(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(QColor(255, 255, 0), r.width() / 14));
    p.setBrush(QColor(0, 0, 120));
    p.drawEllipse(r.adjusted(r.width() / 20, r.width() / 20, -r.width() / 20, -r.width() / 20));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(int(r.height() * 0.45));
    p.setFont(f);
    p.setPen(QColor(255, 255, 255));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("TB"));
}

// The maker's mark: three orange peaks on a white tile beside the word MORVA. Square and
// orange, so that it is never taken for the program's round blue and yellow emblem.
void znakProducenta(QPainter &p, const QPointF &lewyGorny)
{
    const QRectF kafel(lewyGorny, QSizeF(26, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(kafel, 4, 4);
    QPainterPath szczyty;
    const qreal x = kafel.left(), y = kafel.top();
    szczyty.moveTo(x + 3, y + 21);
    szczyty.lineTo(x + 9, y + 7);
    szczyty.lineTo(x + 13, y + 15);
    szczyty.lineTo(x + 17, y + 5);
    szczyty.lineTo(x + 23, y + 21);
    szczyty.closeSubpath();
    p.setBrush(QColor(240, 130, 0));
    p.drawPath(szczyty);

    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(20);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRectF(kafel.right() + 7, kafel.top() - 2, 100, 30),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("MORVA"));
}

QImage logo()
{
    QImage grafika(224, 51, QImage::Format_RGB32);
    grafika.fill(TLO_EKRANU);
    QPainter p(&grafika);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(PLYTA);
    p.drawRoundedRect(QRectF(4, 6, 216, 39), 8, 8);
    p.setBrush(KOLO);
    p.drawEllipse(QRectF(10, 9, 33, 33));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setItalic(true);
    f.setPixelSize(24);
    p.setFont(f);
    p.setPen(NAPIS);
    p.drawText(QRectF(52, 6, 168, 39), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Tamvik B"));
    p.setPen(QPen(NAPIS, 3));
    p.drawText(QRectF(10, 9, 33, 33), Qt::AlignCenter, QStringLiteral("B"));
    return grafika;
}

QImage ikona(int rozmiar)
{
    QImage grafika(rozmiar, rozmiar, QImage::Format_ARGB32);
    grafika.fill(Qt::transparent);
    QPainter p(&grafika);
    p.setRenderHint(QPainter::Antialiasing);
    godlo(p, QRectF(0, 0, rozmiar, rozmiar));
    return grafika;
}

QImage tytul()
{
    QImage grafika(401, 249, QImage::Format_RGB32);
    grafika.fill(QColor(0, 0, 160));
    QPainter p(&grafika);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient tlo(0, 0, 0, 249);
    tlo.setColorAt(0, QColor(0, 0, 200));
    tlo.setColorAt(1, QColor(0, 0, 110));
    p.fillRect(grafika.rect(), tlo);
    godlo(p, QRectF(16, 14, 70, 70));

    QFont f(QStringLiteral("Liberation Serif"));
    f.setBold(true);
    f.setPixelSize(44);
    p.setFont(f);
    p.setPen(QColor(255, 255, 0));
    p.drawText(QRectF(100, 14, 290, 70), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Tamvik B"));

    QFont opis(QStringLiteral("Liberation Sans"));
    opis.setBold(true);
    opis.setPixelSize(15);
    p.setFont(opis);
    p.setPen(QColor(255, 255, 255));
    p.drawText(
        QRectF(16, 96, 370, 44), Qt::AlignLeft | Qt::AlignTop,
        QStringLiteral("Übungsprogramm für die theoretische\nFührerscheinprüfung der Klasse B"));

    opis.setPixelSize(13);
    opis.setBold(false);
    p.setFont(opis);
    p.setPen(QColor(128, 255, 128));
    p.drawText(QRectF(16, 150, 370, 90), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Test: 18 zufällige Fragen in 25 Minuten, bestanden mit höchstens "
                              "2 Fehlern.\nLehre: alle 490 Fragen der Reihe nach oder nach "
                              "Nummer üben, mit sofortiger Prüfung der Antwort."));

    znakProducenta(p, QPointF(262, 214));
    return grafika;
}

// A white pointing hand with a blue cuff; the fingertip is at (12, 1).
QImage reka()
{
    QImage grafika(32, 32, QImage::Format_ARGB32);
    grafika.fill(Qt::transparent);
    QPainter p(&grafika);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath dlon;
    dlon.moveTo(10.5, 3);
    dlon.arcTo(QRectF(10, 0.5, 5, 5), 180, -180);
    dlon.lineTo(15, 12);
    dlon.lineTo(24, 13);
    dlon.quadTo(27, 14, 27, 17);
    dlon.lineTo(26, 24);
    dlon.lineTo(12, 24);
    dlon.lineTo(6, 17);
    dlon.quadTo(6, 14, 9, 15);
    dlon.lineTo(10.5, 17);
    dlon.closeSubpath();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(dlon);
    p.drawLine(QPointF(18, 13), QPointF(18, 17));
    p.drawLine(QPointF(22, 13.5), QPointF(22, 17));
    p.setBrush(QColor(0, 0, 255));
    p.drawRect(QRectF(12, 24, 14, 6));
    return grafika;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacja(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tamvik-grafika ASSETS_DIR\n");
        return 2;
    }
    const QDir cel(QString::fromLocal8Bit(argv[1]));
    const bool ok = logo().save(cel.filePath(QStringLiteral("logo.png")))
        && ikona(32).save(cel.filePath(QStringLiteral("ikona.png")))
        && ikona(256).save(cel.filePath(QStringLiteral("ikona-256.png")))
        && tytul().save(cel.filePath(QStringLiteral("tytul.png")))
        && reka().save(cel.filePath(QStringLiteral("reka.png")));
    if (!ok) {
        std::fprintf(stderr, "tamvik-grafika: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
