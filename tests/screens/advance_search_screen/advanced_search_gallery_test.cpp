#include "screens/advance_search_screen/bloc/advance_search_bloc.h"
#include "screens/advance_search_screen/view/advanced_search_screen_adapter.h"

#include "core/navigation/dialogs.h"
#include "core_widgets/image/network_image.h"
#include "qml/app_flow_test.h"
#include "qml/shot_checks.h"
#include "support/fake_jira/fault.h"
#include "support/qml_warnings.h"
#include "support/screenshots.h"
#include "support/view_probes.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

// The advanced search signed in to the fake Data Center site at phone, tablet
// and desktop sizes in both modes: its loading outline, its failed load, the
// form with extra fields, a field's sheet, the add-field list, both text tabs,
// the alerts and the result beside the form. Each shot goes through the shared
// shot checks; with TRELLIQ_SCREENSHOTS=DIR each is saved as
// DIR/search_<case>_<mode>.png.
namespace {

using testing_support::waitUntil;

struct SearchMode
{
    const char *name;
    bool dark;
    QSize size;
};

class SearchGallery : public AppFlowTest, public testing::WithParamInterface<SearchMode>
{
protected:
    SearchGallery() { windowSize = GetParam().size; }

    void prepare() override
    {
        scope->theme().setDark(GetParam().dark);
        ASSERT_TRUE(waitUntil([&] { return scope->theme().dark() == GetParam().dark; }));
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
    }

    void shoot(const char *name, bool overPage = true)
    {
        SCOPED_TRACE(name);
        QQuickWindow &window = *view->window();
        ASSERT_TRUE(waitUntil([&] { return !anyPictureLoading(window.contentItem()); }));
        EXPECT_EQ(testing_support::missingGlyphs(window.contentItem()), QStringList());
        const QString file = QStringLiteral("search_%1_%2.png").arg(QLatin1String(name), QLatin1String(GetParam().name));
        testing_support::checkShot(window, file, GetParam().dark, warnings,
                                   overPage ? std::optional(QPoint(window.width() - 4, window.height() - 4)) : std::nullopt);
    }

    /// Whether a shown picture is still on its way; a hidden one is not in the shot.
    static bool anyPictureLoading(const QQuickItem *item)
    {
        if (!item->isVisible())
            return false;
        const auto *picture = qobject_cast<const NetworkImageItem *>(item);
        if (picture && picture->status() == NetworkImageItem::Status::Loading)
            return true;
        const QList<QQuickItem *> children = item->childItems();
        return std::any_of(children.begin(), children.end(), [](const QQuickItem *child) { return anyPictureLoading(child); });
    }

    AdvancedSearchScreenAdapter *adapter() const
    {
        QQuickItem *screen = findItem(view->window()->contentItem(), QStringLiteral("advancedSearch"));
        return screen ? screen->findChild<AdvancedSearchScreenAdapter *>() : nullptr;
    }

    bool loaded() const { return adapter() && adapter()->kind() == QStringLiteral("AdvancedSearchDataLoaded"); }

    void showTab(int index)
    {
        QQuickItem *pages = shownItem(QStringLiteral("searchPages"));
        ASSERT_TRUE(pages);
        pages->setProperty("currentIndex", index);
    }

    void openSearch()
    {
        ASSERT_NO_FATAL_FAILURE(signIn());
        const bool large = scope->app->navigator().isDesktopOrTablet();
        tap(large ? QStringLiteral("railItem1") : QStringLiteral("barItem1"));
        ASSERT_TRUE(waitForItem(QStringLiteral("advancedSearch")));
    }

