#pragma once

#include "lang/CaptionKeys.h"

#include <QList>
#include <QObject>
#include <QString>

namespace vidora {

class PlayerControl;
class ProgressTick;
class LanguageReader;

// The audio tracks, subtitle streams and chapters of the running title: choosing one, the keys
// that step through them (each with a notice over the video), and what the tracks menu lists.
class TrackChoices : public QObject {
    Q_OBJECT
public:
    enum class Kind { Audio, Subtitles, Chapters };
    // One entry of the tracks menu: its text, the id to choose it by, and whether it runs now.
    struct Entry {
        QString text;
        int id = 0;
        bool current = false;
    };
    // One submenu: its title and entries; `emptyText` stands alone when there are none.
    struct Group {
        Kind kind;
        QString title;
        QString emptyText;
        QList<Entry> entries;
    };

    TrackChoices(PlayerControl& player, ProgressTick& progress, const LanguageReader& captions);

    void choose(Kind kind, int id);
    // The next audio track or subtitle choice, round to the first; the notice names it.
    void nextAudioTrack();
    void nextSubtitle();
    // The chapter `delta` away from the current one, within the title; the notice names it.
    void stepChapter(int delta);
    // The tracks menu: audio, subtitles and chapters.
    QList<Group> menu() const;

private:
    QString caption(const Caption& caption) const;

    PlayerControl& player_;
    ProgressTick& progress_;
    const LanguageReader& captions_;
};

}  // namespace vidora
