#pragma once

class QWidget;

namespace vidora {

// What assistive technology (a screen reader) sees of the program's windows. A window leaves
// out of its accessible tree the widgets marked hidden here (with all they hold) and the
// widgets hidden on screen, such as the cover and its hint while a disc plays.

// Marks `widget` as one assistive technology does not see; installs the accessible interfaces
// that honour the marks on first use.
void hideFromAssistiveTechnology(QWidget* widget);

}  // namespace vidora
