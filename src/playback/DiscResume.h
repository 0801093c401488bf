#pragma once

#include "settings/ResumeFile.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

namespace vidora {

class PlayerControl;
class PlaybackState;
class ProgressTick;
class Transport;
class MessageBoxes;
class DiscDevices;
class LanguageReader;

// What carries over from one run to the next: the place in each disc when it was stopped or the
// program closed (offered when the disc starts again), and the volume and mute state. Kept in
// Resume.ini in the settings folder, written whole each time.
class DiscResume : public QObject {
    Q_OBJECT
public:
    // How far into a title a place is worth keeping, and how close to its end a title counts as
    // watched (its place is then forgotten): the last kEndSeconds, or the last twentieth of a
    // shorter title.
    static constexpr int kMinSeconds = 10;
    static constexpr int kEndSeconds = 30;

    // Reads Resume.ini from `settingsDir`. Every stop of the transport keeps the place.
    DiscResume(PlayerControl& player, PlaybackState& state, ProgressTick& progress,
               Transport& transport, MessageBoxes& messages, DiscDevices& devices,
               const LanguageReader& captions, QString settingsDir);

    // Start-up: the volume and mute state of the last run, on the player and shown.
    void restoreSound();
    // A disc is starting at `designator`, named `name`. Where it was stopped before, the user is
    // asked whether to resume there; if so, the disc goes there once the engine plays it (past
    // its menu), and a notice says so. Otherwise it starts as usual.
    void discChosen(const QString& designator, const QString& name);
    // Keeps the sound, and the place in the disc that plays: a title left near its end is
    // forgotten, one left in its first seconds or a menu keeps what was kept before.
    void remember();
    // A resume waits for the engine.
    bool pending() const { return target_.has_value(); }

private:
    void step();

    PlayerControl& player_;
    PlaybackState& state_;
    ProgressTick& progress_;
    MessageBoxes& messages_;
    DiscDevices& devices_;
    const LanguageReader& captions_;
    QString settingsDir_;
    ResumeData data_;
    QString fingerprint_;  // of the disc that plays; empty: none, or one that cannot be told
    QString name_;
    std::optional<ResumePoint> target_;
    QTimer poll_;
    int polls_ = 0;
};

}  // namespace vidora
