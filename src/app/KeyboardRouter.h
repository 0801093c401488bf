#pragma once

#include <QList>
#include <QObject>

class QWidget;

namespace vidora {

class MainForm;
class PlayerControl;
class SkinMovie;

// Watches the application's input for the main window, the control bar and the full-screen
// video (a window of its own inside the video area): keys run MainForm::KeyDown, the wheel
// over the video changes the volume, a double click on the video toggles full screen. Input
// for dialogs, menus and other windows passes untouched. Space and Return go first to a skin
// whose control holds the keyboard focus, to press it; a control that does not take them hands
// them on to its window, where they are the program's keys again.
class KeyboardRouter : public QObject {
    Q_OBJECT
public:
    // `video` is the video area, `cover` the black cover over it while nothing plays.
    KeyboardRouter(MainForm& main, const QWidget* video, const QWidget* cover,
                   const PlayerControl& player);
    ~KeyboardRouter() override;

    void setBar(QWidget* bar);
    // A skin whose focused control takes Space and Return.
    void addSkin(SkinMovie* skin);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ours(const QWidget* widget) const;
    bool overVideo(const QWidget* widget) const;
    bool skinControlFocused(const QWidget* widget) const;

    MainForm& main_;
    const QWidget* video_;
    const QWidget* cover_;
    const PlayerControl& player_;
    QWidget* bar_ = nullptr;
    QList<SkinMovie*> skins_;
    int wheelRest_ = 0;  // eighths of a degree not yet turned into a notch
};

}  // namespace vidora
