#pragma once

#include <QString>

namespace vidora::skinvars {

// The variables the program writes into the skins, under the full names the skins know them by.
// Main skin (`player`):
inline const QString kFileName = QStringLiteral("_root.filename");  // the disc's name
inline const QString kKnobPosition = QStringLiteral("_root.KnobPosition");
inline const QString kTotalSeconds = QStringLiteral("_root.TotalSeconds");
inline const QString kPlayState = QStringLiteral("_root.PlayState");  // see playStateText
// What a screen reader calls the seek bar and the progress ring, in the active language.
inline const QString kPositionName = QStringLiteral("_root.names.position");
inline const QString kProgressName = QStringLiteral("_root.names.progress");
// Control bar (`gui`):
inline const QString kTimeElapsed = QStringLiteral("_level0.main.sound.timeElapsed1.text");
inline const QString kVolumeText = QStringLiteral("_level0.main.sound.volumeText1.text");
inline const QString kDiscName = QStringLiteral("_level0.main.sound.dvdName.text");
inline const QString kMuted = QStringLiteral("_level0.main.sound.mute");  // "1" or "0"
inline const QString kPlayEnabled = QStringLiteral("_level0.main.sound.playEnabled");
inline const QString kSnapshotEnabled = QStringLiteral("_level0.main.sound.snapshotEnabled");
inline const QString kBarPlayState = QStringLiteral("_level0.main.sound.playState");
// What a screen reader calls the volume meter, in the active language.
inline const QString kVolumeName = QStringLiteral("_level0.names.volume");
// A button's tooltip: this prefix and the command the button raises.
inline const QString kTipPrefix = QStringLiteral("_level0.tips.");

}  // namespace vidora::skinvars
