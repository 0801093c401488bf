/*
 * Hosts one skin movie in Qt Quick: the engine exposes the variables' property map as `movie` and
 * the command bridge as the context object, and the host widget renders the scene. setMovie builds
 * the new root completely before it swaps it in, so each failure throws SkinLoadError and leaves
 * the previous scene. Variable writes go through SkinVariables, paced by the screen's refresh
 * rate. reload reruns setMovie on the last path.
 */
#include "skinhost/QmlSkinMovie.h"

#include "skinhost/SkinCommandBridge.h"
#include "skinhost/SkinHostLog.h"
#include "skinhost/SkinHostWidget.h"
#include "skinhost/SkinLoadError.h"
#include "skinhost/SkinVariables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace vidora {

namespace {

// Never returns: each load failure throws with the file's native path and the reason.
[[noreturn]] void fail(const QString& path, const QString& why) {
    throw SkinLoadError(QStringLiteral("The skin movie %1 cannot be loaded: %2")
                            .arg(QDir::toNativeSeparators(path), why)
                            .toStdString());
}

QString describe(const QList<QQmlError>& errors) {
    QStringList lines;
    for (const QQmlError& error : errors) {
        lines << (error.line() > 0 ? QStringLiteral("line %1, column %2: %3")
                                         .arg(error.line())
                                         .arg(error.column())
                                         .arg(error.description())
                                   : error.description());
    }
    return lines.join(QStringLiteral("; "));
}

}  // namespace

QmlSkinMovie::QmlSkinMovie(QSize initialSize, QObject* parent)
    : SkinMovie(parent),
      engine_(std::make_unique<QQmlEngine>()),
      bridge_(new SkinCommandBridge(this)),
      variables_(new SkinVariables([this] { return frameIntervalMs(); }, this)),
      widget_(new SkinHostWidget(engine_.get(), initialSize)) {
    engine_->rootContext()->setContextProperty(QStringLiteral("movie"), variables_->map());
    engine_->rootContext()->setContextObject(bridge_);
    // The movies' own runtime warnings go to the host's log, not to a bare stderr.
    engine_->setOutputWarningsToStandardError(false);
    connect(engine_.get(), &QQmlEngine::warnings, this, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings) qCWarning(lcSkinHost).noquote() << warning;
    });
    connect(bridge_, &SkinCommandBridge::raised, this, &SkinMovie::fsCommand, Qt::QueuedConnection);
    connect(widget_.get(), &SkinHostWidget::reloadRequested, this, &QmlSkinMovie::reload);
}

// The root item goes first, then the component that created it, both while the host widget and the
// engine still exist.
QmlSkinMovie::~QmlSkinMovie() {
    root_.reset();
    component_.reset();
}

QWidget* QmlSkinMovie::widget() {
    return widget_.get();
}

SkinHostWidget* QmlSkinMovie::hostWidget() const {
    return widget_.get();
}

void QmlSkinMovie::setMovie(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail(path, file.errorString());
    const QByteArray document = file.readAll();
    file.close();

    // The file's own URL: relative names in the document (images, imports) resolve against
    // its folder, and the errors name the file.
    const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    engine_->trimComponentCache();
    auto component = std::make_unique<QQmlComponent>(engine_.get());
    component->setData(document, url);
    // A component still loading after setData is waiting on something not local, and it is refused
    // rather than awaited.
    if (component->isLoading()) fail(path, QStringLiteral("it needs files that are not local"));
    if (!component->isReady()) fail(path, describe(component->errors()));

    // The unique_ptr owns the object until it is known to be a QQuickItem, so a root of another
    // type is deleted when fail throws.
    std::unique_ptr<QObject> created(component->create(engine_->rootContext()));
    if (!created) fail(path, describe(component->errors()));
    auto* item = qobject_cast<QQuickItem*>(created.get());
    if (!item) fail(path, QStringLiteral("its root object is not an Item"));
    created.release();

    // Only here, after every check, does the old scene give way. Resetting root_ deletes the
    // previous item before its component is replaced.
    root_.reset(item);
    component_ = std::move(component);
    path_ = path;
    // The root becomes visible inside the widget's content item. A root with a size resizes the
    // host, so a 640 x 480 root turns a 456 x 391 host into 640 x 480.
    root_->setParentItem(widget_ ? widget_->quickWindow()->contentItem() : nullptr);
    if (widget_ && root_->width() > 0 && root_->height() > 0)
        widget_->resize(qRound(root_->width()), qRound(root_->height()));
    qCDebug(lcSkinHost) << "loaded" << path << root_->size();
}

void QmlSkinMovie::setVariable(const QString& name, const QString& value) {
    variables_->set(name, value);
}

QString QmlSkinMovie::getVariable(const QString& name) const {
    // The size comes from the live root item, rounded, so 455.6 gives "456". Both values are empty
    // before the first movie.
    if (name == kWidth) return root_ ? QString::number(qRound(root_->width())) : QString();
    if (name == kHeight) return root_ ? QString::number(qRound(root_->height())) : QString();
    return variables_->value(name);
}

void QmlSkinMovie::videoFrame() {
    variables_->videoFrame();
}

void QmlSkinMovie::setHostTexts(const SkinHostTexts& texts) {
    widget_->setTexts(texts);
}

bool QmlSkinMovie::controlFocused() const {
    if (!widget_ || !widget_->hasFocus()) return false;
    const QQuickItem* item = widget_->quickWindow()->activeFocusItem();
    // The scene's root and the stage hold the focus too when no control does.
    return item != nullptr && item->activeFocusOnTab();
}

void QmlSkinMovie::reload() {
    if (path_.isEmpty()) return;
    try {
        setMovie(path_);
    } catch (const SkinLoadError& error) {
        qCWarning(lcSkinHost) << error.what();
        // A failed reload keeps the old scene and reports the error in a box that deletes itself
        // on close.
        auto* box =
            new QMessageBox(QMessageBox::Warning, widget_->texts().reload,
                            QString::fromStdString(error.what()), QMessageBox::Ok, widget_.get());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
}

int QmlSkinMovie::frameIntervalMs() const {
    const QScreen* screen = widget_ ? widget_->screen() : nullptr;
    // A rate of 1 Hz or less falls back to 60. A 144 Hz screen gives round(6.94) = 7 ms, and the
    // result is never below 1.
    const qreal rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60.0;
    return std::max(1, static_cast<int>(std::lround(1000.0 / rate)));
}

}  // namespace vidora
