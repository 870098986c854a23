#include "core_widgets/image/network_image.h"
#include "support/await.h"
#include "support/picture_site.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(Trelliq_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Trelliq_CoreWidgetsPlugin)

namespace {

using testing_support::waitUntil;

// Pictures of the signed-in account's site drawn by items in a shown window,
// with the site's answers held until the test lets them go.
class NetworkImageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pictures.start(engine));
        site = pictures.site.get();
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(200, 200);
        window.show();
        ASSERT_TRUE(waitUntil([&] { return window.isExposed(); }));
    }

    /// A picture item of `url` in the window.
    std::unique_ptr<NetworkImageItem> show(const QUrl &url)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Trelliq.CoreWidgets\nNetworkImageItem { width: 8; height: 8 }", QUrl());
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
        std::unique_ptr<NetworkImageItem> item(qobject_cast<NetworkImageItem *>(component.beginCreate(engine.rootContext())));
        if (!item)
            return nullptr;
        item->setParentItem(window.contentItem());
        item->setUrl(url.toString());
        component.completeCreate();
        return item;
    }

    qsizetype asked() const { return pictures.asked("/avatar"); }

    testing_support::PictureSite pictures;
    fake_jira::FakeJira *site = nullptr;
    std::shared_ptr<fake_jira::AnswerHold> hold = pictures.hold;
    QQmlEngine engine;
    QQuickWindow window;
};

TEST_F(NetworkImageTest, ItemsOfOneUrlAskOnceAndOneGoneLeavesTheOthersTheirPicture)
{
    const QUrl url = site->url(QStringLiteral("/avatar"));
    std::vector<std::unique_ptr<NetworkImageItem>> items;
    for (int i = 0; i < 5; ++i)
        items.push_back(show(url));
    ASSERT_TRUE(items.front());
    EXPECT_EQ(items.front()->status(), NetworkImageItem::Status::Loading) << "the stand-in shows at once";
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));

    // The item whose load went out first is gone before the answer.
    items.erase(items.begin());
    hold->release();
    ASSERT_TRUE(waitUntil([&] {
        return std::all_of(items.begin(), items.end(),
                           [](const auto &item) { return item->status() == NetworkImageItem::Status::Ready; });
    }));
    EXPECT_EQ(asked(), 1);
}

TEST_F(NetworkImageTest, AnItemGoneWhileItsLoadIsHeldIsNotTouchedByTheLateAnswer)
{
    const QUrl url = site->url(QStringLiteral("/avatar"));
    auto item = show(url);
    ASSERT_TRUE(item);
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    item.reset();
    hold->release();
    // The answer still comes: a new item of the URL asks nothing more.
    auto later = show(url);
    ASSERT_TRUE(waitUntil([&] { return later->status() == NetworkImageItem::Status::Ready; }));
    EXPECT_EQ(asked(), 1);
}

// A list's reused card gets the URL of its new issue while the old one's picture is on its way.
TEST_F(NetworkImageTest, AnItemGivenANewUrlShowsItsPictureAndNotTheLateAnswerOfTheOldOne)
{
    auto item = show(site->url(QStringLiteral("/avatar")));
    ASSERT_TRUE(item);
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    item->setUrl(site->url(QStringLiteral("/other")).toString());
    EXPECT_EQ(item->status(), NetworkImageItem::Status::Loading);
    ASSERT_TRUE(waitUntil([&] { return item->status() == NetworkImageItem::Status::Ready; }));

    // The old answer arrives: a new item of its URL shares it.
    hold->release();
    auto old = show(site->url(QStringLiteral("/avatar")));
    old->setX(100);
    ASSERT_TRUE(waitUntil([&] { return old->status() == NetworkImageItem::Status::Ready; }));
    EXPECT_EQ(asked(), 1);
    EXPECT_EQ(item->status(), NetworkImageItem::Status::Ready);
    EXPECT_EQ(window.grabWindow().pixelColor(4, 4), QColor(Qt::red));
}

// A list's card reused for a row whose picture the loader holds: the picture shows with the
// same frame, with no stand-in before it and no request.
TEST_F(NetworkImageTest, APictureTheLoaderHoldsIsReadyAtOnce)
{
    const QUrl url = site->url(QStringLiteral("/other"));
    auto first = show(url);
    ASSERT_TRUE(first);
    ASSERT_TRUE(waitUntil([&] { return first->status() == NetworkImageItem::Status::Ready; }));
    const qsizetype requests = site->requestsTo(QStringLiteral("/other")).size();

    auto again = show(url);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status(), NetworkImageItem::Status::Ready);
    auto reused = show(site->url(QStringLiteral("/avatar")));
    ASSERT_TRUE(reused);
    reused->setUrl(url.toString());
    EXPECT_EQ(reused->status(), NetworkImageItem::Status::Ready) << "a new URL the loader holds";
    EXPECT_EQ(site->requestsTo(QStringLiteral("/other")).size(), requests);
    // Another size is another picture: it loads.
    again->setSize(QSizeF(4, 4));
    again->setUrl(QString());
    again->setUrl(url.toString());
    EXPECT_EQ(again->status(), NetworkImageItem::Status::Loading);

    // Given a held picture and then, while that is on its way, one the loader holds: the held
    // one's late answer changes nothing, and no frame starts a load of either again.
    auto changing = show(site->url(QStringLiteral("/avatar")));
    ASSERT_TRUE(changing);
    changing->setX(100);
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    changing->setUrl(url.toString());
    EXPECT_EQ(changing->status(), NetworkImageItem::Status::Ready);
    EXPECT_TRUE(waitUntil([&] { return window.grabWindow().pixelColor(104, 4) == QColor(Qt::red); }));
    hold->release();
    auto late = show(site->url(QStringLiteral("/avatar")));
    ASSERT_TRUE(waitUntil([&] { return late->status() == NetworkImageItem::Status::Ready; }));
    EXPECT_EQ(changing->status(), NetworkImageItem::Status::Ready);
    EXPECT_EQ(window.grabWindow().pixelColor(104, 4), QColor(Qt::red));
    EXPECT_EQ(site->requestsTo(QStringLiteral("/other")).size(), requests + 1) << "the other size's alone";
    EXPECT_EQ(site->requestsTo(QStringLiteral("/avatar")).size(), 1);

    // Given the held one's URL again and, before its frame is out, the held picture: the frame
    // that comes after starts nothing, and the picture stays.
    changing->setUrl(QStringLiteral("%1?again").arg(site->url(QStringLiteral("/avatar")).toString()));
    EXPECT_EQ(changing->status(), NetworkImageItem::Status::Loading);
    changing->setUrl(url.toString());
    QSignalSpy statuses(changing.get(), &NetworkImageItem::statusChanged);
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    window.update();
    ASSERT_TRUE(waitUntil([&] { return !frames.isEmpty(); }));
    EXPECT_EQ(statuses.size(), 0);
    EXPECT_EQ(changing->status(), NetworkImageItem::Status::Ready);
}

