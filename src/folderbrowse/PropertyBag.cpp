#include "folderbrowse/PropertyBag.h"

namespace vidora {

QVariant MemoryPropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const {
    for (const auto& entry : entries)
        if (entry.first == name) return entry.second;
    return defaultValue;
}

void MemoryPropertyBag::WriteProperty(const QString& name, const QVariant& value,
                                      const QVariant& defaultValue) {
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries.at(i).first == name) {
            entries.removeAt(i);
            break;
        }
    }
    if (value != defaultValue) entries.append({name, value});
}

}  // namespace vidora
