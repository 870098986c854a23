/*
 * Drives the idea edit sheet against the fake site, from opening through a choice to the answered
 * save. open() builds a new sheet over the adapter and hands it the card's value; a test then
 * calls choose() or report(), then done(), and waits for idle(). Results are read in three places:
 * the PUT body the fake recorded, the value on the component's card and the idea the fake stores.
 * A table runs that path for each kind of editor, and the single tests after it cover searches,
 * refusals, held saves, reopening and missing permission.
 */
#include "discovery_adapter_fixture.h"

#include "screens/jira_product_discovery_screen/bloc/edit_issue_bloc/edit_jpd_issues.h"

#include "support/fake_jira/discovery_project.h"
#include "support/fake_jira/fault.h"

#include <QSignalSpy>

#include <functional>

// The idea-field edit sheet over the discovery page's adapter on the fake Cloud site: what each
// kind offers and marks, what Done sends, what the idea keeps and what the site then holds.
namespace edit_idea_sheet_test {

namespace json = boost::json;
using testing_support::waitUntil;

// Custom field keys on the fake site. As the table below shows, roadmap opens a list with one
// choice, goals a list of check boxes, impact a rating, effort a slider and notes a text editor.
const QString roadmap = QStringLiteral("customfield_10103");
const QString goals = QStringLiteral("customfield_10102");
const QString impact = QStringLiteral("customfield_10100");
const QString effort = QStringLiteral("customfield_10101");
const QString notes = QStringLiteral("customfield_10117");

class EditIdeaSheetTest : public DiscoveryAdapterTest
{
protected:
    // The sheet is handed a pointer to the base fixture's adapter, so it must not be used after
    // that adapter is gone. This override gives the base a way to drop the sheet first.
    void closeSheets() override { sheet.reset(); }

    // Finds the field among those the component loaded; an unknown key gives an empty reference,
    // not a failure here.
    JpdFieldRef fieldRef(const QString &key) const
    {
        for (const auto &field : component().projectFields)
            if (field->key == key)
                return JpdFieldRef{field};
        return {};
    }

    /// Opens the sheet as a tap on the idea's field view does, with the card's value.
    bool open(const QString &ideaKey, const QString &fieldKey)
    {
        // Destroys an earlier sheet and starts a fresh one, so a QSignalSpy has to be made after
        // open(). Tests about what one opening leaves for the next call editIssue() on the
        // existing sheet instead.
        sheet.emplace();
        sheet->setDiscovery(&*adapter);
        // A card without a value for the field opens the sheet with JSON null.
        return sheet->editIssue(ideaKey, fieldRef(fieldKey),
                                JpdValue{component().cardValue(ideaKey, fieldKey).value_or(json::value())});
    }

    // Requests to the idea's path can have other methods too, so only the PUTs count as saves.
    QList<fake_jira::RecordedRequest> edits(const QString &ideaKey) const
    {
        QList<fake_jira::RecordedRequest> puts;
        for (const fake_jira::RecordedRequest &request : jira->requestsTo(QStringLiteral("/rest/api/2/issue/") + ideaKey))
            if (request.method == "PUT")
                puts << request;
        return puts;
    }

    // Reads the field from the last PUT. With no PUT it returns a string and not null, because
    // null is what a cleared field really sends and the two must not compare equal. A body without
    // the field makes at() throw, which fails the test.
    json::value sentValue(const QString &ideaKey, const QString &fieldKey) const
    {
        const auto puts = edits(ideaKey);
        if (puts.isEmpty())
            return json::value("nothing sent");
        return json::parse(puts.last().body.toStdString()).at("fields").at(fieldKey.toStdString());
    }

    // Reads the fake's own copy of the idea, without a request. A key the idea lacks becomes null,
    // so a cleared field compares equal to the null that was sent. The idea itself must exist.
    json::value stored(const QString &ideaKey, const QString &fieldKey) const
    {
        const json::value *value = jira->discovery()->idea(ideaKey)->at("fields").as_object().if_contains(fieldKey.toStdString());
        return value ? *value : json::value();
    }

