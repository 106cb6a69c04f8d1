#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The bank tool's files. An input is read only when it is a regular file, and opening it
// never blocks: a FIFO, a device or a socket under any name is refused with a message. The
// outputs are written beside their targets and take their places together, or not at all.

// Which file a name leads to, whatever path names it.
struct Tozsamosc {
    dev_t urzadzenie = 0;
    ino_t wezel = 0;

    bool operator==(const Tozsamosc &) const = default;
};

// The file a path leads to, symbolic links followed; false when it leads nowhere.
bool Tozsamosc_sciezki(const std::filesystem::path &sciezka, Tozsamosc &wynik);

// An input, open for reading from its start.
class Wejscie
{
public:
    Wejscie() = default;
    Wejscie(const Wejscie &) = delete;
    Wejscie &operator=(const Wejscie &) = delete;
    ~Wejscie();

    // Opens without blocking and keeps the file only when it is a regular file. On failure
    // opis is "<path>: <why>".
    bool Otworz(const std::filesystem::path &sciezka, std::string &opis);
    // Exactly n bytes, or false at the end of the file or on an error.
    bool Czytaj(void *cel, std::size_t n);

    std::uint64_t Rozmiar() const { return m_rozmiar; }
    Tozsamosc Tozsamosc_pliku() const { return m_tozsamosc; }

private:
    int m_fd = -1;
    std::uint64_t m_rozmiar = 0;
    Tozsamosc m_tozsamosc;
};

// True when the path names an entry of its folder, even a symbolic link that leads nowhere.
bool Jest_wpis(const std::filesystem::path &sciezka);

struct PlikDoZapisu {
    std::filesystem::path cel;
    std::string bajty;
};

// Writes each file to a new temporary file in its target's folder, flushes them to the disk
// and only then renames them onto their targets in the order given. When anything fails,
// no target has changed (a target already renamed gets its old file back) and no temporary
// file remains. On failure opis is "<target>: cannot be written (<why>)".
bool Zapisz_razem(const std::vector<PlikDoZapisu> &pliki, std::string &opis);
