// The ownership rule of the widgets the seams hand out, for the real backends and the fakes alike.
#include "platform/SeamWidget.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <memory>

namespace vidora {
namespace {

TEST(SeamWidget, TheSeamsObjectDeletesItsWidgetWhereverItIsPlaced) {
    for (const bool placed : {false, true}) {
        SCOPED_TRACE(placed ? "placed in a window" : "never placed");
        QWidget window;
        auto owner = std::make_unique<SeamWidget<>>(new QWidget);
        const QPointer<QWidget> widget = owner->get();
        if (placed) widget->setParent(&window);
        owner.reset();
        EXPECT_TRUE(widget.isNull());
        EXPECT_TRUE(window.children().isEmpty());
    }
}

TEST(SeamWidget, AWidgetGoneWithItsWindowIsNotDeletedTwice) {
    auto window = std::make_unique<QWidget>();
    SeamWidget<> owner(new QWidget(window.get()));
    window.reset();
    EXPECT_FALSE(owner);
}  // the owner goes here, with nothing left to delete

}  // namespace
}  // namespace vidora
