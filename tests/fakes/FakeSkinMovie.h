#pragma once

#include "platform/SeamWidget.h"
#include "skinhost/SkinMovie.h"

#include <QMap>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace vidora::test {

// A skin host that keeps the variables in a map and raises commands on request. Loading needs
// the movie file to exist, as the real host does.
class FakeSkinMovie : public SkinMovie {
    Q_OBJECT
public:
    explicit FakeSkinMovie(QSize stageSize);
    ~FakeSkinMovie() override;

    QWidget* widget() override { return widget_.get(); }
    void setMovie(const QString& path) override;
    QString movie() const override { return movie_; }
    void setVariable(const QString& name, const QString& value) override;
    QString getVariable(const QString& name) const override;
    bool controlFocused() const override { return focusedControl; }

    // Raises a command as the movie would.
    void raise(const QString& command, const QString& args = QString()) {
        Q_EMIT fsCommand(command, args);
    }
    QString variable(const QString& name) const { return variables_.value(name); }

    QSize stageSize;
    QStringList writes;  // "name=value", in order, equal writes left out
    bool answersSize = true;
    bool focusedControl = false;  // a control of the movie holds the keyboard focus
    std::function<void(const QString& path)> onLoad;  // runs after every movie that loads

private:
    SeamWidget<> widget_;
    QString movie_;
    QMap<QString, QString> variables_;
};

}  // namespace vidora::test
