#include "Jpeg.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The bytes of the file in order, read in pieces through `czytaj`.
class Strumien
{
public:
    Strumien(const Czytanie &czytaj, std::int64_t rozmiar)
        : m_czytaj(czytaj),
          m_rozmiar(rozmiar)
    { }

    // The next byte, or -1 at the end of the file or on an error.
    int Bajt()
    {
        if (m_i == m_n) {
            m_baza += static_cast<std::int64_t>(m_n);
            m_i = 0;
            m_n = 0;
            if (m_baza >= m_rozmiar)
                return -1;
            const long long n = m_czytaj(m_bufor.data(), m_bufor.size(), m_baza);
            if (n <= 0)
                return -1;
            m_n = static_cast<std::size_t>(n);
        }
        return m_bufor[m_i++];
    }

    // Big-endian 16 bits, or -1.
    int Slowo()
    {
        const int a = Bajt();
        const int b = Bajt();
        return a < 0 || b < 0 ? -1 : (a << 8) | b;
    }

    bool Pomin(int ile)
    {
        for (int i = 0; i < ile; ++i) {
            if (Bajt() < 0)
                return false;
        }
        return true;
    }

private:
    const Czytanie &m_czytaj;
    std::int64_t m_rozmiar;
    std::array<unsigned char, 1 << 16> m_bufor{};
    std::int64_t m_baza = 0;
    std::size_t m_i = 0, m_n = 0;
};

struct Skladowa {
    int h = 1, v = 1;
};

struct Ramka {
    int szer = 0, wys = 0;
    int liczba = 0;
    std::array<Skladowa, 4> skladowe{};
    bool progresywna = false;
};

// The next marker: fill bytes 0xFF skipped; -1 when none follows.
int znacznik(Strumien &s)
{
    int b = s.Bajt();
    if (b != 0xFF)
        return -1;
    while (b == 0xFF)
        b = s.Bajt();
    return b;
}

bool ramkaSof(int m)
{
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

// The frame header after its length: "" or why it is refused.
std::string czytajRamke(Strumien &s, int dlugosc, int m, Ramka &r)
{
    if (m != 0xC0 && m != 0xC1 && m != 0xC2 && m != 0xC9 && m != 0xCA)
        return "a kind of JPEG that is not shown (lossless or hierarchical)";
    r.progresywna = m == 0xC2 || m == 0xCA;
    const int precyzja = s.Bajt();
    r.wys = s.Slowo();
    r.szer = s.Slowo();
    r.liczba = s.Bajt();
    if (precyzja < 0 || r.wys < 0 || r.szer < 0 || r.liczba < 0)
        return "the file ends inside its frame header";
    if (precyzja != 8)
        return "samples of " + std::to_string(precyzja) + " bits";
    if (r.szer == 0 || r.wys == 0)
        return "no size in its frame header";
    if (r.szer > MAKS_BOK_RYSUNKU || r.wys > MAKS_BOK_RYSUNKU)
        return "more than " + std::to_string(MAKS_BOK_RYSUNKU) + " pixels a side";
    if (r.liczba < 1 || r.liczba > 4 || dlugosc != 8 + 3 * r.liczba)
        return "a frame header of " + std::to_string(r.liczba) + " components";
    for (int i = 0; i < r.liczba; ++i) {
        s.Bajt();
        const int hv = s.Bajt();
        if (s.Bajt() < 0 || hv < 0)
            return "the file ends inside its frame header";
        Skladowa &k = r.skladowe[std::size_t(i)];
        k.h = hv >> 4;
        k.v = hv & 15;
        if (k.h < 1 || k.h > 4 || k.v < 1 || k.v > 4)
            return "a sampling factor outside 1..4";
    }
    return {};
}

std::int64_t wZaokragleniu(std::int64_t a, std::int64_t b)
{
    return (a + b - 1) / b;
}

// Blocks of 8 x 8 samples of every component for `wiersze` rows of the picture, as the
// decoder lays them out (whole MCUs).
std::int64_t bloki(const Ramka &r, std::int64_t wiersze)
{
    int hmax = 1, vmax = 1;
    for (int i = 0; i < r.liczba; ++i) {
        hmax = std::max(hmax, r.skladowe[std::size_t(i)].h);
        vmax = std::max(vmax, r.skladowe[std::size_t(i)].v);
    }
    std::int64_t razem = 0;
    for (int i = 0; i < r.liczba; ++i) {
        const Skladowa &k = r.skladowe[std::size_t(i)];
        const std::int64_t szer = wZaokragleniu(wZaokragleniu(std::int64_t(r.szer) * k.h, hmax), 8);
        const std::int64_t wys = wZaokragleniu(wZaokragleniu(wiersze * k.v, vmax), 8);
        razem += (wZaokragleniu(szer, k.h) * k.h) * (wZaokragleniu(wys, k.v) * k.v);
    }
    return razem;
}

// Counts the scans after the first one, up to the end of the picture or one past the bound.
int dalszeSkany(Strumien &s)
{
    int skany = 1;
    int b = s.Bajt();
    while (b >= 0 && skany <= MAKS_SKANY_RYSUNKU) {
        if (b != 0xFF) {
            b = s.Bajt();
            continue;
        }
        b = s.Bajt();
        if (b == 0x00 || b == 0xFF || (b >= 0xD0 && b <= 0xD7)) {
            if (b != 0xFF)
                b = s.Bajt();
            continue;
        }
        if (b < 0 || b == 0xD9)
            break;
        if (b == 0xDA)
            ++skany;
        const int dlugosc = s.Slowo();
        if (dlugosc < 2 || !s.Pomin(dlugosc - 2))
            break;
        b = s.Bajt();
    }
    return skany;
}

} // namespace

