#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace vidora {

// A container's store of a control's saved properties, by name.
class PropertyBag {
public:
    virtual ~PropertyBag() = default;
    // The stored value of `name`, or `defaultValue` when the store holds none.
    virtual QVariant ReadProperty(const QString& name, const QVariant& defaultValue) const = 0;
    // Stores `value` under `name` in place of whatever the store held under it; a value equal to
    // `defaultValue` is not stored.
    virtual void WriteProperty(const QString& name, const QVariant& value,
                               const QVariant& defaultValue) = 0;
};

// A property store in memory, keeping the entries in the order they were written.
class MemoryPropertyBag : public PropertyBag {
public:
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue) const override;
    void WriteProperty(const QString& name, const QVariant& value,
                       const QVariant& defaultValue) override;

    QList<QPair<QString, QVariant>> entries;
};

}  // namespace vidora
