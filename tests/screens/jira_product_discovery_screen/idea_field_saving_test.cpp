/*
 * Boolean toggles and direct value writes run through the bloc against a fake Jira site. The
 * results are read from three sides: the PUT requests the site recorded, the value each list of
 * the bloc holds for the idea, and the toast or saving flag the user would see. A toggle finishes
 * asynchronously, so tests call settle() before reading the outcome, unless an answer is held back
 * to look at the state in between. A fault that shapes the answer to a PUT has to be registered
 * before the toggle that sends it.
 */
#include "discovery_bloc_fixture.h"

#include "support/fake_jira/fault.h"
#include "support/fake_jira/fake_response.h"

#include <boost/json.hpp>

#include <functional>

using namespace jpd;
using testing_support::waitUntil;
namespace json = boost::json;

namespace {

// Key of the boolean field being toggled. In the loaded project PD-1 and PD-3 hold false for it
// and PD-2 holds true, and the expected values below rest on that.
const QString validated = QStringLiteral("customfield_10108");

class IdeaFieldSavingTest : public JiraProductDiscoveryBlocTest
{
protected:
    void SetUp() override
    {
        JiraProductDiscoveryBlocTest::SetUp();
        load();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // project without cards.
        ASSERT_FALSE(loaded().cards.isEmpty());
    }

    // Searches the fields the bloc has loaded, so it works only after load(). An unknown key gives
    // null, which the tests pass on unchecked.
    model::jpd_fields::FieldPtr field(const QString &key) const
    {
        for (const auto &shown : bloc->projectFields)
            if (shown->key == key)
                return shown;
        return nullptr;
    }

    // Waits until the bloc counts no running work. A timeout is a non-fatal failure, so the test
    // goes on to its own checks.
    void settle() { EXPECT_TRUE(waitUntil([&] { return bloc->runningCount() == 0; })); }

    // Keeps only the PUTs, since other kinds of request to the same address would upset the
    // counts. Callers take front() as the first edit and back() as the latest.
    QList<fake_jira::RecordedRequest> edits(const QString &ideaKey) const
    {
        QList<fake_jira::RecordedRequest> puts;
        for (const fake_jira::RecordedRequest &request : jira->requestsTo(QStringLiteral("/rest/api/2/issue/") + ideaKey))
            if (request.method == "PUT")
                puts << request;
        return puts;
    }

    // Bodies are compared as parsed JSON, so key order and spacing do not matter, but number kinds
    // do: Boost.JSON holds the integer 1 and the double 1.0 to be unequal.
    static json::value bodyOf(const fake_jira::RecordedRequest &request) { return json::parse(request.body.toStdString()); }

