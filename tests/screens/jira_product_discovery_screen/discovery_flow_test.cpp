#include "../project_mode_view_screen/project_app_flow_test.h"

#include "support/await.h"
#include "support/fake_jira/discovery_routes.h"

#include <QQuickItem>

using testing_support::waitUntil;

namespace {

// The road by taps on the fake Cloud site: signed in, Projects, the discovery project PD,
// a view picked; the app started again opens PD on that view.
class DiscoveryFlowTest : public ProjectAppFlowTest
{
protected:
    DiscoveryFlowTest()
    {
        useCloud();
        windowSize = QSize(400, 800);
        fake_jira::DiscoveryRoutes::install(site, 40);
    }

    QString heading() const
    {
        QQuickItem *title = shownItem(QStringLiteral("jpdHeading"));
        return title ? title->property("text").toString() : QString();
    }

    /// Whether the popup holding the item stands fully shown (its fade-in over).
    bool popupOpen(const QString &name) const
    {
        for (QQuickItem *item = shownItem(name); item; item = item->parentItem())
            if (item->inherits("QQuickPopupItem"))
                return item->opacity() == 1.0;
        return false;
    }

    /// The rows of the list shown; 0 when the view shows no idea.
    int cardCount() const
    {
        if (shownItem(QStringLiteral("jpdEmpty")))
            return 0;
        QQuickItem *cards = shownItem(QStringLiteral("jpdCards"));
        return cards ? cards->property("count").toInt() : -1;
    }

    /// The app as a person starts it again: the same stored account, preferences and database,
    /// a new engine and scope.
    void startAgain()
    {
        view.reset();
        mainApp.reset();
        AppStores kept = scope->stores;
        scope.reset();
        scope.emplace(QStringLiteral("Trelliq"), TileTemplates{}, kept);
        again.emplace();
        QObject::connect(&*again, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                qmlWarnings << warning.toString();
        });
        scope->attach(*again);
        mainApp = std::make_unique<MainApp>(FlavorConfig{QStringLiteral("trelliq")}, QStringLiteral("en"), *scope->app,
                                            scope->components->get<AppBloc>(),
                                            scope->components->get<LanguageBloc>(), scope->app->navigator(), [] {});
        view.emplace(*again, QUrl(QStringLiteral("qrc:/Trelliq/App/qml/Main.qml")));
        ASSERT_TRUE(view->error().isEmpty()) << view->error().toStdString();
        view->window()->resize(windowSize);
        ASSERT_TRUE(view->show());
        mainApp->initState();
    }

    void TearDown() override
    {
        AppFlowTest::TearDown();
        again.reset();
    }

    std::optional<QQmlEngine> again;
};

TEST_F(DiscoveryFlowTest, ProjectsOpenADiscoveryProjectThatReopensOnThePickedView)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_PD")));
    tap(QStringLiteral("projectRow_others_PD"));
    ASSERT_TRUE(waitForItem(QStringLiteral("jpd")));
    ASSERT_TRUE(waitUntil([&] { return cardCount() == 35; })) << cardCount();
    EXPECT_EQ(heading(), QStringLiteral("All ideas"));

    tap(QStringLiteral("jpdViewsButton"));
    ASSERT_TRUE(waitForItem(QStringLiteral("jpdViewRow_3")));
    // A board at the top of a set is not shown here yet: its row does nothing.
    EXPECT_FALSE(shownItem(QStringLiteral("jpdViewRow_1"))->isEnabled());
    tap(QStringLiteral("jpdViewRow_3"));
    ASSERT_TRUE(waitUntil([&] { return heading() == QStringLiteral("Next up"); })) << heading().toStdString();

    startAgain();
    ASSERT_TRUE(waitForItem(QStringLiteral("jpd")));
    ASSERT_TRUE(waitUntil([&] { return heading() == QStringLiteral("Next up"); })) << heading().toStdString();
    // The view's own filters: the roadmap's "Next" (n % 3 == 1, n % 5 != 0), Impact above 2.
    int nextUp = 0;
    for (int n = 1; n <= 40; ++n)
        nextUp += n % 8 != 0 && n % 3 == 1 && n % 5 >= 2;
    EXPECT_TRUE(waitUntil([&] { return cardCount() == nextUp; })) << cardCount();
}