    /// The next save of the idea waits for the hold's release.
    std::shared_ptr<fake_jira::AnswerHold> holdSaveOf(const QString &ideaKey)
    {
        // The test and the fault share the hold: the test counts the requests waiting on it and
        // releases them. It has to be set up before done(), and times(1) lets a second PUT pass
        // straight through, where edits() would count it.
        auto hold = std::make_shared<fake_jira::AnswerHold>();
        jira->addFault("PUT", QStringLiteral("/rest/api/2/issue/") + ideaKey, fake_jira::Fault::normal().heldBy(hold).times(1));
        return hold;
    }

    QStringList rowTexts() const { return names(sheet->rows(), "text"); }
    // The texts follow the order of the rows, not the order in which they were chosen.
    QStringList marked() const
    {
        QStringList texts;
        for (const QVariant &row : sheet->rows())
            if (row.toMap().value(QStringLiteral("marked")).toBool())
                texts << row.toMap().value(QStringLiteral("text")).toString();
        return texts;
    }
    // The index counts the rows shown now and is -1 for a text not among them. A search changes
    // the rows, so look the index up just before choose().
    int row(const QString &text) const { return int(rowTexts().indexOf(text)); }

    // Optional, so that a test can destroy the sheet while its save is still under way.
    std::optional<EditJPDIssues> sheet;
};

// One opening, one change and what should come of it. sent is the JSON in the request and kept the
// value on the card once the save is answered. They differ for options: choosing "Later" sends the
// object with id "10212" and its text, while the card keeps the bare number 10212.
struct KindCase
{
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char *name;
    QString ideaKey;
    QString fieldKey;
    const char *editor;
    bool oneChoice;
    QStringList rows;
    QStringList markedAtOpening;
    // Edits the opened sheet. The second argument turns a row's text into its index at the time of
    // the call.
    std::function<void(EditJPDIssues &, const std::function<int(const QString &)> &)> change;
    json::value sent;
    json::value kept;
};

// Adds the table's parameter to the sheet fixture, so that the single tests below can use the same
// helpers without one.
class EditKinds : public EditIdeaSheetTest, public ::testing::WithParamInterface<KindCase>
{
};

// Follows one value the whole way: opened, changed, sent, kept on the card, stored on the site and
// loaded again.
TEST_P(EditKinds, OpenedOnAnIdeaItMarksTheValueDoneSendsTheChoiceAndTheIdeaAndSiteKeepIt)
{
    const KindCase &kind = GetParam();
    ASSERT_TRUE(open(kind.ideaKey, kind.fieldKey));
    EXPECT_EQ(sheet->editor(), QString::fromLatin1(kind.editor));
    EXPECT_EQ(sheet->oneChoice(), kind.oneChoice);
    EXPECT_EQ(rowTexts(), kind.rows);
    EXPECT_EQ(marked(), kind.markedAtOpening);

    kind.change(*sheet, [this](const QString &text) { return row(text); });
    // The spy must be in place before done(), or a close request sent early would be missed.
    QSignalSpy closing(&*sheet, &EditJPDIssues::closeRequested);
    sheet->done();
    // The save is marked as running before done() returns, with no event processed in between.
    EXPECT_TRUE(sheet->saving());
    ASSERT_TRUE(idle());
    // The close request is waited for on its own, as the component being idle is not taken as
    // proof that the sheet has heard of it.
    ASSERT_TRUE(waitUntil([&] { return closing.count() == 1; }));

    EXPECT_EQ(sentValue(kind.ideaKey, kind.fieldKey), kind.sent);
    // Until a reload the card holds the short form, such as 10212 for "Later".
    EXPECT_EQ(component().cardValue(kind.ideaKey, kind.fieldKey), std::optional<json::value>(kind.kept));
    EXPECT_FALSE(sheet->isOpen());
    EXPECT_TRUE(dialogs.message().isEmpty());
    // The site holds it, and a new load reads it back.
    EXPECT_EQ(stored(kind.ideaKey, kind.fieldKey), kind.sent);
    // After the load the card is compared with sent and no longer with kept: for "Later" it now
    // holds the site's object with id and value. A null stored by the site and a card without a
    // value both read as null here.
    component().add(jpd::LoadJiraProductDiscovery{projectId, std::nullopt, true, std::nullopt});
    ASSERT_TRUE(idle());
    EXPECT_EQ(component().cardValue(kind.ideaKey, kind.fieldKey).value_or(json::value()), kind.sent);
}

// Leaves the sheet as it opened, to show what Done alone does. For the empty text field it still
// sends null and closes the sheet.
void untouched(EditJPDIssues &, const std::function<int(const QString &)> &) {}

// The number kinds expect doubles: Boost.JSON does not treat 4.0 and the integer 4 as equal, so a
// rating sent as an integer would fail. The list kinds state their rows in full, because the
// current choice is moved to the front and the order is part of what is checked.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EditKinds,
    ::testing::Values(
        KindCase{"summary", QStringLiteral("PD-1"), QStringLiteral("summary"), "text", false, {}, {},
                 [](EditJPDIssues &sheet, auto) { sheet.report(QStringLiteral("Offline boards")); },
                 json::value("Offline boards"), json::value("Offline boards")},
        KindCase{"textUntouched", QStringLiteral("PD-1"), notes, "text", false, {}, {}, untouched, json::value(), json::value()},
        KindCase{"slider", QStringLiteral("PD-1"), effort, "slider", false, {}, {},
                 [](EditJPDIssues &sheet, auto) { sheet.report(42.5); }, json::value(42.5), json::value(42.5)},
        KindCase{"rating", QStringLiteral("PD-1"), impact, "rating", false, {}, {},
                 [](EditJPDIssues &sheet, auto) { sheet.report(4.0); }, json::value(4.0), json::value(4.0)},
        // PD-1 is on "Next": it leads and is marked; "no value" clears the field.
        KindCase{"selectCleared", QStringLiteral("PD-1"), roadmap, "list", true, {"Next", "Now", "Later", "no value"}, {"Next"},
                 [](EditJPDIssues &sheet, auto row) { sheet.choose(row(QStringLiteral("no value"))); }, json::value(),
                 json::value()},
        // PD-5 is on no roadmap: "no value" is marked where it stands, last.
        KindCase{"selectChosen", QStringLiteral("PD-5"), roadmap, "list", true, {"Now", "Next", "Later", "no value"},
                 {"no value"}, [](EditJPDIssues &sheet, auto row) { sheet.choose(row(QStringLiteral("Later"))); },
                 json::value{{"id", "10212"}, {"value", "Later"}}, json::value(10212)},
        // Ticked first, then the others in their order; "no value" is never a check box.
        KindCase{"checkBoxes", QStringLiteral("PD-1"), goals, "list", false, {"Revenue", "Retention", "Delight"}, {"Revenue"},
                 [](EditJPDIssues &sheet, auto row) {
                     // "Delight" is ticked before "Retention" although it stands below it. The
                     // request lists 10201, 10202, 10200, so the order is the choice the idea had
                     // and then the order of ticking, not that of the rows.
                     sheet.choose(row(QStringLiteral("Delight")));
                     sheet.choose(row(QStringLiteral("Retention")));
                 },
                 json::value{json::value{{"id", "10201"}, {"value", "Revenue"}}, json::value{{"id", "10202"}, {"value", "Delight"}},
                             json::value{{"id", "10200"}, {"value", "Retention"}}},
                 json::value{10201, 10202, 10200}},
        // The idea's label first, then the decorated ones it lacks, each once.
        KindCase{"labels", QStringLiteral("PD-1"), QStringLiteral("labels"), "list", false, {"growth", "mobile"}, {"growth"},
                 [](EditJPDIssues &sheet, auto row) {
                     // choose() toggles a check box: "mobile" is added and then "growth", marked
                     // at opening, is taken off, which leaves "mobile" as the only label.
                     sheet.choose(row(QStringLiteral("mobile")));
                     sheet.choose(row(QStringLiteral("growth")));
                 },
                 json::value{"mobile"}, json::value{"mobile"}},
        // PD-1's assignee leads and is marked; "Unassigned" sends none.
        KindCase{"peopleUnassigned", QStringLiteral("PD-1"), QStringLiteral("assignee"), "list", true,
                 {"Sam Okafor", "Unassigned", "Demo User", "Alex Rivera"}, {"Sam Okafor"},
                 [](EditJPDIssues &sheet, auto row) { sheet.choose(row(QStringLiteral("Unassigned"))); }, json::value(),
                 json::value()}),
    [](const ::testing::TestParamInfo<KindCase> &info) { return std::string(info.param.name); });

