#pragma once

#include <cstdint>
#include <string>

// Opening the program's input files: the question file, the pictures and the explanations.
// A name may stand for anything the file system holds; only a regular file is read, and
// opening never waits (a FIFO without a writer, a device, a socket would block or never
// end). The program runs on Linux: this is the one place of the core that asks the system
// (open, fstat, read) instead of the C++ library, which can neither open without blocking
// nor tell what it opened.

// What identifies a file's contents as the program read them: the file (device and inode)
// and its state (size and modification time). A file replaced by rename, rewritten or cut
// has another identity.
struct TozsamoscPliku {
    std::uint64_t urzadzenie = 0;
    std::uint64_t wezel = 0;
    std::int64_t rozmiar = 0;
    std::int64_t zmianaS = 0;
    std::int64_t zmianaNs = 0;

    bool operator==(const TozsamoscPliku &) const = default;
};

// An open regular file, read-only; closed when the object goes.
class PlikZwykly
{
public:
    PlikZwykly() = default;
    ~PlikZwykly();
    PlikZwykly(PlikZwykly &&inny) noexcept;
    PlikZwykly &operator=(PlikZwykly &&inny) noexcept;
    PlikZwykly(const PlikZwykly &) = delete;
    PlikZwykly &operator=(const PlikZwykly &) = delete;

    // Opens `sciezka` without blocking and keeps it only when it is a regular file;
    // otherwise the object stays closed.
    static PlikZwykly Otworz(const std::string &sciezka);

    bool Otwarty() const { return m_fd >= 0; }
    int Deskryptor() const { return m_fd; }
    const TozsamoscPliku &Tozsamosc() const { return m_tozsamosc; }

    // Reads up to `ile` bytes at `pozycja`, however the system splits the read; the number
    // read (short at the end of the file), or -1 on an error.
    long long Czytaj(void *cel, std::size_t ile, std::int64_t pozycja) const;

    // Gives the descriptor away (to a reader that closes it itself).
    int Oddaj();

private:
    int m_fd = -1;
    TozsamoscPliku m_tozsamosc;
};

// Whether the name is an entry of its folder at all, whatever it is and wherever a symbolic
// link points (a dangling link is an entry too).
bool Jest_wpisem(const std::string &sciezka);
