#pragma once

#include <QWidget>

#include <memory>

namespace vidora {

class FrameExchange;

// Gives a widget a black background of its own (the video area and its full-screen window).
void paintBlack(QWidget* widget);

// Paints the newest decoded frame, kept at its decoded size, scaled to the widget at the
// frame's display aspect ratio and letterboxed in black; black while there is no frame.
class VideoSurface : public QWidget {
    Q_OBJECT
public:
    explicit VideoSurface(std::shared_ptr<const FrameExchange> frames, QWidget* parent = nullptr);

    // A decoded frame is there to be painted.
    bool hasFrame() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const FrameExchange> frames_;
};

}  // namespace vidora
