// The releases tab by taps in the real app on the fake Cloud site: from the
// sign-in through Projects and TRL to its Releases tab, a version created,
// released, archived and deleted, and a version's issues.
#include "../project_mode_view_screen/project_app_flow_test.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/project_tools.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

#include <optional>

using testing_support::waitUntil;

namespace {

// Drives the releases tab through the real app by taps, drags and typed text, then checks both the
// items on screen and what the fake site stored or was asked. Tests that need a loaded list begin
// with openReleases; the two that hold back the first load repeat its steps themselves, because
// openReleases waits for a card that cannot appear before the answer. Answers arrive while the
// event loop runs, so an outcome is polled with waitUntil or waitForItem before it is relied on.
// Cards are addressed by their position in the shown list, not by version id.
class ReleasesFlowTest : public ProjectAppFlowTest
{
protected:
    // Wide enough for the eight tabs side by side: the list and the version's issues beside it.
    ReleasesFlowTest()
    {
        // The constructor runs before SetUp and the test body, so both settings are in place when
        // the window and the sign-in come to use them.
        useCloud();
        windowSize = QSize(1280, 800);
    }

    // An ASSERT in here ends only this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
    // to stop the test as well.
    void openReleases()
    {
        ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
        ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_TRL")));
        tap(QStringLiteral("projectRow_others_TRL"));
        // Tab names count from zero: the last of eight titles belongs to "tab7". Another tab would
        // change this count and that index together.
        ASSERT_TRUE(waitUntil([&] { return titles().size() == 8; })) << titles().join(u'|').toStdString();
        ASSERT_EQ(titles().last(), QStringLiteral("Releases"));
        tap(QStringLiteral("tab7"));
        ASSERT_TRUE(waitForItem(QStringLiteral("projectReleases")));
        // Waiting for the second card means the tests may use cards 0 and 1 straight away.
        ASSERT_TRUE(waitForItem(QStringLiteral("versionCard_1")));
    }

    /// The site's version of this name, or null.
    const boost::json::object *stored(const char *name)
    {
        // The result points into the site's own array, so a create or delete can invalidate it.
        // Look the version up again after each change instead of keeping the pointer.
        for (const auto &version : site.seed()->tools->versions)
            if (version.as_object().at("name") == name)
                return &version.as_object();
        return nullptr;
    }

    // A missing version and a missing key both read as false. This can therefore be polled for
    // true at any time, but false alone does not show that the version exists.
    bool flag(const char *name, const char *key)
    {
        const auto *version = stored(name);
        return version && version->contains(key) && version->at(key) == true;
    }

    QString text(const QString &item) const
    {
        // An item that is not shown gives an empty text, so a comparison with a real text fails in
        // the expectation instead of crashing on null.
        QQuickItem *found = shownItem(item);
        return found ? found->property("text").toString() : QString();
    }

