// Asks GIO, in a process of its own (GIO reads the XDG folders once per process), which program
// handles a content type, and launches it as the desktop does for an inserted disc.
//   gio_handler default <type>               prints the desktop id of the default program
//   gio_handler launch <type> <path>         starts the default program with the folder <path>
//   gio_handler launch-uri <type> <uri>      the same with an address (file://...)
//   gio_handler launch-action <file> <path>  starts the Exec of the "play" action of the KDE
//                                            Solid action <file> with <path> as its device,
//                                            under GLib's rules for an application's Exec
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The action's Exec (as it stands in the file) with its field code %d read as %f, in an
// application entry of its own: GLib has no reader for KDE's actions, but the rules of quoting,
// escaping and field codes are the same.
GAppInfo* actionAsApplication(const char* file) {
    GKeyFile* action = g_key_file_new();
    GError* error = nullptr;
    gchar* exec = nullptr;
    if (g_key_file_load_from_file(action, file, G_KEY_FILE_NONE, &error))
        exec = g_key_file_get_value(action, "Desktop Action play", "Exec", &error);
    g_key_file_unref(action);
    if (exec == nullptr) {
        std::fprintf(stderr, "%s\n", error->message);
        g_error_free(error);
        return nullptr;
    }
    std::string line;
    for (const char* c = exec; *c != '\0'; ++c) {
        if (c[0] == '%' && c[1] != '\0') {
            line += '%';
            line += c[1] == 'd' ? 'f' : c[1];
            ++c;
        } else {
            line += *c;
        }
    }
    g_free(exec);
    GKeyFile* entry = g_key_file_new();
    g_key_file_set_value(entry, "Desktop Entry", "Type", "Application");
    g_key_file_set_value(entry, "Desktop Entry", "Name", "Play");
    g_key_file_set_value(entry, "Desktop Entry", "Exec", line.c_str());
    GDesktopAppInfo* app = g_desktop_app_info_new_from_keyfile(entry);
    g_key_file_unref(entry);
    if (app == nullptr) std::fprintf(stderr, "GLib does not take the action's Exec\n");
    return G_APP_INFO(app);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const std::string command = argv[1];
    GAppInfo* app = command == "launch-action" ? actionAsApplication(argv[2])
                                               : g_app_info_get_default_for_type(argv[2], FALSE);
    if (command == "default") {
        if (app != nullptr) std::printf("%s\n", g_app_info_get_id(app));
        return 0;
    }
    if (argc < 4 || app == nullptr) return 2;
    GError* error = nullptr;
    gboolean launched = FALSE;
    if (command == "launch-uri") {
        GList* uris = g_list_append(nullptr, argv[3]);
        launched = g_app_info_launch_uris(app, uris, nullptr, &error);
        g_list_free(uris);
    } else if (command == "launch" || command == "launch-action") {
        GFile* folder = g_file_new_for_path(argv[3]);
        GList* files = g_list_append(nullptr, folder);
        launched = g_app_info_launch(app, files, nullptr, &error);
        g_list_free(files);
        g_object_unref(folder);
    } else {
        return 2;
    }
    if (!launched) std::fprintf(stderr, "%s\n", error->message);
    g_object_unref(app);
    return launched ? 0 : 1;
}
