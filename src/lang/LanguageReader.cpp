#include "lang/LanguageReader.h"

#include "lang/LangLog.h"
#include "settings/AppSettings.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <exception>
#include <utility>

namespace vidora {

namespace {

const QString kSection = QStringLiteral("Language Pack");

// Packs are a few kilobytes; reading stops here so that a pack name pointing at a device or a
// huge file cannot stall the program.
constexpr qint64 kMaxPackBytes = 8 * 1024 * 1024;

// A failure while reading a pack that exists; the number is a QFileDevice::FileError.
struct PackReadFailure {
    QString description;
    int number;
};

QString trimmed(const QString& s) {
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && (s[begin] == u' ' || s[begin] == u'\t')) ++begin;
    while (end > begin && (s[end - 1] == u' ' || s[end - 1] == u'\t')) --end;
    return s.sliced(begin, end - begin);
}

// The system's time format, without the time zone that Qt's long format appends.
QString timeText(const QLocale& locale, const QTime& time) {
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString plain;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'') quoted = !quoted;
        if (!quoted && c == u't') continue;
        plain += c;
    }
    plain.remove(QStringLiteral("()"));
    return locale.toString(time, plain.trimmed());
}

QString lookupFailureMessage(const QString& description, int number) {
    return QStringLiteral("Error Description: %1, Error Number: %2, Method: SetCaptionfromINI")
        .arg(description, QString::number(number));
}

}  // namespace

LanguageReader::LanguageReader(QString appDir, const AppSettings& settings, QString logDir)
    : appDir_(std::move(appDir)),
      logDir_(logDir.isEmpty() ? appDir_ : std::move(logDir)),
      settings_(settings) {}

QString LanguageReader::SetCaptionfromINI(const QString& key, const QString& englishDefault) const {
    try {
        // An empty languageFile names the Lang folder itself, which opens as no pack.
        const QString path = appDir_ + QStringLiteral("/Lang/") + settings_.languageFile;
        // Only a regular file is a pack: a pipe or a terminal named in the settings would block.
        if (!QFileInfo(path).isFile()) return trimmed(englishDefault);
        QFile pack(path);
        if (!pack.open(QIODevice::ReadOnly)) return trimmed(englishDefault);
        const QByteArray content = pack.read(kMaxPackBytes + 1);
        if (pack.error() != QFileDevice::NoError) {
            throw PackReadFailure{pack.errorString(), pack.error()};
        }
        if (content.size() > kMaxPackBytes) {
            throw PackReadFailure{QStringLiteral("The language pack is too large"),
                                  QFileDevice::ResourceError};
        }
        return trimmed(lookupIniValue(content, kSection, key, englishDefault));
    } catch (const PackReadFailure& failure) {
        LogError(lookupFailureMessage(failure.description, failure.number));
    } catch (const std::exception& e) {
        LogError(
            lookupFailureMessage(QString::fromLocal8Bit(e.what()), QFileDevice::UnspecifiedError));
    }
    return {};
}

QString LanguageReader::SetCaptionfromINI(const Caption& caption) const {
    return SetCaptionfromINI(QString::fromUtf8(caption.key), QString::fromUtf8(caption.english));
}

void LanguageReader::LogError(const QString& message) const noexcept {
    try {
        const QLocale locale = QLocale::system();
        const QDateTime now = QDateTime::currentDateTime();
        // Three quoted fields; the first begins with a line end, so every record starts with a
        // line holding a lone double quote.
        const QString record = QStringLiteral("\"\r\nDate: %1\",\"Time: %2\",\"%3\"\r\n")
                                   .arg(locale.toString(now.date(), QLocale::ShortFormat),
                                        timeText(locale, now.time()), message);
        QFile log(logDir_ + QStringLiteral("/errorlog.txt"));
        const QByteArray bytes = record.toUtf8();
        if (!log.open(QIODevice::WriteOnly | QIODevice::Append) ||
            log.write(bytes) != bytes.size() || !log.flush()) {
            qCWarning(lcLang) << "error log not written:" << log.errorString() << message;
        }
    } catch (...) {
        // The log is best effort: a record that cannot be written is lost.
    }
}

}  // namespace vidora
