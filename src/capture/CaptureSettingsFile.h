#pragma once

#include "capture/CaptureSettings.h"

#include <QByteArray>
#include <QString>

namespace vidora {

// Capture.ini, beside Config.cfg: one section [Capture] of "key=value" lines.
//
//   Names=sequential | template      Format=jpeg | png          Size=viewed | stored
//   Template=<text>                  JpegQuality=1..100         BurstLength=2..100
//   SheetColumns=1..10               SheetRows=1..20            SheetWidth=320..7680
//
// A missing or unreadable file, an unknown key or a value out of its range gives the default of
// what it lacks, with a line under vidora.capture; reading never fails.
inline constexpr auto kCaptureSettingsFileName = "Capture.ini";

// The settings `content` (the file's bytes, UTF-8) holds.
CaptureSettings parseCaptureSettings(const QByteArray& content);
// The file's content for `settings`; parseCaptureSettings() gives `settings` back.
QByteArray formatCaptureSettings(const CaptureSettings& settings);

// The settings of `file`; the defaults when it is missing or cannot be read.
CaptureSettings readCaptureSettings(const QString& file);
// Replaces `file` with `settings` whole or not at all, making its folder when missing. Throws
// FileWriteError.
void writeCaptureSettings(const QString& file, const CaptureSettings& settings);

}  // namespace vidora
