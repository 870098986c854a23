// The backlog's road as a person walks it, offscreen on the fake Data Center site: sign in, pick
// a scrum board in the board list, its backlog icon, create two sprints, drag a backlog card
// onto each, start the first with dates (the board's sprint chip then offers it with its card),
// and delete the other (its card is back in the backlog).
#include "board_app_flow.h"

#include "core/injections/component_scope.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/toasts.h"
#include "screens/board_screen/backlog_boards/bloc/backlog_board_bloc.h"

#include "support/fake_jira/seed_data.h"

#include <QQuickItem>

using testing_support::waitUntil;

namespace {

class BacklogRoad : public BoardAppFlow
{
protected:
    BacklogRoad() { windowSize = QSize(1280, 800); }

    BacklogBoardBloc &backlog() { return scope->components->get<BacklogBoardBloc>(); }

    /// The backlog component holds its lists with their issues and is idle.
    bool backlogSettled()
    {
        return waitUntil([&] {
            const auto *loaded = std::get_if<BacklogBoardLoaded>(&backlog().state());
            return loaded && !loaded->isLoading && !loaded->isLoadingSprints && backlog().runningCount() == 0;
        });
    }

    /// The backlog's list of this name, with the issue keys it holds.
    QStringList keysIn(const QString &list)
    {
        const auto *loaded = std::get_if<BacklogBoardLoaded>(&backlog().state());
        if (!loaded)
            return {};
        for (const model::Sprint &sprint : loaded->sprints)
            if (sprint.name == list) {
                QStringList keys;
                for (const model::IssuePtr &issue : sprint.issues.value_or(QList<model::IssuePtr>{}))
                    keys << issue->key.value_or(QString());
                return keys;
            }
        return {};
    }

    /// The shown item of this name inside the backlog's section of this name.
    QQuickItem *inSection(const QString &section, const QString &name) const
    {
        QQuickItem *list = shownItem(QStringLiteral("backlogList_") + section);
        if (!list)
            return nullptr;
        for (QQuickItem *item : findItems(list, name))
            if (item->isVisible())
                return item;
        return nullptr;
    }

    void openBoardsFromTheHomeSheet()
    {
        // The wide window's side rail in place of the bottom bar.
        tap(QStringLiteral("railItem0"));
        ASSERT_TRUE(waitForItem(QStringLiteral("homeChoice0")));
        QQuickItem *boards = nullptr;
        for (int row = 0; QQuickItem *choice = shownItem(QStringLiteral("homeChoice%1").arg(row)); ++row)
            if (choice->property("text").toString() == QStringLiteral("Boards"))
                boards = choice;
        ASSERT_TRUE(boards) << "the sheet offers the board list";
        // The row's own click: the sheet may still be sliding up under a mouse.
        ASSERT_TRUE(QMetaObject::invokeMethod(boards, "clicked"));
        ASSERT_TRUE(waitForItem(QStringLiteral("boardRow_all_0")));
    }

    /// The pencil, a name typed, the form's create: the new sprint's section shows.
    void createSprint(const QString &name)
    {
        tap(QStringLiteral("backlogCreateSprint"));
        ASSERT_TRUE(waitForItem(QStringLiteral("sprintNameField")));
        type(QStringLiteral("sprintNameField"), name);
        tap(QStringLiteral("sprintFormSave"));
        ASSERT_TRUE(waitForItem(QStringLiteral("backlogList_") + name));
        ASSERT_TRUE(backlogSettled());
    }

    /// Holds the backlog's first card and lets it go on the section's "Add to sprint" target.
    QString dragFirstBacklogCardOnto(const QString &section)
    {
        const QString key = keysIn(QStringLiteral("Backlog")).value(0);
        EXPECT_FALSE(key.isEmpty());
        EXPECT_TRUE(waitUntil([&] { return card(key) && still(card(key)); })) << key.toStdString();
        holdOn(card(key));
        EXPECT_TRUE(waitUntil([&] { return inSection(section, QStringLiteral("addToSprintTarget")) != nullptr; }));
        QQuickItem *target = inSection(section, QStringLiteral("addToSprintTarget"));
        if (!target)
            return {};
        glide(centre(target));
        release();
        EXPECT_TRUE(waitUntil([&] { return keysIn(section).contains(key); })) << key.toStdString();
        EXPECT_TRUE(backlogSettled());
        return key;
    }

    /// The section's menu, then the sheet's row of this action.
    void sprintAction(const QString &section, const QString &action)
    {
        ASSERT_TRUE(waitUntil([&] { return inSection(section, QStringLiteral("sectionMenu")) != nullptr; }));
        tap(inSection(section, QStringLiteral("sectionMenu")));
        ASSERT_TRUE(waitForItem(QStringLiteral("sprintActionsSheet")));
        tap(QStringLiteral("sprintAction_") + action);
    }

