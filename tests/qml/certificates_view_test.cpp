/*
 * Works the certificate list of the real root view with mouse events and checks what is shown,
 * asked and stored. The fixture stores two certificates, loads Main.qml and opens the list as a
 * pending task; a test then finds its items by object name and clicks or drags at scene positions
 * taken from them. Clicks have their effect over the event loop, so outcomes are mostly polled for
 * with waitUntil. Going back home at the end closes what is open, which lets the pending task
 * finish before the fixture goes.
 */
#include "qml/app_scope.h"
#include "qml/approved_scenes.h"
#include "qml/loaded_view.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "network/certificates_manager/certificates_manager.h"
#include "screens/certificates/certificate_list.h"
#include "screens/certificates/certificates_manager_ui.h"
#include "support/await.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

// The certificate list as the user works it: a tap edits, a right click
// offers Delete, a swipe asks to delete.
namespace {

using testing_support::await;
using testing_support::waitUntil;

// Tests find the list already open with the tiles Corporate and Lab in it, so they can click
// straight away.
class CertificatesView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager = scope.services.get<CertificatesManager>();
        // Each add is awaited before the next begins, so the manager lists Corporate before Lab;
        // the swipe test compares the list in that order.
        for (const char *tag : {"Corporate", "Lab"}) {
            ClientCertificate certificate;
            certificate.tag = QString::fromLatin1(tag);
            certificate.path = scope.folder.filePath(QStringLiteral("missing.p12"));
            certificate.password = QStringLiteral("secret");
            certificate.baseUrlsEncoded = QString();
            ASSERT_TRUE(await(manager->addCertificate(certificate)));
        }
        // Navigation is set to home and the scope attached to the engine before Main.qml is
        // loaded, so the root view comes up on a known screen with the list opened over it.
        scope.app->navigator().reset(QStringLiteral("home"));
        scope.attach(engine);
        view.emplace(engine, QUrl(QStringLiteral("qrc:/Trelliq/App/qml/Main.qml")));
        ASSERT_TRUE(view->error().isEmpty()) << view->error().toStdString();
        ASSERT_TRUE(view->show());
        // The picker's task stays pending while the sheet is open. It is kept in the fixture so
        // that TearDown can wait for its end.
        picked.emplace(scope.services.get<CertificatesManagerUi>()->showCertificatesListPicker());
        // Once laid out, the sheet holds both tiles inside the window.
        ASSERT_TRUE(waitUntil([&] {
            // A tile can exist before it has a height or lies within the window, and a click at
            // its centre would then miss. The corner is tested one pixel inside the tile, so a
            // tile that ends right at the window's edge still counts.
            QQuickItem *lab = tile(QStringLiteral("Lab"));
            return lab && lab->height() > 0
                   && view->window()->contentItem()->contains(
                       lab->mapToScene(QPointF(lab->width(), lab->height())) - QPointF(1, 1));
        }));
    }

    void TearDown() override
    {
        // Whatever is still open closes, so the sheet's work ends here.
        scope.app->navigator().reset(QStringLiteral("home"));
        // The picked value is of no interest here, so the task is wrapped in one without a result.
        // It is passed by value: the wrapping coroutine then owns it until it has finished.
        EXPECT_TRUE(testing_support::awaitDone([](QCoro::Task<std::optional<ClientCertificate>> task) -> QCoro::Task<> {
            co_await std::move(task);
        }(std::move(*picked))));
    }

    /// The tile showing this tag.
    QQuickItem *tile(const QString &tag) const
    {
        // The tree is searched anew at every call, and null means that no tile shows the tag. Call
        // it again after a change to the list rather than keep the pointer, since the tile may
        // have been replaced.
        return find(view->window()->contentItem(), [&](QQuickItem *item) {
            if (item->objectName() != QLatin1String("certificateTile"))
                return false;
            // The search for the label starts at the tile, so a label of the same name in another
            // tile can't match.
            QQuickItem *label = findItem(item, QStringLiteral("certificateTag"));
            return label && label->property("text").toString() == tag;
        });
    }

    // Depth first, a parent before its children, over the visual tree. `from` itself is not
    // tested, and null comes back when nothing matches.
    static QQuickItem *find(QQuickItem *from, const std::function<bool(QQuickItem *)> &test)
    {
        for (QQuickItem *child : from->childItems()) {
            if (test(child))
                return child;
            if (QQuickItem *found = find(child, test))
                return found;
        }
        return nullptr;
    }

    // In scene coordinates, which are what QTest's mouse functions take for a window, rounded to
    // whole pixels. The item must not be null.
    QPoint centre(QQuickItem *item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    // Read from the manager rather than the screen, in the manager's order. A certificate without
    // a tag still takes its place, so the length is the number of certificates.
    QStringList tags() const
    {
        QStringList list;
        for (const ClientCertificate &certificate : manager->certificates())
            list << certificate.tag.value_or(QString());
        return list;
    }

    // Members go in reverse order: the task and the view before the engine the view was made in,
    // and the scope with its services last.
    AppScope scope{QStringLiteral("Trelliq")};
    std::shared_ptr<CertificatesManager> manager;
    QQmlEngine engine;
    std::optional<LoadedView> view;
    std::optional<QCoro::Task<std::optional<ClientCertificate>>> picked;
};

