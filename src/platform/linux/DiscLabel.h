#pragma once

#include <QString>

#include <optional>

namespace vidora {

// The volume label of the ISO 9660 or UDF file system on an open disc device or image file.
// An empty text when the file system has no label; none when no such file system can be read.
std::optional<QString> readDiscLabel(int fd);

// The same for a disc image file or a device given by its path.
std::optional<QString> readDiscLabel(const QString& path);

}  // namespace vidora
