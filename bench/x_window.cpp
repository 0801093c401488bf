// Two helpers of bench/side-by-side on the X display named by DISPLAY:
//   x_window host WIDTH HEIGHT       shows an empty window of that size, prints its id (decimal)
//                                    and keeps it until standard input closes: a player that
//                                    draws into a given window then plays at that size
//   x_window first-map COMMAND...    runs COMMAND and prints the milliseconds from its start to
//                                    the first window it puts on screen (a top-level window
//                                    mapped), then ends it; prints "none" when it ends first
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

struct Connection {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    ~Connection() { xcb_disconnect(c); }
    bool ok() const { return xcb_connection_has_error(c) == 0; }
    xcb_screen_t* screen() const { return xcb_setup_roots_iterator(xcb_get_setup(c)).data; }
};

int host(int width, int height) {
    Connection x;
    if (!x.ok()) return 1;
    xcb_screen_t* screen = x.screen();
    const xcb_window_t window = xcb_generate_id(x.c);
    const uint32_t values[] = {screen->black_pixel};
    xcb_create_window(x.c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, width, height, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                      values);
    xcb_map_window(x.c, window);
    xcb_flush(x.c);
    std::printf("%u\n", window);
    std::fflush(stdout);
    // Until standard input closes (or the process is ended).
    char buffer[64];
    while (read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }
    return 0;
}

int firstMap(char** command) {
    Connection x;
    if (!x.ok()) return 1;
    xcb_screen_t* screen = x.screen();
    const uint32_t mask[] = {XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_change_window_attributes(x.c, screen->root, XCB_CW_EVENT_MASK, mask);
    // A round trip, so that no map of the command can come before the mask holds.
    std::free(xcb_get_input_focus_reply(x.c, xcb_get_input_focus(x.c), nullptr));
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
        // Only the time goes to the standard output.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execvp(command[0], command);
        _exit(127);
    }
    long long shownMs = -1;
    pollfd watch{xcb_get_file_descriptor(x.c), POLLIN, 0};
    while (shownMs < 0) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x.c)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event,
                                                                                   &std::free);
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                reinterpret_cast<xcb_map_notify_event_t*>(event)->event == screen->root) {
                shownMs =
                    std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start)
                        .count();
                break;
            }
        }
        if (shownMs >= 0 || xcb_connection_has_error(x.c)) break;
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::puts("none");
            return 1;
        }
        poll(&watch, 1, 50);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    if (shownMs < 0) return 1;
    std::printf("%lld\n", shownMs);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "host") == 0)
        return host(std::atoi(argv[2]), std::atoi(argv[3]));
    if (argc >= 3 && std::strcmp(argv[1], "first-map") == 0) return firstMap(argv + 2);
    std::fprintf(stderr, "usage: x_window host WIDTH HEIGHT | x_window first-map COMMAND...\n");
    return 2;
}
