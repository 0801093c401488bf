#include "player/TargetOptions.h"

#include <QHash>

namespace vidora {

namespace {

struct Option {
    QString name;   // without a "no-" negation
    QString value;  // the text after '='; empty when there is none
    bool negated = false;
};

Option parseOption(const QString& text) {
    Option option;
    const qsizetype equals = text.indexOf(u'=');
    option.name = equals < 0 ? text : text.left(equals);
    option.value = equals < 0 ? QString() : text.mid(equals + 1);
    if (option.name.startsWith(u"no-")) {
        option.name.remove(0, 3);
        option.negated = true;
    }
    return option;
}

void applySnapshotOption(const Option& option, SnapshotSettings& settings) {
    if (option.name == u"snapshot-path") {
        settings.folder = option.value;
    } else if (option.name == u"snapshot-prefix") {
        settings.prefix = option.value;
    } else if (option.name == u"snapshot-format") {
        if (!option.value.isEmpty()) settings.format = option.value;
    } else if (option.name == u"snapshot-sequential") {
        settings.sequential = !option.negated;
    }
}

}  // namespace

TargetOptions resolveTargetOptions(const QStringList& texts) {
    TargetOptions resolved;
    QHash<QString, qsizetype> lastText;  // option name -> index of its last text
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (texts[i].isEmpty()) continue;
        const Option option = parseOption(texts[i]);
        lastText.insert(option.name, i);
        applySnapshotOption(option, resolved.snapshot);
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (texts[i].isEmpty()) continue;
        const Option option = parseOption(texts[i]);
        if (lastText.value(option.name) != i) continue;
        if (option.name == u"overlay") {
            // The picture reaches us through frame callbacks, so there is no overlay surface to
            // ask for: the hardware acceleration setting decides hardware decoding instead. (The
            // engine's own overlay switch also keeps the picture's aspect ratio from being
            // reported, which snapshots need.)
            resolved.engineOptions.append(option.negated ? QStringLiteral(":avcodec-hw=none")
                                                         : QStringLiteral(":avcodec-hw=any"));
        } else {
            resolved.engineOptions.append(u':' + texts[i]);
        }
    }
    return resolved;
}

}  // namespace vidora
