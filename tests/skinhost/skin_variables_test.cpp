#include "skinhost/SkinVariables.h"

#include <gtest/gtest.h>

#include <memory>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace vidora {
namespace {

// With a frame that never ends, what reaches the map shows the held-back writes without any
// clock: the first write after a quiet spell goes out on the next pass of the event loop, the
// rest of the frame's writes wait for the frame to end (here: an explicit flush).
TEST(SkinVariables, AtMostOneWriteToTheMapPerFrame) {
    SkinVariables variables([] { return 24 * 3600 * 1000; });
    const QString name = QStringLiteral("_root.filename");
    auto shown = [&] { return variables.map()->value(name).toString(); };

    EXPECT_TRUE(variables.set(name, QStringLiteral("A")));
    EXPECT_EQ(shown(), QString());  // held back until the event loop runs
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), QStringLiteral("A"));

    EXPECT_TRUE(variables.set(name, QStringLiteral("B")));
    EXPECT_TRUE(variables.set(name, QStringLiteral("C")));
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(shown(), QStringLiteral("A"));                 // the frame is not over
    EXPECT_EQ(variables.value(name), QStringLiteral("C"));   // the program reads its last write
    EXPECT_FALSE(variables.set(name, QStringLiteral("C")));  // an equal write is dropped
    variables.flush();
    EXPECT_EQ(shown(), QStringLiteral("C"));
}

// A skin may write a variable itself: the program then reads the skin's value, and writing its
// own value again puts it back on screen rather than being taken for a repeat.
TEST(SkinVariables, TheSkinsOwnWritesCount) {
    SkinVariables variables([] { return 0; });
    const QString name = QStringLiteral("_root.KnobPosition");
    variables.set(name, QStringLiteral("10"));
    variables.flush();

    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("movie"), variables.map());
    QQmlComponent component(&engine);
    component.setData(R"(import QtQml
QtObject { Component.onCompleted: movie["_root.KnobPosition"] = "55" })",
                      QUrl());
    std::unique_ptr<QObject> skin(component.create());
    ASSERT_TRUE(skin) << component.errorString().toStdString();
    EXPECT_EQ(variables.value(name), QStringLiteral("55"));

    EXPECT_TRUE(variables.set(name, QStringLiteral("10")));
    variables.flush();
    EXPECT_EQ(variables.map()->value(name).toString(), QStringLiteral("10"));
}

}  // namespace
}  // namespace vidora
