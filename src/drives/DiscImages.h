#pragma once

#include <QString>

#include <optional>

namespace vidora {

class DiscDevices;

// What a path given to the program names, as far as discs go.
enum class DiscPathKind { None, ImageFile, DvdFolder, BlockDevice };

DiscPathKind classifyDiscPath(const QString& path, DiscDevices& devices);

// The label of a disc image (its volume label) or DVD folder (the folder's name; for a
// VIDEO_TS folder, its parent's name); none when the image cannot be read.
std::optional<QString> discImageLabel(const QString& path, DiscDevices& devices);

// The player's locator of a drive or disc image: "dvd://" and its path, percent-encoded as a
// URL path (/dev/sr0 gives dvd:///dev/sr0). Unencoded, a '#' in a file name would start the
// title and chapter, a '?' a query, and "%20" would be read as a blank.
QString discLocator(const QString& designator);

// Turns a command-line text into the drive root it names: a file:// URI becomes its path; the
// mount point of a disc becomes its drive + "/"; a device path becomes itself + "/"; a disc
// image or DVD folder becomes its clean absolute path + "/" and is added to `discImages` once.
// Anything else is returned unchanged (and so matches no drive).
QString resolveDriveRoot(const QString& text, QStringList& discImages, DiscDevices& devices);

}  // namespace vidora
