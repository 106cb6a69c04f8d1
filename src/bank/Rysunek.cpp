#include "Rysunek.h"

#include "Cp1250.h"

#include <filesystem>

namespace {

bool niedozwolonyZnak(char16_t znak)
{
    return znak == u'/' || znak == u'\\' || znak < 0x20 || znak == 0x7F
        || (znak >= 0x80 && znak < 0xA0);
}

// Case folding for the letters a picture name can hold: those of Windows-1250, which lie in
// Basic Latin, Latin-1 and Latin Extended-A.
char32_t bezWielkosci(char32_t z)
{
    if (z >= U'A' && z <= U'Z')
        return z + 0x20;
    if (z >= 0xC0 && z <= 0xDE && z != 0xD7)
        return z + 0x20;
    if (z == 0x178)
        return 0xFF;
    // Latin Extended-A pairs each capital with the small letter after it; the three runs
    // differ in whether the capital stands at an even or an odd code.
    const bool parzystaWielka =
        (z >= 0x100 && z <= 0x12F) || (z >= 0x132 && z <= 0x137) || (z >= 0x14A && z <= 0x177);
    const bool nieparzystaWielka = (z >= 0x139 && z <= 0x148) || (z >= 0x179 && z <= 0x17E);
    if ((parzystaWielka && z % 2 == 0) || (nieparzystaWielka && z % 2 == 1))
        return z + 1;
    return z;
}

// The folded characters of a UTF-8 text; false when it is not valid UTF-8 (such an entry
// name can only match byte for byte).
bool zlozone(const std::string &utf8, std::u32string &wynik)
{
    if (!Dekoduj_utf8(utf8, wynik))
        return false;
    for (char32_t &z : wynik)
        z = bezWielkosci(z);
    return true;
}

} // namespace

SciezkaRysunku Sciezka_rysunku(const std::u16string &rysunek, int numerRekordu)
{
    SciezkaRysunku wynik;
    if (rysunek.find_first_not_of(u' ') == std::u16string::npos)
        return wynik;

    const std::size_t k = numerRekordu < 10 ? 2 : numerRekordu < 100 ? 3 : 4;
    const std::u16string nazwa = rysunek.substr(0, k);

    std::string nazwaUtf8;
    bool bezpieczna = nazwa != u"." && nazwa != u"..";
    for (char16_t znak : nazwa) {
        if (niedozwolonyZnak(znak)) {
            bezpieczna = false;
            Dopisz_utf8(nazwaUtf8, u'?');
        } else {
            Dopisz_utf8(nazwaUtf8, znak);
        }
    }
    wynik.rodzaj = bezpieczna ? SciezkaRysunku::Rodzaj::Plik : SciezkaRysunku::Rodzaj::Niedozwolona;
    wynik.sciezka = std::string(FOLDER_RYSUNKOW) + "/" + nazwaUtf8 + ".jpg";
    return wynik;
}

std::string Wpis_folderu(const std::string &folder, const std::string &nazwa)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(fs::path(folder) / nazwa, ec))
        return nazwa;
    std::u32string szukana;
    if (!zlozone(nazwa, szukana))
        return nazwa;
    std::string znaleziona;
    std::u32string wpis;
    for (fs::directory_iterator it(folder, ec), koniec; !ec && it != koniec; it.increment(ec)) {
        const std::string nazwaWpisu = it->path().filename().string();
        std::error_code ecPliku;
        if (!it->is_regular_file(ecPliku) || !zlozone(nazwaWpisu, wpis) || wpis != szukana)
            continue;
        if (znaleziona.empty() || nazwaWpisu < znaleziona)
            znaleziona = nazwaWpisu;
    }
    return znaleziona.empty() ? nazwa : znaleziona;
}

std::string Plik_rysunku(const SciezkaRysunku &sciezka)
{
    if (sciezka.rodzaj != SciezkaRysunku::Rodzaj::Plik)
        return {};
    const std::string nazwa = sciezka.sciezka.substr(sciezka.sciezka.find('/') + 1);
    return std::string(FOLDER_RYSUNKOW) + "/" + Wpis_folderu(FOLDER_RYSUNKOW, nazwa);
}
