/*
 * Drives the QML search bar in a real window through simulated clicks and keys, once handing on
 * text at once and once with the debounce. A small QML host records the bar's callbacks in plain
 * properties, and the fixture reads them back from C++. SetUp registers the services, loads the
 * host and finds the bar, after which the test works on the open and closed states in turn.
 */
#include "core_widgets/core_widget_services.h"
#include "core_widgets/image/image_loader.h"
#include "network/app_service/api_service.h"
#include "support/await.h"
#include "support/memory_key_value_store.h"
#include "support/theme_scope.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The search bar that widens from its icon: the leading button opens and closes it, and what is
// typed is handed on at once, or with `debounce` 1000 ms after the last key on the scope's clock.
namespace {

using testing_support::waitUntil;

const char *const kSearchBarHost = R"(
import QtQuick
import Trelliq.CoreWidgets
Item {
    property alias bar: bar
    property var changes: []
    property int opens: 0
    property int closes: 0
    width: 360
    height: 48
    AnimSearchBar {
        id: bar
        openWidth: 340
        changeAction: text => changes = changes.concat([text])
        openAction: () => opens++
        closeAction: () => closes++
    }
}
)";

class AnimSearchBarTest : public testing::TestWithParam<bool>
{
protected:
    // The graphics API has to be chosen before the first QQuickWindow exists. The window is a
    // fixture member, so SetUp would be too late.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        theme.services.registerSingleton<CoreWidgetServices>(std::make_shared<CoreWidgetServices>(
            theme.clock, theme.manager, std::make_shared<MemoryKeyValueStore>(), std::make_shared<ImageLoader>(api)));
        theme.attach(engine);
        // Lets the engine find the Trelliq.CoreWidgets module that the host imports.
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(360, 48);
        window.show();
        ASSERT_TRUE(waitUntil([&] { return window.isExposed(); }));
        QQmlComponent component(&engine);
        component.setData(kSearchBarHost, QUrl(QStringLiteral("qrc:/test/AnimSearchBarHost.qml")));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        host.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(host);
        // This sets the visual parent and leaves ownership with the host pointer.
        host->setParentItem(window.contentItem());
        bar = host->property("bar").value<QQuickItem *>();
        ASSERT_TRUE(bar);
        bar->setProperty("debounce", debounced());
    }

    bool debounced() const { return GetParam(); }
    QStringList changes() const { return host->property("changes").toStringList(); }
    int count(const char *name) const { return host->property(name).toInt(); }

    void tapLeading()
    {
        // The leading button is the bar's left 48 pixels.
        QTest::mouseClick(&window, Qt::LeftButton, {}, bar->mapToScene(QPointF(20, 24)).toPoint(), 1000);
    }

    ThemeScope theme;
    ApiService api;
    QQmlEngine engine;
    QQuickWindow window;
    // Declared after the engine and the window, so it is destroyed before both of them.
    std::unique_ptr<QQuickItem> host;
    QQuickItem *bar = nullptr;
};

TEST_P(AnimSearchBarTest, TheLeadingButtonOpensAndClosesItAndTypedTextIsHandedOn)
{
    tapLeading();
    ASSERT_TRUE(waitUntil([&] { return bar->property("open").toBool(); }));
    EXPECT_EQ(count("opens"), 1);
    EXPECT_EQ(bar->width(), 340);
    auto *field = bar->findChild<QQuickItem *>(QStringLiteral("searchBarField"));
    ASSERT_TRUE(field);
    // Keys go to the item with focus, so typing before this point could be lost.
    ASSERT_TRUE(waitUntil([&] { return field->hasActiveFocus(); })) << "the field takes the keys";

    QTest::keyClick(&window, 'a');
    QTest::keyClick(&window, 'b');
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("ab"));
    if (debounced()) {
        EXPECT_TRUE(changes().isEmpty()) << "nothing before the pause";
        // The clock is moved by hand: 999 ms is one short of the pause, and the next single
        // millisecond completes it.
        theme.clock.advanceMs(999);
        EXPECT_TRUE(changes().isEmpty());
        theme.clock.advanceMs(1);
        EXPECT_EQ(changes(), QStringList{QStringLiteral("ab")}) << "one change, the last text";
    } else {
        EXPECT_EQ(changes(), (QStringList{QStringLiteral("a"), QStringLiteral("ab")})) << "each key at once";
    }

    tapLeading();
    ASSERT_TRUE(waitUntil([&] { return !bar->property("open").toBool(); }));
    EXPECT_EQ(count("closes"), 1);
    EXPECT_EQ(count("opens"), 1);
    // Back to the 48 pixels of the leading button, from 340 when open.
    EXPECT_EQ(bar->width(), 48);
    EXPECT_FALSE(field->hasActiveFocus());
}

// Bool() runs the test with false and then true; the function turns these into the name endings
// atOnce and debounced.
INSTANTIATE_TEST_SUITE_P(Debounce, AnimSearchBarTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) { return std::string(info.param ? "debounced" : "atOnce"); });

} // namespace
