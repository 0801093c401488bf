#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace vidora {

// The skin host's own texts (its context menu and its About box), in the program's language.
struct SkinHostTexts {
    QString reload = QStringLiteral("Reload skin");
    QString about = QStringLiteral("About skin engine");
    QString engine = QStringLiteral("Vidora skin engine");
    // %1 the Qt version, %2 the renderer.
    QString versions = QStringLiteral("Qt Quick %1, %2 renderer");
};

// A skin movie host: shows one skin movie, takes variables, raises the movie's commands.
class SkinMovie : public QObject {
    Q_OBJECT
public:
    static inline const QString kWidth = QStringLiteral("_width");
    static inline const QString kHeight = QStringLiteral("_height");

    using QObject::QObject;
    ~SkinMovie() override = default;

    // The host's window, placed by its form (`player` on the main window, `gui` on the bar).
    // This object owns it wherever it is placed (SeamWidget): a form never deletes it.
    virtual QWidget* widget() = 0;

    // Loads the movie file at once. Throws SkinLoadError naming the file and what went wrong.
    virtual void setMovie(const QString& path) = 0;
    virtual QString movie() const = 0;

    // Puts `value` into the movie under the full variable name. An equal value changes nothing.
    virtual void setVariable(const QString& name, const QString& value) = 0;
    // kWidth and kHeight give the movie's stage size in pixels as decimal text; every other
    // name gives the text last written under it, or an empty text.
    virtual QString getVariable(const QString& name) const = 0;

    // A new video frame is about to be shown: the variables written since the last one go into
    // the movie now, so that the movie's update goes out with the picture's. Hosts that show
    // every write at once need not do anything.
    virtual void videoFrame() {}

    // A control of the movie holds the keyboard focus (the user moved it there with Tab): Space
    // and Return press that control rather than running the program's keys.
    virtual bool controlFocused() const { return false; }

    // The texts the host shows of its own; English until the program gives others.
    virtual void setHostTexts(const SkinHostTexts& /*texts*/) {}

Q_SIGNALS:
    // One event per command the movie raises, on the UI thread.
    void fsCommand(const QString& command, const QString& args);
};

}  // namespace vidora