    /// The idea's value of the field in each list of the component that holds its card or idea;
    /// "none" where the list lacks it.
    QMap<QString, json::value> valuesEverywhere(const QString &ideaKey, const QString &fieldKey) const
    {
        // A list without the idea or field gets no entry, and QMap::value() then yields a JSON
        // null, so a comparison with a real value fails. Use contains() to tell a missing entry
        // from a stored null.
        QMap<QString, json::value> found;
        const auto inCards = [&](const QString &name, const QList<JiraProductDiscoveryCard> &cards) {
            for (const JiraProductDiscoveryCard &card : cards)
                if (card.key == ideaKey)
                    for (const JPDFieldWidget &widget : card.fields)
                        if (widget.field && widget.field->key == fieldKey)
                            found[name] = widget.value;
        };
        const auto inIdeas = [&](const QString &name, const QList<model::jpd_search::JiraProductDiscoveryIssues> &ideas) {
            for (const auto &idea : ideas)
                if (idea.key == ideaKey && idea.fields)
                    if (const json::value *value = idea.fields->if_contains(fieldKey.toStdString()))
                        found[name] = *value;
        };
        inIdeas(QStringLiteral("fetchedIdeas"), bloc->fetchedIdeas);
        inIdeas(QStringLiteral("ideas"), bloc->ideas);
        inCards(QStringLiteral("allCards"), bloc->allCards);
        inCards(QStringLiteral("searchedCards"), bloc->searchedCards);
        inCards(QStringLiteral("cards"), bloc->cards);
        // All lanes share one name, so if several lanes hold the idea, the value from the last one
        // is kept.
        for (const GroupByContainer &lane : bloc->swimlanes)
            inCards(QStringLiteral("lanes"), lane.cards);
        return found;
    }
};

TEST_F(IdeaFieldSavingTest, AToggleSendsTheFlippedValueToastsAndKeepsItInEveryListAfterTheSearchIsCleared)
{
    // PD-1 is not validated; a search narrows the cards to it first.
    send(SearchForIdea{QStringLiteral("PD-1")});
    const auto before = valuesEverywhere(QStringLiteral("PD-1"), validated);
    // Stops here if the starting value is not false, because the flip to 1 expected below would
    // then prove nothing.
    ASSERT_EQ(before.value(QStringLiteral("allCards")), json::value(false));

    bloc->toggleBoolean(QStringLiteral("PD-1"), field(validated), json::value(false));
    settle();

    ASSERT_EQ(edits(QStringLiteral("PD-1")).size(), 1);
    // The request carries the integer 1, while the lists checked below hold the double 1.0; the
    // two are not interchangeable in these comparisons.
    EXPECT_EQ(bodyOf(edits(QStringLiteral("PD-1")).front()), json::parse(R"({"fields":{"customfield_10108":1}})"));
    EXPECT_EQ(toasts.text(), QStringLiteral("Validated of PD-1 has been changed successfully"));
    EXPECT_FALSE(bloc->isSaving(QStringLiteral("PD-1"), validated));
    for (const QString &list : {QStringLiteral("fetchedIdeas"), QStringLiteral("ideas"), QStringLiteral("allCards"),
                                QStringLiteral("searchedCards"), QStringLiteral("cards")})
        EXPECT_EQ(valuesEverywhere(QStringLiteral("PD-1"), validated).value(list), json::value(1.0)) << list.toStdString();

    // An empty query widens the cards again. A value written only to the narrowed list would be
    // lost at this point.
    send(SearchForIdea{QString()});
    EXPECT_EQ(valuesEverywhere(QStringLiteral("PD-1"), validated).value(QStringLiteral("cards")), json::value(1.0));
    // Only that idea changed.
    for (const QString &list : {QStringLiteral("fetchedIdeas"), QStringLiteral("ideas"), QStringLiteral("allCards")})
        EXPECT_EQ(valuesEverywhere(QStringLiteral("PD-3"), validated).value(list), json::value(false)) << list.toStdString();
    // The site's own record holds the integer it was sent, not the double kept in the lists.
    EXPECT_EQ(project().idea(QStringLiteral("PD-1"))->at("fields").at("customfield_10108"), json::value(1));

    // The stored 1.0 flips back to 0, whatever the view last showed.
    bloc->toggleBoolean(QStringLiteral("PD-1"), field(validated), json::value(1.0));
    settle();
    ASSERT_EQ(edits(QStringLiteral("PD-1")).size(), 2);
    EXPECT_EQ(bodyOf(edits(QStringLiteral("PD-1")).back()), json::parse(R"({"fields":{"customfield_10108":0}})"));
}

TEST_F(IdeaFieldSavingTest, ToggledValuesFlipAsWholeNumbersWhereOnlyOneIsTicked)
{
    // The stored value is written as JSON text and parsed in the loop. Null and 0.7 must send 1,
    // while 1.0, 2 and true must send 0; 0.7 is thus not rounded up.
    struct Case
    {
        const char *stored;
        int sent;
    };
    // An idea without a card of its own is toggled from the value its view shows.
    for (const Case &c : {Case{"null", 1}, Case{"2", 0}, Case{"1.0", 0}, Case{"0.7", 1}, Case{"true", 0}}) {
        SCOPED_TRACE(c.stored);
        // Every case edits the same key and the recorded requests add up, so each case checks for
        // exactly one more than before.
        const int before = int(edits(QStringLiteral("PD-9999")).size());
        // The answer is supplied by a fault and limited to one use, so each round registers its
        // own.
        jira->addFault("PUT", QStringLiteral("/rest/api/2/issue/PD-9999"), fake_jira::Fault::answer(fake_jira::FakeResponse{204, {}, {}}).times(1));
        bloc->toggleBoolean(QStringLiteral("PD-9999"), field(validated), json::parse(c.stored));
        settle();
        ASSERT_EQ(edits(QStringLiteral("PD-9999")).size(), before + 1);
        EXPECT_EQ(bodyOf(edits(QStringLiteral("PD-9999")).back()).at("fields").at("customfield_10108"), json::value(c.sent));
    }
}

TEST_F(IdeaFieldSavingTest, ARefusedToggleIsSilentAndKeepsTheValue)
{
    jira->addFault("PUT", QStringLiteral("/rest/api/2/issue/PD-2"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, QStringLiteral("Field cannot be set."))));
    bloc->toggleBoolean(QStringLiteral("PD-2"), field(validated), json::value(true));
    settle();

