// An Assets object's page on the fake Cloud site, at phone, tablet and desktop sizes in both
// modes: the details loading, loaded (text, chip, status-free rows and the file) and failed,
// the activity with its entries and its filter sheet, and a failed activity; the create form
// (its field kinds, its problems, its success dialog, a failed load) and the edit form. Each shot goes
// through the shared checks. With TRELLIQ_SCREENSHOTS=DIR each is saved as
// DIR/object_details_<case>_<mode>.png.
#include "../inisght_details_screen/insight_details_app_site.h"

#include "core/navigation/navigator.h"
#include "qml/app_gallery.h"
#include "qml/shot_checks.h"
#include "support/fake_jira/fault.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using fake_jira::Fault;
using fake_jira::FakeResponse;

// Runs its tests once per gallery mode. A test brings the page into a state, waits for an item
// that only shows in that state, and then shoots; without the wait the shot could catch the state
// before.
class ObjectDetailsGallery : public testing_support::AppGallery<InsightDetailsAppSite>
{
protected:
    ObjectDetailsGallery()
        : AppGallery(QStringLiteral("object_details"))
    {
        // Always the Cloud site, unlike the flow tests: the files and the comments in the shots
        // exist only there.
        useSite(true);
    }

    // Carries the same workspace id that open() passes to the page. The two must agree, or the
    // faults added under this root would not meet the page's requests.
    static QString prefix() { return QStringLiteral("/gateway/api/jsm/assets/workspace/a1b2c3/v1"); }
    // Needs a signed-in app. Pushes the page straight from the home shell and returns when its
    // screen shows, not when its details are loaded, which leaves room for the loading and error
    // shots.
    void open()
    {
        ASSERT_TRUE(testing_support::waitUntil(
            [&] { return shownItem(QStringLiteral("homeBar")) || shownItem(QStringLiteral("homeRail")); }));
        scope->app->navigator().push(QStringLiteral("objectDetails"),
                                     {{QStringLiteral("workspaceId"), QStringLiteral("a1b2c3")},
                                      {QStringLiteral("object"), QStringLiteral(R"({"id":"12","name":"MacBook Pro 12"})")},
                                      {QStringLiteral("schema"), QStringLiteral(R"({"id":"3"})")}});
        ASSERT_TRUE(waitForItem(QStringLiteral("objectDetailsScreen")));
    }
    /// The object page's own tab (the home shell has tabs of the same names).
    void tapTab(int index)
    {
        QQuickItem *screen = shownItem(QStringLiteral("objectDetailsScreen"));
        ASSERT_TRUE(screen);
        tap(findItem(screen, QStringLiteral("tab%1").arg(index)));
    }
    // Waits until the screen is gone. Otherwise the next open() could find the old screen and take
    // it for the new one.
    void back()
    {
        tap(QStringLiteral("objectDetailsBack"));
        ASSERT_TRUE(testing_support::waitUntil([&] { return !shownItem(QStringLiteral("objectDetailsScreen")); }));
    }
};

TEST_P(ObjectDetailsGallery, DetailsAndActivity)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Holds only the first request for the object, so the loading state stands still for its shot;
    // the later request meets the faults added further down.
    site.addFault("GET", prefix() + QStringLiteral("/object/12"), Fault::normal().heldBy(hold).times(1));
    ASSERT_NO_FATAL_FAILURE(signInToSite());
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(waitForItem(QStringLiteral("objectDetailsLoading")));
    ASSERT_NO_FATAL_FAILURE(shoot("loading"));
    hold->release();
    // The file is part of the loaded shot, so its tile is waited for and not just the first row.
    ASSERT_TRUE(waitForItem(QStringLiteral("attachmentTile_0")));
    ASSERT_NO_FATAL_FAILURE(shoot("loaded"));

    ASSERT_NO_FATAL_FAILURE(tapTab(1));
    ASSERT_TRUE(waitForItem(QStringLiteral("activityEntry_0")));
    ASSERT_NO_FATAL_FAILURE(shoot("activity"));
    tap(QStringLiteral("objectActivityFilter"));
    ASSERT_TRUE(waitForItem(QStringLiteral("activityFiltersDone")));
    ASSERT_NO_FATAL_FAILURE(shoot("filters", false));
    tap(QStringLiteral("activityShowHistory"));
    tap(QStringLiteral("activityFiltersDone"));
    ASSERT_TRUE(waitForItem(QStringLiteral("activityEntry_2")));
    // The entries can show while the sheet is still closing, so its end is waited for as well
    // before the shot.
    ASSERT_TRUE(testing_support::waitUntil([&] { return !shownItem(QStringLiteral("activityFiltersMenu")); }));
    ASSERT_NO_FATAL_FAILURE(shoot("history"));
    ASSERT_NO_FATAL_FAILURE(back());

    // Added only now, after the good load, and used up by one request. The same object that loaded
    // above fails this time.
    site.addFault("GET", prefix() + QStringLiteral("/object/12"),
                  Fault::answer(FakeResponse::jiraError(404, QStringLiteral("No object with the id"))).times(1));
    // Not an error status but an empty object in place of the activity, which the tab must also
    // show as an error.
    site.addFault("GET", prefix() + QStringLiteral("/object/12/activity"), Fault::answer(FakeResponse::json("{}")).times(1));
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(waitForItem(QStringLiteral("objectDetailsError")));
    ASSERT_NO_FATAL_FAILURE(shoot("error"));
    // The tabs still work when the details have failed, and the activity shows its own error.
    ASSERT_NO_FATAL_FAILURE(tapTab(1));
    ASSERT_TRUE(waitForItem(QStringLiteral("objectActivityError")));
    ASSERT_NO_FATAL_FAILURE(shoot("activityError"));
}

