// The issue picker's sheet on the fake site: opening, chips, the search as the
// user types and the favourite stars.
#include "tempo_site.h"

#include "screens/tempo_time_sheets_screen/pickers/issue_picker_controller.h"

#include "support/fake_jira/fault.h"

namespace {

using fake_jira::AnswerHold;
using fake_jira::Fault;
using testing_support::waitUntil;

// Each entry carries the id "100" whatever its key, so star requests for different issues all
// reach the same favourites path and are counted together there.
QVariantMap entry(const char *key)
{
    return {{QStringLiteral("key"), QString::fromLatin1(key)}, {QStringLiteral("summary"), QStringLiteral("S")},
            {QStringLiteral("id"), QStringLiteral("100")}};
}

class IssuePickerControllerTest : public TempoSite
{
protected:
    // Starts each test with two chips: TRL-1 and TRL-2 under the first, TRL-3 under the
    // favourites. TRL-3 is also set as a favourite issue, so the section and the set of stars
    // agree from the start.
    IssuePickerControllerTest()
    {
        picker.attach(*services);
        picker.setSections({QVariantMap{{QStringLiteral("name"), QStringLiteral("Recent")},
                                        {QStringLiteral("issues"), QVariantList{entry("TRL-1"), entry("TRL-2")}}},
                            QVariantMap{{QStringLiteral("name"), QStringLiteral("FAVORITE")},
                                        {QStringLiteral("issues"), QVariantList{entry("TRL-3")}}}});
        picker.setFavoriteIssues({QStringLiteral("TRL-3")});
        picker.setProperty("stars", true);
    }

    // The REST version differs by deployment, 3 on Cloud and 2 otherwise. Faults and request
    // counts both take the path from here, so they match what the picker calls in either run.
    QString searchPath() const
    {
        return cloud() ? QStringLiteral("/rest/api/3/issue/picker") : QStringLiteral("/rest/api/2/issue/picker");
    }