// Projects, PD, the Filter chip, a field and one of its options, Done: the page shows only the
// ideas of that option; a rating filter by its radio buttons; Clear All and the close button.
TEST_F(DiscoveryFlowTest, TheFilterSheetNarrowsTheIdeasShown)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_PD")));
    tap(QStringLiteral("projectRow_others_PD"));
    ASSERT_TRUE(waitForItem(QStringLiteral("jpd")));
    ASSERT_TRUE(waitUntil([&] { return cardCount() == 35; })) << cardCount();

    tap(QStringLiteral("jpdFilterChip"));
    ASSERT_TRUE(waitForItem(QStringLiteral("filterSheet")));
    // The sheet's scene once it stands open, not while it slides in.
    ASSERT_TRUE(topStillItem(QStringLiteral("filterSheetClose")));
    ASSERT_TRUE(waitUntil([&] { return popupOpen(QStringLiteral("filterSheet")); }));
    expectScene(QStringLiteral("filter-fields"));
    EXPECT_FALSE(shownItem(QStringLiteral("filterSheetTitle"))) << "a phone shows the close button alone";
    // The fields by name: Assignee, Creator, Effort, Goals, Impact, Labels, Reporter, Roadmap, ...
    tap(QStringLiteral("filterField_7"));
    ASSERT_TRUE(waitForItem(QStringLiteral("filterCheck_0")));
    tap(QStringLiteral("filterCheck_0"));
    tap(QStringLiteral("filterDone"));
    // Ideas on the roadmap's "Now": n % 3 == 0 and n % 5 != 0, archived ones (n % 8 == 0) aside.
    int now = 0;
    for (int n = 1; n <= 40; ++n)
        now += n % 3 == 0 && n % 5 != 0 && n % 8 != 0;
    ASSERT_TRUE(waitUntil([&] { return cardCount() == now; })) << cardCount();
    ASSERT_TRUE(waitForItem(QStringLiteral("filterRow_0")));
    ASSERT_TRUE(topStillItem(QStringLiteral("filterRow_0")));
    ASSERT_TRUE(waitUntil([&] { return popupOpen(QStringLiteral("filterSheet")); }));
    expectScene(QStringLiteral("filter-chosen"));

    // A second filter by its radio buttons: Impact "greater than", then a tap on the row of
    // "is" (0, which no idea has), Done: nothing shows; Clear All shows every idea again.
    tap(QStringLiteral("filterField_4"));
    ASSERT_TRUE(waitForItem(QStringLiteral("filterRadio_2")));
    tap(QStringLiteral("filterRadio_2"));
    EXPECT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("filterRadio_2"))->property("checked").toBool(); }));
    tap(QStringLiteral("filterChoice_0"));
    EXPECT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("filterRadio_0"))->property("checked").toBool(); }));
    EXPECT_FALSE(shownItem(QStringLiteral("filterRadio_2"))->property("checked").toBool());
    tap(QStringLiteral("filterDone"));
    ASSERT_TRUE(waitUntil([&] { return cardCount() == 0; })) << cardCount();
    tap(QStringLiteral("filterClearAll"));
    ASSERT_TRUE(waitUntil([&] { return cardCount() == 35; })) << cardCount();
    tap(QStringLiteral("filterSheetClose"));
    EXPECT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("filterSheet")); }));
    EXPECT_EQ(cardCount(), 35);
}

// Projects, PD, a view picked, a card tapped: the idea opens over the screen with its key and
// summary; closing it leaves the card marked as the opened one.
TEST_F(DiscoveryFlowTest, ATappedCardOpensItsIdeaAndClosesBackToTheList)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_PD")));
    tap(QStringLiteral("projectRow_others_PD"));
    ASSERT_TRUE(waitForItem(QStringLiteral("jpd")));
    ASSERT_TRUE(waitUntil([&] { return cardCount() == 35; })) << cardCount();
    tap(QStringLiteral("jpdViewsButton"));
    ASSERT_TRUE(waitForItem(QStringLiteral("jpdViewRow_3")));
    tap(QStringLiteral("jpdViewRow_3"));
    ASSERT_TRUE(waitUntil([&] { return heading() == QStringLiteral("Next up"); })) << heading().toStdString();
    ASSERT_TRUE(waitUntil([&] { return cardCount() > 0; }));
    QObject *picker = shownItem(QStringLiteral("jpd"))->findChild<QObject *>(QStringLiteral("jpdViewPicker"));
    ASSERT_TRUE(picker);
    ASSERT_TRUE(waitUntil([&] { return !picker->property("visible").toBool(); })) << "the picker has closed";
    expectScene(QStringLiteral("next-up"));

    QQuickItem *card = topStillItem(QStringLiteral("jpdCard_0"));
    ASSERT_TRUE(card);
    tap(card);
    ASSERT_TRUE(waitForItem(QStringLiteral("dialogSubmit")));
    ASSERT_TRUE(waitUntil([&] { return popupOpen(QStringLiteral("dialogSubmit")); }));
    QObject *adapter = shownItem(QStringLiteral("jpd"))->findChild<QObject *>(QStringLiteral("jpdAdapter"));
    ASSERT_TRUE(adapter);
    const QString opened = adapter->property("openedIdeaKey").toString();
    EXPECT_TRUE(opened.startsWith(QStringLiteral("PD-"))) << opened.toStdString();
    QQuickItem *message = shownItem(QStringLiteral("dialogMessage"));
    ASSERT_TRUE(message);
    EXPECT_FALSE(message->property("text").toString().isEmpty()) << "the idea's summary";
    expectScene(QStringLiteral("idea-open"));
    tap(QStringLiteral("dialogSubmit"));
    ASSERT_TRUE(waitForDialogGone());
    EXPECT_TRUE(shownItem(QStringLiteral("jpdCards")));
    EXPECT_TRUE(adapter->property("rows").toList().first().toMap().value(QStringLiteral("opened")).toBool());
}

} // namespace
