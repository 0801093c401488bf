#pragma once

#include <QString>

namespace vidora {

// The leading decimal number of a text ("50", "12.5abc", " -5", "1e3"), 0 when it does not
// begin with one. Infinite or not-a-number values give 0.
double leadingNumber(const QString& text);

}  // namespace vidora
