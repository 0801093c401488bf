#include "skin/DvdBarForm.h"

#include "app/MainForm.h"
#include "app/Program.h"
#include "app/StartupFiles.h"
#include "platform/TrayControl.h"
#include "platform/UserFolders.h"
#include "platform/skinhost/SkinMovie.h"
#include "skin/Hooking.h"
#include "skin/SkinVariableNames.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace vidora {

namespace {
constexpr QSize kClientSize{485, 301};
constexpr QSize kGuiSize{486, 300};
constexpr int kBottomGap = 30;
}  // namespace

dvdBarForm::dvdBarForm(Program& program) : program_(program) {
    setWindowTitle(QStringLiteral("Vidora"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(kClientSize);
    guiOwner_ = program_.platform().makeSkin(kGuiSize);
    gui = guiOwner_.get();
    gui->widget()->setParent(this);
    gui->widget()->setObjectName(QStringLiteral("gui"));
    gui->widget()->setGeometry(QRect(QPoint(0, 0), kGuiSize));
    connect(gui, &SkinMovie::fsCommand, this, &dvdBarForm::gui_FSCommand);
}

dvdBarForm::~dvdBarForm() = default;

void dvdBarForm::Form_Load() {
    StartHook();
    try {
        gui->setMovie(program_.platform().folders->tempFolder() + QStringLiteral("/~vidora.tmp"));
    } catch (const SkinLoadError& error) {
        // The movie is assembled from the stored pieces: those are what the user can restore.
        const QString resources = program_.appDir() + QStringLiteral("/Resources/");
        throw damagedSkin(QStringLiteral("The control bar's skin (%1gui.hdr and %1gui.bdy) "
                                         "cannot be loaded. ")
                              .arg(resources)
                              .toStdString() +
                          error.what());
    }
    // Placed from the full screen size, not the work area.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.x() + (screen.width() - width()) / 2,
         screen.y() + screen.height() - height() - kBottomGap);
    writeVolumeText();
    program_.mainForm().writeSkinState();
    doorOpen = false;
}

void dvdBarForm::writeVolumeText() {
    gui->setVariable(skinvars::kVolumeText,
                     program_.caption(keys::kVolume) + QLatin1Char(' ') +
                         QString::number(program_.mainForm().volumeSlider->value()));
}

void dvdBarForm::StartHook() {
    hookFlashWindow(program_.hooking, this, HookGuiWindow, true);
}

void dvdBarForm::StopHook() {
    hookFlashWindow(program_.hooking, this, HookGuiWindow, false);
}

void dvdBarForm::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    Form_Paint();
}

void dvdBarForm::Form_Paint() {
    // A minimised bar can still be painted (Wayland, offscreen); only a bar the user sees
    // brings the video window back.
    if (isMinimized()) return;
    MainForm& main = program_.mainForm();
    if (!main.isVisible()) main.show();
}

void dvdBarForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) Form_Resize();
}

void dvdBarForm::Form_Resize() {
    // Restoring the bar from the taskbar brings the hidden video window back with it.
    MainForm& main = program_.mainForm();
    if (!(windowState() & Qt::WindowMinimized) && !main.isVisible()) main.show();
}

void dvdBarForm::closeEvent(QCloseEvent* event) {
    // The main window's shutdown asks for the bar to close again: that nested request has no
    // further effect.
    if (unloading_) {
        event->accept();
        return;
    }
    unloading_ = true;
    Form_Unload();
    event->accept();
    unloading_ = false;
    // A video window hidden with the bar minimised has no way back once the bar is gone: close
    // it too rather than leave a program running without a window.
    // If a disc is still loading the video window refuses to close; the program ends anyway.
    MainForm& main = program_.mainForm();
    if (main.isHidden() && !main.close()) program_.platform().endProcess(0);
}

void dvdBarForm::Form_Unload() {
    int cancel = 0;  // the bar's own closing is never cancelled
    program_.mainForm().Form_Unload(cancel);
    StopHook();
}

void dvdBarForm::SetDoorState(const QString& drive, bool open) {
    program_.platform().tray->setDoorState(drive, open);
}

void DragWindow(QWidget* window) {
    if (window == nullptr) return;
    if (QWindow* handle = window->windowHandle()) handle->startSystemMove();
}

}  // namespace vidora
