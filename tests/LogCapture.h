#pragma once

#include <QLoggingCategory>
#include <QStringList>

namespace vidora::test {

// Turns the program's categories on and collects what they log ("category: message") for the
// life of the object; the rules and the handler before it come back afterwards.
class LogCapture {
public:
    explicit LogCapture(const QString& rules = QStringLiteral("vidora.*=true")) {
        QLoggingCategory::setFilterRules(rules);
        current() = this;
        previous_ = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() {
        qInstallMessageHandler(previous_);
        current() = nullptr;
        QLoggingCategory::setFilterRules(QString());
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines logged under `category`.
    QStringList in(const char* category) const {
        return lines.filter(QLatin1String(category) + QStringLiteral(": "));
    }

    QStringList lines;

private:
    static LogCapture*& current() {
        static LogCapture* capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message) {
        if (current())
            current()->lines.append(QLatin1String(context.category) + QStringLiteral(": ") +
                                    message);
    }

    QtMessageHandler previous_ = nullptr;
};

}  // namespace vidora::test
