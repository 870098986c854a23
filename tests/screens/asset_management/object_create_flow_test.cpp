// A person opens a laptop from its type's list, edits its serial on the form and sees the new
// value on the object's page; then creates a laptop from the list's plus button and opens it
// from the success dialog.
#include "app/app_services.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "../project_mode_view_screen/project_app_flow_test.h"
#include "support/fake_jira/fault.h"

#include <boost/json.hpp>

#include "shown_texts.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace object_create_flow_test {

using testing_support::waitUntil;

// Each test runs once on Cloud and once on Data Center, chosen by the bool parameter. The tests
// start with openLaptops, which signs in and walks to the list of laptops, and then tap items by
// name. Faults on the site hold or refuse chosen answers, so the loading and sending states stand
// still long enough to be checked. What was sent is read back from the site's request log, which
// is cleared just before a step whose requests matter.
class ObjectCreateFlowTest : public ProjectAppFlowTest, public ::testing::WithParamInterface<bool>
{
public:
    // The result becomes the last part of the test's name. GoogleTest accepts letters, digits and
    // underscores there, so a space in "DataCenter" would be refused.
    static std::string deploymentName(const ::testing::TestParamInfo<bool> &info)
    {
        return info.param ? "Cloud" : "DataCenter";
    }

protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam works here, and both
    // settings are in place before SetUp runs.
    ObjectCreateFlowTest()
    {
        windowSize = QSize(400, 900);
        if (GetParam())
            useCloud();
    }
    bool cloud() const { return GetParam(); }
    // Used for faults and for looking up requests alike. The workspace id in the Cloud path is the
    // one the details page must later receive as its workspaceId argument.
    QString assetsPrefix() const
    {
        return cloud() ? QStringLiteral("/gateway/api/jsm/assets/workspace/a1b2c3/v1") : QStringLiteral("/rest/insight/1.0");
    }

    /// Signs in, opens the first schema's laptops from the home sheet and the tree.
    void openLaptops()
    {
        // The brand config is an optional that the next line dereferences, so the wait has to come
        // first.
        ASSERT_TRUE(waitUntil([&] { return scope->app->session.brandConfig.has_value(); }));
        scope->app->session.brandConfig->showAssets = true;
        // An ASSERT inside a helper returns from that helper alone. The wrapper makes this method
        // stop too, instead of tapping on after a failed sign-in.
        if (cloud())
            ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingSkip")));
        else
            ASSERT_NO_FATAL_FAILURE(signIn());
        tap(QStringLiteral("issueListTitleTap"));
        ASSERT_TRUE(waitForItem(QStringLiteral("homeSheetPanel")));
        tap(QStringLiteral("homeChoice4"));
        ASSERT_TRUE(waitForItem(QStringLiteral("schemaRow_0")));
        tap(QStringLiteral("schemaRow_0"));
        ASSERT_TRUE(waitForItem(QStringLiteral("typeRow_0/0")));
        // The wait looks for the row itself, while the tap goes to the separate item whose name
        // ends in "_tap".
        tap(topStillItem(QStringLiteral("typeRow_0/0_tap")));
        ASSERT_TRUE(waitForItem(QStringLiteral("objectRow_0")));
    }
    /// Types into the text input of the attribute field with this id, after emptying it.
    void typeInto(const QString &fieldId, const QString &text)
    {
        // The wait below assigns this pointer while it polls, so after it succeeds the pointer is
        // the item last found.
        QQuickItem *field = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (field = shownItem(QStringLiteral("field_") + fieldId)) != nullptr; })) << fieldId.toStdString();
        // The inner input has the same name in different fields, so the search starts from this
        // field and not from the whole window.
        QQuickItem *input = findItem(field, QStringLiteral("textFieldInput"));
        ASSERT_TRUE(input);
        tap(input);
        input->forceActiveFocus();
        // Select all and delete first, or the new text would join the old one: "SN-1" and "SN-1-B"
        // would end up in one value.
        QTest::keyClick(view->window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view->window(), Qt::Key_Backspace);
        // toLatin1 gives 0 for a character outside Latin-1, so callers must keep to plain text
        // such as "Laptop New".
        for (const QChar c : text)
            QTest::keyClick(view->window(), c.toLatin1());
        EXPECT_EQ(input->property("text").toString(), text);
    }
    // An item that is not shown reads as an empty string, so this can be polled before the page
    // exists. An empty result therefore does not prove that the item is there.
    QString textOf(const QString &name) const
    {
        QQuickItem *item = shownItem(name);
        return item ? item->property("text").toString() : QString();
    }
    // The texts under the row are joined in one string, so label and value are checked together,
    // as in "Serial|SN-1". A row not shown yet gives an empty string and a wait simply goes on.
    QString rowText(int index) const
    {
        QQuickItem *row = shownItem(QStringLiteral("objectDetailRow_%1").arg(index));
        return row ? shownTextsUnder(row).join(QLatin1Char('|')) : QString();
    }
};

