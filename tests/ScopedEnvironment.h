/*
 * Records each variable's value, or that it was unset, the first time set or unset touches it; the
 * destructor then restores old values and removes variables that were unset before.
 */
#pragma once

#include <QByteArray>

#include <map>
#include <optional>

namespace vidora::test {

// Sets environment variables for one test and puts the old values back afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                qputenv(name.constData(), *value);
            } else {
                qunsetenv(name.constData());
            }
        }
    }

    void set(const char* name, const QByteArray& value) {
        remember(name);
        qputenv(name, value);
    }
    void unset(const char* name) {
        remember(name);
        qunsetenv(name);
    }

private:
    void remember(const char* name) {
        // Only the first change records, so a second set of the same name still restores the value
        // from before the first.
        if (saved_.count(name)) return;
        saved_[name] =
            qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }

    std::map<QByteArray, std::optional<QByteArray>> saved_;
};

}  // namespace vidora::test
