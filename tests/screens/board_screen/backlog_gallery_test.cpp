#include "../project_mode_view_screen/project_app_flow_test.h"

#include "app/localization/app_texts.h"
#include "core/injections/component_scope.h"
#include "core/navigation/dialogs.h"
#include "qml/app_gallery.h"
#include "screens/board_screen/active_boards/bloc/board_screen_bloc.h"
#include "screens/board_screen/backlog_boards/bloc/backlog_board_bloc.h"
#include "screens/board_screen/bottom_sheets/sprint_sheets.h"
#include "support/fake_jira/fault.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

// The backlog screen, the sprint forms and the sprint sheets signed in to the fake site at
// phone, tablet and desktop sizes in both modes, and in Arabic: the backlog loading and loaded,
// the project tab's header, the create form empty, with its end locked and with its alert, the
// edit and start forms, the actions sheet and the sprint picker. Each shot goes through the
// shared checks. With TRELLIQ_SCREENSHOTS=DIR each is saved as DIR/backlog_<case>_<mode>.png.
namespace {

using testing_support::waitUntil;

class BacklogGallery : public testing_support::AppGallery<ProjectAppFlowTest>
{
protected:
    BacklogGallery() : AppGallery(QStringLiteral("backlog")) {}

    Navigator &navigator() { return scope->app->navigator(); }

    /// Waits for a shown item of this name: the home content may hold a backlog of its own
    /// beneath the pushed one.
    bool waitForShown(const QString &name) const
    {
        return waitUntil([&] {
            for (QQuickItem *item : findItems(view->window()->contentItem(), name))
                if (item->isVisible())
                    return true;
            return false;
        });
    }

    /// The backlog component holds its lists with their issues and is idle, and the cards shown
    /// are all made: their number has stayed the same over several looks.
    bool backlogSettled()
    {
        auto &component = scope->components->get<BacklogBoardBloc>();
        int cards = -1;
        int sameLooks = 0;
        return waitUntil([&] {
            const auto *loaded = std::get_if<BacklogBoardLoaded>(&component.state());
            if (!loaded || loaded->isLoadingSprints || component.runningCount() != 0)
                return false;
            const int now = shownCards(view->window()->contentItem());
            sameLooks = now == cards ? sameLooks + 1 : 0;
            cards = now;
            return now > 0 && sameLooks >= 3;
        });
    }

    static int shownCards(QQuickItem *item)
    {
        if (!item->isVisible())
            return 0;
        int count = item->objectName().startsWith(QLatin1String("boardCard_")) ? 1 : 0;
        for (QQuickItem *child : item->childItems())
            count += shownCards(child);
        return count;
    }

    void backTo(int depth)
    {
        while (navigator().depth() > depth)
            navigator().pop();
    }
};

TEST_P(BacklogGallery, BacklogFormsAndSheets)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    if (GetParam().arabic)
        scope->app->texts().setLanguage(QStringLiteral("ar"), true);
    ASSERT_TRUE(waitUntil([&] { return navigator().currentName() == u"home"; }));
    const int home = navigator().depth();

    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", QStringLiteral("/rest/agile/1.0/board/1/sprint"), fake_jira::Fault::normal().heldBy(hold).times(1));
    navigator().push(QStringLiteral("backlogView"),
                     {{QStringLiteral("boardId"), 1}, {QStringLiteral("name"), QStringLiteral("TRL board")},
                      {QStringLiteral("isPushed"), true}});
    ASSERT_TRUE(waitForShown(QStringLiteral("backlogShimmer")));
    ASSERT_NO_FATAL_FAILURE(shoot("loading"));
    hold->release();
    auto &component = scope->components->get<BacklogBoardBloc>();
    ASSERT_TRUE(waitUntil([&] {
        const auto *loaded = std::get_if<BacklogBoardLoaded>(&component.state());
        return loaded && !loaded->isLoadingSprints && component.runningCount() == 0;
    }));
    ASSERT_TRUE(waitForShown(QStringLiteral("backlogQuickFilter_1")))
        << std::get<BacklogBoardLoaded>(component.state()).quickFilters.size() << " filters, board "
        << std::get<BacklogBoardLoaded>(component.state()).boardId;
    ASSERT_NO_FATAL_FAILURE(shoot("loaded"));

