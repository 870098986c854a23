#include "share_app_fixture.h"

#include "platform/share_handoff/share_names.h"
#include "platform/share_handoff/share_places.h"
#include "platform/share_handoff/share_url.h"

#include "qml/shot_checks.h"
#include "support/fake_jira/tiny_video.h"

#include <QQuickWindow>
#include <QUrl>

#include <gtest/gtest.h>

// The share screen woken by hand-offs of the share program's form, signed in to the fake
// Data Center site at phone, tablet and desktop sizes, light and dark: one of files (a
// picture, a PDF and a video with its length and frame) and one of a link and a text
// only. Each shot passes the shared checks; with TRELLIQ_SCREENSHOTS=DIR each is also
// saved as DIR/share_<case>_<mode>.png.
namespace {

using testing_support::waitUntil;

struct ShareMode
{
    const char *name;
    bool dark;
    QSize size;
};

class ShareGallery : public ShareAppTest, public testing::WithParamInterface<ShareMode>
{
protected:
    ShareGallery() { windowSize = GetParam().size; }

    void prepare() override
    {
        ShareAppTest::prepare();
        scope->theme().setDark(GetParam().dark);
        ASSERT_TRUE(waitUntil([&] { return scope->theme().dark() == GetParam().dark; }));
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
    }

    /// A copy in the container as the share program leaves it; its file URL.
    QString copy(const QString &name, const QByteArray &bytes)
    {
        QFile file(container() + QLatin1Char('/') + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return QUrl::fromLocalFile(file.fileName()).toString(QUrl::FullyEncoded);
    }

    /// Wakes the app with the hand-off of this form and waits for its share screen.
    void wake(RedirectType form)
    {
        const QString socket = LocalSocketSharedItems::socketPath(QStringLiteral("trelliq-share-trelliq"));
        ASSERT_TRUE(LocalSocketSharedItems::handOver(socket, {ShareUrl::openingUrl(kApp, form)}));
        ASSERT_TRUE(waitForItem(QStringLiteral("shareScreen")));
    }

    void shoot(const char *name)
    {
        SCOPED_TRACE(name);
        QQuickWindow &window = *view->window();
        const QString file = QStringLiteral("share_%1_%2.png").arg(QLatin1String(name), QLatin1String(GetParam().name));
        testing_support::checkShot(window, file, GetParam().dark, warnings, QPoint(window.width() - 4, window.height() / 2));
    }

    QStringList warnings;
};

TEST_P(ShareGallery, FilesAndTextsHandedOff)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("homeBar")) || shownItem(QStringLiteral("homeRail")); }));
    ASSERT_TRUE(SharePlaces::makePrivateFolder(container()));

    const QString video = copy(QStringLiteral("Site visit, north wing.mp4"), fake_jira::TinyVideo::mp4());
    const QString frame = copy(ShareNames::thumbnailName(QStringLiteral("Site visit, north wing.mp4")), png(QSize(64, 48)));
    ASSERT_TRUE(store->putMedia({{copy(QStringLiteral("whiteboard.png"), png()), std::nullopt, std::nullopt, SharedMediaType::image},
                                 {copy(QStringLiteral("Quarterly report 2026.pdf"), "%PDF-1.4\n"), std::nullopt, std::nullopt,
                                  SharedMediaType::file},
                                 {video, frame, 1000, SharedMediaType::video}},
                                0));
    ASSERT_NO_FATAL_FAILURE(wake(RedirectType::media));
    ASSERT_TRUE(waitForItem(QStringLiteral("shareTile2")));
    EXPECT_EQ(shownItem(QStringLiteral("shareCount"))->property("text").toString(), QStringLiteral("3 items"));
    ASSERT_NO_FATAL_FAILURE(shoot("files"));

    tap(QStringLiteral("shareCancel"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().depth() == 1 && !shownItem(QStringLiteral("shareScreen")); }));

    ASSERT_TRUE(store->putTexts({QStringLiteral("https://jira.example.com/browse/TRL-12"),
                                 QStringLiteral("Notes from the site visit")},
                                0));
    ASSERT_NO_FATAL_FAILURE(wake(RedirectType::text));
    EXPECT_EQ(shownItem(QStringLiteral("shareCount"))->property("text").toString(), QStringLiteral("2 items"));
    EXPECT_FALSE(shownItem(QStringLiteral("shareTile0"))) << "texts make no tiles";
    ASSERT_NO_FATAL_FAILURE(shoot("texts"));
}

INSTANTIATE_TEST_SUITE_P(Modes, ShareGallery,
                         testing::Values(ShareMode{"phone_light", false, {375, 812}},
                                         ShareMode{"phone_dark", true, {375, 812}},
                                         ShareMode{"tablet_light", false, {820, 1180}},
                                         ShareMode{"tablet_dark", true, {820, 1180}},
                                         ShareMode{"desktop_light", false, {1280, 800}},
                                         ShareMode{"desktop_dark", true, {1280, 800}}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
