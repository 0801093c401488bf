/*
 * Declares each translatable text of the program as a Caption constant, which pairs a
 * language-pack key with built-in English, and collects the constants in keys::kAll. The constants
 * are constexpr aggregates of two string literals, so they need no construction at start-up. They
 * can also sit in other constexpr tables, such as the control bar's tooltip table. A caller hands
 * one to the program's caption lookup, or to english() for the fallback text. Only the key links a
 * constant to a pack entry; the variable name matters to the code alone.
 */
#pragma once

#include <QString>

namespace vidora {

// A translatable text: its key in the language pack and the English text shown when the pack
// has no entry for it. Every caption of the program is fetched through this table, e.g.
// program.caption(keys::kLoading).
struct Caption {
    // Points to a string literal, so a Caption owns no storage. Two captions that must stay apart
    // need different key texts, and leading zeros count toward that.
    const char* key;
    // UTF-8 text, with Qt's ampersand mnemonic marker where a menu or button shows it. In "E&xit",
    // for example, x becomes the shortcut letter.
    const char* english;
};

// The built-in English text of a caption: what a control shows before the language is applied.
inline QString english(const Caption& caption) {
    // Decodes the literal as UTF-8 on every call and returns a new QString. The language pack is
    // never consulted.
    return QString::fromUtf8(caption.english);
}

// Every translatable text of the program. Keys are compared as text: "03" is not "3".
namespace keys {

// Buttons
inline constexpr Caption kOk{"03", "&OK"};
// ApplyLanguage stores this and kOk in the options dialog, then copies them onto its OK and Cancel
// buttons and onto the About box's OK button.
inline constexpr Caption kCancel{"04", "&Cancel"};

// Drives and discs
inline constexpr Caption kNoDvdDrives{"05", "<No DVD drives were found>"};
inline constexpr Caption kInsertDvd{"06", "<Please insert a DVD>"};
inline constexpr Caption kInsertValidDvd{"07", "Please insert a valid DVD."};

// Settings file recreated at start-up (two lines of one message)
inline constexpr Caption kNoConfigFile{"08", "No configuration file was found."};
// The second line of the message whose first line is kNoConfigFile. The two are separate entries,
// so a pack translates each one on its own.
inline constexpr Caption kConfigRecreated{"09", "A new one was created with the defaults."};

// Menus
inline constexpr Caption kFileMenu{"10", "&File"};
// The menu texts from here to kAboutMenu are set by MainForm::ApplyLanguage on the options
// dialog's menus and commands.
inline constexpr Caption kOpenMenu{"11", "&Open"};
inline constexpr Caption kExitCommand{"12", "E&xit"};
// The keys step by tens per menu: 10 to 12 for File, 20 for Edit, 30 and 31 for Tools, 40 to 43
// for Help.
inline constexpr Caption kEditMenu{"20", "&Edit"};
inline constexpr Caption kToolsMenu{"30", "&Tools"};
// The command's text only. kOptionsCaption is the title of the dialog itself and is set as its
// window title.
inline constexpr Caption kOptionsMenuCommand{"31", "&Options"};
inline constexpr Caption kHelpMenu{"40", "&Help"};
inline constexpr Caption kHowToUseMenu{"41", "&How To Use?"};
inline constexpr Caption kAboutMenu{"43", "&About"};
// Three digits with a leading zero, so "060" is a different key from "60". ApplyLanguage puts this
// text on the open-image command.
inline constexpr Caption kOpenDiscImageMenu{"060", "Open disc image..."};

// About window
inline constexpr Caption kAboutCaption{"51", "About"};
inline constexpr Caption kVersion{"52", "Version"};
// The literal is split over lines only in the source. Adjacent string literals join into one text
// with no line break.
inline constexpr Caption kDescription{
    "53",
    "Use this easy-to-use application to easily and effectively extract or capture images from "
    "your favorite DVD-Video discs. You can extract one image while playing your favorite movie "
    "ad also you can extract a portion of the DVD-Video."};

// Options dialog
inline constexpr Caption kOptionsCaption{"70", "Options"};
// The title of the language group box in the options dialog. kSelectLanguage goes on the label
// inside it.
inline constexpr Caption kLanguageFrame{"71", "Language"};
inline constexpr Caption kSelectLanguage{"72", "Select Language:"};

// Options dialog: its pages, and the capture page
inline constexpr Caption kGeneralPage{"070", "General"};
// The options pages use three-digit keys, so "070" here and "70" for the dialog title are two
// separate entries, though both read as seventy.
inline constexpr Caption kCapturePage{"071", "Capture"};
inline constexpr Caption kNamesFrame{"072", "File names"};
inline constexpr Caption kSequentialNames{"073", "Numbered (IMG_00001)"};
inline constexpr Caption kTemplateNames{"074", "From a template:"};
inline constexpr Caption kTemplateFields{
    "075", "Fields: {label} {title} {chapter} {timecode} {date} {time} {counter}"};
// The %1 marker shows where the next file name is placed, following the QString::arg convention.
inline constexpr Caption kNextName{"076", "Next name: %1"};
inline constexpr Caption kPictureFrame{"077", "Picture"};
inline constexpr Caption kFormatLabel{"078", "Format:"};
inline constexpr Caption kJpegQualityLabel{"079", "JPEG quality:"};
inline constexpr Caption kSizeLabel{"080", "Size:"};
// One of the two texts of the size choice under kSizeLabel; kSizeAsStored is the other.
inline constexpr Caption kSizeAsViewed{"081", "As the viewer sees it"};
inline constexpr Caption kSizeAsStored{"082", "As stored on the disc"};
inline constexpr Caption kBurstsFrame{"083", "Bursts and thumbnail sheets"};
inline constexpr Caption kBurstLengthLabel{"084", "Frames in a burst:"};
inline constexpr Caption kSheetColumnsLabel{"085", "Sheet columns:"};
inline constexpr Caption kSheetRowsLabel{"086", "Sheet rows:"};
inline constexpr Caption kSheetWidthLabel{"087", "Sheet width in pixels:"};
// A message rather than a label, though it shares the capture page's key range.
inline constexpr Caption kCaptureSettingsNotSaved{"088",
                                                  "The capture settings could not be saved."};
inline constexpr Caption kOpenSnapshotFolder{"089", "Click to open the folder"};

// Message box titles
inline constexpr Caption kErrorTitle{"010", "Error"};
// As numbers, "010" and "013" would collide with the menu keys "10" and "13". Compared as text,
// they are separate keys.
inline constexpr Caption kWarningTitle{"013", "Warning"};

// Messages and texts written into the skins
inline constexpr Caption kHelpFileMissing{"019", "Can't find the help file."};
// The English text is uppercase in itself; a pack's translation sets its own case.
inline constexpr Caption kLoading{"020", "LOADING..."};
inline constexpr Caption kVolume{"032", "Volume"};
inline constexpr Caption kAlreadyRunning{"034", "The application is already running."};
inline constexpr Caption kInsufficientDiskSpace{"036", "Insufficient disk space."};
inline constexpr Caption kRestartQuestion{
    "037", "The changes you have made require restarting the video. Do you want to restart?"};
// %1 is the name under which the unreadable file was kept.
inline constexpr Caption kConfigKeptAside{
    "038", "The configuration file could not be read; it was kept as %1."};
inline constexpr Caption kSnapshotNotSaved{"039", "The snapshot could not be saved in %1."};
// %1 is the missing folder. kSnapshotNoFolder covers the case with no folder to name, so it has no
// marker.
inline constexpr Caption kSnapshotFolderMissing{
    "040", "The snapshot could not be saved: the folder %1 does not exist."};
inline constexpr Caption kSnapshotNoFolder{
    "042", "The snapshot could not be saved: no folder was found for it."};
inline constexpr Caption kHelpFileNotOpened{"045",
                                            "The help file was found but could not be opened."};
// %1 is the program folder whose name the desktop cannot use.
inline constexpr Caption kAutoPlayFolderRefused{
    "046",
    "Auto Play was not set up: the desktop cannot start Vidora from the folder %1, whose name is "
    "not valid UTF-8 text or holds control characters. Move the program folder and try again."};

// Settings that cannot be saved, and a settings file that cannot be replaced at start-up
inline constexpr Caption kSettingsNotSaved{"050", "The settings could not be saved."};
// Key "051" is not "51" (kAboutCaption): the digits are the same but the texts differ, so these
// are separate entries.
inline constexpr Caption kSnapshotFolderLineBreak{"051",
                                                  "The snapshot folder name holds a line break."};
// %1 is the file and %2 the reason, in the order the sentence names them.
inline constexpr Caption kFileNotWritten{"052", "%1 could not be written: %2"};
// Three markers: the unreadable file, the name it could not be kept as, and the reason.
inline constexpr Caption kConfigNotKeptAside{
    "053", "The configuration file %1 could not be read, and it could not be kept as %2: %3"};
inline constexpr Caption kRunningOnDefaults{"054", "Vidora runs with the default settings."};

// The skin host's own context menu and About box
inline constexpr Caption kReloadSkin{"055", "Reload skin"};
// The skin host's context menu holds this and kReloadSkin. kSkinEngine and kSkinEngineVersions
// fill its About box.
inline constexpr Caption kAboutSkinEngine{"056", "About skin engine"};
inline constexpr Caption kSkinEngine{"057", "Vidora skin engine"};
// %1 takes the Qt Quick version and %2 the renderer's name.
inline constexpr Caption kSkinEngineVersions{"058", "Qt Quick %1, %2 renderer"};

// Bursts of frames and thumbnail sheets
inline constexpr Caption kBurstMenu{"100", "Burst of %1 frames"};
// %1 is the frame count of a burst. With 10, for example, the text reads "Burst of 10 frames".
inline constexpr Caption kSheetMenu{"101", "Thumbnail sheet..."};
// The count, the folder.
inline constexpr Caption kBurstSaved{"102", "%1 frames saved in %2"};
// Those saved, those asked for, the folder: the title ended or playback went on.
inline constexpr Caption kBurstCutShort{"103", "%1 of %2 frames saved in %3"};
// The same three markers as kBurstCutShort: frames saved, frames asked for, and the folder.
inline constexpr Caption kBurstDiskFull{"104",
                                        "The disk is full: %1 of %2 frames were saved in %3."};
// Again saved, asked for and folder, for a burst that failed for a reason other than a full disk.
inline constexpr Caption kBurstNotSaved{"105", "Only %1 of %2 frames could be saved in %3."};
inline constexpr Caption kCaptureBusy{"106", "Still capturing: wait until it is done"};
inline constexpr Caption kCaptureNothing{"107", "Nothing to capture: there is no picture"};
// The frames taken so far, of how many.
inline constexpr Caption kSheetProgress{"108", "Making a thumbnail sheet: frame %1 of %2"};
inline constexpr Caption kSheetCaption{"109", "Thumbnail sheet"};
// The title's number, its duration, the frame's width and height.
inline constexpr Caption kSheetDetails{"110", "Title %1 - %2 - %3 x %4 pixels"};
inline constexpr Caption kSheetNoPicture{"111", "no picture"};
// The file's name and its folder.
inline constexpr Caption kSheetSaved{"112", "Thumbnail sheet saved as %1 in %2"};
// Unlike kBurstDiskFull, this has no markers, because it names no count or folder.
inline constexpr Caption kSheetDiskFull{"113",
                                        "The disk is full: the thumbnail sheet was not saved."};
inline constexpr Caption kSheetNotSaved{"114", "The thumbnail sheet could not be saved in %1."};
inline constexpr Caption kSheetDiscGone{
    "115", "The disc could not be read to the end: no thumbnail sheet was made."};
inline constexpr Caption kSheetNoTitle{"116", "A thumbnail sheet needs a title that plays"};
// A tooltip filed with the burst and sheet texts by its key "117", well away from the other
// tooltips that start at "330".
inline constexpr Caption kTipSnapshotMenu{"117", "Burst of frames and thumbnail sheet"};
// A second start while the program runs, resuming a disc, the full-screen controls
inline constexpr Caption kNotAnswering{
    "150", "Vidora is already running but does not answer, so the disc was not opened."};
// Two lines of one question
inline constexpr Caption kResumeQuestion{"151", "Resume %1 where it was stopped, at %2?"};
// The second line of the kResumeQuestion question; it says what answering No does.
inline constexpr Caption kResumeStartOver{"152", "No plays the disc from its start."};
// %1 is the position where playback resumed.
inline constexpr Caption kResumedAt{"153", "Resumed at %1"};
inline constexpr Caption kLeaveFullScreen{"154", "Leave full screen"};

// The command line's usage text (vidora --help)
inline constexpr Caption kUsage{"200", "Usage:"};
// The word standing for the argument in the usage line; it is translated like any other caption.
inline constexpr Caption kUsageDisc{"201", "DISC"};
inline constexpr Caption kUsagePurpose{
    "202",
    "Plays a DVD-Video disc: an optical drive (/dev/sr0), a disc image (.iso) or a folder that "
    "holds VIDEO_TS."};
inline constexpr Caption kUsageIdle{"203", "Without an argument, Vidora starts idle."};
// The option descriptions here start in lowercase, unlike the sentences around them.
inline constexpr Caption kUsageHelpOption{"204", "show this help and exit"};
inline constexpr Caption kUsageVersionOption{"205", "show the version and exit"};
// After "vidora: " on the terminal
inline constexpr Caption kUnknownOption{"047",
                                        "unknown option %1 (vidora --help lists the options)"};
// Feedback over the video and on the black cover
// The file's name and its folder.
inline constexpr Caption kSnapshotSaved{"041", "Saved %1 in %2"};
// The "30x" keys are short notices over the video. kSnapshotSaved ("041") is used with them,
// though its key lies in another range.
inline constexpr Caption kSnapshotCopied{"301", "Copied to the clipboard"};
inline constexpr Caption kSnapshotWallpaper{"302", "Set as wallpaper"};
// %1 names what could not be written to.
inline constexpr Caption kSnapshotNotWritable{"303", "Snapshot failed: %1 is not writable"};
inline constexpr Caption kSnapshotNoPicture{"304", "Snapshot failed: there is no picture"};
inline constexpr Caption kFullScreenHint{"305", "Press Esc or double-click to leave full screen"};
// ApplyLanguage sets this on the idle hint label.
inline constexpr Caption kIdleHint{"306", "Open a disc with the disc button"};

// Audio, subtitles and chapters
inline constexpr Caption kAudioMenu{"310", "Audio"};
inline constexpr Caption kSubtitlesMenu{"311", "Subtitles"};
inline constexpr Caption kChaptersMenu{"312", "Chapters"};
inline constexpr Caption kSubtitlesOff{"313", "Off"};
// %1 is the track's number; kChapterNumber works the same way for chapters.
inline constexpr Caption kTrackNumber{"314", "Track %1"};
inline constexpr Caption kChapterNumber{"315", "Chapter %1"};
inline constexpr Caption kAudioNotice{"316", "Audio: %1"};
inline constexpr Caption kSubtitlesNotice{"317", "Subtitles: %1"};
inline constexpr Caption kNoChoices{"318", "(none)"};

// Opening a disc image or a DVD folder
inline constexpr Caption kOpenDiscTitle{"320", "Open a disc image or a DVD folder"};
// The filter names of the open dialog. This one covers both kinds of entry, which kImagesFilter
// and kFoldersFilter list apart.
inline constexpr Caption kDiscsFilter{"321", "Disc images and DVD folders"};
inline constexpr Caption kImagesFilter{"322", "Disc images"};
inline constexpr Caption kFoldersFilter{"323", "DVD folders"};
inline constexpr Caption kAllFilesFilter{"324", "All files"};

// What a screen reader calls the parts of the windows that have no tooltip
inline constexpr Caption kPositionName{"130", "Position"};
// Accessible names, in the 130s, for parts that have no tooltip. The tooltip texts start at "330".
inline constexpr Caption kProgressName{"131", "Progress"};
inline constexpr Caption kVideoName{"132", "Video"};

// Tooltips of the control bar's buttons, by the command each raises
inline constexpr Caption kTipAbout{"330", "Help and about"};
// Each kTip constant is paired with a control-bar command in ApplyLanguage's tooltip table, for
// example "rewind" with kTipRewind.
inline constexpr Caption kTipOptions{"331", "Options"};
inline constexpr Caption kTipMinimize{"332", "Minimize"};
inline constexpr Caption kTipExit{"333", "Exit"};
inline constexpr Caption kTipRewind{"334", "Rewind 5 seconds"};
inline constexpr Caption kTipStop{"335", "Stop"};
inline constexpr Caption kTipPlay{"336", "Play"};
inline constexpr Caption kTipPause{"337", "Pause"};
inline constexpr Caption kTipForward{"338", "Forward 5 seconds"};
inline constexpr Caption kTipNavUp{"339", "Menu up"};
inline constexpr Caption kTipNavDown{"340", "Menu down"};
inline constexpr Caption kTipNavLeft{"341", "Menu left"};
inline constexpr Caption kTipNavRight{"342", "Menu right"};
inline constexpr Caption kTipEnter{"343", "Select menu item"};
inline constexpr Caption kTipDrives{"344", "Choose a disc drive"};
inline constexpr Caption kTipTray{"345", "Open or close the tray"};
// Paired with the "snapshot" command. kTipSnapshotMenu ("117") is a separate text.
inline constexpr Caption kTipSnapshot{"346", "Snapshot"};
inline constexpr Caption kTipFullScreen{"347", "Full screen"};
inline constexpr Caption kTipVolumeDown{"348", "Volume down"};
inline constexpr Caption kTipMute{"349", "Mute"};
inline constexpr Caption kTipVolumeUp{"350", "Volume up"};
// The last of the 22 tooltips in ApplyLanguage's table, paired with the "tracks" command.
inline constexpr Caption kTipTracks{"351", "Audio, subtitles and chapters"};

// The whole table, in key order of the packs.
inline constexpr Caption kAll[] = {
    kOk,
    kCancel,
    kNoDvdDrives,
    kInsertDvd,
    kInsertValidDvd,
    kNoConfigFile,
    kConfigRecreated,
    kFileMenu,
    kOpenMenu,
    kExitCommand,
    kEditMenu,
    kToolsMenu,
    kOptionsMenuCommand,
    kHelpMenu,
    kHowToUseMenu,
    kAboutMenu,
    kAboutCaption,
    kVersion,
    kDescription,
    kOptionsCaption,
    kLanguageFrame,
    kSelectLanguage,
    kGeneralPage,
    kCapturePage,
    kNamesFrame,
    kSequentialNames,
    kTemplateNames,
    kTemplateFields,
    kNextName,
    kPictureFrame,
    kFormatLabel,
    kJpegQualityLabel,
    kSizeLabel,
    kSizeAsViewed,
    kSizeAsStored,
    kBurstsFrame,
    kBurstLengthLabel,
    kSheetColumnsLabel,
    kSheetRowsLabel,
    kSheetWidthLabel,
    kCaptureSettingsNotSaved,
    kOpenSnapshotFolder,
    kErrorTitle,
    kWarningTitle,
    kHelpFileMissing,
    kLoading,
    kVolume,
    kAlreadyRunning,
    kInsufficientDiskSpace,
    kRestartQuestion,
    kConfigKeptAside,
    kSnapshotNotSaved,
    kSnapshotFolderMissing,
    kSnapshotSaved,
    kSnapshotNoFolder,
    kHelpFileNotOpened,
    kAutoPlayFolderRefused,
    kUnknownOption,
    kSettingsNotSaved,
    kSnapshotFolderLineBreak,
    kFileNotWritten,
    kConfigNotKeptAside,
    kRunningOnDefaults,
    kReloadSkin,
    kAboutSkinEngine,
    kSkinEngine,
    kSkinEngineVersions,
    kOpenDiscImageMenu,
    kBurstMenu,
    kSheetMenu,
    kBurstSaved,
    kBurstCutShort,
    kBurstDiskFull,
    kBurstNotSaved,
    kCaptureBusy,
    kCaptureNothing,
    kSheetProgress,
    kSheetCaption,
    kSheetDetails,
    kSheetNoPicture,
    kSheetSaved,
    kSheetDiskFull,
    kSheetNotSaved,
    kSheetDiscGone,
    kSheetNoTitle,
    kTipSnapshotMenu,
    kPositionName,
    kProgressName,
    kVideoName,
    kNotAnswering,
    kResumeQuestion,
    kResumeStartOver,
    kResumedAt,
    kLeaveFullScreen,
    kUsage,
    kUsageDisc,
    kUsagePurpose,
    kUsageIdle,
    kUsageHelpOption,
    kUsageVersionOption,
    kSnapshotCopied,
    kSnapshotWallpaper,
    kSnapshotNotWritable,
    kSnapshotNoPicture,
    kFullScreenHint,
    kIdleHint,
    kAudioMenu,
    kSubtitlesMenu,
    kChaptersMenu,
    kSubtitlesOff,
    kTrackNumber,
    kChapterNumber,
    kAudioNotice,
    kSubtitlesNotice,
    kNoChoices,
    kOpenDiscTitle,
    kDiscsFilter,
    kImagesFilter,
    kFoldersFilter,
    kAllFilesFilter,
    kTipAbout,
    kTipOptions,
    kTipMinimize,
    kTipExit,
    kTipRewind,
    kTipStop,
    kTipPlay,
    kTipPause,
    kTipForward,
    kTipNavUp,
    kTipNavDown,
    kTipNavLeft,
    kTipNavRight,
    kTipEnter,
    kTipDrives,
    kTipTray,
    kTipSnapshot,
    kTipFullScreen,
    kTipVolumeDown,
    kTipMute,
    kTipVolumeUp,
    kTipTracks,
};

}  // namespace keys
}  // namespace vidora
