#pragma once

#include <QWidget>

#include <memory>

namespace vidora {

class Program;
class SkinMovie;
class HotkeyEmulation;

// The control bar: a borderless window showing the control-bar skin `gui`, the application's
// only taskbar button, 30 pixels above the bottom of the screen.
class dvdBarForm : public QWidget {
    Q_OBJECT
public:
    explicit dvdBarForm(Program& program);
    ~dvdBarForm() override;

    void Form_Load();
    void StartHook();
    void StopHook();

    // Commands of the control-bar skin.
    void gui_FSCommand(const QString& command, const QString& args);

    // The texts of the active language: the volume text and the buttons' tooltips.
    void retranslate();

    // Where a pop-up menu of the bar opens: at the pointer while it rests on the bar, else (a
    // key, or a button pressed from the keyboard) over the bar's middle.
    QPoint menuPlace() const;

    // The control bar's skin, for the tools and tests that look at what it shows.
    SkinMovie& skin() { return *gui; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Paint();
    void Form_Resize();
    void Form_Unload();
    // The skin follows the playback state, the disc start and the tray.
    void followPlayback();
    void writeTime();
    // The volume text: the translated word "Volume", a blank and the volume.
    void writeVolumeText();
    // Mute, whether Play and a snapshot can do something now.
    void writeSkinState();
    void writeTooltips();

    Program& program_;
    SkinMovie* gui = nullptr;
    std::unique_ptr<SkinMovie> guiOwner_;
    std::unique_ptr<HotkeyEmulation> hotkeys_;
    bool unloading_ = false;
};

// Lets the user drag a borderless window with the mouse, by the window system's own move.
void DragWindow(QWidget* window);

}  // namespace vidora
