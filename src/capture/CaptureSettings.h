#pragma once

#include <QString>

namespace vidora {

// How stills are named: numbered IMG_<n> as always, or from the name template.
enum class StillNames { Sequential, Template };
// The file format of stills.
enum class StillFormat { Jpeg, Png };
// The size of a still: the frame as the viewer sees it (scaled to the display aspect, 768 x 576
// for a 4:3 PAL disc) or as the disc stores it (720 x 576).
enum class StillSize { AsViewed, AsStored };

// The template a fresh settings file names stills with: HOLIDAY_2004_T01_C03_00-41-07.360.
inline const QString kDefaultNameTemplate =
    QStringLiteral("{label}_T{title}_C{chapter}_{timecode}");

// The choices of Capture.ini: how stills (snapshots, bursts, the cells of a thumbnail sheet)
// are named, encoded and sized, and how long a burst and how large a thumbnail sheet is. The
// defaults are a snapshot as it always was: IMG_<n>.jpg at quality 90, as the viewer sees it.
struct CaptureSettings {
    StillNames names = StillNames::Sequential;
    QString nameTemplate = kDefaultNameTemplate;
    StillFormat format = StillFormat::Jpeg;
    int jpegQuality = 90;  // kJpegQuality range
    StillSize size = StillSize::AsViewed;
    int burstLength = 10;   // stills in one burst, kBurstLength range
    int sheetColumns = 4;   // thumbnails across a sheet
    int sheetRows = 5;      // thumbnails down a sheet
    int sheetWidth = 1280;  // the sheet's width in pixels

    bool operator==(const CaptureSettings&) const = default;
};

// The values each number may take; a stored value outside its range reads as the default.
struct CaptureRange {
    int least;
    int most;
    bool holds(int value) const { return value >= least && value <= most; }
};
inline constexpr CaptureRange kJpegQuality{1, 100};
inline constexpr CaptureRange kBurstLength{2, 100};
inline constexpr CaptureRange kSheetColumns{1, 10};
inline constexpr CaptureRange kSheetRows{1, 20};
inline constexpr CaptureRange kSheetWidth{320, 7680};

// The extension of files of `format`, without the dot: "jpg" or "png".
QString stillExtension(StillFormat format);

}  // namespace vidora
