// The sprint forms' rules: week durations in the account's zone, the date order checks and
// their messages, the server's dates in the site's form, and a sprint's JQL and links.
#include "network/extensions/sprints/sprint_date_format.h"
#include "screens/board_screen/backlog_boards/sprint_form/sprint_form_rules.h"

#include <gtest/gtest.h>

using namespace sprint_form;

namespace {

const EnvironmentType kCloud = EnvironmentType::cloud;
const EnvironmentType kDataCenter = EnvironmentType::dataCenter;

// Takes the place of a translation lookup: it ignores the key and returns the fallback, so the
// texts expected below are the fallbacks built into the rules.
QString english(const QString &, const QString &fallback)
{
    return fallback;
}

// lockedEnd() reads the start in the site's form, moves it by seven days a week on the calendar of
// the account's zone, and writes it back in the same form.
TEST(SprintFormRulesTest, WeekDurationsAddCalendarDaysInTheAccountsZone)
{
    struct Case
    {
        const char *zone;
        EnvironmentType environment;
        const char *start;
        int weeks;
        const char *end;
    };
    // Adding fixed hours would fail the zoned rows. One week as 168 hours from 24 October 11:30 PM
    // in Berlin ends at 10:30 PM, and four weeks from 1 March 00:00 in New York end at 01:00,
    // because the clocks change in between.
    const Case cases[] = {
        {"UTC", kDataCenter, "2024-03-05 09:00", 2, "2024-03-19 09:00"},
        {"UTC", kCloud, "5/Mar/24 9:00 AM", 2, "19/Mar/24 9:00 AM"},
        // Summer time starts on 31 March 2024 in Berlin and ends on 27 October: the hour stays.
        {"Europe/Berlin", kDataCenter, "2024-03-28 09:00", 1, "2024-04-04 09:00"},
        {"Europe/Berlin", kCloud, "24/Oct/24 11:30 PM", 1, "31/Oct/24 11:30 PM"},
        {"America/New_York", kDataCenter, "2024-03-01 00:00", 4, "2024-03-29 00:00"},
        // Across a year's end, and a two-digit Cloud year.
        {"UTC", kCloud, "25/Dec/25 5:15 PM", 3, "15/Jan/26 5:15 PM"},
    };
    for (const Case &c : cases) {
        const SprintDateFormat dates{QTimeZone(c.zone)};
        EXPECT_EQ(lockedEnd(QString::fromUtf8(c.start), c.weeks, dates, c.environment), QString::fromUtf8(c.end))
            << c.zone << " " << c.start;
    }
    const SprintDateFormat utc{QTimeZone::utc()};
    // Before a start there is nothing to follow; nor does a text that is no date.
    EXPECT_EQ(lockedEnd(QString(), 2, utc, kDataCenter), std::nullopt);
    // "None" is a text the forms can hold for a missing date, so it must lock nothing, just like
    // an empty start.
    EXPECT_EQ(lockedEnd(QStringLiteral("None"), 2, utc, kDataCenter), std::nullopt);
    // A server timestamp is not in the site's form and gives no end either; it has to go through
    // toSiteForm() first.
    EXPECT_EQ(lockedEnd(QStringLiteral("2024-03-05T09:00:00.000Z"), 2, utc, kDataCenter), std::nullopt);
}

TEST(SprintFormRulesTest, TheWeeksOfADurationAreTheNumberBeforeItsFirstBlank)
{
    // The position in the list doubles as the number of weeks: item 0 is Custom and item 2 is "2
    // weeks". Reordering the items would break callers that choose a duration by index.
    const QStringList items = durationItems(&english);
    EXPECT_EQ(items, (QStringList{"Custom", "1 week", "2 weeks", "3 weeks", "4 weeks"}));
    EXPECT_EQ(weeksOf(items.at(0)), std::nullopt);
    for (int weeks = 1; weeks <= 4; ++weeks)
        EXPECT_EQ(weeksOf(items.at(weeks)), weeks);
    // The number is read from the text and not looked up in the list, so neither the language of
    // the unit nor a count above 4 matters.
    EXPECT_EQ(weeksOf(QStringLiteral("12 Wochen")), 12);
    EXPECT_EQ(weeksOf(QString()), std::nullopt);
    // No whole week ahead locks no end.
    EXPECT_EQ(weeksOf(QStringLiteral("0 weeks")), std::nullopt);
    EXPECT_EQ(weeksOf(QStringLiteral("-1 weeks")), std::nullopt);
    // The key's own text stands for every item once translated.
    const QStringList translated = durationItems([](const QString &key, const QString &fallback) {
        // Only the key "week" is translated here, so the check on item 2 shows that the plural
        // items look up that same key.
        return key == u"week" ? QStringLiteral("أسبوع") : fallback;
    });
    EXPECT_EQ(translated.at(2), QStringLiteral("2 أسبوع"));
}

// One table drives both check functions. `create` picks the function, and `start` matters only to
// checkEdit(), where it turns the checks on.
TEST(SprintFormRulesTest, ChecksOfEachFormStopASaveWithTheirMessage)
{
    const SprintDateFormat dates{QTimeZone::utc()};
    struct Case
    {
        const char *what;
        bool create;
        bool start;
        const char *name;
        const char *startDate;
        const char *endDate;
        Refusal refusal;
    };
    // A create needs a name, then compares the dates only if both can be read: equal dates pass,
    // and an end one minute early (08:59 against 09:00) is refused. A start needs both dates
    // before their order is looked at. A plain edit refuses nothing, even with its end a day
    // before its start.
    const Case cases[] = {
        {"create: no name before any date check", true, false, "", "2024-03-05 10:00", "2024-03-05 09:00", Refusal::nameRequired},
        {"create: equal dates", true, false, "S", "2024-03-05 09:00", "2024-03-05 09:00", Refusal::none},
        {"create: earlier the same day", true, false, "S", "2024-03-05 09:00", "2024-03-05 08:59", Refusal::endBeforeStart},
        {"create: an end alone", true, false, "S", "", "2024-03-05 09:00", Refusal::none},
        {"create: a start alone", true, false, "S", "2024-03-05 09:00", "None", Refusal::none},
        {"create: an unreadable date is the save's", true, false, "S", "soon", "2024-03-05 09:00", Refusal::none},
        {"edit: nothing checked, an empty name sent", false, false, "", "2024-03-05 09:00", "2024-03-04 09:00", Refusal::none},
        {"start: no start", false, true, "S", "None", "2024-03-05 09:00", Refusal::datesRequired},
        {"start: no end", false, true, "S", "2024-03-05 09:00", "", Refusal::datesRequired},
        {"start: end before start", false, true, "S", "2024-03-05 09:00", "2024-03-01 09:00", Refusal::endBeforeStart},
        {"start: in order", false, true, "S", "2024-03-05 09:00", "2024-03-19 09:00", Refusal::none},
    };
    for (const Case &c : cases) {
        const QString start = QString::fromUtf8(c.startDate);
        const QString end = QString::fromUtf8(c.endDate);
        // checkEdit() takes no name, so the name column has no effect on the edit and start rows.
        const Refusal refusal = c.create ? checkCreate(QString::fromUtf8(c.name), start, end, dates, kDataCenter)
                                         : checkEdit(c.start, start, end, dates, kDataCenter);
        EXPECT_EQ(refusal, c.refusal) << c.what;
    }
    EXPECT_EQ(refusalMessage(Refusal::nameRequired, &english), QStringLiteral("Sprint name is required"));
    EXPECT_EQ(refusalMessage(Refusal::datesRequired, &english), QStringLiteral("Start Date and End Date are required"));
    EXPECT_EQ(refusalMessage(Refusal::endBeforeStart, &english),
              QStringLiteral("The start date of a sprint must be before the end date."));
    // Returning the key instead of the fallback pins the key under which translations must hold
    // this message.
    EXPECT_EQ(refusalMessage(Refusal::endBeforeStart, [](const QString &key, const QString &) { return key; }),
              QStringLiteral("createSprintDateError"));
    // An accepted form has no message, so an empty text means there is nothing to show.
    EXPECT_TRUE(refusalMessage(Refusal::none, &english).isEmpty());
}

// The offset in the server's text is honoured before the zone is applied: 09:00 at +01:00 is 08:00
// UTC, which New York shows as 03:00 in early March.
TEST(SprintFormRulesTest, ServerDatesTakeTheSiteFormInTheAccountsZone)
{
    struct Case
    {
        const char *zone;
        EnvironmentType environment;
        const char *server;
        const char *shown;
    };
    // A text that cannot be read as a server timestamp passes through unchanged, so converting a
    // date twice does no harm and odd values stay visible to the user.
    const Case cases[] = {
        {"UTC", kCloud, "2024-03-05T09:00:00.000Z", "5/Mar/24 9:00 AM"},
        {"UTC", kDataCenter, "2024-03-05T09:00:00.000Z", "2024-03-05 09:00"},
        {"Europe/Berlin", kDataCenter, "2024-03-05T09:00:00.000+00:00", "2024-03-05 10:00"},
        {"Europe/Berlin", kCloud, "2024-07-05T21:30:00.000Z", "5/Jul/24 11:30 PM"},
        {"America/New_York", kDataCenter, "2024-03-05T09:00:00.000+01:00", "2024-03-05 03:00"},
        // Already in the site's form, without a date, or no date at all: as it is.
        {"UTC", kCloud, "5/Mar/24 9:00 AM", "5/Mar/24 9:00 AM"},
        {"UTC", kDataCenter, "2024-03-05 09:00", "2024-03-05 09:00"},
        {"UTC", kDataCenter, "None", "None"},
        {"UTC", kCloud, "", ""},
        {"UTC", kCloud, "next week", "next week"},
    };
    for (const Case &c : cases) {
        const SprintDateFormat dates{QTimeZone(c.zone)};
        EXPECT_EQ(dates.toSiteForm(QString::fromUtf8(c.server), c.environment), QString::fromUtf8(c.shown))
            << c.zone << " " << c.server;
    }
}

// No zone shift takes place here: 9:00 AM typed in a Berlin account stays 09:00 in the plain text,
// which carries no offset.
TEST(SprintFormRulesTest, SiteDatesReachTheCreateCallAsPlainLocalTimes)
{
    const SprintDateFormat dates{QTimeZone("Europe/Berlin")};
    EXPECT_EQ(dates.toPlainText(QStringLiteral("5/Mar/24 9:00 AM"), kCloud), QStringLiteral("2024-03-05 09:00:00.000"));
    EXPECT_EQ(dates.toPlainText(QStringLiteral("2024-03-05 21:45"), kDataCenter), QStringLiteral("2024-03-05 21:45:00.000"));
    // A missing date becomes an empty text, whereas a date written in the other deployment's form
    // throws, as the Data Center text passed as Cloud does below.
    EXPECT_TRUE(dates.toPlainText(QStringLiteral("None"), kCloud).isEmpty());
    EXPECT_TRUE(dates.toPlainText(QString(), kDataCenter).isEmpty());
    EXPECT_THROW(dates.toPlainText(QStringLiteral("2024-03-05 21:45"), kCloud), std::invalid_argument);
    // The create call reads the plain text back as the same wall-clock time.
    EXPECT_EQ(dates.dateToString(dates.parseIso(dates.toPlainText(QStringLiteral("5/Mar/24 9:00 AM"), kCloud)), kCloud),
              QStringLiteral("5/Mar/24 9:00 AM"));
}

TEST(SprintFormRulesTest, ASprintsJqlAndLinks)
{
    EXPECT_EQ(sprintJql(42), QStringLiteral("sprint = 42"));
    // The query is percent-encoded, with each space as %20 and the equals sign as %3D, so that it
    // survives as one URL parameter.
    EXPECT_EQ(sprintIssuesLink(QStringLiteral("https://jira.example.com"), 42),
              QStringLiteral("https://jira.example.com/issues/?jql=sprint%20%3D%2042"));
    EXPECT_EQ(backlogLink(QStringLiteral("https://jira.example.com"), 7),
              QStringLiteral("https://jira.example.com/jira/secure/RapidBoard.jspa?rapidView=7&view=planning"));
    // The base is simply put in front, so an empty one leaves a link that begins at the path.
    EXPECT_EQ(sprintIssuesLink(QString(), 42), QStringLiteral("/issues/?jql=sprint%20%3D%2042"));
}

} // namespace