// The request carries the person's id, name and avatar, while the card keeps the account id alone.
TEST_F(EditIdeaSheetTest, APersonIsSentWithNameAndAvatarAndTheComponentsUsersKeepTheirOrder)
{
    // A copy taken before the save, to compare the component's users with afterwards.
    const auto before = component().users;
    // PD-4 is unassigned.
    ASSERT_TRUE(open(QStringLiteral("PD-4"), QStringLiteral("assignee")));
    // With nobody assigned, the empty person is the current choice, so it is marked and leads the
    // list.
    EXPECT_EQ(marked(), QStringList({"Unassigned"}));
    EXPECT_TRUE(sheet->rows().front().toMap().value(QStringLiteral("unassigned")).toBool());
    sheet->choose(row(QStringLiteral("Alex Rivera")));
    // One choice only: picking a person takes the mark off "Unassigned".
    EXPECT_EQ(marked(), QStringList({"Alex Rivera"}));
    sheet->done();
    ASSERT_TRUE(idle());
    const json::value sent = sentValue(QStringLiteral("PD-4"), QStringLiteral("assignee"));
    EXPECT_EQ(sent.at("accountId"), json::value("5b109f2e9729b51b54dc274d"));
    EXPECT_EQ(sent.at("displayName"), json::value("Alex Rivera"));
    EXPECT_TRUE(sent.at("avatarUrls").is_string());
    EXPECT_EQ(component().cardValue(QStringLiteral("PD-4"), QStringLiteral("assignee")),
              std::optional<json::value>(json::value("5b109f2e9729b51b54dc274d")));
    // The sizes must match before the loop, which reads both lists by the same index.
    ASSERT_EQ(component().users.size(), before.size());
    // Entries of the list may be empty, so both sides are reduced to an optional account id; an
    // empty entry then compares as no id instead of being dereferenced.
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_EQ(component().users.at(i).has_value() ? component().users.at(i)->accountId : std::nullopt,
                  before.at(i).has_value() ? before.at(i)->accountId : std::nullopt);
}

