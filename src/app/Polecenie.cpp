#include "Polecenie.h"

#include "bank/Pytanie.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace {

// Beside the program's own folder: the installed bank (bin/../share/tamvikb), then the bank
// of the build tree (the program and the folder bank/ side by side).
QStringList Katalogi_zapasowe()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(program.filePath(QStringLiteral(TAMVIK_BANK_INSTALACJI))),
            QDir::cleanPath(program.filePath(QStringLiteral("bank")))};
}

void Pokaz_uzycie()
{
    std::printf(
        "Usage: tamvikb [toolkit options]\n"
        "       tamvikb --help | --version\n"
        "\n"
        "Trainer for the theory part of the category-B driving licence exam: opens a\n"
        "timed mock exam of 18 questions; the menu leads to the learning mode.\n"
        "\n"
        "The question bank %s is read from the working directory; where that holds\n"
        "none, from the bank installed with the program.\n"
        "\n"
        "  --help      show this text and exit\n"
        "  --version   show the program's version and exit\n"
        "\n"
        "The toolkit's options, such as -platform NAME or -display DISPLAY, work as usual.\n",
        PLIK_PYTAN);
}

} // namespace

std::optional<int> Odpowiedz_na_opcje(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            Pokaz_uzycie();
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("tamvikb %s\n", TAMVIK_WERSJA);
            return 0;
        }
    }
    return std::nullopt;
}

int Nieznana_opcja(const char *opcja)
{
    std::fprintf(stderr, "tamvikb: unknown option '%s'\nTry 'tamvikb --help'.\n", opcja);
    return 2;
}

void Wybierz_katalog_banku()
{
    if (QFileInfo::exists(QString::fromLatin1(PLIK_PYTAN)))
        return;
    for (const QString &katalog : Katalogi_zapasowe()) {
        if (QFileInfo::exists(katalog + QLatin1Char('/') + QString::fromLatin1(PLIK_PYTAN))) {
            QDir::setCurrent(katalog);
            return;
        }
    }
}