TEST_P(ObjectCreateFlowTest, AnEditedSerialShowsOnTheObjectsPage)
{
    ASSERT_NO_FATAL_FAILURE(openLaptops());
    tap(topStillItem(QStringLiteral("objectRow_0")));
    ASSERT_TRUE(waitForItem(QStringLiteral("objectDetailRow_1")));
    ASSERT_TRUE(waitUntil([&] { return rowText(1) == QStringLiteral("Serial|SN-1"); })) << rowText(1).toStdString();
    // The spinner alone while the schemas are on their way.
    auto schemas = std::make_shared<fake_jira::AnswerHold>();
    // The fault is set before the tap, or the request could be answered before the hold exists. It
    // counts for one request, which leaves the reload further down unaffected.
    site.addFault("GET", assetsPrefix() + QStringLiteral("/objectschema/list"), fake_jira::Fault::normal().heldBy(schemas).times(1));
    tap(QStringLiteral("objectDetailsEdit"));
    ASSERT_TRUE(waitForItem(QStringLiteral("objectCreateScreen")));
    // One held answer proves the request has reached the site, so the spinner seen next belongs to
    // this load.
    ASSERT_TRUE(waitUntil([&] { return schemas->heldCount() == 1; }));
    ASSERT_TRUE(waitForItem(QStringLiteral("objectCreateLoading")));
    expectScene(QStringLiteral("loading"));
    schemas->release();
    ASSERT_TRUE(waitForItem(QStringLiteral("objectCreateAction")));
    EXPECT_EQ(textOf(QStringLiteral("objectCreateTitle")), QStringLiteral("Edit Laptop 1"));
    EXPECT_EQ(textOf(QStringLiteral("objectCreateAction")), QStringLiteral("Edit"));
    EXPECT_FALSE(shownItem(QStringLiteral("field_schema"))) << "an edit keeps its schema and type";
    EXPECT_FALSE(shownItem(QStringLiteral("objectCreateDivider")));
    // The scene is compared after this field appears, so the form is not captured half built.
    ASSERT_TRUE(waitForItem(QStringLiteral("field_143")));
    expectScene(QStringLiteral("edit"));

    // Pulled down, the form loads again.
    site.clearRequests();
    // The first load asked for the same address. With the log cleared just before the drag, a
    // request found below can come only from the reload.
    dragBy(QStringLiteral("objectCreateFields"), 300);
    ASSERT_TRUE(waitUntil([&] { return !site.requestsTo(assetsPrefix() + QStringLiteral("/objectschema/list")).isEmpty(); }));
    ASSERT_TRUE(waitForItem(QStringLiteral("field_143")));
    ASSERT_TRUE(topStillItem(QStringLiteral("objectCreateAction")));

    // While the edit is on its way the action waits and the form takes no taps; a refusal keeps
    // the form and names what the site refused.
    ASSERT_NO_FATAL_FAILURE(typeInto(QStringLiteral("135"), QStringLiteral("SN-1-B")));
    auto put = std::make_shared<fake_jira::AnswerHold>();
    // The refusal is held first, to look at the sending state, and then answered with status 400.
    // It applies once, so the second tap on the action gets the site's normal answer.
    site.addFault("PUT", assetsPrefix() + QStringLiteral("/object/1001"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::json(R"({"errors":{"Serial":"Serial is locked"}})", 400))
                      .heldBy(put)
                      .times(1));
    tap(QStringLiteral("objectCreateAction"));
    ASSERT_TRUE(waitUntil([&] { return put->heldCount() == 1; }));
    ASSERT_TRUE(waitForItem(QStringLiteral("objectCreateBusy")));
    EXPECT_FALSE(shownItem(QStringLiteral("objectCreateAction"))->isEnabled());
    expectScene(QStringLiteral("sending"));
    put->release();
    // The toast shows the message from the errors object without its "Serial" key.
    ASSERT_TRUE(waitUntil([&] { return scope->app->toasts().text() == QStringLiteral("Serial is locked"); }));
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("objectCreate"));
    site.clearRequests();
    // Nothing is typed again before this second send, so the body checked below also proves that
    // the refused form kept "SN-1-B".
    tap(QStringLiteral("objectCreateAction"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("objectDetails"); }));
    const auto edits = site.requestsTo(assetsPrefix() + QStringLiteral("/object/1001"));
    ASSERT_FALSE(edits.isEmpty());
    // The log is looked up by address and not by method, so the method needs its own check. The
    // refused PUT was cleared away, which makes the first entry the second send.
    EXPECT_EQ(edits.first().method, "PUT");
    EXPECT_EQ(QString::fromUtf8(edits.first().body),
              QStringLiteral(R"({"objectTypeId":"23","attributes":[{"objectTypeAttributeId":"135","objectAttributeValues":[{"value":"SN-1-B"}]}]})"))
        << "only the changed attribute";
    EXPECT_EQ(scope->app->toasts().text(), QStringLiteral("Object edited successfully"));
    // The navigator's name changes before the row is sure to show the new serial, hence a wait and
    // not a direct comparison.
    ASSERT_TRUE(waitUntil([&] { return rowText(1) == QStringLiteral("Serial|SN-1-B"); })) << rowText(1).toStdString();
}