    QStringList warnings;
};

TEST_P(SearchGallery, TheFormItsSheetsTabsAlertsAndResult)
{
    // The outline while the lists load, then the error of a failed load.
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", QStringLiteral("/rest/api/2/project"), fake_jira::Fault::normal().heldBy(hold).times(1));
    ASSERT_NO_FATAL_FAILURE(openSearch());
    ASSERT_TRUE(waitForItem(QStringLiteral("searchFormShimmer")));
    ASSERT_NO_FATAL_FAILURE(shoot("shimmer"));
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return loaded(); }));

    // A field of each kind added: with suggestions, a date, a number.
    site.addFault("GET", QStringLiteral("/rest/api/2/jql/autocompletedata"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::json(R"({"visibleFieldNames":[
                      {"value":"labels","displayName":"labels","auto":"true","types":["java.lang.String"]},
                      {"value":"due","displayName":"Due","types":["java.util.Date"]},
                      {"value":"cf[10010]","displayName":"Story Points","cfid":"cf[10010]","types":["java.lang.Number"]},
                      {"value":"summary","displayName":"Summary","types":["java.lang.String"]}]})")));
    adapter()->refresh();
    ASSERT_TRUE(waitUntil([&] { return loaded() && adapter()->candidates().size() == 4; }));
    for (int picked = 0; picked < 3; ++picked) {
        const int before = int(std::get<AdvancedSearchDataLoaded>(adapter()->bloc().state()).data.otherFieldList.size());
        ASSERT_TRUE(adapter()->addFieldTapped());
        ASSERT_TRUE(adapter()->sheet());
        adapter()->sheet()->pick(0, 0);
        ASSERT_TRUE(waitUntil([&] {
            const auto *shown = std::get_if<AdvancedSearchDataLoaded>(&adapter()->bloc().state());
            return shown && int(shown->data.otherFieldList.size()) == before + 1;
        }));
    }
    ASSERT_TRUE(waitForItem(QStringLiteral("removeSavedFields")));
    ASSERT_TRUE(waitForItem(QStringLiteral("field_otherField")));
    ASSERT_NO_FATAL_FAILURE(shoot("extra_fields"));

    // The add-field list with the one field left, from the button.
    ASSERT_FALSE(adapter()->sheet());
    QQuickItem *add = shownItem(QStringLiteral("addAnotherField"));
    ASSERT_TRUE(add);
    QMetaObject::invokeMethod(add, "clicked");
    ASSERT_TRUE(waitForItem(QStringLiteral("searchSheet")));
    ASSERT_NO_FATAL_FAILURE(shoot("add_field_sheet", false));
    // A tap beside the sheet closes it.
    QTest::mouseClick(view->window(), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("searchSheet")) && adapter()->sheet() == nullptr; }));

    // The project's sheet, and the project picked from it.
    QQuickItem *row = shownItem(QStringLiteral("field_project"));
    ASSERT_TRUE(row);
    tap(findItem(row, QStringLiteral("multiFieldCard")));
    ASSERT_TRUE(waitForItem(QStringLiteral("searchSheet")));
    ASSERT_NO_FATAL_FAILURE(shoot("project_sheet", false));
    adapter()->sheet()->pick(0, 0);
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("searchSheet")); }));
    EXPECT_FALSE(adapter()->bloc().getProjectJql().isEmpty());
    // The picked project shows as a chip on its row.
    ASSERT_TRUE(waitUntil([&] { return findItem(row, QStringLiteral("chipText")) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(shoot("project_picked"));
    // A refresh makes the fields anew, with nothing picked.
    adapter()->refresh();
    ASSERT_TRUE(waitUntil([&] { return loaded() && adapter()->bloc().getProjectJql().isEmpty(); }));

    // The alert of an empty builder.
    adapter()->removeSavedFields();
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("removeSavedFields")); }));
    adapter()->search(0, QString(), QString());
    ASSERT_TRUE(waitUntil([&] { return scope->app->dialogs().isOpen(); }));
    ASSERT_NO_FATAL_FAILURE(shoot("alert_fill_a_field", false));
    scope->app->dialogs().submit();
    ASSERT_TRUE(waitForDialogGone());

    // Both text tabs.
    ASSERT_NO_FATAL_FAILURE(showTab(1));
    ASSERT_TRUE(waitForItem(QStringLiteral("naturalLanguageField")));
    ASSERT_NO_FATAL_FAILURE(shoot("natural_language"));
    ASSERT_NO_FATAL_FAILURE(showTab(2));
    ASSERT_TRUE(waitForItem(QStringLiteral("jqlField")));
    shownItem(QStringLiteral("jqlField"))->setProperty("text", QStringLiteral("project = TRL ORDER BY created DESC"));
    ASSERT_NO_FATAL_FAILURE(shoot("jql"));

    // The result: beside the form on wide windows, a page of its own on phones.
    adapter()->search(2, QString(), QStringLiteral("project = TRL"));
    if (adapter()->isDesktopLarge()) {
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem *result = shownItem(QStringLiteral("searchResult"));
            return result && !result->childItems().isEmpty();
        }));
        ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("issueCard_TRL-1")) != nullptr; }));
        ASSERT_NO_FATAL_FAILURE(shoot("result_pane"));
    } else {
        ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() != QStringLiteral("home"); }));
    }
}

TEST_P(SearchGallery, AFailedListAndTheJqlAlert)
{
    // Every project request fails until the form is shown.
    site.addFault("GET", QStringLiteral("/rest/api/2/project"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("No"))));
    ASSERT_NO_FATAL_FAILURE(openSearch());
    ASSERT_TRUE(waitUntil([&] { return loaded(); }));
    site.clearFaults();
    ASSERT_TRUE(waitForItem(QStringLiteral("field_missing_project")));
    ASSERT_NO_FATAL_FAILURE(shoot("project_failed"));

    ASSERT_NO_FATAL_FAILURE(showTab(2));
    adapter()->search(2, QString(), QString());
    ASSERT_TRUE(waitUntil([&] { return scope->app->dialogs().isOpen(); }));
    ASSERT_NO_FATAL_FAILURE(shoot("alert_enter_jql", false));
    scope->app->dialogs().submit();
    ASSERT_TRUE(waitForDialogGone());

    // Without the AI add-on the natural-language tab shows its error view and "How to fix".
    site.addFault("POST", QStringLiteral("/plugins/servlet/lumeq/ai-response"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(404, QStringLiteral("No add-on"))).times(1));
    ASSERT_NO_FATAL_FAILURE(showTab(1));
    ASSERT_TRUE(waitForItem(QStringLiteral("aiErrorView")));
    ASSERT_NO_FATAL_FAILURE(shoot("ai_error"));

    // Shown again the add-on answers; "Generate JQL" puts its answer in the question.
    ASSERT_NO_FATAL_FAILURE(showTab(0));
    ASSERT_NO_FATAL_FAILURE(showTab(1));
    ASSERT_TRUE(waitForItem(QStringLiteral("generateJql")));
    shownItem(QStringLiteral("naturalLanguageField"))->setProperty("text", QStringLiteral("open bugs"));
    tap(QStringLiteral("generateJql"));
    ASSERT_TRUE(waitUntil([&] {
        return shownItem(QStringLiteral("naturalLanguageField"))->property("text").toString() != QStringLiteral("open bugs");
    }));
    ASSERT_NO_FATAL_FAILURE(shoot("generated_jql"));
}

INSTANTIATE_TEST_SUITE_P(Modes, SearchGallery,
                         testing::Values(SearchMode{"phone_light", false, {375, 812}}, SearchMode{"phone_dark", true, {375, 812}},
                                         SearchMode{"tablet_light", false, {820, 1180}},
                                         SearchMode{"tablet_dark", true, {820, 1180}},
                                         SearchMode{"desktop_light", false, {1280, 800}},
                                         SearchMode{"desktop_dark", true, {1280, 800}}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
