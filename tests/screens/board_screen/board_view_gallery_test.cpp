// The active board signed in to the fake Data Center site at phone, tablet and desktop sizes in
// both modes, and mirrored for Arabic: loading, a board without columns, the loaded board, a card
// being dragged, the warning, the quick-filter sheet, the three-dots menu, the board as a project's tab and, on a wide window, an issue beside the board. Each shot goes through
// the shared checks; with TRELLIQ_SCREENSHOTS=DIR each is saved as DIR/board_<case>_<mode>.png.
#include "board_app_flow.h"

#include "app/localization/app_texts.h"
#include "screens/board_screen/board_screens.h"
#include "screens/board_screen/dialogs/board_filter_sheet.h"

#include "qml/app_gallery.h"
#include "support/fake_jira/fault.h"

#include <QQuickItem>

using testing_support::waitUntil;

namespace {

class BoardGallery : public testing_support::AppGallery<BoardAppFlow>
{
protected:
    BoardGallery() : AppGallery(QStringLiteral("board")) {}

    void showBoard(qint64 id, const char *name, const char *type)
    {
        scope->components->get<HomeScreenBloc>().add(SetHomeScreen{HomePages::fresh(
            board_screens::boardScreen, {{QStringLiteral("boardId"), id}, {QStringLiteral("name"), QString::fromLatin1(name)},
                                         {QStringLiteral("type"), QString::fromLatin1(type)}})});
    }

    /// Waits for a shown item of this name to stand still: the board beneath holds a hidden one
    /// of its own, and a pushed page slides in.
    bool waitForShown(const QString &name)
    {
        return waitUntil([&] {
            for (QQuickItem *item : findItems(view->window()->contentItem(), name))
                if (item->isVisible())
                    return still(item);
            return false;
        });
    }
};

TEST_P(BoardGallery, LoadingEmptyLoadedDraggingWarningAndFilters)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(waitForHome());
    if (GetParam().arabic)
        scope->app->texts().setLanguage(QStringLiteral("ar"), true);

    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", QStringLiteral("/rest/agile/1.0/board/1/configuration"), fake_jira::Fault::normal().heldBy(hold).times(1));
    showBoard(1, "TRL board", "scrum");
    ASSERT_TRUE(waitForItem(QStringLiteral("boardLoading")));
    ASSERT_NO_FATAL_FAILURE(shoot("loading"));
    hold->release();
    ASSERT_TRUE(settled());

    // A board whose configuration fails has no columns.
    site.addFault("GET", QStringLiteral("/rest/agile/1.0/board/2/configuration"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    showBoard(2, "Support flow", "kanban");
    ASSERT_TRUE(waitUntil([&] { return settled() && loaded().columns.isEmpty(); }));
    ASSERT_TRUE(waitForItem(QStringLiteral("boardFrame")));
    ASSERT_NO_FATAL_FAILURE(shoot("no_columns"));

    showBoard(1, "TRL board", "scrum");
    ASSERT_TRUE(waitUntil([&] { return settled() && !loaded().columns.isEmpty(); }));
    const QString key = keyAt(0, 0);
    ASSERT_TRUE(waitUntil([&] { return card(key) && still(card(key)); }));
    ASSERT_NO_FATAL_FAILURE(shoot("loaded"));

    holdOn(card(key));
    ASSERT_TRUE(waitUntil([&] { return loaded().isDragging && settled(); }));
    glide(last + QPoint(GetParam().arabic ? -120 : 120, 60), 4);
    ASSERT_NO_FATAL_FAILURE(shoot("dragging"));
    glide(QPoint(view->window()->width() / 2, 20), 4);
    release();
    ASSERT_TRUE(waitUntil([&] { return !loaded().isDragging && settled(); }));

    const model::IssuePtr doomed = loaded().columns.at(0).issues->constFirst();
    site.addFault("DELETE", QStringLiteral("/rest/api/2/issue/%1").arg(*doomed->key),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(403, QStringLiteral("You may not delete this issue."))));
    board().add(board::DeleteIssue{doomed});
    ASSERT_TRUE(waitUntil([&] { return scope->app->dialogs().isOpen(); }));
    QObject *alert = view->root()->findChild<QObject *>(QStringLiteral("alertDialog"));
    ASSERT_TRUE(alert && waitUntil([&] { return alert->property("opened").toBool(); }));
    ASSERT_NO_FATAL_FAILURE(shoot("warning", false));
    scope->app->dialogs().dismiss();
    ASSERT_TRUE(waitForDialogGone());

    QCoro::Task<QVariant> sheet = showFilterDialog(scope->app->navigator(), false);
    ASSERT_TRUE(waitForItem(QStringLiteral("boardFilterSheet")));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *rows = shownItem(QStringLiteral("boardFilterRows"));
        return rows && rows->property("count").toInt() > 0 && still(rows);
    }));
    ASSERT_NO_FATAL_FAILURE(shoot("quick_filters", false));
    scope->app->navigator().pop();
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("boardFilterSheet")); }));

    // The three-dots menu: a popup at the tap on a wide window, the action sheet on a phone.
    tap(QStringLiteral("boardMenu"));
    const QString menu = scope->app->navigator().isDesktopOrTablet() ? QStringLiteral("boardMenuPanel")
                                                                     : QStringLiteral("issueActionsList");
    ASSERT_TRUE(waitUntil([&] { return shownItem(menu) && still(shownItem(menu)); }));
    ASSERT_NO_FATAL_FAILURE(shoot("menu", false));
    scope->app->navigator().pop();
    ASSERT_TRUE(waitUntil([&] { return !shownItem(menu); }));

    // As a project's tab: the tab's own header in place of the app bar.
    const int depth = scope->app->navigator().depth();
    scope->app->navigator().push(board_screens::boardScreen,
                                 {{QStringLiteral("board"), QVariantMap{{QStringLiteral("id"), 1}, {QStringLiteral("name"), QStringLiteral("TRL board")},
                                                                        {QStringLiteral("type"), QStringLiteral("scrum")}}},
                                  {QStringLiteral("isProjectTab"), true}});
    ASSERT_TRUE(waitForShown(QStringLiteral("boardProjectTabHeader")));
    ASSERT_TRUE(settled());
    ASSERT_NO_FATAL_FAILURE(shoot("project_tab"));
    scope->app->navigator().pop();
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().depth() == depth && settled(); }));

    // On a window wider than 600 both ways, a card's issue beside the board.
    if (std::min(GetParam().size.width(), GetParam().size.height()) <= 600)
        return;
    board().add(board::SetSecondPane{*loaded().columns.at(0).issues->constFirst()->key});
    ASSERT_TRUE(waitForItem(QStringLiteral("boardSecondPane")));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *fields = shownItem(QStringLiteral("detailsFields"));
        return fields && !shownItem(QStringLiteral("detailsBusy")) && still(fields);
    }));
    ASSERT_NO_FATAL_FAILURE(shoot("second_pane"));
}

INSTANTIATE_TEST_SUITE_P(Modes, BoardGallery, testing_support::galleryModesWithArabic(), testing_support::galleryModeName);

} // namespace