    // Being a member of the derived fixture, it is destroyed before the TempoSite members it was
    // attached to.
    IssuePickerController picker;
};

TEST_P(IssuePickerControllerTest, OpensOnTheFirstChipAndShowsTheChosenSection)
{
    // Moves off the first chip beforehand, so that the 0 expected after openSheet shows a reset
    // and not just the initial value.
    picker.selectSection(1);
    picker.openSheet();
    EXPECT_TRUE(picker.isOpen());
    EXPECT_EQ(picker.selectedSection(), 0) << "always the first chip";
    EXPECT_EQ(picker.content(), QStringLiteral("issues"));
    EXPECT_EQ(picker.shownIssues().size(), 2);
    picker.selectSection(1);
    EXPECT_EQ(picker.shownIssues().first().toMap().value(QStringLiteral("favorite")), true);
    // There are only two sections, so index 7 is out of range and the selection stays at 1.
    picker.selectSection(7);
    EXPECT_EQ(picker.selectedSection(), 1);
    // One section is left while index 1 is still selected, so shownIssues has to cope with an
    // index past the end. Opening the sheet again selects chip 0, whose empty list gives
    // "noIssues".
    picker.setSections({QVariantMap{{QStringLiteral("name"), QStringLiteral("Empty")}, {QStringLiteral("issues"), QVariantList{}}}});
    EXPECT_TRUE(picker.shownIssues().isEmpty()) << "the chosen chip is gone";
    picker.openSheet();
    EXPECT_EQ(picker.content(), QStringLiteral("noIssues"));
    QVariantMap picked;
    QObject::connect(&picker, &IssuePickerController::picked, &picker, [&picked](const QVariantMap &e) { picked = e; });
    picker.pick(entry("TRL-9"));
    EXPECT_EQ(picked.value(QStringLiteral("key")), QStringLiteral("TRL-9"));
    EXPECT_FALSE(picker.isOpen());
}

TEST_P(IssuePickerControllerTest, SearchesAsTheUserTypesAndDropsOlderAnswers)
{
    picker.openSheet();
    auto hold = std::make_shared<AnswerHold>();
    // Holds back one answer only: the request for "T" waits while the one for "Login" is answered
    // normally.
    jira->addFault("GET", searchPath(), Fault::normal().heldBy(hold).times(1));
    picker.search(QStringLiteral("T"));
    EXPECT_TRUE(picker.searching());
    EXPECT_EQ(picker.content(), QStringLiteral("searching"));
    // The request for "T" must have reached the site before the next search starts; otherwise
    // "Login" could be the one that is held.
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    picker.search(QStringLiteral("Login"));
    ASSERT_TRUE(waitUntil([&] { return !picker.searching(); }));
    EXPECT_EQ(picker.content(), QStringLiteral("results"));
    const QVariantList found = picker.results();
    EXPECT_EQ(found, picker.historyResults() + picker.currentResults());
    hold->release();
    // Both requests have arrived and nothing is held any more, so the late answer for "T" is on
    // its way out before the results are compared again.
    ASSERT_TRUE(waitUntil([&] { return jira->requestsTo(searchPath()).size() == 2 && hold->heldCount() == 0; }));
    EXPECT_EQ(picker.historyResults() + picker.currentResults(), found) << "the answer for T came late";
    EXPECT_EQ(jira->requestsTo(searchPath()).last().queryValue(QStringLiteral("query")), QStringLiteral("Login"));
    for (const QVariant &result : found)
        EXPECT_TRUE(result.toMap().value(QStringLiteral("id")).toString().isEmpty()) << "search results carry no id";

    const qsizetype asked = jira->requests().size();
    picker.search(QString());
    EXPECT_EQ(picker.content(), QStringLiteral("issues"));
    EXPECT_TRUE(picker.historyResults().isEmpty() && picker.currentResults().isEmpty());
    EXPECT_EQ(jira->requests().size(), asked) << "an empty text asks nothing";
}

// The stars property is set by hand in the fixture, so the flips are checked on both deployments.
TEST_P(IssuePickerControllerTest, StarsFlipAtOnceAndFillTheFavouriteSection)
{
    picker.openSheet();
    picker.toggleStar(entry("TRL-1"));
    EXPECT_TRUE(picker.favoriteIssues().contains(QStringLiteral("TRL-1")));
    picker.selectSection(1);
    // TRL-3 was there already and the newly starred TRL-1 is added after it, which makes two.
    ASSERT_EQ(picker.shownIssues().size(), 2);
    EXPECT_EQ(picker.shownIssues().last().toMap().value(QStringLiteral("key")), QStringLiteral("TRL-1"));
    picker.toggleStar(entry("TRL-3"));
    EXPECT_FALSE(picker.favoriteIssues().contains(QStringLiteral("TRL-3")));
    ASSERT_EQ(picker.shownIssues().size(), 1) << "unstarred on its chip: gone at once";
    // Waits for both calls, as the picker changes its own state before the site has heard of it.
    // Both entries have the id "100", so the PUT for TRL-1 and the DELETE for TRL-3 appear under
    // one path, in the order of the toggles.
    ASSERT_TRUE(waitUntil([&] { return jira->requestsTo(QStringLiteral("/rest/tempo-core/1/favorites/issue/100")).size() == 2; }));
    const auto marks = jira->requestsTo(QStringLiteral("/rest/tempo-core/1/favorites/issue/100"));
    EXPECT_EQ(marks[0].method, "PUT");
    EXPECT_EQ(marks[1].method, "DELETE");

    picker.setProperty("stars", false);
    picker.toggleStar(entry("TRL-2"));
    EXPECT_FALSE(picker.favoriteIssues().contains(QStringLiteral("TRL-2"))) << "no stars on Cloud";
}

TEST_P(IssuePickerControllerTest, AStarTempoRefusesTurnsBack)
{
    if (cloud())
        GTEST_SKIP() << "favourites are Tempo's on Data Center alone";
    // Only the first PUT fails, with a 500; the second toggle further down is answered normally.
    jira->addFault("PUT", QStringLiteral("/rest/tempo-core/1/favorites/issue/{id}"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::json("{}", 500)).times(1));
    picker.openSheet();
    picker.selectSection(1);
    // Counted on the favourites chip before the toggle: one entry, TRL-3. A refused star must
    // bring the list back to this size, and an accepted one makes it two.
    const qsizetype shown = picker.shownIssues().size();
    picker.toggleStar(entry("TRL-1"));
    EXPECT_TRUE(picker.favoriteIssues().contains(QStringLiteral("TRL-1"))) << "at once";
    ASSERT_TRUE(waitUntil([&] { return !picker.favoriteIssues().contains(QStringLiteral("TRL-1")); })) << "turned back";
    EXPECT_EQ(picker.shownIssues().size(), shown);
    // Taken, a star stays.
    picker.toggleStar(entry("TRL-1"));
    // Two requests are the refused PUT and the repeated one.
    ASSERT_TRUE(waitUntil([&] { return jira->requestsTo(QStringLiteral("/rest/tempo-core/1/favorites/issue/100")).size() == 2; }));
    EXPECT_TRUE(waitUntil([&] { return picker.favoriteIssues().contains(QStringLiteral("TRL-1")); }));
    EXPECT_EQ(picker.shownIssues().size(), shown + 1);
}

TRELLIQ_BOTH_DEPLOYMENTS(IssuePickerControllerTest);

} // namespace