// The title is built from the field's name and the idea's key, and the event is recorded by the
// attempt to open, whether or not a sheet results.
TEST_F(EditIdeaSheetTest, TheTitleNamesFieldAndIdeaAndEveryTapIsCounted)
{
    ASSERT_TRUE(open(QStringLiteral("PD-12"), impact));
    EXPECT_EQ(sheet->title(), QStringLiteral("Update Impact for PD-12"));
    EXPECT_EQ(recorded.names().count(QStringLiteral("trelliq_jpd_edit_idea")), 1);
    // Kinds without this sheet open nothing, and are counted all the same.
    EXPECT_FALSE(sheet->editIssue(QStringLiteral("PD-12"), fieldRef(QStringLiteral("customfield_10108")), JpdValue{}));
    // The sheet was still open on Impact: an opening that is turned down also closes what was
    // there before.
    EXPECT_FALSE(sheet->isOpen());
    EXPECT_EQ(recorded.names().count(QStringLiteral("trelliq_jpd_edit_idea")), 2);
}

// Searching filters the rows but leaves the ticks alone, including ticks on rows it hides.
TEST_F(EditIdeaSheetTest, SearchNarrowsByTextKeepsTheChoicesAndEmptiedShowsEveryRow)
{
    ASSERT_TRUE(open(QStringLiteral("PD-1"), goals));
    // Upper case finds "Delight", so case does not matter.
    sheet->search(QStringLiteral("DEL"));
    EXPECT_EQ(rowTexts(), QStringList({"Delight"}));
    // Index 0 is that of the narrowed list, so this ticks "Delight" and not "Revenue", which leads
    // the full list.
    sheet->choose(0);
    sheet->search(QStringLiteral("value"));
    EXPECT_TRUE(rowTexts().isEmpty()) << "\"no value\" is no check box, searched or not";
    sheet->search(QString());
    // "Delight" stays last though it is now ticked: ticked rows are put first at opening, not
    // again after each choice.
    EXPECT_EQ(rowTexts(), QStringList({"Revenue", "Retention", "Delight"}));
    EXPECT_EQ(marked(), QStringList({"Revenue", "Delight"}));

    ASSERT_TRUE(open(QStringLiteral("PD-1"), QStringLiteral("assignee")));
    // "Sam Okafor" and "Demo User" contain the letter, "Alex Rivera" does not.
    sheet->search(QStringLiteral("o"));
    EXPECT_EQ(rowTexts(), QStringList({"Sam Okafor", "Demo User"})) << "Unassigned shows for an empty search only";
}