namespace {

// A marker without a length: TEM and the restart markers.
bool samodzielny(int m)
{
    return m == 0x01 || (m >= 0xD0 && m <= 0xD7);
}

// The first scan's header after its length, the frame known.
std::string pierwszySkan(Strumien &s, int dlugosc, const Ramka &r, bool &wiele)
{
    const int skladoweSkanu = s.Bajt();
    if (skladoweSkanu < 1)
        return "a damaged scan header";
    wiele = r.progresywna || skladoweSkanu < r.liczba;
    if (wiele && !s.Pomin(dlugosc - 3))
        return "the file ends inside a marker";
    return {};
}

// Reads the markers up to the first scan into the frame; "" or why the file is refused.
// `wiele`: the picture is held whole while decoding (progressive, or its first scan lacks
// a component); the stream then stands at the first scan's data.
std::string doPierwszegoSkanu(Strumien &s, Ramka &r, bool &wiele)
{
    if (s.Slowo() != 0xFFD8)
        return "not a JPEG file";
    bool saRamka = false;
    for (;;) {
        const int m = znacznik(s);
        if (m < 0 || m == 0xD9)
            return "no picture data in the file";
        if (samodzielny(m))
            continue;
        const int dlugosc = s.Slowo();
        if (dlugosc < 2)
            return "a damaged marker";
        if (ramkaSof(m)) {
            if (saRamka)
                return "two frame headers";
            saRamka = true;
            if (std::string usterka = czytajRamke(s, dlugosc, m, r); !usterka.empty())
                return usterka;
        } else if (m == 0xDA) {
            return saRamka ? pierwszySkan(s, dlugosc, r, wiele) : "a scan before its frame header";
        } else if (!s.Pomin(dlugosc - 2)) {
            return "the file ends inside a marker";
        }
    }
}

} // namespace

OcenaJpeg Ocen_jpeg(const Czytanie &czytaj, std::int64_t rozmiar)
{
    OcenaJpeg ocena;
    if (rozmiar > MAKS_PLIK_RYSUNKU) {
        ocena.usterka = "larger than " + std::to_string(MAKS_PLIK_RYSUNKU >> 20) + " MB";
        return ocena;
    }
    Strumien s(czytaj, rozmiar);
    Ramka r;
    ocena.usterka = doPierwszegoSkanu(s, r, ocena.progresywny);
    if (!ocena.usterka.empty())
        return ocena;

    ocena.szerokosc = r.szer;
    ocena.wysokosc = r.wys;
    if (ocena.progresywny) {
        ocena.skany = dalszeSkany(s);
        const std::int64_t b = bloki(r, r.wys);
        ocena.pamiec = b * 64 * 2;
        ocena.probki = b * 64;
    } else {
        ocena.skany = 1;
        ocena.probki = bloki(r, std::min(r.wys, POLE_RYSUNKU_WYS)) * 64;
    }
    const std::string rozmiary = std::to_string(r.szer) + " x " + std::to_string(r.wys);
    if (ocena.skany > MAKS_SKANY_RYSUNKU)
        ocena.usterka = "more than " + std::to_string(MAKS_SKANY_RYSUNKU) + " scans";
    else if (ocena.pamiec > MAKS_PAMIEC_RYSUNKU || ocena.probki > MAKS_PROBKI_RYSUNKU)
        ocena.usterka = std::string(ocena.progresywny ? "progressive " : "") + rozmiary
            + " pixels, beyond what a picture may cost to decode";
    return ocena;
}

OcenaJpeg Ocen_jpeg(const PlikZwykly &plik)
{
    return Ocen_jpeg([&plik](unsigned char *cel, std::size_t ile,
                             std::int64_t pozycja) { return plik.Czytaj(cel, ile, pozycja); },
                     plik.Tozsamosc().rozmiar);
}

OcenaJpeg Ocen_jpeg(std::string_view bajty)
{
    return Ocen_jpeg(
        [bajty](unsigned char *cel, std::size_t ile, std::int64_t pozycja) -> long long {
            const auto od = static_cast<std::size_t>(pozycja);
            if (od >= bajty.size())
                return 0;
            const std::size_t n = std::min(ile, bajty.size() - od);
            std::memcpy(cel, bajty.data() + od, n);
            return static_cast<long long>(n);
        },
        static_cast<std::int64_t>(bajty.size()));
}
