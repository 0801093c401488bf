// Audio tracks, subtitles and chapters of the running title: the pop-up menu of the control
// bar and the keys that step through them.
#include "app/MainForm.h"
#include "app/Program.h"
#include "platform/player/PlayerControl.h"

#include <QActionGroup>
#include <QMenu>

namespace vidora {

namespace {

// The name of a choice as the menu and the notice show it.
QString choiceName(const Program& program, const PlayerChoice& choice, const Caption& unnamed,
                   int number) {
    // A name of only spaces counts as none; otherwise the `unnamed` caption gets `number`, so the
    // third unnamed audio track shows kTrackNumber filled with 3.
    if (!choice.name.trimmed().isEmpty()) return choice.name.trimmed();
    return program.caption(unnamed).arg(number);
}

// A negative id is the "off" choice and gets its own caption instead of a number; any other id is
// named as a track.
QString subtitleName(const Program& program, const PlayerChoice& choice, int number) {
    if (choice.id < 0) return program.caption(keys::kSubtitlesOff);
    return choiceName(program, choice, keys::kTrackNumber, number);
}

// The choice after `current` in `choices`, round to the first; none when there is nothing else.
std::optional<qsizetype> nextChoice(const QList<PlayerChoice>& choices, int current) {
    // With one choice or none there is nothing to step to. For ids [-1, 4, 7] with current 7, the
    // loop finds index 2 and (2 + 1) % 3 gives 0, which is round to "off". A current id that is
    // not in the list also gives 0.
    if (choices.size() < 2) return std::nullopt;
    for (qsizetype i = 0; i < choices.size(); ++i) {
        if (choices.at(i).id == current) return (i + 1) % choices.size();
    }
    return 0;
}

}  // namespace

void MainForm::AudioTrack_Click(int id) {
    stage->setAudioTrack(id);
}

void MainForm::SubtitleTrack_Click(int id) {
    stage->setSubtitleTrack(id);
}

void MainForm::Chapter_Click(int index) {
    stage->setChapter(index);
    refreshWhilePaused();
}

// Goes the same way as a click in the menu, then shows a notice that numbers the track from 1 by
// its place in the list.
void MainForm::NextAudioTrack() {
    const QList<PlayerChoice> tracks = stage->audioTracks();
    const std::optional<qsizetype> next = nextChoice(tracks, stage->audioTrack());
    if (!next) return;
    AudioTrack_Click(tracks.at(*next).id);
    stage->showNotice(
        program_.caption(keys::kAudioNotice)
            .arg(choiceName(program_, tracks.at(*next), keys::kTrackNumber, int(*next) + 1)));
}

void MainForm::NextSubtitleTrack() {
    const QList<PlayerChoice> tracks = stage->subtitleTracks();
    const std::optional<qsizetype> next = nextChoice(tracks, stage->subtitleTrack());
    if (!next) return;
    SubtitleTrack_Click(tracks.at(*next).id);
    // Numbered among the streams, "off" left out.
    const int number = int(*next) + (tracks.first().id < 0 ? 0 : 1);
    stage->showNotice(program_.caption(keys::kSubtitlesNotice)
                          .arg(subtitleName(program_, tracks.at(*next), number)));
}

void MainForm::StepChapter(int delta) {
    const QList<PlayerChoice> chapters = stage->chapters();
    const int current = stage->chapter();
    // With no chapters, or no current one (negative), there is no step. Steps do not wrap: at
    // chapter 0 a delta of -1 gives -1, and nothing happens.
    if (chapters.isEmpty() || current < 0) return;
    const int target = current + delta;
    if (target < 0 || target >= chapters.size()) return;
    Chapter_Click(target);
    stage->showNotice(choiceName(program_, chapters.at(target), keys::kChapterNumber, target + 1));
}

void MainForm::ShowTracksMenu(const QPoint& at) {
    // A fresh menu each time. exec() blocks until the menu closes, and the chosen entry's slot
    // runs within it. The menu, its submenus and its entries go when this method returns.
    QMenu menu;
    menu.setObjectName(QStringLiteral("tracksMenu"));
    FillTracksMenu(&menu);
    menu.exec(at);
}

void MainForm::FillTracksMenu(QMenu* menu) {
    // One submenu of checkable entries per kind; the running choice is checked.
    const auto addGroup = [&](const Caption& title, const QList<PlayerChoice>& choices, int current,
                              auto name, auto choose) {
        QMenu* sub = menu->addMenu(program_.caption(title));
        // An empty kind still gets its submenu, holding one disabled entry.
        if (choices.isEmpty()) {
            sub->addAction(program_.caption(keys::kNoChoices))->setEnabled(false);
            return;
        }
        // Owned by the submenu; it makes the checkable entries exclusive.
        auto* group = new QActionGroup(sub);
        int number = 0;
        for (const PlayerChoice& choice : choices) {
            // Only ids from 0 up are counted, so "off" (-1) takes no number and the first stream
            // is 1, as the step keys number them.
            if (choice.id >= 0) ++number;
            QAction* action = sub->addAction(name(choice, number));
            action->setCheckable(true);
            action->setChecked(choice.id == current);
            group->addAction(action);
            // The id is copied out because the lambda outlives the loop's reference to `choice`.
            const int id = choice.id;
            connect(action, &QAction::triggered, this, [choose, id] { choose(id); });
        }
    };
    addGroup(
        keys::kAudioMenu, stage->audioTracks(), stage->audioTrack(),
        [this](const PlayerChoice& c, int n) {
            return choiceName(program_, c, keys::kTrackNumber, n);
        },
        [this](int id) { AudioTrack_Click(id); });
    addGroup(
        keys::kSubtitlesMenu, stage->subtitleTracks(), stage->subtitleTrack(),
        [this](const PlayerChoice& c, int n) { return subtitleName(program_, c, n); },
        [this](int id) { SubtitleTrack_Click(id); });
    addGroup(
        keys::kChaptersMenu, stage->chapters(), stage->chapter(),
        [this](const PlayerChoice& c, int n) {
            return choiceName(program_, c, keys::kChapterNumber, n);
        },
        [this](int index) { Chapter_Click(index); });
}

}  // namespace vidora