// Colours are strings with the alpha first, so "#ff..." is opaque and "#00ffffff" fully
// transparent. The emoji comes with a trailing space, ready to stand before the label's text.
TEST_F(EditIdeaSheetTest, ChipsTakeTheirDecorationsColourAndEmoji)
{
    ASSERT_TRUE(open(QStringLiteral("PD-1"), QStringLiteral("labels")));
    const QVariantMap growth = sheet->rows().at(row(QStringLiteral("growth"))).toMap();
    EXPECT_EQ(growth.value(QStringLiteral("background")).toString(), QStringLiteral("#ffffd8b5"));
    EXPECT_EQ(growth.value(QStringLiteral("emoji")).toString(), QString::fromUtf8("\xF0\x9F\x9A\x80 "));
    EXPECT_EQ(growth.value(QStringLiteral("chip")).toString(), QStringLiteral("option"));
    // An option without decoration is see-through.
    ASSERT_TRUE(open(QStringLiteral("PD-1"), goals));
    EXPECT_EQ(sheet->rows().front().toMap().value(QStringLiteral("background")).toString(), QStringLiteral("#00ffffff"));
    // A select chip without one takes the lanes' colour, which the view gives.
    ASSERT_TRUE(open(QStringLiteral("PD-1"), roadmap));
    EXPECT_EQ(sheet->rows().front().toMap().value(QStringLiteral("background")).toString(), QString());
    EXPECT_EQ(sheet->rows().front().toMap().value(QStringLiteral("chip")).toString(), QStringLiteral("select"));
}

// An empty summary is refused by the site. The user must be able to correct it and try again, so
// the sheet stays open, is no longer saving, and the card keeps its old text.
TEST_F(EditIdeaSheetTest, ARefusalShowsTheSitesTextAndLeavesSheetIdeaAndCardAsTheyWere)
{
    ASSERT_TRUE(open(QStringLiteral("PD-2"), QStringLiteral("summary")));
    const auto before = component().cardValue(QStringLiteral("PD-2"), QStringLiteral("summary"));
    sheet->report(QString());
    QSignalSpy closing(&*sheet, &EditJPDIssues::closeRequested);
    sheet->done();
    ASSERT_TRUE(idle());
    // The error dialog is waited for separately, after the component has become idle.
    ASSERT_TRUE(waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.title(), QStringLiteral("Oops! Something went wrong"));
    EXPECT_EQ(dialogs.message(), QStringLiteral("summary : You must specify a summary of the issue."));
    EXPECT_TRUE(sheet->isOpen());
    EXPECT_FALSE(sheet->saving());
    EXPECT_EQ(closing.count(), 0);
    EXPECT_EQ(component().cardValue(QStringLiteral("PD-2"), QStringLiteral("summary")), before);
    dialogs.submit();
}

