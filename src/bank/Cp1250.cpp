#include "Cp1250.h"

#include <optional>

namespace {

// 0x80..0xFF; 0x00..0x7F are ASCII.
constexpr char16_t GORNA_POLOWA[128] = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, 0xFFFD, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

} // namespace

char16_t Znak_cp1250(std::uint8_t bajt)
{
    return bajt < 0x80 ? char16_t(bajt) : GORNA_POLOWA[bajt - 0x80];
}

int Bajt_cp1250(char32_t znak)
{
    if (znak < 0x80)
        return int(znak);
    if (znak == 0xFFFD)
        return -1;
    for (int i = 0; i < 128; ++i) {
        if (GORNA_POLOWA[i] == znak)
            return 0x80 + i;
    }
    return -1;
}

void Dopisz_utf8(std::string &cel, char32_t znak)
{
    if (znak < 0x80) {
        cel += char(znak);
    } else if (znak < 0x800) {
        cel += char(0xC0 | (znak >> 6));
        cel += char(0x80 | (znak & 0x3F));
    } else if (znak < 0x10000) {
        cel += char(0xE0 | (znak >> 12));
        cel += char(0x80 | ((znak >> 6) & 0x3F));
        cel += char(0x80 | (znak & 0x3F));
    } else {
        cel += char(0xF0 | (znak >> 18));
        cel += char(0x80 | ((znak >> 12) & 0x3F));
        cel += char(0x80 | ((znak >> 6) & 0x3F));
        cel += char(0x80 | (znak & 0x3F));
    }
}

namespace {

// The length of the sequence a lead byte opens, 0 for a byte no sequence starts with.
int dlugoscSekwencji(std::uint8_t b)
{
    if (b < 0x80)
        return 1;
    if ((b >> 5) == 6)
        return 2;
    if ((b >> 4) == 14)
        return 3;
    if ((b >> 3) == 30)
        return 4;
    return 0;
}

// The character of the sequence of `dlugosc` bytes at the start of `sekwencja`; nothing
// for a continuation byte out of place, an overlong form, a surrogate or a value past
// U+10FFFF.
std::optional<char32_t> znakSekwencji(std::string_view sekwencja, int dlugosc)
{
    static constexpr std::uint8_t BITY_PIERWSZEGO[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // The smallest character each length may carry; below it the form is overlong.
    static constexpr char32_t NAJMNIEJSZY[5] = {0, 0, 0x80, 0x800, 0x10000};
    char32_t znak = std::uint8_t(sekwencja[0]) & BITY_PIERWSZEGO[dlugosc];
    for (int k = 1; k < dlugosc; ++k) {
        const auto c = std::uint8_t(sekwencja[std::size_t(k)]);
        if ((c >> 6) != 2)
            return std::nullopt;
        znak = (znak << 6) | (c & 0x3F);
    }
    if (znak < NAJMNIEJSZY[dlugosc] || znak > 0x10FFFF || (znak >= 0xD800 && znak <= 0xDFFF))
        return std::nullopt;
    return znak;
}

} // namespace

bool Dekoduj_utf8(std::string_view tekst, std::u32string &wynik)
{
    wynik.clear();
    for (std::size_t i = 0; i < tekst.size();) {
        const int dlugosc = dlugoscSekwencji(std::uint8_t(tekst[i]));
        if (dlugosc == 0 || tekst.size() - i < std::size_t(dlugosc))
            return false;
        const std::optional<char32_t> znak = znakSekwencji(tekst.substr(i), dlugosc);
        if (!znak)
            return false;
        wynik += *znak;
        i += std::size_t(dlugosc);
    }
    return true;
}