    /// The sprint of this name as the site holds it.
    const boost::json::object *siteSprint(const QString &name)
    {
        for (const auto &sprint : site.seed()->agile.at("sprints").as_array())
            if (sprint.as_object().at("name").as_string() == name.toStdString())
                return &sprint.as_object();
        return nullptr;
    }
};

TEST_F(BacklogRoad, CreateTwoSprintsFillThemStartOneAndDeleteTheOther)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(waitForHome());

    // The board list, and the OPS scrum board of the two named "Ops flow".
    ASSERT_NO_FATAL_FAILURE(openBoardsFromTheHomeSheet());
    ASSERT_TRUE(waitForItem(QStringLiteral("boardRow_all_6")));
    tap(QStringLiteral("boardRow_all_6"));
    ASSERT_TRUE(waitForItem(QStringLiteral("boardFrame")));
    ASSERT_TRUE(settled());
    ASSERT_EQ(board().shownBoard()->id, 7);
    EXPECT_FALSE(shownItem(QStringLiteral("sprintChip_All sprints"))) << "no sprint yet";

    // Its backlog, and two new sprints.
    tap(QStringLiteral("boardBacklogIcon"));
    ASSERT_TRUE(waitForItem(QStringLiteral("backlogList_Backlog")));
    ASSERT_TRUE(backlogSettled());
    ASSERT_GE(keysIn(QStringLiteral("Backlog")).size(), 2);
    site.clearRequests();
    ASSERT_NO_FATAL_FAILURE(createSprint(QStringLiteral("Road sprint A")));
    EXPECT_EQ(site.requestsTo(QStringLiteral("/rest/greenhopper/1.0/sprint/7")).size(), 1) << "one create on Data Center";
    ASSERT_NO_FATAL_FAILURE(createSprint(QStringLiteral("Road sprint B")));
    ASSERT_TRUE(siteSprint(QStringLiteral("Road sprint A")) && siteSprint(QStringLiteral("Road sprint B")));
    EXPECT_EQ(siteSprint(QStringLiteral("Road sprint A"))->at("state"), "future");

    // A backlog card onto each: the site holds it in that sprint.
    const QString first = dragFirstBacklogCardOnto(QStringLiteral("Road sprint A"));
    ASSERT_FALSE(first.isEmpty());
    const QString second = dragFirstBacklogCardOnto(QStringLiteral("Road sprint B"));
    ASSERT_FALSE(second.isEmpty());
    EXPECT_FALSE(keysIn(QStringLiteral("Backlog")).contains(first));
    EXPECT_FALSE(keysIn(QStringLiteral("Backlog")).contains(second));
    EXPECT_EQ(site.requestsTo(QStringLiteral("/rest/greenhopper/1.0/sprint/rank")).size(), 2);