// The hold keeps the first save unanswered, so the second tap falls while it is running and must
// be ignored.
TEST_F(EditIdeaSheetTest, TwoQuickTapsOnDoneSendOneRequest)
{
    const auto hold = holdSaveOf(QStringLiteral("PD-3"));
    ASSERT_TRUE(open(QStringLiteral("PD-3"), impact));
    sheet->report(2.0);
    sheet->done();
    sheet->done();
    // Waits until the PUT has reached the fake; releasing the hold before that would not show that
    // the save was really under way.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    hold->release();
    ASSERT_TRUE(idle());
    // Counted only when things are idle again, so that a second request would have had time to
    // arrive.
    EXPECT_EQ(edits(QStringLiteral("PD-3")).size(), 1);
}

// Dismissing the sheet does not cancel the save. Its answer still updates PD-3's card, but may not
// close the sheet, which by then belongs to another opening.
TEST_F(EditIdeaSheetTest, DismissedDuringASaveTheTakenValueLandsAndNoLaterOpeningIsClosed)
{
    const auto hold = holdSaveOf(QStringLiteral("PD-3"));
    ASSERT_TRUE(open(QStringLiteral("PD-3"), impact));
    sheet->report(5.0);
    sheet->done();
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    sheet->dismissed();
    // Another field opened meanwhile stays open when the first save answers.
    ASSERT_TRUE(sheet->editIssue(QStringLiteral("PD-6"), fieldRef(effort), JpdValue{json::value(3)}));
    // Made after the second opening, so it sees only close requests that would hit PD-6's sheet.
    QSignalSpy closing(&*sheet, &EditJPDIssues::closeRequested);
    hold->release();
    ASSERT_TRUE(idle());
    EXPECT_EQ(closing.count(), 0);
    EXPECT_TRUE(sheet->isOpen());
    EXPECT_EQ(component().cardValue(QStringLiteral("PD-3"), impact), std::optional<json::value>(json::value(5.0)));
}

// The save belongs to the component and not to the sheet, so its answer still reaches the card
// when the sheet is destroyed halfway.
TEST_F(EditIdeaSheetTest, TheSheetGoneBeforeTheSaveAnswersLeavesTheValueLanding)
{
    const auto hold = holdSaveOf(QStringLiteral("PD-3"));
    ASSERT_TRUE(open(QStringLiteral("PD-3"), impact));
    sheet->report(1.0);
    sheet->done();
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // The request is held at this point, so the answer can only come after the sheet is gone.
    sheet.reset();
    hold->release();
    ASSERT_TRUE(idle());
    EXPECT_EQ(component().cardValue(QStringLiteral("PD-3"), impact), std::optional<json::value>(json::value(1.0)));
}

// An option id that is in none of the rows is not the same as no value: neither an option nor "no
// value" is marked. Done then has no choice to send and closes the sheet without a request, so the
// idea keeps what it had.
TEST_F(EditIdeaSheetTest, AnUnlistedCurrentOptionMarksNothingAndDoneSendsNothing)
{
    // Opened before on an option it has: that choice does not carry over.
    ASSERT_TRUE(open(QStringLiteral("PD-1"), roadmap));
    ASSERT_EQ(marked(), QStringList({"Next"}));
    // The made-up value goes in on the same sheet, which still had "Next" marked; a leftover mark
    // would be sent by Done.
    ASSERT_TRUE(sheet->editIssue(QStringLiteral("PD-1"), fieldRef(roadmap), JpdValue{json::value(99999)}));
    EXPECT_TRUE(marked().isEmpty());
    QSignalSpy closing(&*sheet, &EditJPDIssues::closeRequested);
    sheet->done();
    ASSERT_TRUE(idle());
    // The count is checked without a further wait: with nothing to save, the close request has
    // already come.
    EXPECT_EQ(closing.count(), 1);
    EXPECT_FALSE(sheet->isOpen());
    EXPECT_TRUE(edits(QStringLiteral("PD-1")).isEmpty());
}

