/*
 * Drives the state objects of cascade, time tracking and date fields without a form: a test makes
 * a model from JSON, hands it to its state, picks, types or clears as a user would, and reads the
 * result through getServerValue. The two-level cascade needs build() before its selects are used,
 * and build() may run again over the same model. The multi-level cascade and time tracking states
 * are used straight after construction, and the date functions are called without an object.
 */
#include "field_test_support.h"

#include "core_widgets/fields/configs/cascade_field_state.h"
#include "core_widgets/fields/configs/date_field_state.h"
#include "core_widgets/fields/configs/multi_level_cascade_state.h"
#include "core_widgets/fields/configs/select_value_rule.h"
#include "core_widgets/fields/configs/time_tracking_state.h"
#include "core_widgets/fields/functions/field_texts.h"

#include <gtest/gtest.h>

namespace {

// Europe has two children and Asia none, so a child list of two can only be Europe's.
const char *regions = R"([{"value":"Europe","children":[{"value":"France"},{"value":"Spain"}]},{"value":"Asia"}])";

class CascadeTest : public ::testing::Test
{
protected:
    TestSession session;
    int changes = 0;
};

TEST_F(CascadeTest, ParentThenChildMakeTheValue)
{
    CascadeFieldModel model(std::nullopt, QStringLiteral("customfield_1"), false, json(regions).as_array(), {});
    CascadeFieldState state(model, session, [this] { ++changes; });
    state.build();
    // The form sends what its selects and the field mark as updated.
    EXPECT_TRUE(state.parent->isUpdated && state.child->isUpdated);
    EXPECT_FALSE(model.isUpdated);
    // The parsed array lives only until this statement ends, so what the pick keeps must not refer
    // into it.
    SelectValueRule::pick(*state.parent, json(regions).as_array()[0], true, session.site);
    EXPECT_TRUE(model.isUpdated);
    EXPECT_EQ(model.getServerValue(), json(R"({"value":"Europe"})"));
    ASSERT_EQ(state.child->items.size(), 2u);
    SelectValueRule::pick(*state.child, state.child->items[0], true, session.site);
    EXPECT_EQ(model.getServerValue(), json(R"({"value":"Europe","child":{"value":"France"}})"));
    // The parent pick clears the child, which reports too; then the child pick.
    EXPECT_EQ(changes, 3);

}

// Clearing either select never stores the placeholder the select then shows, in any language,
// and a rebuild keeps the cleared field cleared.
TEST_F(CascadeTest, ClearingStoresNoPlaceholder)
{
    // The second pass adds an entry to the session both passes share, so the pass without a
    // translation has to come first.
    for (const QString &language : {QString(), QStringLiteral("Wert auswählen")}) {
        SCOPED_TRACE(language.toStdString());
        if (!language.isEmpty())
            session.translations[QStringLiteral("selectValue")] = language;
        CascadeFieldModel model(json(R"({"value":"Europe","child":{"value":"Spain"}})"), QStringLiteral("customfield_1"),
                                false, json(regions).as_array(), {});
        CascadeFieldState state(model, session, {});
        state.build();

        // The child goes first because clearing it must leave the parent standing: Europe with
        // Spain becomes Europe alone.
        state.child->clearValue();
        EXPECT_EQ(model.getServerValue(), json(R"({"value":"Europe"})"));
        EXPECT_EQ(state.child->items.size(), 2u) << "the parent's children stay on offer";

        state.parent->clearValue();
        EXPECT_EQ(model.getServerValue(), json("{}"));
        EXPECT_EQ(state.parent->getDisplayValue()->value, FieldTexts::selectPlaceholder(session));

        // The model was made with a default, so this build has to tell a cleared field from one
        // never touched.
        state.build();
        EXPECT_EQ(model.getServerValue(), json("{}")) << "the default does not come back";
        EXPECT_EQ(state.parent->getDisplayValue()->value, FieldTexts::selectPlaceholder(session));
        EXPECT_FALSE(state.parent->showClearButton);
    }
}

// After a rebuild the selects still make the value from what they hold.
TEST_F(CascadeTest, AChildPickedAfterARebuildJoinsItsParent)
{
    CascadeFieldModel model(std::nullopt, QStringLiteral("customfield_1"), false, json(regions).as_array(), {});
    CascadeFieldState state(model, session, {});
    state.build();
    SelectValueRule::pick(*state.parent, json(regions).as_array()[0], true, session.site);
    state.build();
    ASSERT_EQ(state.child->items.size(), 2u);
    // Index 1 is Spain. The pick must find Europe still held by the parent, or the value would
    // lack its outer level.
    SelectValueRule::pick(*state.child, state.child->items[1], true, session.site);
    EXPECT_EQ(model.getServerValue(), json(R"({"value":"Europe","child":{"value":"Spain"}})"));
    EXPECT_EQ(state.child->items.size(), 2u);
}

// The default carries no children array, so the two options on offer have to come from the Europe
// entry in regions.
TEST_F(CascadeTest, DefaultShowsBothLevelsAndOffersTheParentsChildren)
{
    CascadeFieldModel model(json(R"({"value":"Europe","child":{"value":"Spain"}})"), QStringLiteral("customfield_1"),
                            false, json(regions).as_array(), {});
    CascadeFieldState state(model, session, {});
    state.build();
    EXPECT_EQ(state.parent->getDisplayValue()->value, QStringLiteral("Europe"));
    EXPECT_EQ(state.child->getDisplayValue()->value, QStringLiteral("Spain"));
    EXPECT_EQ(state.child->items.size(), 2u);
    EXPECT_EQ(model.getServerValue(), json(R"({"value":"Europe","child":{"value":"Spain"}})"));
}

TEST_F(CascadeTest, MultiLevelPicksCutDeeperLevels)
{
    FieldBasics basics;
    basics.items = json(R"([{"id":"1","value":"A","children":[{"id":"2","value":"A1"}]},{"id":"3","value":"B"}])").as_array();
    basics.fieldType = FieldType::MultiLevelCascade;
    auto top = std::make_shared<SelectFieldModel>(QStringLiteral("customfield_2"), basics, SelectFieldSettings{}, session);
    MultiLevelCascadeFieldModel model(QStringLiteral("customfield_2"), {}, {top});
    // There is no build() here: the state must already be listening to top when the first pick
    // comes.
    MultiLevelCascadeState state(model, session, [this] { ++changes; });

    SelectValueRule::pick(*top, top->items[0], true, session.site);
    ASSERT_EQ(model.levels.size(), 2u);
    SelectValueRule::pick(*model.levels[1], model.levels[1]->items[0], true, session.site);
    // The value lists one entry per level, outermost first, and A keeps its own children array, so
    // A1 appears twice.
    EXPECT_EQ(model.getServerValue(), json(R"([{"id":"1","value":"A","children":[{"id":"2","value":"A1"}]},
        {"id":"2","value":"A1"}])"));
    // B has no children, so the second level is dropped along with A1: two levels become one.
    SelectValueRule::pick(*top, top->items[1], true, session.site);
    EXPECT_EQ(model.levels.size(), 1u);
    EXPECT_EQ(model.getServerValue(), json(R"([{"id":"3","value":"B"}])"));
    // Three picks give three reports: dropping a level adds none, unlike the two-level cascade,
    // where clearing the child reports too.
    EXPECT_EQ(changes, 3);
}

TEST(TimeTracking, PrefillAndTypingBySiteKind)
{
    const auto prefill = json(R"({"originalEstimate":"1d","remainingEstimate":"4h"})");
    TimeTrackingModel cloud(prefill, QStringLiteral("timetracking"), {}, true);
    TimeTrackingState cloudState(cloud, true);
    // On Cloud the prefilled 4h is neither given a row nor sent.
    EXPECT_FALSE(cloudState.hasRemainingRow());
    EXPECT_EQ(cloud.getServerValue(), json(R"({"originalEstimate":"1d"})"));
    cloudState.originalChanged(QString());
    // An emptied estimate is sent as empty text; its key is not left out.
    EXPECT_EQ(cloud.getServerValue(), json(R"({"originalEstimate":""})"));

    TimeTrackingModel server(prefill, QStringLiteral("timetracking"), {}, false);
    TimeTrackingState serverState(server, false);
    EXPECT_EQ(server.getServerValue(), json(R"({"originalEstimate":"1d","remainingEstimate":"4h"})"));
    serverState.originalChanged(QString());
    EXPECT_EQ(server.getServerValue(), json(R"({"originalEstimate":"","remainingEstimate":"4h"})"));

    TimeTrackingModel onlyOriginal(json(R"({"originalEstimate":"2h"})"), QStringLiteral("timetracking"), {}, false);
    TimeTrackingState onlyOriginalState(onlyOriginal, false);
    // Without a remaining estimate the original stands in for it, so 2h is sent twice. This
    // happens only in the value sent: the model's own remainingEstimate stays empty.
    EXPECT_EQ(onlyOriginal.getServerValue(), json(R"({"originalEstimate":"2h","remainingEstimate":"2h"})"));
    EXPECT_TRUE(onlyOriginal.remainingEstimate.isEmpty());
}

TEST(DateField, ServerTextsCarryTheUsersRealOffset)
{
    TestDates dates; // UTC+2
    const QDateTime moment = QDateTime::fromString(QStringLiteral("2024-05-01T08:00:00.000Z"), Qt::ISODateWithMs);
    // 08:00 UTC plus two hours is 10:00, and the offset is written without a colon.
    EXPECT_EQ(DateFieldState::serverText(moment, true, dates.zone), QStringLiteral("2024-05-01T10:00:00.000+0200"));
    // The offset is minus 19800 seconds, so the half hour counts backwards too: 08:00 less 5:30 is
    // 02:30.
    EXPECT_EQ(DateFieldState::serverText(moment, true, QTimeZone(-(5 * 3600 + 1800))),
              QStringLiteral("2024-05-01T02:30:00.000-0530"));
    EXPECT_EQ(DateFieldState::serverText(moment, false, dates.zone), QStringLiteral("2024-05-01"));

    DateTimeFieldModel dateTime(QStringLiteral("customfield_5"), true, false, {},
                                json(R"("2024-05-01T10:00:00.000+0200")"));
    DateFieldState::applyDefault(dateTime, dates);
    EXPECT_EQ(dateTime.getServerValue(), json(R"("2024-05-01T10:00:00.000+0200")"));
    EXPECT_EQ(dateTime.getDisplayValue()->value, QStringLiteral("dt:2024-05-01T10:00:00.000+02:00"));

    // 2024-05-01T23:30Z is already 2 May for the user.
    DateTimeFieldModel date(QStringLiteral("duedate"), false, false, {}, json("1714606200000"));
    DateFieldState::applyDefault(date, dates);
    EXPECT_EQ(date.getServerValue(), json(R"("2024-05-02")"));

    DateTimeFieldModel kept(QStringLiteral("duedate"), false, false, {}, json(R"("2024-01-01")"));
    // A value already set wins over the default, so applyDefault must leave it as it is.
    kept.setServerValue(json(R"("2023-12-31")"));
    DateFieldState::applyDefault(kept, dates);
    EXPECT_EQ(kept.getServerValue(), json(R"("2023-12-31")"));

    DateTimeFieldModel unreadable(QStringLiteral("duedate"), false, false, {}, json(R"("soon")"));
    DateFieldState::applyDefault(unreadable, dates);
    // Text that is no date leaves the field without a value instead of being sent on.
    EXPECT_FALSE(unreadable.getServerValue());
}

} // namespace
