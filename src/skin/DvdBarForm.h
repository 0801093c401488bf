#pragma once

#include <QWidget>

#include <memory>

namespace vidora {

class Program;
class SkinMovie;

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

    // The tray of a drive.
    void SetDoorState(const QString& drive, bool open);

    // The volume text: the translated word "Volume", a blank and the slider's value.
    void writeVolumeText();

    SkinMovie* gui = nullptr;
    bool doorOpen = false;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Paint();
    void Form_Resize();
    void Form_Unload();
    void volumeStep(int delta);

    Program& program_;
    std::unique_ptr<SkinMovie> guiOwner_;
    bool unloading_ = false;
};

// Lets the user drag a borderless window with the mouse, by the window system's own move.
void DragWindow(QWidget* window);

}  // namespace vidora
