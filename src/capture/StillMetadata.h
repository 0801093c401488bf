#pragma once

#include "capture/StillOrigin.h"

#include <QByteArray>
#include <QString>

namespace vidora {

// The program's name and version as stills name their maker: "Vidora 1.0.0".
QString stillSoftware();

// Where a still came from in one line of plain text, as its metadata and the clipboard give it:
// "HOLIDAY_2004, title 1, chapter 3, 00:41:07.360; stored 720x576, shown 4:3; captured
// 2026-12-13 17:06:38 by Vidora 1.0.0". Parts that are unknown are left out.
QString stillDescription(const StillOrigin& origin);

// `encoded` (a JPEG or PNG file's bytes) with the origin in the fields photo managers and file
// browsers read: EXIF (ImageDescription, Software, DateTimeOriginal with its fraction and
// offset, UserComment) and XMP (dc:title, dc:description, dc:source the disc label,
// xmp:CreatorTool, xmp:CreateDate, and the program's own vidora: fields for each value), and
// the description as the comment of a JPEG (a PNG has its own Comment text, encodeStill). Answers
// the bytes unchanged, with a line under vidora.capture, when the metadata cannot be added.
QByteArray withStillMetadata(const QByteArray& encoded, const StillOrigin& origin);

// The description a still file carries (its XMP dc:description, else its EXIF
// ImageDescription); empty when it has none or cannot be read.
QString readStillDescription(const QString& file);

}  // namespace vidora
