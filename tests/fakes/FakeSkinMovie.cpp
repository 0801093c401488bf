/*
 * Fakes the skin host: setMovie accepts only a path to an existing file, records it and then runs
 * onLoad. setVariable keeps values in a map and journals changing writes into writes. getVariable
 * answers _width and _height from stageSize while answersSize holds, and otherwise reads the map.
 */
#include "fakes/FakeSkinMovie.h"

#include "skinhost/SkinLoadError.h"

#include <QFileInfo>

namespace vidora::test {

FakeSkinMovie::FakeSkinMovie(QSize size) : stageSize(size), widget_(new QWidget) {
    widget_->setProperty("windowClass", QStringLiteral("MacromediaFlashPlayerWindow"));
}

FakeSkinMovie::~FakeSkinMovie() = default;

void FakeSkinMovie::setMovie(const QString& path) {
    if (!QFileInfo(path).isFile())
        throw SkinLoadError("Cannot load skin movie " + path.toStdString());
    movie_ = path;
    if (onLoad) onLoad(path);
}

void FakeSkinMovie::setVariable(const QString& name, const QString& value) {
    // Only a repeat of the stored value is skipped, so a first write of an empty value is still
    // recorded.
    if (variables_.contains(name) && variables_.value(name) == value) return;
    variables_.insert(name, value);
    writes.append(name + QLatin1Char('=') + value);
}

QString FakeSkinMovie::getVariable(const QString& name) const {
    if (answersSize && name == QLatin1String("_width")) return QString::number(stageSize.width());
    if (answersSize && name == QLatin1String("_height")) return QString::number(stageSize.height());
    return variables_.value(name);
}

}  // namespace vidora::test