    /// Opens the card's menu and taps one of its actions.
    void act(int card, const char *action)
    {
        // The row's name is built from the action: act(2, "release") taps versionMenu_2, then
        // versionAction_release. Nothing is awaited after the last tap; the caller waits for the
        // sheet or dialog that this action opens.
        tap(QStringLiteral("versionMenu_%1").arg(card));
        const QString row = QStringLiteral("versionAction_") + QLatin1String(action);
        ASSERT_TRUE(waitForItem(row));
        tap(row);
    }
};

TEST_F(ReleasesFlowTest, AVersionIsCreatedReleasedArchivedAndDeletedByTaps)
{
    ASSERT_NO_FATAL_FAILURE(openReleases());
    EXPECT_EQ(text(QStringLiteral("versionName_0")), QStringLiteral("1.0"));
    EXPECT_EQ(text(QStringLiteral("releasesStatusChip")), QStringLiteral("All status \u25BE"));
    // A card shows a description and dates only where its version has them.
    EXPECT_EQ(text(QStringLiteral("versionAbout_0")), QStringLiteral("First release"));
    EXPECT_EQ(text(QStringLiteral("versionDates_0")), QStringLiteral("Start: 2026-01-05 \u2022 Release: 2026-02-01"));
    EXPECT_FALSE(shownItem(QStringLiteral("versionAbout_1")));
    EXPECT_FALSE(shownItem(QStringLiteral("versionDates_1")));
    EXPECT_FALSE(shownItem(QStringLiteral("versionBusy_0")));

    tap(QStringLiteral("releasesCreateButton"));
    ASSERT_TRUE(waitForItem(QStringLiteral("createVersionName")));
    type(QStringLiteral("createVersionName"), QStringLiteral("2.0"));
    tap(QStringLiteral("createVersionSubmit"));
    // The new version takes index 2, after the two cards checked above, and the rest of the test
    // addresses it by that index.
    ASSERT_TRUE(waitForItem(QStringLiteral("versionCard_2")));
    EXPECT_EQ(text(QStringLiteral("versionName_2")), QStringLiteral("2.0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("releasesMessageBar")));
    EXPECT_EQ(text(QStringLiteral("releasesMessageText")), QStringLiteral("Version 2.0 created"));
    // This is an assert because the request path below dereferences the stored version to read the
    // id the site gave it.
    ASSERT_TRUE(stored("2.0"));
    EXPECT_FALSE(shownItem(QStringLiteral("createVersionSheet")));

    // The card turns busy while its change is sent, and stops when the answer is in.
    auto release = std::make_shared<fake_jira::AnswerHold>();
    // The hold has to be registered before the release is submitted, or the PUT could be answered
    // first. times(1) limits it to one request, so a later PUT to the same version is not held.
    site.addFault("PUT", QStringLiteral("/rest/api/3/version/") + QString::fromUtf8(stored("2.0")->at("id").as_string().c_str()),
                  fake_jira::Fault::normal().heldBy(release).times(1));
    ASSERT_NO_FATAL_FAILURE(act(2, "release"));
    ASSERT_TRUE(waitForItem(QStringLiteral("hotReleaseSheet")));
    EXPECT_EQ(text(QStringLiteral("hotReleaseVersionName")), QStringLiteral("2.0"));
    tap(QStringLiteral("hotReleaseSubmit"));
    // The busy state can be caught reliably only because the answer is still held.
    ASSERT_TRUE(waitForItem(QStringLiteral("versionBusy_2")));
    EXPECT_FALSE(shownItem(QStringLiteral("versionBusy_1")));
    release->release();
    // The stored flag, the card's busy mark and the message change at different moments, so each
    // gets a wait of its own.
    ASSERT_TRUE(waitUntil([&] { return flag("2.0", "released"); }));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("versionBusy_2")); }));
    ASSERT_TRUE(waitUntil([&] { return text(QStringLiteral("releasesMessageText")) == u"Version 2.0 marked as released"; }));

    ASSERT_NO_FATAL_FAILURE(act(2, "archive"));
    ASSERT_TRUE(waitForItem(QStringLiteral("dialogSubmit")));
    tap(QStringLiteral("dialogSubmit"));
    ASSERT_TRUE(waitUntil([&] { return flag("2.0", "archived"); }));
    // The archive and delete dialogs name their button alike. Without this wait, the closing
    // dialog's button could be taken for the next one's.
    ASSERT_TRUE(waitForDialogGone());

    ASSERT_NO_FATAL_FAILURE(act(2, "delete"));
    ASSERT_TRUE(waitForItem(QStringLiteral("dialogSubmit")));
    tap(QStringLiteral("dialogSubmit"));
    ASSERT_TRUE(waitUntil([&] { return !stored("2.0"); }));
    // The deleted version was last in the list, so no other card moves into index 2.
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("versionCard_2")); }));
    ASSERT_TRUE(waitForDialogGone());
    // The bar may still show the archive's message for a turn after the card is gone.
    ASSERT_TRUE(waitUntil([&] { return text(QStringLiteral("releasesMessageText")) == u"Version 2.0 deleted"; }))
        << text(QStringLiteral("releasesMessageText")).toStdString();
}

TEST_F(ReleasesFlowTest, AVersionsIssuesFillTheSecondPaneAndTheStatusChipNarrowsTheList)
{
    ASSERT_NO_FATAL_FAILURE(openReleases());
    EXPECT_TRUE(shownItem(QStringLiteral("releasesSelectHint")));
    // The pane's list asks the version's issues (beside the other tabs' own searches).
    const auto asked = [&] {
        // Each call scans the recorded requests afresh, so the same lambda serves as a single
        // check before the tap and as the polled condition after it.
        for (const auto &sent : site.requestsTo(QStringLiteral("/rest/api/3/search/jql"))) {
            const auto body = boost::json::parse(std::string_view(sent.body.constData(), std::size_t(sent.body.size())));
            if (body.at("jql") == R"(project = "TRL" AND fixVersion = "1.0")")
                return true;
        }
        return false;
    };
    EXPECT_FALSE(asked());
    const auto highlighted = [&](const char *card) { return shownItem(QLatin1String(card))->property("highlighted").toBool(); };
    EXPECT_FALSE(highlighted("versionCard_0"));
    tap(QStringLiteral("versionCard_0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("releasesPane_10200")));
    ASSERT_TRUE(waitUntil(asked));
    EXPECT_FALSE(shownItem(QStringLiteral("releasesSelectHint")));
    // The chosen version's card is marked.
    EXPECT_TRUE(highlighted("versionCard_0"));
    EXPECT_FALSE(highlighted("versionCard_1"));

    tap(QStringLiteral("releasesStatusChip"));
    ASSERT_TRUE(waitForItem(QStringLiteral("releasesStatusRow_0")));
    tap(QStringLiteral("releasesStatusRow_0"));
    ASSERT_TRUE(waitUntil([&] { return text(QStringLiteral("releasesStatusChip")) == u"Unreleased \u25BE"; }));
    // Indexes follow the filtered list: with 1.0 left out, 1.1 is card 0 and there is no card 1.
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("versionCard_1")); }));
    EXPECT_EQ(text(QStringLiteral("versionName_0")), QStringLiteral("1.1"));

    // The status filter is still on, so the search narrows a list that is already narrowed.
    type(QStringLiteral("releasesSearch"), QStringLiteral("zz"));
    ASSERT_TRUE(waitForItem(QStringLiteral("releasesEmpty")));
}