// The sheet object is used again for another idea, so the choices, the search and the row order
// all have to be built anew from the value it is given.
TEST_F(EditIdeaSheetTest, EachOpeningStartsFromItsOwnIdeasValue)
{
    ASSERT_TRUE(open(QStringLiteral("PD-1"), goals));
    sheet->choose(row(QStringLiteral("Delight")));
    sheet->search(QStringLiteral("re"));
    // PD-2's goal is "Delight" (n % 3 == 2): nothing of PD-1's choice or search is left.
    ASSERT_TRUE(sheet->editIssue(QStringLiteral("PD-2"), fieldRef(goals),
                                 JpdValue{component().cardValue(QStringLiteral("PD-2"), goals).value_or(json::value())}));
    EXPECT_EQ(sheet->searchText(), QString());
    // The order is that of PD-2: its own goal first, then the rest. Had the search "re" stayed,
    // "Delight" would be missing.
    EXPECT_EQ(rowTexts(), QStringList({"Delight", "Retention", "Revenue"}));
    EXPECT_EQ(marked(), QStringList({"Delight"}));
    // A second choice of a marked box clears it, even when that leaves none.
    sheet->choose(row(QStringLiteral("Delight")));
    EXPECT_TRUE(marked().isEmpty());
    // A sheet handed another screen (or none) is closed.
    sheet->setDiscovery(nullptr);
    EXPECT_FALSE(sheet->isOpen());
    EXPECT_TRUE(sheet->rows().isEmpty());
}

TEST_F(EditIdeaSheetTest, WithoutEditIssuesNoSheetOpensYetTheTapIsCounted)
{
    // Makes sure the permission was there to begin with, so the refusal below comes from taking it
    // away.
    ASSERT_TRUE(component().hasPermission(QStringLiteral("EDIT_ISSUES")));
    component().userPermissions.reset();
    sheet.emplace();
    sheet->setDiscovery(&*adapter);
    // The value is given by hand, as open() would do from the card, so only the permission differs
    // from an opening that works.
    EXPECT_FALSE(sheet->editIssue(QStringLiteral("PD-1"), fieldRef(impact), JpdValue{json::value(3)}));
    EXPECT_FALSE(sheet->isOpen());
    // The whole list of events is compared: the one tap, and nothing else since the fixture was
    // set up.
    EXPECT_EQ(recorded.names(), QStringList({"trelliq_jpd_edit_idea"}));
}

// In another language the title and the empty person read as the app's texts of their keys.
class TranslatedEditIdeaSheetTest : public EditIdeaSheetTest
{
protected:
    void SetUp() override
    {
        // The translator gets a key and the English fallback, and must return the fallback for
        // keys it does not know, so that other texts stay readable.
        setUpWith([](const QString &key, const QString &fallback) {
            static const QMap<QString, QString> french{{QStringLiteral("update"), QStringLiteral("Modifier")},
                                                       {QStringLiteral("for"), QStringLiteral("pour")},
                                                       {QStringLiteral("Unassigned"), QStringLiteral("Non attribué")}};
            return french.value(key, fallback);
        });
    }
};

// Two words of the title are translated and the field's name and idea's key are put in as they
// are: "Modifier" + "Impact" + "pour" + "PD-12".
TEST_F(TranslatedEditIdeaSheetTest, TheTitleAndTheEmptyPersonAreInTheAppsLanguage)
{
    ASSERT_TRUE(open(QStringLiteral("PD-12"), impact));
    EXPECT_EQ(sheet->title(), QStringLiteral("Modifier Impact pour PD-12"));
    ASSERT_TRUE(open(QStringLiteral("PD-4"), QStringLiteral("assignee")));
    EXPECT_EQ(rowTexts().front(), QStringLiteral("Non attribué"));
}

} // namespace edit_idea_sheet_test
