#pragma once

#include "platform/SeamWidget.h"
#include "skinhost/SkinMovie.h"

#include <QPointer>
#include <QSize>

#include <memory>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;

namespace vidora {

class SkinCommandBridge;
class SkinHostWidget;
class SkinVariables;

// A skin movie shown by Qt Quick: the movie file holds a QML document whose root item is the
// stage. The document sees `movie`, a property map of the variables under their full names,
// and `fscommand(command, args)`, which raises fsCommand once per call, queued to the UI thread
// so that the program's handlers (pop-up menus, dialogs, a reload) never run inside the scene's
// own input handling.
//
// Rendering: the host renders with whatever Qt Quick backend the process chose before creating
// it. Without a GPU, main() picks the `software` backend (QQuickWindow::setGraphicsApi with
// QSGRendererInterface::Software, or QT_QUICK_BACKEND=software); OpenGL on a software
// rasteriser costs about ten times the CPU for the same skin. Variable writes are batched into
// at most one scene change per displayed frame and equal writes are dropped, so the progress
// timer's writes every 10 ms cost at most one repaint a frame.
//
// The movie is shown unscaled from the top-left corner; loading a movie gives the host the
// root item's size, and the root keeps its size whatever the host's size becomes.
class QmlSkinMovie final : public SkinMovie {
    Q_OBJECT
public:
    // `initialSize` is the host's size until a movie is loaded (456 x 391 for the main window's
    // skin, 486 x 300 for the control bar's).
    explicit QmlSkinMovie(QSize initialSize, QObject* parent = nullptr);
    ~QmlSkinMovie() override;

    QWidget* widget() override;
    SkinHostWidget* hostWidget() const;

    // On failure the movie shown before stays.
    void setMovie(const QString& path) override;
    QString movie() const override { return path_; }

    void setVariable(const QString& name, const QString& value) override;
    QString getVariable(const QString& name) const override;
    void videoFrame() override;
    void setHostTexts(const SkinHostTexts& texts) override;
    bool controlFocused() const override;

    // The scene's root item, or null before the first movie.
    QQuickItem* rootItem() const { return root_.get(); }

private:
    void reload();
    int frameIntervalMs() const;

    // Destroyed last: the scene's objects need it until they are gone.
    std::unique_ptr<QQmlEngine> engine_;
    SkinCommandBridge* bridge_;
    SkinVariables* variables_;
    SeamWidget<SkinHostWidget> widget_;
    std::unique_ptr<QQmlComponent> component_;
    std::unique_ptr<QQuickItem> root_;
    QString path_;
};

}  // namespace vidora