    // Start the first with dates: a start day and time, and two weeks.
    ASSERT_NO_FATAL_FAILURE(sprintAction(QStringLiteral("Road sprint A"), QStringLiteral("startSprint")));
    ASSERT_TRUE(waitForItem(QStringLiteral("sprintFormSave")));
    QObject *form = shownItem(QStringLiteral("editSprint"))->property("form").value<QObject *>();
    ASSERT_TRUE(form);
    tap(QStringLiteral("sprintStartField"));
    ASSERT_TRUE(waitUntil([&] { return form->property("pickerStep").toString() == u"startDay"; }));
    QMetaObject::invokeMethod(form, "pickDay", Q_ARG(QDateTime, QDateTime(QDate(2026, 12, 21), QTime(0, 0))));
    QMetaObject::invokeMethod(form, "pickTime", Q_ARG(int, 9), Q_ARG(int, 0));
    QMetaObject::invokeMethod(form, "chooseDuration", Q_ARG(int, 2));
    EXPECT_EQ(form->property("startDate").toString(), QStringLiteral("2026-12-21 09:00"));
    EXPECT_EQ(form->property("endDate").toString(), QStringLiteral("2027-01-04 09:00"));
    tap(QStringLiteral("sprintFormSave"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->toasts().text() == QStringLiteral("Sprint has started !"); }))
        << scope->app->toasts().text().toStdString();
    EXPECT_EQ(siteSprint(QStringLiteral("Road sprint A"))->at("state"), "active");
    ASSERT_TRUE(backlogSettled());

    // The board's sprint chip offers it, and chosen it shows its card.
    tap(QStringLiteral("backlogBack"));
    ASSERT_TRUE(waitForItem(QStringLiteral("boardFrame")));
    ASSERT_TRUE(settled());
    tap(QStringLiteral("sprintChip_All sprints"));
    ASSERT_TRUE(waitForItem(QStringLiteral("sprintRow_1")));
    EXPECT_EQ(shownItem(QStringLiteral("sprintRow_1"))->property("modelData").toString(), QStringLiteral("Road sprint A"));
    EXPECT_FALSE(shownItem(QStringLiteral("sprintRow_2"))) << "a future sprint is not on the board";
    tap(QStringLiteral("sprintRow_1"));
    ASSERT_TRUE(waitForItem(QStringLiteral("sprintChip_Road sprint A"))) << [&] {
        std::string held;
        for (const model::Sprint &sprint : loaded().sprints)
            held += sprint.name.value_or(QString()).toStdString() + (sprint.isSelected ? "+ " : " ");
        return held;
    }();
    ASSERT_TRUE(settled());
    ASSERT_TRUE(waitUntil([&] { return card(first) != nullptr; })) << "the started sprint's card";
    EXPECT_FALSE(card(second)) << "the other sprint's card is not on the board";

    // The backlog again: delete the future sprint, confirmed; its card is back in the backlog.
    tap(QStringLiteral("boardBacklogIcon"));
    ASSERT_TRUE(waitForItem(QStringLiteral("backlogList_Road sprint B")));
    ASSERT_TRUE(backlogSettled());
    ASSERT_NO_FATAL_FAILURE(sprintAction(QStringLiteral("Road sprint B"), QStringLiteral("deleteSprint")));
    ASSERT_TRUE(waitUntil([&] { return scope->app->dialogs().isOpen(); }));
    scope->app->dialogs().submit();
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("backlogList_Road sprint B")); }));
    ASSERT_TRUE(backlogSettled());
    EXPECT_FALSE(siteSprint(QStringLiteral("Road sprint B")));
    EXPECT_TRUE(keysIn(QStringLiteral("Backlog")).contains(second));
    EXPECT_TRUE(keysIn(QStringLiteral("Road sprint A")).contains(first));
}

TEST_F(BacklogRoad, ATappedCardShowsItsIssuesDetailsBesideTheLists)
{
    ASSERT_NO_FATAL_FAILURE(openBoard(1, "TRL board", "scrum"));
    tap(QStringLiteral("boardBacklogIcon"));
    ASSERT_TRUE(waitForItem(QStringLiteral("backlogList_Backlog")));
    ASSERT_TRUE(backlogSettled());
    EXPECT_FALSE(shownItem(QStringLiteral("backlogSecondPane"))) << "no pane before a card is tapped";
    EXPECT_TRUE(shownItem(QStringLiteral("backlogQuickFilter_0"))) << "the board's quick filters";

    const QString key = keysIn(QStringLiteral("Backlog")).value(0);
    ASSERT_TRUE(waitUntil([&] { return card(key) && still(card(key)); })) << key.toStdString();
    tap(card(key));
    ASSERT_TRUE(waitForItem(QStringLiteral("backlogSecondPane")));
    QQuickItem *pane = shownItem(QStringLiteral("backlogSecondPane"));
    // The pane holds the issue's details, read from the site, not an empty box.
    ASSERT_TRUE(waitUntil([&] {
        for (QQuickItem *fields : findItems(pane, QStringLiteral("detailsFields")))
            if (fields->isVisible())
                return true;
        return false;
    }));
    EXPECT_FALSE(site.requestsTo(QStringLiteral("/rest/api/2/issue/") + key).isEmpty());
    EXPECT_GT(pane->width(), 0);
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("home")) << "nothing pushed over the backlog";

    // Another card replaces the issue beside the lists.
    const QString next = keysIn(QStringLiteral("Backlog")).value(1);
    ASSERT_TRUE(waitUntil([&] { return card(next) && still(card(next)); }));
    tap(card(next));
    ASSERT_TRUE(waitUntil([&] { return !site.requestsTo(QStringLiteral("/rest/api/2/issue/") + next).isEmpty(); }));
}

// Without quick filters the backlog has no strip for them.
TEST_F(BacklogRoad, ABoardWithoutQuickFiltersHasNoStripForThem)
{
    site.seed()->agile["quickFilters"] = boost::json::array{};
    ASSERT_NO_FATAL_FAILURE(openBoard(1, "TRL board", "scrum"));
    tap(QStringLiteral("boardBacklogIcon"));
    ASSERT_TRUE(waitForItem(QStringLiteral("backlogList_Backlog")));
    ASSERT_TRUE(backlogSettled());
    EXPECT_FALSE(shownItem(QStringLiteral("backlogQuickFilters")));
}

} // namespace