    ASSERT_EQ(edits(QStringLiteral("PD-2")).size(), 1);
    EXPECT_EQ(bodyOf(edits(QStringLiteral("PD-2")).front()), json::parse(R"({"fields":{"customfield_10108":0}})"));
    // No toast of either kind appears: neither the success text nor the site's error message.
    EXPECT_FALSE(toasts.isVisible());
    EXPECT_FALSE(bloc->isSaving(QStringLiteral("PD-2"), validated));
    // The card still holds the original boolean true, so the 0 that was sent never reached it.
    EXPECT_EQ(valuesEverywhere(QStringLiteral("PD-2"), validated).value(QStringLiteral("allCards")), json::value(true));
    EXPECT_EQ(project().idea(QStringLiteral("PD-2"))->at("fields").at("customfield_10108"), json::value(true));
}

TEST_F(IdeaFieldSavingTest, WhileASaveRunsTheFieldIsSavingAndASecondTapSendsNothing)
{
    // The site records the PUT but keeps its answer back until release(), which leaves the save
    // running for as long as the test needs.
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("PUT", QStringLiteral("/rest/api/2/issue/PD-3"), fake_jira::Fault::normal().heldBy(hold).times(1));
    const quint64 revision = loaded().revision;

    bloc->toggleBoolean(QStringLiteral("PD-3"), field(validated), json::value());
    // Once the request has been recorded, the save is certainly under way and the flag can be
    // checked without a race.
    ASSERT_TRUE(waitUntil([&] { return !edits(QStringLiteral("PD-3")).isEmpty(); }));
    EXPECT_TRUE(bloc->isSaving(QStringLiteral("PD-3"), validated));
    EXPECT_FALSE(bloc->isSaving(QStringLiteral("PD-4"), validated));
    // The redraw that shows the progress circle.
    EXPECT_GT(loaded().revision, revision);
    bloc->toggleBoolean(QStringLiteral("PD-3"), field(validated), json::value());

    hold->release();
    settle();
    // Counted after the release, so a second request queued behind the first would show up too.
    EXPECT_EQ(edits(QStringLiteral("PD-3")).size(), 1);
    EXPECT_FALSE(bloc->isSaving(QStringLiteral("PD-3"), validated));
    EXPECT_EQ(valuesEverywhere(QStringLiteral("PD-3"), validated).value(QStringLiteral("cards")), json::value(1.0));
}

TEST_F(IdeaFieldSavingTest, ASavedValueReachesTheLanesAndAnIdeaNoLongerHeldIsSkipped)
{
    // The grouping is set directly on the bloc; the filter event sent next is what builds the
    // lanes from it.
    bloc->groupByField = field(QStringLiteral("customfield_10103"));
    send(FilterFieldsJiraProductDiscovery{});
    ASSERT_FALSE(bloc->swimlanes.isEmpty());

    // Writes the value straight into the lists, without a request to the site.
    bloc->applySavedValue(QStringLiteral("PD-5"), field(validated), json::value(1.0));
    EXPECT_EQ(valuesEverywhere(QStringLiteral("PD-5"), validated).value(QStringLiteral("lanes")), json::value(1.0));

    // A copy taken beforehand, so the comparison would reveal a change to any card, whereas for
    // the ideas only the number is compared.
    const auto cards = bloc->allCards;
    const auto ideas = bloc->fetchedIdeas.size();
    bloc->applySavedValue(QStringLiteral("PD-9999"), field(validated), json::value(1.0));
    EXPECT_EQ(bloc->allCards, cards);
    EXPECT_EQ(bloc->fetchedIdeas.size(), ideas);
}

TEST_F(IdeaFieldSavingTest, AValueTheCardLackedIsAddedToIt)
{
    // PD-5 has no roadmap option: its card has no value for the field.
    const QString roadmap = QStringLiteral("customfield_10103");
    const QString idea = QStringLiteral("PD-5");
    // Checks for the entry itself, since value() would give null both for a missing field and for
    // a stored null.
    ASSERT_FALSE(valuesEverywhere(idea, roadmap).contains(QStringLiteral("allCards")));
    bloc->applySavedValue(idea, field(roadmap), json::value("10201"));
    EXPECT_EQ(valuesEverywhere(idea, roadmap).value(QStringLiteral("allCards")), json::value("10201"));
}

TEST_F(IdeaFieldSavingTest, TheComponentClosedWithASaveHeldEndsCleanly)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    jira->addFault("PUT", QStringLiteral("/rest/api/2/issue/PD-1"), fake_jira::Fault::normal().heldBy(hold).times(1));
    bloc->toggleBoolean(QStringLiteral("PD-1"), field(validated), json::value());
    ASSERT_TRUE(waitUntil([&] { return !edits(QStringLiteral("PD-1")).isEmpty(); }));
    recorder.reset();
    // QPointer turns null when the object is really destroyed, which may come later than the
    // reset() below.
    QPointer<QObject> closing(bloc.get());
    bloc.reset();
    // Released only after the bloc has been given up, so the answer arrives for a component that
    // is already closed.
    hold->release();
    EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
}

} // namespace
