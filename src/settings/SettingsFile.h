#pragma once

#include "settings/AppSettings.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <stdexcept>

namespace vidora {

// The settings file could not be loaded: missing, a line missing, a number out of range.
class SettingsLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The settings could not be written: a text the file cannot carry, or a file that could not be
// made or written.
class SettingsWriteError : public std::runtime_error {
public:
    enum class Reason { FileNotWritten, LineBreakInLanguage, LineBreakInSnapshotFolder };
    SettingsWriteError(Reason reason, const QString& file, const QString& cause);
    Reason reason() const { return reason_; }
    // FileNotWritten: the file and why (the OS's words).
    const QString& file() const { return file_; }
    const QString& cause() const { return cause_; }

private:
    Reason reason_;
    QString file_;
    QString cause_;
};

// Reads the seven settings from `file` into `settings`, storing each field right after it is
// read. Calls `reportOpened` once the file is open, before reading. Lines may end in CR LF, LF or
// CR; an editor's UTF-8 mark at the start of the file is dropped; a text is the rest of its
// line after leading blanks, byte for byte. Throws SettingsLoadError (naming the file and the
// cause) on a missing or non-regular file, a missing line, an integer line that is not a whole
// number within the 16-bit range, or a line longer than any sound file holds; the fields read
// before the failure keep their new values.
void readSettingsFile(const QString& file, AppSettings& settings,
                      const std::function<void()>& reportOpened);

// The file's exact content for `settings`: seven CR LF lines in UTF-8, texts as they are,
// integers as blank (or minus), digits, blank; a UTF-8 mark in front only when the language
// text itself begins with U+FEFF, so that the reader keeps it. Throws SettingsWriteError (one of
// the LineBreak reasons) for a text holding a line break, which the file cannot carry.
QByteArray formatSettings(const AppSettings& settings);

// Replaces `file` with `settings` whole or not at all (writeWholeFile), so a failed write leaves
// the old file in place. Makes the file's folder when it is missing, so that a folder that cannot
// be made is reported for what it is. Throws SettingsWriteError naming the file and the cause.
void writeSettingsFile(const QString& file, const AppSettings& settings);

}  // namespace vidora
