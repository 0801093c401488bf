#include "folderbrowse/PropertyBag.h"

namespace vidora {

QVariant MemoryPropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const {
    for (const auto& entry : entries)
        if (entry.first == name) return entry.second;
    return defaultValue;
}

void MemoryPropertyBag::WriteProperty(const QString& name, const QVariant& value,
                                      const QVariant& defaultValue) {
    // Every entry of the name goes, so that none left behind can answer for the new value.
    entries.removeIf(
        [&name](const QPair<QString, QVariant>& entry) { return entry.first == name; });
    if (value != defaultValue) entries.append({name, value});
}

}  // namespace vidora
