#pragma once

#include <QIcon>
#include <QStyle>
#include <QWidget>

class QLabel;
class QToolButton;

namespace vidora {

class MainForm;
class Program;

// The controls over the full-screen video, where the control bar is out of sight: rewind, play,
// pause, stop, forward, the time, snapshot and leaving full screen. Each button runs the main
// window's procedure of the same name; the buttons follow the transport's state. The player
// shows the bar while the pointer moves (PlayerControl::setFullScreenControls).
class FullScreenBar : public QWidget {
    Q_OBJECT
public:
    FullScreenBar(Program& program, MainForm& main);
    // The tooltips in the active language.
    void retranslate();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showTime();
    QIcon whiteIcon(QStyle::StandardPixmap icon) const;

    Program& program_;
    QToolButton* rewind_;
    QToolButton* play_;
    QToolButton* pause_;
    QToolButton* stop_;
    QToolButton* forward_;
    QLabel* time_;
    QToolButton* snapshot_;
    QToolButton* leave_;
};

}  // namespace vidora
