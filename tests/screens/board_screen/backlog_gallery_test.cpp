#include "../project_mode_view_screen/project_app_flow_test.h"

#include "app/localization/app_texts.h"
#include "core/injections/component_scope.h"
#include "core/navigation/dialogs.h"
#include "qml/shot_checks.h"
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

struct GalleryMode
{
    const char *name;
    bool dark;
    QSize size;
    bool arabic = false;
};

class BacklogGallery : public ProjectAppFlowTest, public testing::WithParamInterface<GalleryMode>
{
protected:
    BacklogGallery() { windowSize = GetParam().size; }

    void prepare() override
    {
        scope->theme().setDark(GetParam().dark);
        ASSERT_TRUE(waitUntil([&] { return scope->theme().dark() == GetParam().dark; }));
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
    }

    void shoot(const char *name, bool overPage = true, unsigned checks = testing_support::AllShotChecks)
    {
        SCOPED_TRACE(name);
        QQuickWindow &window = *view->window();
        const QString file = QStringLiteral("backlog_%1_%2.png").arg(QLatin1String(name), QLatin1String(GetParam().name));
        testing_support::checkShot(window, file, GetParam().dark, warnings,
                                   overPage ? std::optional(QPoint(window.width() - 4, window.height() - 4)) : std::nullopt,
                                   checks);
    }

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

    void backTo(int depth)
    {
        while (navigator().depth() > depth)
            navigator().pop();
    }

    QStringList warnings;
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
    backTo(home);

    // As a project tab it is handed the project's chosen board.
    navigator().push(QStringLiteral("backlogView"),
                     {{QStringLiteral("board"), QVariantMap{{QStringLiteral("id"), 1}, {QStringLiteral("name"), QStringLiteral("TRL board")},
                                                            {QStringLiteral("type"), QStringLiteral("scrum")}}},
                      {QStringLiteral("isProjectTab"), true}});
    ASSERT_TRUE(waitForShown(QStringLiteral("backlogProjectTabHeader")));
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
    // The locked end is drawn faded, as a control that is off: its text is left out of the
    // contrast check.
    ASSERT_NO_FATAL_FAILURE(shoot("create_locked_end", true, testing_support::AllShotChecks & ~testing_support::Contrast));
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

const auto modes = testing::Values(GalleryMode{"phone_light", false, {375, 812}}, GalleryMode{"phone_dark", true, {375, 812}},
                                   GalleryMode{"tablet_light", false, {820, 1180}},
                                   GalleryMode{"tablet_dark", true, {820, 1180}},
                                   GalleryMode{"desktop_light", false, {1280, 800}},
                                   GalleryMode{"desktop_dark", true, {1280, 800}},
                                   GalleryMode{"phone_arabic", false, {375, 812}, true},
                                   GalleryMode{"tablet_arabic_dark", true, {820, 1180}, true});
const auto modeName = [](const auto &info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Modes, BacklogGallery, modes, modeName);

} // namespace