TEST_F(ReleasesFlowTest, PullingTheListFarDownLoadsItAgain)
{
    ASSERT_NO_FATAL_FAILURE(openReleases());
    const auto loads = [&] { return site.requestsTo(QStringLiteral("/rest/api/3/project/TRL/versions")).size(); };
    // Counted after the tab has loaded, so the first load is not taken for one caused by a pull.
    const auto before = loads();
    // A short pull only moves the list.
    ASSERT_NO_FATAL_FAILURE(dragBy(QStringLiteral("releasesList"), 40, 200));
    ASSERT_TRUE(waitForItem(QStringLiteral("versionCard_1")));
    EXPECT_EQ(loads(), before);
    ASSERT_NO_FATAL_FAILURE(dragBy(QStringLiteral("releasesList"), 300, 200));
    ASSERT_TRUE(waitUntil([&] { return loads() == before + 1; }));
    ASSERT_TRUE(waitForItem(QStringLiteral("versionCard_1")));
}

// The cards of a list that comes in are made as it shows, not left to the next frame's polish.
TEST_F(ReleasesFlowTest, TheCardsAreMadeAsTheListComesIn)
{
    auto held = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", QStringLiteral("/rest/api/3/project/TRL/versions"), fake_jira::Fault::normal().heldBy(held).times(1));
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_TRL")));
    tap(QStringLiteral("projectRow_others_TRL"));
    ASSERT_TRUE(waitUntil([&] { return titles().size() == 8; }));
    tap(QStringLiteral("tab7"));
    ASSERT_TRUE(waitForItem(QStringLiteral("releasesLoading")));
    // The loading item can show before the request reaches the site; the held count confirms that
    // an answer is really waiting.
    ASSERT_TRUE(waitUntil([&] { return held->heldCount() >= 1; }));
    // The list exists but is hidden while loading, so it is looked up with findItem and its
    // visibility is asserted separately.
    QQuickItem *list = findItem(view->window()->contentItem(), QStringLiteral("releasesList"));
    ASSERT_TRUE(list);
    ASSERT_FALSE(list->isVisible());
    // Empty means the list has not shown yet, false that it showed without its first card, true
    // that the card was already there.
    std::optional<bool> madeAsShown;
    // Connected after the view's own handler, so this runs after it, in the same emission.
    const QMetaObject::Connection shows = QObject::connect(list, &QQuickItem::visibleChanged, list, [&] {
        // Only the first showing counts; a later one must not overwrite a false with a true.
        if (list->isVisible() && !madeAsShown)
            madeAsShown = findItem(list, QStringLiteral("versionCard_0")) != nullptr;
    });
    held->release();
    // The result is kept instead of asserted at once: a failing ASSERT would return with the
    // handler still connected and its references to these locals dangling.
    const bool shown = waitUntil([&] { return madeAsShown.has_value(); });
    QObject::disconnect(shows);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(*madeAsShown);
}

TEST_F(ReleasesFlowTest, TheTabClosedWhileItsLoadIsHeldEndsQuietly)
{
    auto held = std::make_shared<fake_jira::AnswerHold>();
    // Without times(1), each matching load is held until the release, not just the first.
    site.addFault("GET", QStringLiteral("/rest/api/3/project/TRL/versions"), fake_jira::Fault::normal().heldBy(held));
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_TRL")));
    tap(QStringLiteral("projectRow_others_TRL"));
    ASSERT_TRUE(waitUntil([&] { return titles().size() == 8; }));
    tap(QStringLiteral("tab7"));
    ASSERT_TRUE(waitForItem(QStringLiteral("releasesLoading")));
    ASSERT_TRUE(waitUntil([&] { return held->heldCount() >= 1; }));
    tap(QStringLiteral("projectBack"));
    // Opening the project has moved its row from the others to the recent ones, hence the
    // different name. Seeing it also proves that the tab was left before the answer is let go.
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_recent_TRL")));
    held->release();
    // The late answer now meets a closed tab, and the count of ending blocs must still come down
    // to zero.
    ASSERT_TRUE(waitUntil([&] { return BlocBase::endingCount() == 0; }));
}

} // namespace
