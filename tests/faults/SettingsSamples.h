#pragma once

#include "settings/AppSettings.h"

#include <QString>

namespace vidora::test {

// Two sets of settings whose files differ in every line and in length: the short one a few
// dozen bytes, the long one hundreds of kilobytes, so that a write takes long enough to be
// interrupted in its middle.
inline AppSettings shortSettings() {
    return {QStringLiteral("English.ini"), QStringLiteral("/home/user/Desktop"), 1, 0, 0, 0, 0};
}
inline AppSettings longSettings() {
    return {QStringLiteral("German.ini"),
            QStringLiteral("/p/") + QString(400 * 1024, u'x'),
            0,
            1,
            2,
            2,
            1};
}

}  // namespace vidora::test