TEST_P(ObjectDetailsGallery, CreateAndEditForms)
{
    ASSERT_NO_FATAL_FAILURE(signInToSite());
    ASSERT_TRUE(testing_support::waitUntil(
        [&] { return shownItem(QStringLiteral("homeBar")) || shownItem(QStringLiteral("homeRail")); }));
    Navigator &navigator = scope->app->navigator();
    // Used for both create forms, the one that loads and the one that fails, so that only the
    // site's answer differs.
    const QVariantMap create{{QStringLiteral("workspaceId"), QStringLiteral("a1b2c3")},
                             {QStringLiteral("schema"), QStringLiteral(R"({"id":"3"})")},
                             {QStringLiteral("objectType"), QStringLiteral(R"({"id":"23","name":"Laptop"})")}};
    navigator.push(QStringLiteral("objectCreate"), create);
    ASSERT_TRUE(waitForItem(QStringLiteral("field_143")));
    // The button has to stand still before the shot, as the form may still be moving when its
    // field first shows.
    ASSERT_TRUE(topStillItem(QStringLiteral("objectCreateAction")));
    ASSERT_NO_FATAL_FAILURE(shoot("create"));
    // Nothing is filled in yet, so this tap brings up the dialog with the form's problems.
    tap(QStringLiteral("objectCreateAction"));
    ASSERT_TRUE(topStillItem(QStringLiteral("dialogSubmit")));
    ASSERT_NO_FATAL_FAILURE(shoot("createProblems", false));
    tap(QStringLiteral("dialogSubmit"));
    ASSERT_TRUE(waitForDialogGone());
    // The input is looked up inside its field because "textFieldInput" is a name that does not say
    // which field it belongs to.
    QQuickItem *name = findItem(shownItem(QStringLiteral("field_134")), QStringLiteral("textFieldInput"));
    ASSERT_TRUE(name);
    // Sets the text directly instead of typing it. With this name filled in, the same button now
    // leads to the success dialog.
    name->setProperty("text", QStringLiteral("Laptop 61"));
    tap(QStringLiteral("objectCreateAction"));
    ASSERT_TRUE(topStillItem(QStringLiteral("dialogCancel")));
    ASSERT_NO_FATAL_FAILURE(shoot("createSuccess", false));
    // Cancelling the success dialog leaves the form open, so it still has to be closed with its
    // back button.
    tap(QStringLiteral("dialogCancel"));
    ASSERT_TRUE(waitForDialogGone());
    tap(QStringLiteral("objectCreateBack"));
    // The form must be gone before the next one is pushed, since both have the same item names.
    ASSERT_TRUE(testing_support::waitUntil([&] { return !shownItem(QStringLiteral("objectCreateScreen")); }));

    // Added after the first form has loaded its attributes and good for one request, so only the
    // second form fails and the edit form below loads again.
    site.addFault("GET", prefix() + QStringLiteral("/objecttype/23/attributes"),
                  Fault::answer(FakeResponse::jiraError(500, QStringLiteral("The attributes could not be read"))).times(1));
    navigator.push(QStringLiteral("objectCreate"), create);
    ASSERT_TRUE(waitForItem(QStringLiteral("objectCreateError")));
    ASSERT_NO_FATAL_FAILURE(shoot("createError"));
    tap(QStringLiteral("objectCreateBack"));
    ASSERT_TRUE(testing_support::waitUntil([&] { return !shownItem(QStringLiteral("objectCreateScreen")); }));

    navigator.push(QStringLiteral("objectDetails"), {{QStringLiteral("workspaceId"), QStringLiteral("a1b2c3")},
                                                      {QStringLiteral("object"), QStringLiteral(R"({"id":"1001","name":"Laptop 1"})")},
                                                      {QStringLiteral("schema"), QStringLiteral(R"({"id":"3"})")}});
    ASSERT_TRUE(waitForItem(QStringLiteral("objectDetailRow_0")));
    tap(QStringLiteral("objectDetailsEdit"));
    // The edit form uses the create form's item names, both for its fields and for its button.
    ASSERT_TRUE(waitForItem(QStringLiteral("field_143")));
    ASSERT_TRUE(topStillItem(QStringLiteral("objectCreateAction")));
    ASSERT_NO_FATAL_FAILURE(shoot("edit"));
}

INSTANTIATE_TEST_SUITE_P(Modes, ObjectDetailsGallery, testing_support::galleryModes(), testing_support::galleryModeName);

} // namespace
