#include "lang/LanguageReader.h"

#include "lang/LangLog.h"
#include "platform/WholeFile.h"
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

QString packFileName(const QString& languageFile) {
    QString name = languageFile;
    while (name.endsWith(u' ') || name.endsWith(u'\t')) name.chop(1);
    return name;
}

LanguageReader::LanguageReader(QString appDir, const AppSettings& settings, QString logDir)
    : appDir_(std::move(appDir)),
      logDir_(logDir.isEmpty() ? appDir_ : std::move(logDir)),
      settings_(settings) {}

QString LanguageReader::SetCaptionfromINI(const QString& key, const QString& englishDefault) const {
    try {
        // An empty name names the Lang folder itself, which is no pack.
        const QString path =
            appDir_ + QStringLiteral("/Lang/") + packFileName(settings_.languageFile);
        const QFileInfo info(path);
        if (!info.exists() || info.isDir()) return trimmed(englishDefault);
        // A pack that cannot be used (a pipe or device, unreadable, too large) is no pack: the
        // English texts, and one record in the error log.
        QFile pack(path);
        QString cause;
        if (!openRegularFile(pack, cause)) {
            logUnusablePack(path, cause, QFileDevice::OpenError);
            return trimmed(englishDefault);
        }
        const QByteArray content = pack.read(kMaxPackBytes + 1);
        if (pack.error() != QFileDevice::NoError) {
            logUnusablePack(path, pack.errorString(), pack.error());
            return trimmed(englishDefault);
        }
        if (content.size() > kMaxPackBytes) {
            logUnusablePack(path, QStringLiteral("larger than 8 MB"), QFileDevice::ResourceError);
            return trimmed(englishDefault);
        }
        return trimmed(lookupIniValue(content, kSection, key, englishDefault));
    } catch (const std::exception& e) {
        LogError(
            lookupFailureMessage(QString::fromLocal8Bit(e.what()), QFileDevice::UnspecifiedError));
    }
    return {};
}

void LanguageReader::logUnusablePack(const QString& path, const QString& cause, int number) const {
    // Every caption asks again: the same trouble with the same pack is logged once.
    const QString record = lookupFailureMessage(
        QStringLiteral("The language pack %1 is not used: %2").arg(path, cause), number);
    if (record == lastUnusablePack_) return;
    lastUnusablePack_ = record;
    LogError(record);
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
