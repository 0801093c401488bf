/*
 * Adds a still's origin to encoded JPEG or PNG bytes with Exiv2, and reads a description back.
 * stillDescription and placeText turn a StillOrigin into text, leaving out parts that are unknown.
 * withStillMetadata opens the bytes in memory, sets EXIF, XMP and the comment, and returns the
 * rewritten buffer. Both Exiv2 entry points first run initialiseOnce and catch every
 * std::exception, so a failure only logs under vidora.capture and yields the input bytes or an
 * empty text.
 */
#include "capture/StillMetadata.h"

#include "capture/CaptureLog.h"

#include <QFile>
#include <QStringList>

#include <exception>
#include <mutex>
#include <string>

// The metadata library's 0.27 interface hands out std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

namespace vidora {

namespace {

// The XMP namespace under which the program's own vidora: properties are registered.
const char* const kNamespace = "https://vidora.quillmark.com/ns/still/1.0/";
const char* const kPrefix = "vidora";

// Runs the XMP parser setup and the namespace registration once per process, even when several
// threads make stills. Keys under the vidora prefix can only be set after it has run.
void initialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::XmpParser::initialize();
        Exiv2::XmpProperties::registerNs(kNamespace, kPrefix);
    });
}

// Qt's toStdString gives UTF-8 bytes, and Exiv2 stores them as given.
std::string utf8(const QString& text) {
    return text.toStdString();
}

// "16:9" for a shape of 16 x 9.
QString aspectText(QSize aspect) {
    return QStringLiteral("%1:%2").arg(aspect.width()).arg(aspect.height());
}

QString offsetText(const QDateTime& moment) {
    // offsetFromUtc is in seconds. Example: +19800 s is 330 minutes, giving "+05:30"; -5400 s
    // gives "-01:30"; UTC gives "+00:00".
    const int minutes = moment.offsetFromUtc() / 60;
    return QString(minutes < 0 ? u'-' : u'+') + QStringLiteral("%1:%2")
                                                    .arg(qAbs(minutes) / 60, 2, 10, QChar(u'0'))
                                                    .arg(qAbs(minutes) % 60, 2, 10, QChar(u'0'));
}

// Where the frame came from, without the program and the moment: the still's title.
QString placeText(const StillOrigin& origin) {
    // Example: with no label, title 2, chapter 0 and 5000 ms, the text is "title 2, 00:00:05.000".
    QStringList parts;
    if (!origin.discLabel.trimmed().isEmpty()) parts << origin.discLabel.trimmed();
    if (origin.title > 0) parts << QStringLiteral("title %1").arg(origin.title);
    if (origin.chapter > 0) parts << QStringLiteral("chapter %1").arg(origin.chapter);
    if (origin.timeMs >= 0) parts << stillTimecode(origin.timeMs, u':');
    return parts.join(QStringLiteral(", "));
}

}  // namespace

QString stillSoftware() {
    // The version numbers come from the VIDORA_VERSION_* macros, which the build defines.
    return QStringLiteral("Vidora %1.%2.%3")
        .arg(VIDORA_VERSION_MAJOR)
        .arg(VIDORA_VERSION_MINOR)
        .arg(VIDORA_VERSION_PATCH);
}

