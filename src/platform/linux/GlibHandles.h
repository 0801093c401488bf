/*
 * Deleters that let std::unique_ptr own GLib objects, settings schemas, schema keys and g_malloc'd
 * memory, calling the matching unref or free when the pointer is reset or destroyed.
 */
#pragma once

#include <gio/gio.h>

#include <memory>

namespace vidora::glib {

// Owning pointers for the GLib objects the Linux backends use.
struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
// An ObjectPtr takes over one reference, so that reference must not be released elsewhere too.
template <typename T>
using ObjectPtr = std::unique_ptr<T, ObjectUnref>;

struct SchemaUnref {
    void operator()(GSettingsSchema* schema) const { g_settings_schema_unref(schema); }
};
using SchemaPtr = std::unique_ptr<GSettingsSchema, SchemaUnref>;

struct SchemaKeyUnref {
    void operator()(GSettingsSchemaKey* key) const { g_settings_schema_key_unref(key); }
};
using SchemaKeyPtr = std::unique_ptr<GSettingsSchemaKey, SchemaKeyUnref>;

struct Free {
    void operator()(gpointer memory) const { g_free(memory); }
};
using CharPtr = std::unique_ptr<gchar, Free>;

}  // namespace vidora::glib
