// Starts a program and watches the X display from outside it: the time from exec until
// the program's first window is mapped, and its peak resident memory at that moment.
// The program is killed then. Prints one line: milliseconds, VmHWM in kB, window name.
//
//   tamvik_obserwator PROGRAM [ARGUMENTS...]
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

long szczytPamieci(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string wiersz;
    while (std::getline(status, wiersz)) {
        if (wiersz.rfind("VmHWM:", 0) == 0)
            return std::strtol(wiersz.c_str() + 6, nullptr, 10);
    }
    return -1;
}

std::string nazwaOkna(xcb_connection_t *polaczenie, xcb_window_t okno)
{
    const xcb_get_property_cookie_t pytanie =
        xcb_get_property(polaczenie, 0, okno, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t *odpowiedz = xcb_get_property_reply(polaczenie, pytanie, nullptr);
    if (!odpowiedz)
        return "?";
    std::string nazwa(static_cast<const char *>(xcb_get_property_value(odpowiedz)),
                      std::size_t(xcb_get_property_value_length(odpowiedz)));
    std::free(odpowiedz);
    return nazwa;
}

void zakoncz(pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t *polaczenie = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(polaczenie)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const xcb_window_t korzen = xcb_setup_roots_iterator(xcb_get_setup(polaczenie)).data->root;
    const std::uint32_t maska = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(polaczenie, korzen, XCB_CW_EVENT_MASK, &maska);
    // A round trip: the server watches the root before the program exists.
    std::free(xcb_get_input_focus_reply(polaczenie, xcb_get_input_focus(polaczenie), nullptr));

    const auto poczatek = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    const auto limit = poczatek + std::chrono::seconds(60);
    pollfd gniazdo{xcb_get_file_descriptor(polaczenie), POLLIN, 0};
    while (std::chrono::steady_clock::now() < limit) {
        while (xcb_generic_event_t *zdarzenie = xcb_poll_for_event(polaczenie)) {
            if ((zdarzenie->response_type & 0x7F) != XCB_MAP_NOTIFY) {
                std::free(zdarzenie);
                continue;
            }
            const auto *mapa = reinterpret_cast<xcb_map_notify_event_t *>(zdarzenie);
            const xcb_window_t okno = mapa->window;
            const bool nadrzedne = mapa->override_redirect;
            std::free(zdarzenie);
            if (nadrzedne)
                continue;
            const double ms = std::chrono::duration<double, std::milli>(
                                  std::chrono::steady_clock::now() - poczatek)
                                  .count();
            const long hwm = szczytPamieci(pid);
            const std::string nazwa = nazwaOkna(polaczenie, okno);
            zakoncz(pid);
            std::printf("%.1f %ld %s\n", ms, hwm, nazwa.c_str());
            xcb_disconnect(polaczenie);
            return 0;
        }
        if (xcb_connection_has_error(polaczenie))
            break;
        int stan = 0;
        if (waitpid(pid, &stan, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended before mapping a window\n", argv[1]);
            return 1;
        }
        poll(&gniazdo, 1, 50);
    }
    zakoncz(pid);
    std::fprintf(stderr, "%s mapped no window\n", argv[1]);
    return 1;
}
