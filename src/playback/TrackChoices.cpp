/*
 * Switches the player's audio tracks, subtitles and chapters, and builds the menu groups that list
 * them with the current choice marked. Every change goes through choose, which for a chapter also
 * tells the progress tick of a jump, so the display and the media controls follow the new place.
 * The next-track and chapter commands then show a notice naming the choice: its name from the
 * engine, or a number put into a caption of the active language.
 */
#include "playback/TrackChoices.h"

#include "lang/LanguageReader.h"
#include "playback/ProgressTick.h"
#include "player/PlayerControl.h"

#include <optional>

namespace vidora {

namespace {

// The choice after `current` in `choices`, round to the first; none when there is nothing else.
std::optional<qsizetype> nextChoice(const QList<PlayerChoice>& choices, int current) {
    // With fewer than two choices there is nothing to switch to. A current id not in the list
    // gives the first choice; e.g. ids {-1, 2, 3} with current 3 gives index (2 + 1) % 3 = 0,
    // round to the start.
    if (choices.size() < 2) return std::nullopt;
    for (qsizetype i = 0; i < choices.size(); ++i) {
        if (choices.at(i).id == current) return (i + 1) % choices.size();
    }
    return 0;
}

}  // namespace

TrackChoices::TrackChoices(PlayerControl& player, ProgressTick& progress,
                           const LanguageReader& captions)
    : player_(player), progress_(progress), captions_(captions) {}

QString TrackChoices::caption(const Caption& caption) const {
    return captions_.SetCaptionfromINI(caption);
}

namespace {

// The name of a choice as the menu and the notice show it.
QString choiceName(const QString& unnamedText, const PlayerChoice& choice, int number) {
    // A name made only of spaces counts as none; the unnamed caption then takes the number through
    // arg.
    if (!choice.name.trimmed().isEmpty()) return choice.name.trimmed();
    return QString(unnamedText).arg(number);
}

}  // namespace

void TrackChoices::choose(Kind kind, int id) {
    switch (kind) {
        case Kind::Audio:
            player_.setAudioTrack(id);
            break;
        case Kind::Subtitles:
            player_.setSubtitleTrack(id);
            break;
        case Kind::Chapters:
            player_.setChapter(id);
            // Only a chapter move changes the place in the title, so only it is reported as a
            // jump.
            progress_.noteJump();
            break;
    }
}

void TrackChoices::nextAudioTrack() {
    const QList<PlayerChoice> tracks = player_.audioTracks();
    const std::optional<qsizetype> next = nextChoice(tracks, player_.audioTrack());
    if (!next) return;
    choose(Kind::Audio, tracks.at(*next).id);
    // The track is numbered from one by its place in the list, not by its id.
    player_.showNotice(
        caption(keys::kAudioNotice)
            .arg(choiceName(caption(keys::kTrackNumber), tracks.at(*next), int(*next) + 1)));
}

void TrackChoices::nextSubtitle() {
    const QList<PlayerChoice> tracks = player_.subtitleTracks();
    const std::optional<qsizetype> next = nextChoice(tracks, player_.subtitleTrack());
    if (!next) return;
    const PlayerChoice& choice = tracks.at(*next);
    choose(Kind::Subtitles, choice.id);
    // Numbered among the streams, "off" left out.
    const int number = int(*next) + (tracks.first().id < 0 ? 0 : 1);
    const QString name = choice.id < 0 ? caption(keys::kSubtitlesOff)
                                       : choiceName(caption(keys::kTrackNumber), choice, number);
    player_.showNotice(caption(keys::kSubtitlesNotice).arg(name));
}

void TrackChoices::stepChapter(int delta) {
    const QList<PlayerChoice> chapters = player_.chapters();
    const int current = player_.chapter();
    // No chapters, or a negative current chapter, means there is nothing to step from.
    if (chapters.isEmpty() || current < 0) return;
    const int target = current + delta;
    // The index is also the chapter passed to the player, so a step past either end of the list
    // does nothing rather than wrapping.
    if (target < 0 || target >= chapters.size()) return;
    choose(Kind::Chapters, target);
    player_.showNotice(choiceName(caption(keys::kChapterNumber), chapters.at(target), target + 1));
}

QList<TrackChoices::Group> TrackChoices::menu() const {
    const auto group = [this](Kind kind, const Caption& title, const QList<PlayerChoice>& choices,
                              int current, const Caption& unnamed) {
        // Each group carries its translated title and the no-choices caption, plus the entries
        // filled below.
        Group result{kind, caption(title), caption(keys::kNoChoices), {}};
        int number = 0;
        for (const PlayerChoice& choice : choices) {
            // Only non-negative ids are counted, so an off entry takes no number; e.g. ids {-1, 4,
            // 7} give Off, 1 and 2.
            if (choice.id >= 0) ++number;
            // The engine lists "no subtitles" as a stream with a negative id.
            const QString text = kind == Kind::Subtitles && choice.id < 0
                                     ? caption(keys::kSubtitlesOff)
                                     : choiceName(caption(unnamed), choice, number);
            result.entries.append({text, choice.id, choice.id == current});
        }
        return result;
    };
    return {group(Kind::Audio, keys::kAudioMenu, player_.audioTracks(), player_.audioTrack(),
                  keys::kTrackNumber),
            group(Kind::Subtitles, keys::kSubtitlesMenu, player_.subtitleTracks(),
                  player_.subtitleTrack(), keys::kTrackNumber),
            group(Kind::Chapters, keys::kChaptersMenu, player_.chapters(), player_.chapter(),
                  keys::kChapterNumber)};
}

}  // namespace vidora