TEST_F(CertificatesView, ARightClickAndDeleteConfirmedDeletes)
{
    QTest::mouseClick(view->window(), Qt::RightButton, {}, centre(tile(QStringLiteral("Lab"))));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *item = findItem(view->window()->contentItem(), QStringLiteral("deleteMenuItem"));
        return item && item->isVisible() && item->width() > 0;
    }));
    // Menus take their clicks from the overlay once they are open.
    QQuickItem *remove = findItem(view->window()->contentItem(), QStringLiteral("deleteMenuItem"));
    // The click is part of the polled condition: one that comes before the menu takes clicks is
    // lost, so it is repeated until the dialog is open.
    ASSERT_TRUE(waitUntil([&] {
        QTest::mouseClick(view->window(), Qt::LeftButton, {}, centre(remove));
        return scope.app->dialogs().isOpen();
    }));
    EXPECT_EQ(scope.app->dialogs().message(), QStringLiteral("Are you sure you want to delete this certificate?"));
    scope.app->dialogs().submit();
    // Confirming only starts the deletion; the manager's list shows when it is done.
    ASSERT_TRUE(waitUntil([&] { return tags() == QStringList{QStringLiteral("Corporate")}; }));
    // The shown list follows the manager after a delay counted on the scope's clock, which is
    // moved by hand here. It is moved only after the manager has let go of Lab.
    scope.clock.advanceMs(CertificatesManagerUi::kRebuildDelayMs);
    ASSERT_TRUE(waitUntil([&] { return tile(QStringLiteral("Lab")) == nullptr; }));
    EXPECT_NE(tile(QStringLiteral("Corporate")), nullptr);
}

TEST_F(CertificatesView, ASwipeTowardTheStartAsksAndNoKeepsTheCertificate)
{
    QQuickItem *lab = tile(QStringLiteral("Lab"));
    const QPoint from = centre(lab);
    QTest::mousePress(view->window(), Qt::LeftButton, {}, from);
    // The pointer goes left in twelve moves of 20 pixels, ending where the release comes, at 240.
    // A single jump would not look like a finger being drawn across the tile.
    for (int step = 1; step <= 12; ++step)
        QTest::mouseMove(view->window(), from - QPoint(step * 20, 0));
    QTest::mouseRelease(view->window(), Qt::LeftButton, {}, from - QPoint(240, 0));
    ASSERT_TRUE(waitUntil([&] { return scope.app->dialogs().isOpen(); }));
    scope.app->dialogs().cancel();
    // After the refusal the card must slide back to x 0. Tile and card are looked up again at each
    // try, and findItem gives null for a null tile, so a missing tile only means another try.
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem *card = findItem(tile(QStringLiteral("Lab")), QStringLiteral("certificateCard"));
        return card && card->x() == 0;
    }));
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(tags(), (QStringList{QStringLiteral("Corporate"), QStringLiteral("Lab")}));
}

TEST_F(CertificatesView, ATapOpensTheEditDialogWithTheStoredTag)
{
    QTest::mouseClick(view->window(), Qt::LeftButton, {}, centre(tile(QStringLiteral("Lab"))));
    // The route changes first and the form's items may come later, so the two are waited for in
    // turn.
    ASSERT_TRUE(waitUntil([&] { return scope.app->navigator().currentName() == CertificatesManagerUi::addSheet; }));
    ASSERT_TRUE(waitUntil([&] { return findItem(view->window()->contentItem(), QStringLiteral("tagField")) != nullptr; }));
    QQuickItem *tag = findItem(view->window()->contentItem(), QStringLiteral("tagField"));
    EXPECT_EQ(tag->property("text").toString(), QStringLiteral("Lab"));
    QQuickItem *password = findItem(view->window()->contentItem(), QStringLiteral("passwordField"));
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(password->property("echoMode").toInt(), 2); // TextInput.Password
    // Compared before the file is cleared below, as that changes the form. This section and the
    // one named add belong to the same suite's scenes file.
    testing_support::expectScene(*view->window(), QStringLiteral("edit"));

    // Its file let go, the form asks for one again.
    QQuickItem *clear = findItem(view->window()->contentItem(), QStringLiteral("clearCertificate"));
    ASSERT_TRUE(clear && clear->isVisible());
    QTest::mouseClick(view->window(), Qt::LeftButton, {}, centre(clear));
    // The check mark is hidden, not removed, so its visibility is polled and the item must still
    // be found.
    EXPECT_TRUE(waitUntil([&] { return !findItem(view->window()->contentItem(), QStringLiteral("certificateCheck"))->isVisible(); }));
    EXPECT_FALSE(clear->isVisible());
}

TEST_F(CertificatesView, AddNewOpensAnEmptyForm)
{
    QQuickItem *add = findItem(view->window()->contentItem(), QStringLiteral("addNewButton"));
    ASSERT_TRUE(add);
    QTest::mouseClick(view->window(), Qt::LeftButton, {}, centre(add));
    ASSERT_TRUE(waitUntil([&] { return scope.app->navigator().currentName() == CertificatesManagerUi::addSheet; }));
    ASSERT_TRUE(waitUntil([&] { return findItem(view->window()->contentItem(), QStringLiteral("tagField")) != nullptr; }));
    EXPECT_EQ(findItem(view->window()->contentItem(), QStringLiteral("tagField"))->property("text").toString(), QString());
    testing_support::expectScene(*view->window(), QStringLiteral("add"));
}

} // namespace
