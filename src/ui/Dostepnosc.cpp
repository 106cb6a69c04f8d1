#include "Dostepnosc.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace {

struct Nazwa {
    const char *kontrolka;
    const char *nazwa;
};

// Rows of like controls are named once for the row (imgLogo0..31 → imgLogo), unless
// each member has a name of its own (the three parts of the date).
constexpr Nazwa NAZWY[] = {
    {"PicRysunek", "Bild zur Frage"},
    {"Picture1", "Tamvik B"},
    {"imgLogo", "Logo"},
    {"comNrPyt", "Fragenummer"},
    {"txtData0", "Tag"},
    {"txtData1", "Monat"},
    {"txtData2", "Jahr"},
    {"txtImie", "Vorname"},
    {"txtNazwisko", "Name"},
};

QString szukaj(const QString &klucz)
{
    for (const Nazwa &n : NAZWY) {
        if (klucz == QLatin1String(n.kontrolka))
            return QString::fromUtf8(n.nazwa);
    }
    return {};
}

} // namespace

QString Nazwa_kontrolki(const QString &objectName)
{
    if (QString nazwa = szukaj(objectName); !nazwa.isEmpty())
        return nazwa;
    QString rdzen = objectName;
    while (!rdzen.isEmpty() && rdzen.back().isDigit())
        rdzen.chop(1);
    return rdzen == objectName ? QString() : szukaj(rdzen);
}

void Nazwij_kontrolki(QWidget *okno)
{
    for (QWidget *w : okno->findChildren<QWidget *>()) {
        if (!w->accessibleName().isEmpty())
            continue;
        QString nazwa = Nazwa_kontrolki(w->objectName());
        // The text field of the number list is a control of its own to a screen reader.
        auto *lista = qobject_cast<QComboBox *>(w->parentWidget());
        if (nazwa.isEmpty() && lista && qobject_cast<QLineEdit *>(w))
            nazwa = Nazwa_kontrolki(lista->objectName());
        if (!nazwa.isEmpty())
            w->setAccessibleName(nazwa);
    }
}
