#include "support/await.h"
#include "support/theme_scope.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

// The loading placeholder: its band sweeps only where the theme animates; elsewhere it stands at the top.
namespace {

using testing_support::waitUntil;

TEST(ShimmerBoxTest, WithoutAnimationsTheBandStandsAtTheTop)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    ThemeScope theme;
    QQmlEngine engine;
    theme.attach(engine);
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQuickWindow window;
    window.resize(200, 200);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return window.isExposed(); }));
    QQmlComponent component(&engine);
    component.setData("import Trelliq.CoreWidgets\nShimmerBox { width: 160; height: 80 }",
                      QUrl(QStringLiteral("qrc:/test/ShimmerHost.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    std::unique_ptr<QQuickItem> box(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_TRUE(box);
    box->setParentItem(window.contentItem());
    auto *band = box->findChild<QQuickItem *>(QStringLiteral("shimmerBand"));
    ASSERT_TRUE(band);
    // A few frames go by, in which a running sweep would have moved the band.
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    for (int frame = 0; frame < 3; ++frame) {
        window.update();
        ASSERT_TRUE(waitUntil([&] { return frames.size() > frame; }));
    }
    EXPECT_EQ(band->y(), 0);
}

} // namespace
