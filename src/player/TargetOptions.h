#pragma once

#include <QString>
#include <QStringList>

namespace vidora {

// Where and how the snapshot action writes its pictures.
struct SnapshotSettings {
    QString folder;  // empty: the user's pictures folder
    QString prefix = QStringLiteral("snapshot-");
    QString format = QStringLiteral("png");
    bool sequential = false;  // numbered names instead of time-stamped ones

    bool operator==(const SnapshotSettings&) const = default;
};

// The option texts of a target, resolved: each option once, with the value of its last text
// ("overlay" then "no-overlay" leaves "no-overlay"; of two "snapshot-path=" texts the later
// one decides). Empty texts are skipped.
struct TargetOptions {
    QStringList engineOptions;  // ":text" forms for the media, in the order of their last text
    SnapshotSettings snapshot;
};

TargetOptions resolveTargetOptions(const QStringList& texts);

}  // namespace vidora