QString stillDescription(const StillOrigin& origin) {
    QStringList parts;
    if (const QString place = placeText(origin); !place.isEmpty()) parts << place;
    QStringList sizes;
    if (!origin.storedSize.isEmpty())
        sizes << QStringLiteral("stored %1x%2")
                     .arg(origin.storedSize.width())
                     .arg(origin.storedSize.height());
    if (!origin.displayAspect.isEmpty())
        sizes << QStringLiteral("shown %1").arg(aspectText(origin.displayAspect));
    if (!sizes.isEmpty()) parts << sizes.join(QStringLiteral(", "));
    // An invalid capture moment drops only the date, leaving "captured by" followed by the
    // software.
    QString made = origin.captured.isValid()
                       ? QStringLiteral("captured %1 by ")
                             .arg(origin.captured.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                       : QStringLiteral("captured by ");
    parts << made + stillSoftware();
    return parts.join(QStringLiteral("; "));
}

QByteArray withStillMetadata(const QByteArray& encoded, const StillOrigin& origin) {
    try {
        initialiseOnce();
        // Opened from memory, so writeMetadata rewrites only the image's own buffer; `encoded`
        // stays untouched for the fallback.
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(
            reinterpret_cast<const Exiv2::byte*>(encoded.constData()), long(encoded.size()));
        // Existing metadata is read first, so whatever the encoder wrote is kept and only the keys
        // set below change.
        image->readMetadata();
        const QString description = stillDescription(origin);
        const QString place = placeText(origin);
        const QString software = stillSoftware();

        Exiv2::ExifData& exif = image->exifData();
        // The short place text is preferred; with no place known, the full description goes in
        // instead.
        exif["Exif.Image.ImageDescription"] = utf8(place.isEmpty() ? description : place);
        exif["Exif.Image.Software"] = utf8(software);
        // The comment in UTF-16, so that any label survives.
        exif["Exif.Photo.UserComment"] = "charset=Unicode " + utf8(description);
        // EXIF wants the "yyyy:MM:dd HH:mm:ss" form. The milliseconds go, as three digits, to the
        // separate sub-second field.
        if (origin.captured.isValid()) {
            const std::string when =
                utf8(origin.captured.toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")));
            const std::string fraction = utf8(origin.captured.toString(QStringLiteral("zzz")));
            exif["Exif.Image.DateTime"] = when;
            exif["Exif.Photo.DateTimeOriginal"] = when;
            exif["Exif.Photo.SubSecTimeOriginal"] = fraction;
            exif["Exif.Photo.OffsetTimeOriginal"] = utf8(offsetText(origin.captured));
        }
        if (!origin.storedSize.isEmpty()) {
            // These record the origin's stored frame size, whatever size the still was encoded at.
            exif["Exif.Photo.PixelXDimension"] = uint32_t(origin.storedSize.width());
            exif["Exif.Photo.PixelYDimension"] = uint32_t(origin.storedSize.height());
        }

        Exiv2::XmpData& xmp = image->xmpData();
        // The "lang=x-default " prefix makes the text the default-language entry of an XMP
        // language alternative.
        if (!place.isEmpty()) xmp["Xmp.dc.title"] = "lang=x-default " + utf8(place);
        xmp["Xmp.dc.description"] = "lang=x-default " + utf8(description);
        xmp["Xmp.xmp.CreatorTool"] = utf8(software);
        if (origin.captured.isValid())
            xmp["Xmp.xmp.CreateDate"] =
                utf8(origin.captured.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) +
                     offsetText(origin.captured));
        // The trimmed label goes to both dc:source and the program's own DiscLabel.
        if (!origin.discLabel.trimmed().isEmpty()) {
            xmp["Xmp.dc.source"] = utf8(origin.discLabel.trimmed());
            xmp["Xmp.vidora.DiscLabel"] = utf8(origin.discLabel.trimmed());
        }
        if (origin.title > 0) xmp["Xmp.vidora.Title"] = std::to_string(origin.title);
        if (origin.chapter > 0) xmp["Xmp.vidora.Chapter"] = std::to_string(origin.chapter);
        // The timecode uses colons here, unlike the dashes in file names; TimeMs keeps the exact
        // count.
        if (origin.timeMs >= 0) {
            xmp["Xmp.vidora.Timecode"] = utf8(stillTimecode(origin.timeMs, u':'));
            xmp["Xmp.vidora.TimeMs"] = std::to_string(origin.timeMs);
        }
        if (!origin.storedSize.isEmpty())
            xmp["Xmp.vidora.StoredSize"] = utf8(QStringLiteral("%1x%2")
                                                    .arg(origin.storedSize.width())
                                                    .arg(origin.storedSize.height()));
        if (!origin.displayAspect.isEmpty())
            xmp["Xmp.vidora.DisplayAspect"] = utf8(aspectText(origin.displayAspect));

        // A PNG carries it as its Comment text (encodeStill), which this would drop.
        if (image->mimeType() != "image/png") image->setComment(utf8(description));
        image->writeMetadata();
        Exiv2::BasicIo& io = image->io();
        // The buffer is rewound, so the read takes the whole rewritten image from its first byte.
        io.seek(0, Exiv2::BasicIo::beg);
        const Exiv2::DataBuf written = io.read(long(io.size()));
        // An empty result counts as a failure, so the caller gets the original bytes rather than
        // nothing.
        if (written.size_ <= 0) throw std::runtime_error("no data after adding the metadata");
        return QByteArray(reinterpret_cast<const char*>(written.pData_), written.size_);
    } catch (const std::exception& error) {
        qCInfo(lcCapture) << "the still gets no metadata:" << error.what();
    }
    // Reached only after an exception: the still keeps its bytes without metadata.
    return encoded;
}

QString readStillDescription(const QString& file) {
    try {
        initialiseOnce();
        QFile in(file);
        // A file that cannot be opened gives an empty answer without a log line.
        if (!in.open(QIODevice::ReadOnly)) return {};
        const QByteArray bytes = in.readAll();
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(
            reinterpret_cast<const Exiv2::byte*>(bytes.constData()), long(bytes.size()));
        image->readMetadata();
        const Exiv2::XmpData& xmp = image->xmpData();
        // XMP comes first; the EXIF field is the fallback for stills that carry only it.
        const auto described = xmp.findKey(Exiv2::XmpKey("Xmp.dc.description"));
        if (described != xmp.end()) {
            // A language alternative: its default text.
            const auto& alternative = static_cast<const Exiv2::LangAltValue&>(described->value());
            const auto text = alternative.value_.find("x-default");
            if (text != alternative.value_.end()) return QString::fromStdString(text->second);
        }
        const Exiv2::ExifData& exif = image->exifData();
        const auto exifText = exif.findKey(Exiv2::ExifKey("Exif.Image.ImageDescription"));
        if (exifText != exif.end()) return QString::fromStdString(exifText->toString());
    } catch (const std::exception& error) {
        qCInfo(lcCapture) << "no description read from" << file << ":" << error.what();
    }
    return {};
}

}  // namespace vidora

#pragma GCC diagnostic pop