TEST_P(ObjectCreateFlowTest, ACreatedLaptopOpensFromTheSuccessDialog)
{
    ASSERT_NO_FATAL_FAILURE(openLaptops());
    tap(topStillItem(QStringLiteral("objectsCreate")));
    ASSERT_TRUE(waitForItem(QStringLiteral("objectCreateScreen")));
    ASSERT_TRUE(waitForItem(QStringLiteral("field_134")));
    EXPECT_EQ(textOf(QStringLiteral("objectCreateTitle")), QStringLiteral("Create Object"));
    EXPECT_TRUE(shownItem(QStringLiteral("field_schema")));
    EXPECT_TRUE(shownItem(QStringLiteral("field_objectType")));
    EXPECT_TRUE(shownItem(QStringLiteral("objectCreateDivider")));
    ASSERT_TRUE(waitForItem(QStringLiteral("field_143"))) << "the last field's view made too";
    expectScene(QStringLiteral("create"));

    // Sent empty: the alert names the required attribute and nothing goes out.
    site.clearRequests();
    tap(QStringLiteral("objectCreateAction"));
    // The reference is kept for the rest of the test, and the same object tells about the alert
    // and both success dialogs.
    Dialogs &dialogs = scope->app->dialogs();
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.title(), QStringLiteral("Alert"));
    EXPECT_EQ(dialogs.message(), QStringLiteral("Attribute : Name is required"));
    ASSERT_TRUE(topStillItem(QStringLiteral("dialogSubmit")));
    expectScene(QStringLiteral("problems"));
    tap(QStringLiteral("dialogSubmit"));
    // The alert must be gone before the next send, or the next wait for an open dialog would pass
    // at once on the old one.
    ASSERT_TRUE(waitForDialogGone());
    EXPECT_TRUE(site.requestsTo(assetsPrefix() + QStringLiteral("/object/create")).isEmpty());

    ASSERT_NO_FATAL_FAILURE(typeInto(QStringLiteral("134"), QStringLiteral("Laptop New")));
    tap(QStringLiteral("objectCreateAction"));
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.title(), QStringLiteral("Object Created Successfully"));
    EXPECT_EQ(dialogs.cancelLabel(), QStringLiteral("Create another"));
    EXPECT_EQ(dialogs.submitLabel(), QStringLiteral("Open Object"));
    ASSERT_TRUE(topStillItem(QStringLiteral("dialogSubmit")));
    expectScene(QStringLiteral("created"));
    const auto creates = site.requestsTo(assetsPrefix() + QStringLiteral("/object/create"));
    // The log was last cleared before the empty send, so a count of one covers both taps on the
    // action: the first sent nothing, the second sent one create.
    ASSERT_EQ(creates.size(), 1);
    EXPECT_EQ(QString::fromUtf8(creates.first().body),
              QStringLiteral(R"({"objectTypeId":"23","attributes":[{"objectTypeAttributeId":"134","objectAttributeValues":[{"value":"Laptop New"}]}]})"));

    // Another one: the form stays, emptied.
    tap(QStringLiteral("dialogCancel"));
    ASSERT_TRUE(waitForDialogGone());
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("objectCreate"));
    // typeInto empties the input itself and would hide a leftover name, so the emptied form is
    // checked before typing.
    ASSERT_TRUE(waitUntil([&] { return findItem(shownItem(QStringLiteral("field_134")), QStringLiteral("textFieldInput"))->property("text") == QString(); }));
    ASSERT_NO_FATAL_FAILURE(typeInto(QStringLiteral("134"), QStringLiteral("Laptop Newer")));
    tap(QStringLiteral("objectCreateAction"));
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    // The log still holds the first create, so the second one makes two.
    ASSERT_EQ(site.requestsTo(assetsPrefix() + QStringLiteral("/object/create")).size(), 2);

    tap(topStillItem(QStringLiteral("dialogSubmit")));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("objectDetails"); }));
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("objectDetailsTitle")) == QStringLiteral("Laptop Newer"); }));
    const QVariantMap opened = scope->app->navigator().entries().last().arguments;
    // Data Center has no workspace, so its argument reads as empty.
    EXPECT_EQ(opened.value(QStringLiteral("workspaceId")).toString(), cloud() ? QStringLiteral("a1b2c3") : QString());
    ASSERT_TRUE(waitUntil([&] { return rowText(0) == QStringLiteral("Name|Laptop Newer"); })) << rowText(0).toStdString();
}

