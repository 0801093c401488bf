#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace vidora {

// Where a disc was when it was stopped or the program closed.
struct ResumePoint {
    QString fingerprint;  // discFingerprint()
    QString label;        // the disc's name, for a reader of the file
    int title = 0;        // the player's title index
    int chapter = 0;      // the player's chapter index within the title
    int seconds = 0;      // into the title
    friend bool operator==(const ResumePoint&, const ResumePoint&) = default;
};

// What the program keeps of one run for the next, in Resume.ini beside Config.cfg: the volume
// and mute state, and the places of the discs last stopped, the latest first.
struct ResumeData {
    std::optional<int> volume;  // none: the player's own
    bool muted = false;
    QList<ResumePoint> discs;
    friend bool operator==(const ResumeData&, const ResumeData&) = default;
};

// How many discs are remembered: the ones stopped longest ago are forgotten first.
inline constexpr int kRememberedDiscs = 100;

// The file's text: an INI file with a [Sound] section and one [Disc] section per disc.
QByteArray formatResumeFile(const ResumeData& data);
// The file read back. Anything the program did not write there (a line that is no key of its
// section, a number that is none, a disc without a fingerprint, more discs than are kept) makes
// the whole file count for nothing: nothing is remembered.
std::optional<ResumeData> parseResumeFile(const QByteArray& text);

// Puts `point` first, in place of what was kept for the same disc, and forgets the discs beyond
// kRememberedDiscs.
void remember(ResumeData& data, const ResumePoint& point);
void forget(ResumeData& data, const QString& fingerprint);
std::optional<ResumePoint> find(const ResumeData& data, const QString& fingerprint);

// Resume.ini in `settingsDir`: read (missing, unreadable or broken: nothing remembered, and the
// cause logged) and written whole (a failure is logged; the program goes on).
ResumeData loadResumeFile(const QString& settingsDir);
void saveResumeFile(const QString& settingsDir, const ResumeData& data);

}  // namespace vidora
