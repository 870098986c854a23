// The Assets lists on the fake Cloud site at phone, tablet and desktop sizes in both modes, and
// mirrored in Arabic: the schemas (loading, loaded, searching with the global section, the
// configuration page), a schema's tree, the objects of a type with the chips, an empty list, a
// chip's value sheet and the AQL sheet. Each shot goes through the shared checks.
#include "../project_mode_view_screen/project_app_flow_test.h"

#include "app/localization/app_texts.h"
#include "qml/app_gallery.h"
#include "qml/shot_checks.h"
#include "screens/asset_management/asset_pages.h"
#include "screens/home_screen/home_screen_bloc.h"
#include "support/fake_jira/fault.h"

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

class AssetsGallery : public testing_support::AppGallery<ProjectAppFlowTest>
{
protected:
    AssetsGallery()
        : AppGallery(QStringLiteral("assets"))
    {
        useCloud();
    }

    void openAssets()
    {
        ASSERT_TRUE(waitUntil([&] { return scope->app->session.brandConfig.has_value(); }));
        scope->app->session.brandConfig->showAssets = true;
        ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingSkip")));
        if (GetParam().arabic)
            scope->app->texts().setLanguage(QStringLiteral("ar"), true);
        ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("homeBar")) || shownItem(QStringLiteral("homeRail")); }));
        // The road from the home sheet is the flow test's; here the shell is shown the schemas.
        scope->components->get<HomeScreenBloc>().add(SetHomeScreen{asset_pages::schemasPage()});
    }
    /// Opens the bar's field and types into it (the shell has search fields of its own).
    void searchFor(const char *bar, const QString &text)
    {
        tap(QString::fromLatin1(bar));
        QQuickItem *field = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem *holder = shownItem(QString::fromLatin1(bar));
            field = holder ? findItem(holder, QStringLiteral("searchBarField")) : nullptr;
            return field && field->isVisible();
        }));
        field->forceActiveFocus();
        for (const QChar c : text)
            QTest::keyClick(view->window(), c.toLatin1());
        EXPECT_EQ(field->property("text").toString(), text);
        // The bar's quiet period, on the app's clock.
        scope->clock.advanceMs(1000);
    }
};

TEST_P(AssetsGallery, SchemasTreeObjectsAndSheets)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", QStringLiteral("/gateway/api/jsm/assets/workspace/a1b2c3/v1/objectschema/list"),
                  fake_jira::Fault::normal().heldBy(hold).times(1));
    ASSERT_NO_FATAL_FAILURE(openAssets());
    ASSERT_TRUE(waitForItem(QStringLiteral("schemasLoading")));
    ASSERT_NO_FATAL_FAILURE(shoot("schemas_loading"));
    hold->release();
    ASSERT_TRUE(waitForItem(QStringLiteral("schemaRow_1")));
    ASSERT_TRUE(topStillItem(QStringLiteral("schemasCreate"))) << "the bar laid out";
    ASSERT_NO_FATAL_FAILURE(shoot("schemas"));

    // Nothing matches among the schemas; the laptops are found across the workspace.
    ASSERT_NO_FATAL_FAILURE(searchFor("schemasSearch", QStringLiteral("Laptop 1")));
    ASSERT_TRUE(waitForItem(QStringLiteral("othersObject_0")));
    ASSERT_NO_FATAL_FAILURE(shoot("schemas_global"));
    tap(findItem(shownItem(QStringLiteral("schemasSearch")), QStringLiteral("searchBarLeadingGlyph")));
    ASSERT_TRUE(waitForItem(QStringLiteral("schemasCreate")));

    // The tree, then a type's objects with their chips.
    tap(QStringLiteral("schemaRow_0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("typeRow_0/1")));
    ASSERT_TRUE(topStillItem(QStringLiteral("typesCreate")));
    ASSERT_NO_FATAL_FAILURE(shoot("tree"));
    tap(topStillItem(QStringLiteral("typeRow_0/0_tap")));
    ASSERT_TRUE(waitForItem(QStringLiteral("objectRow_0")));
    ASSERT_TRUE(waitForItem(QStringLiteral("objectsChip_1")));
    ASSERT_TRUE(topStillItem(QStringLiteral("objectsCreate")));
    ASSERT_NO_FATAL_FAILURE(shoot("objects"));

    tap(QStringLiteral("objectsChip_1"));
    ASSERT_TRUE(waitForItem(QStringLiteral("valueRow_0")));
    ASSERT_NO_FATAL_FAILURE(shoot("values", false));
    tap(QStringLiteral("valuesBack"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("valuesList")); }));

    ASSERT_NO_FATAL_FAILURE(searchFor("objectsSearch", QString()));
    tap(findItem(shownItem(QStringLiteral("objectsSearch")), QStringLiteral("searchBarClearGlyph")));
    ASSERT_TRUE(waitForItem(QStringLiteral("aqlField")));
    ASSERT_NO_FATAL_FAILURE(shoot("aql", false));
    tap(QStringLiteral("aqlCancel"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("aqlField")); }));

    // An empty type.
    tap(QStringLiteral("objectsBack"));
    ASSERT_TRUE(waitForItem(QStringLiteral("typeRow_2")));
    tap(topStillItem(QStringLiteral("typeRow_2_tap")));
    ASSERT_TRUE(waitForItem(QStringLiteral("objectsEmptyTitle")));
    ASSERT_NO_FATAL_FAILURE(shoot("objects_empty"));
}

TEST_P(AssetsGallery, TheSiteWithoutAssets)
{
    site.addFault("GET", QStringLiteral("/rest/servicedeskapi/assets/workspace"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(403, QStringLiteral("No Assets"))));
    ASSERT_NO_FATAL_FAILURE(openAssets());
    ASSERT_TRUE(waitForItem(QStringLiteral("schemasLearnMore")));
    ASSERT_NO_FATAL_FAILURE(shoot("configuration"));
}

INSTANTIATE_TEST_SUITE_P(Modes, AssetsGallery, testing_support::galleryModesWithArabic(), testing_support::galleryModeName);

} // namespace
