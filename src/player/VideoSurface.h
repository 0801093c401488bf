#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <memory>

namespace vidora {

class FrameConverter;
class FrameExchange;

// Gives a widget a black background of its own (the video area and its full-screen window).
void paintBlack(QWidget* widget);

// Paints the newest decoded frame, kept at its decoded size, scaled to the widget at the
// frame's display aspect ratio and letterboxed in black; black while there is no frame.
//
// A frame is converted to RGB and scaled once, when it is new or the widget's size changed,
// into a picture of the size it shows at; every paint only copies the part of that picture it
// was asked for, so that a repaint without a new frame (an expose, a window above moving)
// costs no conversion.
class VideoSurface : public QWidget {
    Q_OBJECT
public:
    explicit VideoSurface(std::shared_ptr<const FrameExchange> frames, QWidget* parent = nullptr);
    ~VideoSurface() override;

    // A decoded frame is there to be painted.
    bool hasFrame() const;
    // Asks for a repaint of the part of the widget that shows the frame: the black bars
    // around it stay as they are while the frame keeps its size.
    void frameArrived();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Brings the picture up to the newest frame and the widget's size.
    void refreshPicture();

    std::shared_ptr<const FrameExchange> frames_;
    std::unique_ptr<FrameConverter> converter_;
    QImage picture_;  // the frame scaled into target_ (a view of converter_'s); null without one
    QRect target_;    // where the frame shows, in widget coordinates
    quint64 pictureFrame_ = 0;  // the frame's number in FrameExchange, 0 for none
    QSize pictureArea_;         // the widget size the picture was made for
};

}  // namespace vidora
