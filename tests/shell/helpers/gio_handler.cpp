// Asks GIO, in a process of its own (GIO reads the XDG folders once per process), which program
// handles a content type, and launches it as the desktop does for an inserted disc.
//   gio_handler default <type>          prints the desktop id of the default program
//   gio_handler launch <type> <path>    starts the default program with the folder <path>
#include <gio/gio.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    GAppInfo* app = g_app_info_get_default_for_type(argv[2], FALSE);
    if (std::strcmp(argv[1], "default") == 0) {
        if (app != nullptr) std::printf("%s\n", g_app_info_get_id(app));
        return 0;
    }
    if (std::strcmp(argv[1], "launch") != 0 || argc < 4 || app == nullptr) return 2;
    GFile* folder = g_file_new_for_path(argv[3]);
    GList* files = g_list_append(nullptr, folder);
    GError* error = nullptr;
    const gboolean launched = g_app_info_launch(app, files, nullptr, &error);
    if (!launched) std::fprintf(stderr, "%s\n", error->message);
    g_list_free(files);
    g_object_unref(folder);
    g_object_unref(app);
    return launched ? 0 : 1;
}