TEST_P(ObjectCreateFlowTest, ClosedWhileTheSiteHoldsTheAttributes)
{
    ASSERT_NO_FATAL_FAILURE(openLaptops());
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // The hold has no limit on the number of requests, so the attributes stay away until the
    // release below.
    site.addFault("GET", assetsPrefix() + QStringLiteral("/objecttype/23/attributes"), fake_jira::Fault::normal().heldBy(hold));
    tap(topStillItem(QStringLiteral("objectsCreate")));
    ASSERT_TRUE(waitForItem(QStringLiteral("objectCreateScreen")));
    // The form is closed only after the request is known to be waiting, otherwise the test could
    // leave before there was an answer to come late.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    tap(QStringLiteral("objectCreateBack"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("objectCreateScreen")); }));
    // The answer is let go after the screen has gone, so it arrives with no form left to fill. The
    // count of ending blocs must then fall to zero.
    hold->release();
    ASSERT_TRUE(waitUntil([&] { return BlocBase::endingCount() == 0; }));
}

// Bool() yields false and true, so the three tests make six runs, with names ending in
// "/DataCenter" or "/Cloud".
INSTANTIATE_TEST_SUITE_P(BothDeployments, ObjectCreateFlowTest, ::testing::Bool(), ObjectCreateFlowTest::deploymentName);

} // namespace object_create_flow_test
