// tamvik-rysunki: renders the pictures of the question bank from the
// `Szene:` lines of the question source files.
//
//   tamvik-rysunki FRAGEN_DIR OUT_DIR
//       renders every block with `Bild:` and `Szene:` to OUT_DIR/<Bild>.jpg and
//       removes JPEGs in OUT_DIR that no block names (none when a file does not
//       read cleanly). The files are read as the bank tool reads them. The signs
//       are drawn from the SVG files in FRAGEN_DIR/../zeichen.
//   tamvik-rysunki --sheet IN_DIR OUT_PREFIX
//       contact sheets OUT_PREFIX-01.png, ... of the JPEGs in IN_DIR.
#include "Rysowanie.h"
#include "Zrodlo.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageWriter>
#include <QSet>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Qt's own chatter (for instance about the runtime directory of the
// offscreen platform) would drown the scene errors; only fatal messages stay.
void wyciszKomunikaty(QtMsgType typ, const QMessageLogContext &, const QString &komunikat)
{
    if (typ == QtFatalMsg || typ == QtCriticalMsg) {
        const QByteArray b = komunikat.toLocal8Bit();
        std::fprintf(stderr, "%s\n", b.constData());
    }
}

void wypiszBlad(const QString &s)
{
    const QByteArray b = s.toLocal8Bit();
    std::fprintf(stderr, "%s\n", b.constData());
}

struct Zadanie {
    QString rysunek;
    QString scena;
    QString gdzie; // file:line of the Szene line
};

bool poprawnaNazwaRysunku(const QString &n)
{
    if (n.isEmpty() || n.size() > 8)
        return false;
    for (QChar ch : n) {
        const char16_t u = ch.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
            || u == '_' || u == '-';
        if (!ok)
            return false;
    }
    return true;
}

// Reads one question file with the bank tool's reader; appends jobs and the
// names of all pictures that a block mentions (also blocks without a scene:
// their pictures are kept). Returns false when the file or a block of it could
// not be read.
bool czytajPlik(const QString &sciezka, std::vector<Zadanie> *zadania, QSet<QString> *nazwane,
                int *bledy)
{
    QFile f(sciezka);
    const QString pokazany = QFileInfo(sciezka).fileName();
    if (!f.open(QIODevice::ReadOnly)) {
        wypiszBlad(QStringLiteral("%1: cannot read").arg(pokazany));
        ++*bledy;
        return false;
    }
    const QByteArray bajty = f.readAll();
    std::vector<BladZrodla> bledyZrodla;
    const std::vector<PytanieZrodla> bloki =
        Czytaj_zrodlo(bajty.toStdString(), pokazany.toStdString(), bledyZrodla);
    for (const BladZrodla &bladZrodla : bledyZrodla)
        wypiszBlad(QString::fromStdString(bladZrodla.Tekst()));
    *bledy += int(bledyZrodla.size());
    for (const PytanieZrodla &blok : bloki) {
        const QString rysunek = QString::fromStdString(Utf8_bez_dopelnienia(blok.pytanie.Rysunek));
        if (rysunek.isEmpty())
            continue;
        if (!poprawnaNazwaRysunku(rysunek)) {
            wypiszBlad(QStringLiteral("%1:%2: malformed picture name '%3'")
                           .arg(pokazany)
                           .arg(blok.wiersz)
                           .arg(rysunek));
            ++*bledy;
            continue;
        }
        nazwane->insert(rysunek);
        if (blok.wierszSceny > 0)
            zadania->push_back({rysunek, QString::fromStdString(blok.scena),
                                QStringLiteral("%1:%2").arg(pokazany).arg(blok.wierszSceny)});
    }
    return bledyZrodla.empty();
}

QByteArray kodujJpeg(const QImage &obraz)
{
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    QImageWriter w(&bufor, "jpeg");
    w.setQuality(85);
    w.setOptimizedWrite(true);
    if (!w.write(obraz))
        return {};
    return bajty;
}

// Writes only when the content differs, so unchanged pictures keep their
// time stamps.
bool zapiszGdyZmieniony(const QString &sciezka, const QByteArray &dane)
{
    QFile stary(sciezka);
    if (stary.open(QIODevice::ReadOnly)) {
        if (stary.readAll() == dane)
            return true;
        stary.close();
    }
    QFile f(sciezka);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(dane) == dane.size();
}