// A service-desk queue's icon is an SVG shape drawn in the tint; a raster picture keeps its
// own colours, and without a tint the shape keeps the document's.
TEST_F(NetworkImageTest, ATintColoursAnSvgShapeAndLeavesARasterPictureAsItIs)
{
    // The PNG form ("?format=png") and the document itself get the same SVG answer.
    site->route("GET", QStringLiteral("/queue.svg"), [](const auto &, const auto &) {
        fake_jira::FakeResponse response;
        response.body = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#000000"/></svg>)";
        response.withHeader("Content-Type", "image/svg+xml");
        return response;
    });
    const QColor accent(QStringLiteral("#0052CC"));
    auto shape = show(site->url(QStringLiteral("/queue.svg")));
    auto picture = show(site->url(QStringLiteral("/other")));
    ASSERT_TRUE(shape && picture);
    picture->setX(100);
    shape->setTint(accent);
    picture->setTint(accent);
    ASSERT_TRUE(waitUntil([&] {
        return shape->status() == NetworkImageItem::Status::Ready && picture->status() == NetworkImageItem::Status::Ready;
    }));
    ASSERT_TRUE(waitUntil([&] { return window.grabWindow().pixelColor(4, 4) == accent; }))
        << window.grabWindow().pixelColor(4, 4).name().toStdString();
    EXPECT_EQ(window.grabWindow().pixelColor(104, 4), QColor(Qt::red));

    shape->setTint(QColor());
    EXPECT_TRUE(waitUntil([&] { return window.grabWindow().pixelColor(4, 4) == QColor(Qt::black); }));
}

// The picture item the screens use: a stand-in while the picture loads (small) and when it
// fails (the item's size), the caller's own error picture where it gives one.
TEST_F(NetworkImageTest, TheStandInShowsWhileLoadingAndOnFailureInTheCallersPictureWhereGiven)
{
    const QByteArray errorSvg = R"(<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='8'/></svg>)";
    struct Case
    {
        const char *path;
        bool ownPicture;
        /// Which shows: the picture, the stand-in or the caller's error picture; and its width.
        bool picture;
        bool standIn;
        bool errorPicture;
        qreal width;
        bool failed;
    };
    const Case cases[] = {
        {"/avatar", false, false, true, false, 8, false},
        {"/avatar", true, false, false, true, 8, false},
        {"/missing", false, false, true, false, 24, true},
        {"/missing", true, false, false, true, 24, true},
        {"/other", true, true, false, false, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.ownPicture ? " own" : ""));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Trelliq.CoreWidgets\nNetworkImage { width: 24; height: 24 }", QUrl());
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(item);
        item->setParentItem(window.contentItem());
        if (c.ownPicture)
            item->setProperty("errorSvg", QString::fromLatin1(errorSvg));
        item->setProperty("url", site->url(QLatin1String(c.path)).toString());
        // The picture, the app's stand-in icon and the caller's error picture, in that order.
        const QList<QQuickItem *> parts = item->childItems();
        ASSERT_EQ(parts.size(), 3);
        auto *image = qobject_cast<NetworkImageItem *>(parts[0]);
        QQuickItem *standIn = parts[1];
        QQuickItem *errorPicture = parts[2];
        ASSERT_TRUE(image);
        ASSERT_TRUE(QByteArray(standIn->metaObject()->className()).startsWith("PelmoraIcon"));
        const auto settled = [&] {
            const NetworkImageItem::Status status = image->status();
            return QByteArray(c.path) == "/avatar" ? status == NetworkImageItem::Status::Loading
                                                   : status != NetworkImageItem::Status::Loading;
        };
        ASSERT_TRUE(waitUntil(settled));
        EXPECT_EQ(image->isVisible(), c.picture);
        EXPECT_EQ(standIn->isVisible(), c.standIn);
        EXPECT_EQ(errorPicture->isVisible(), c.errorPicture);
        EXPECT_EQ(item->property("failed").toBool(), c.failed);
        if (!c.picture)
            EXPECT_EQ((c.standIn ? standIn : errorPicture)->width(), c.width);
    }
    hold->release();
}

} // namespace