    // On a window wider than 600 both ways, a tapped card's issue beside the lists.
    if (std::min(GetParam().size.width(), GetParam().size.height()) > 600) {
        const auto &shown = std::get<BacklogBoardLoaded>(component.state());
        const QString key = shown.sprints.at(0).issues->constFirst()->key.value_or(QString());
        // The pushed page's card: the home content beneath holds a backlog of its own.
        QQuickItem *card = nullptr;
        testing_support::StillItem placed;
        ASSERT_TRUE(waitUntil([&] {
            for (QQuickItem *item : findItems(view->window()->contentItem(), QStringLiteral("boardCard_") + key))
                if (item->isVisible() && item->width() > 0)
                    card = item;
            return card && placed.still(card);
        }));
        tap(card);
        ASSERT_TRUE(waitForShown(QStringLiteral("backlogSecondPane")));
        // The pane's own details: the home content's list holds a details pane of its own.
        const auto inPane = [&](const QString &name) -> QQuickItem * {
            for (QQuickItem *pane : findItems(view->window()->contentItem(), QStringLiteral("backlogSecondPane")))
                if (pane->isVisible())
                    for (QQuickItem *item : findItems(pane, name))
                        if (item->isVisible())
                            return item;
            return nullptr;
        };
        testing_support::StillItem settling;
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem *fields = inPane(QStringLiteral("detailsFields"));
            return fields && !inPane(QStringLiteral("detailsBusy")) && settling.still(fields);
        }));
        ASSERT_NO_FATAL_FAILURE(shoot("second_pane"));
    }
    backTo(home);

    // As a project tab it is handed the project's chosen board.
    navigator().push(QStringLiteral("backlogView"),
                     {{QStringLiteral("board"), QVariantMap{{QStringLiteral("id"), 1}, {QStringLiteral("name"), QStringLiteral("TRL board")},
                                                            {QStringLiteral("type"), QStringLiteral("scrum")}}},
                      {QStringLiteral("isProjectTab"), true}});
    ASSERT_TRUE(waitForShown(QStringLiteral("backlogProjectTabHeader")));
    ASSERT_TRUE(backlogSettled());
    ASSERT_NO_FATAL_FAILURE(shoot("project_tab_header"));
    backTo(home);

    navigator().push(sprint_sheets::createSprintForm, {{QStringLiteral("boardId"), QStringLiteral("1")}});
    ASSERT_TRUE(waitForItem(QStringLiteral("sprintFormSave")));
    ASSERT_NO_FATAL_FAILURE(shoot("create_form"));
    QObject *form = shownItem(QStringLiteral("createSprint"))->property("form").value<QObject *>();
    ASSERT_TRUE(form);
    tap(QStringLiteral("sprintStartField"));
    ASSERT_TRUE(waitUntil([&] { return form->property("pickerStep").toString() == u"startDay"; }));
    ASSERT_NO_FATAL_FAILURE(shoot("day_picker", false));
    QMetaObject::invokeMethod(form, "pickDay", Q_ARG(QDateTime, QDateTime(QDate(2024, 3, 5), QTime(0, 0))));
    ASSERT_NO_FATAL_FAILURE(shoot("time_picker", false));
    QMetaObject::invokeMethod(form, "pickTime", Q_ARG(int, 9), Q_ARG(int, 0));
    QMetaObject::invokeMethod(form, "chooseDuration", Q_ARG(int, 2));
    ASSERT_TRUE(waitUntil([&] { return form->property("endLocked").toBool(); }));
    ASSERT_NO_FATAL_FAILURE(shoot("create_locked_end"));
    tap(QStringLiteral("sprintFormSave"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->dialogs().isOpen(); }));
    ASSERT_NO_FATAL_FAILURE(shoot("create_alert", false));
    scope->app->dialogs().submit();
    ASSERT_TRUE(waitForDialogGone());
    backTo(home);

    navigator().push(sprint_sheets::editSprintForm,
                     {{QStringLiteral("sprintId"), QStringLiteral("37")}, {QStringLiteral("sprintName"), QStringLiteral("TRL Sprint 1")},
                      {QStringLiteral("sprintGoal"), QStringLiteral("Ship the board")},
                      {QStringLiteral("sprintStartDate"), QStringLiteral("2026-03-02T09:00:00.000Z")},
                      {QStringLiteral("sprintEndDate"), QStringLiteral("2026-03-16T09:00:00.000Z")}});
    ASSERT_TRUE(waitForItem(QStringLiteral("sprintFormSave")));
    ASSERT_NO_FATAL_FAILURE(shoot("edit_form"));
    backTo(home);
    navigator().push(sprint_sheets::editSprintForm,
                     {{QStringLiteral("sprintId"), QStringLiteral("38")}, {QStringLiteral("sprintName"), QStringLiteral("TRL Sprint 2")},
                      {QStringLiteral("isStartSprint"), true}});
    ASSERT_TRUE(waitForItem(QStringLiteral("sprintFormSave")));
    ASSERT_NO_FATAL_FAILURE(shoot("start_form"));
    backTo(home);

    model::Board board;
    board.id = 1;
    board.name = QStringLiteral("TRL board");
    board.type = QStringLiteral("scrum");
    model::Sprint sprint;
    sprint.id = 38;
    sprint.name = QStringLiteral("TRL Sprint 2");
    auto actions = sprint_sheets::editSprint(navigator(), board, sprint);
    ASSERT_TRUE(waitForItem(QStringLiteral("sprintAction_showQrCode")));
    ASSERT_NO_FATAL_FAILURE(shoot("actions_sheet", false));
    backTo(home);

    scope->components->get<BoardScreenBloc>().add(board::GetBoardData{board});
    auto picker = sprint_sheets::showSprintsBottomSheet(navigator());
    ASSERT_TRUE(waitForItem(QStringLiteral("sprintRow_1")));
    ASSERT_NO_FATAL_FAILURE(shoot("sprint_picker", false));
    backTo(home);
}

INSTANTIATE_TEST_SUITE_P(Modes, BacklogGallery, testing_support::galleryModesWithArabic(), testing_support::galleryModeName);

} // namespace