int rysujWszystkie(const QString &katalogWejscia, const QString &katalogWyjscia)
{
    QDir wejscie(katalogWejscia);
    if (!wejscie.exists()) {
        wypiszBlad(QStringLiteral("%1: no such directory").arg(katalogWejscia));
        return 2;
    }
    if (!QDir().mkpath(katalogWyjscia)) {
        wypiszBlad(QStringLiteral("%1: cannot create directory").arg(katalogWyjscia));
        return 2;
    }
    const QStringList pliki = wejscie.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    std::vector<Zadanie> zadania;
    QSet<QString> nazwane;
    int bledy = 0;
    bool wszystkieWczytane = true;
    for (const QString &f : pliki)
        wszystkieWczytane =
            czytajPlik(wejscie.filePath(f), &zadania, &nazwane, &bledy) && wszystkieWczytane;

    QHash<QString, QString> gotowe; // picture -> scene already rendered
    QDir wyjscie(katalogWyjscia);
    int zapisane = 0;
    for (const Zadanie &j : zadania) {
        const auto it = gotowe.constFind(j.rysunek);
        if (it != gotowe.constEnd()) {
            if (it.value() != j.scena) {
                wypiszBlad(QStringLiteral("%1: picture '%2' already has another scene")
                               .arg(j.gdzie, j.rysunek));
                ++bledy;
            }
            continue;
        }
        if (j.scena.isEmpty()) {
            wypiszBlad(QStringLiteral("%1: empty scene").arg(j.gdzie));
            ++bledy;
            continue;
        }
        QImage obraz;
        QString blad;
        if (!Rysunki::Rysuj_scene(j.scena, &obraz, &blad)) {
            wypiszBlad(QStringLiteral("%1: %2").arg(j.gdzie, blad));
            ++bledy;
            continue;
        }
        gotowe.insert(j.rysunek, j.scena);
        const QByteArray dane = kodujJpeg(obraz);
        if (dane.isEmpty()
            || !zapiszGdyZmieniony(wyjscie.filePath(j.rysunek + QStringLiteral(".jpg")), dane)) {
            wypiszBlad(QStringLiteral("%1: cannot write picture '%2'").arg(j.gdzie, j.rysunek));
            ++bledy;
            continue;
        }
        ++zapisane;
    }
    // Pictures nobody names any more; a block that could not be read may name
    // one, so then none goes.
    const QStringList istniejace = wszystkieWczytane
        ? wyjscie.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.JPG")}, QDir::Files,
                            QDir::Name)
        : QStringList();
    for (const QString &f : istniejace) {
        if (!nazwane.contains(QFileInfo(f).completeBaseName()))
            wyjscie.remove(f);
    }
    std::fprintf(stdout, "%d pictures, %d errors\n", zapisane, bledy);
    return bledy > 0 ? 1 : 0;
}

int arkuszePodgladu(const QString &katalogWejscia, const QString &przedrostek)
{
    QDir wejscie(katalogWejscia);
    const QStringList pliki = wejscie.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    if (pliki.isEmpty()) {
        wypiszBlad(QStringLiteral("%1: no pictures").arg(katalogWejscia));
        return 2;
    }
    const int kolumny = 3, wiersze = 3, szerKomorki = Rysunki::SZEROKOSC_RYSUNKU + 10,
              wysKomorki = Rysunki::WYSOKOSC_RYSUNKU + 34;
    const int naArkusz = kolumny * wiersze;
    int strona = 0;
    for (qsizetype pierwszy = 0; pierwszy < pliki.size(); pierwszy += naArkusz) {
        QImage arkusz(kolumny * szerKomorki + 10, wiersze * wysKomorki + 10, QImage::Format_RGB32);
        arkusz.fill(QColor(0x50, 0x50, 0x50));
        QPainter p(&arkusz);
        p.setRenderHint(QPainter::Antialiasing);
        for (qsizetype i = pierwszy; i < std::min(pliki.size(), pierwszy + naArkusz); ++i) {
            const int k = int(i - pierwszy);
            const int x = 10 + (k % kolumny) * szerKomorki, y = 10 + (k / kolumny) * wysKomorki;
            QImage obraz(wejscie.filePath(pliki[i]));
            p.drawImage(QPointF(x, y), obraz);
            Rysunki::Pisz_tekst(
                p, pliki[i],
                {x + Rysunki::SZEROKOSC_RYSUNKU / 2.0, y + Rysunki::WYSOKOSC_RYSUNKU + 13.0}, 13,
                Rysunki::SZEROKOSC_RYSUNKU, Qt::white, false);
        }
        p.end();
        const QString nazwa =
            QStringLiteral("%1-%2.png").arg(przedrostek).arg(++strona, 2, 10, QLatin1Char('0'));
        if (!arkusz.save(nazwa)) {
            wypiszBlad(QStringLiteral("%1: cannot write").arg(nazwa));
            return 2;
        }
        std::fprintf(stdout, "%s\n", nazwa.toLocal8Bit().constData());
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(wyciszKomunikaty);
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacja(argc, argv);
    const QStringList argumenty = aplikacja.arguments();
    if (argumenty.size() == 4 && argumenty[1] == QLatin1String("--sheet"))
        return arkuszePodgladu(argumenty[2], argumenty[3]);
    if (argumenty.size() != 3 || argumenty[1].startsWith(QLatin1String("--"))) {
        wypiszBlad(QStringLiteral("usage: tamvik-rysunki FRAGEN_DIR OUT_DIR\n"
                                  "       tamvik-rysunki --sheet IN_DIR OUT_PREFIX"));
        return 2;
    }
    // the sign files live beside the question files
    Rysunki::Ustaw_katalog_znakow(QDir::cleanPath(argumenty[1] + QStringLiteral("/../zeichen")));
    return rysujWszystkie(argumenty[1], argumenty[2]);
}
