// The Log Time submission's checks in their order and its four request bodies.
#include "screens/tempo_time_sheets_screen/log_time/tempo_worklog_body.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

namespace json = boost::json;
namespace body = tempo_worklog_body;

namespace {

// The valid baseline that the tests change one field at a time. Its worked text ends in a blank
// and its start time has 41 seconds, so even the unchanged form covers one tolerated trailing
// blank and the cut to whole minutes. The billable time, remaining estimate and end date stay
// unset.
TempoWorklogForm filled()
{
    TempoWorklogForm form;
    form.issue = TempoLogTimeIssue{QStringLiteral("TRL-1"), QStringLiteral("Login"), {}, QStringLiteral("10001"), false};
    form.description = QStringLiteral("Notes");
    form.worked = QStringLiteral("1h 30m ");
    form.date = QStringLiteral("2024-05-02");
    form.startTime = QTime(9, 30, 41);
    form.worker = QStringLiteral("JIRAUSER10000");
    return form;
}

// Member order is part of what the body tests check. Comparing two json::object values ignores
// that order, while the serialized text follows insertion order, so the comparison is made on
// text.
std::string serialized(const json::object &object)
{
    return json::serialize(object);
}

TEST(TempoWorklogChecks, StopAtTheFirstFailureInTheirOrder)
{
    // One change to a fresh filled form and the English alert it must lead to; nullopt means the
    // form passes.
    struct Case
    {
        const char *name;
        std::function<void(TempoWorklogForm &)> change;
        std::optional<QString> alert;
    };
    // The "no issue" case also clears the worked time, which would raise its own alert, so getting
    // the ticket alert proves that the issue is checked first. "0m" and "2" fail differently: the
    // first is a well-formed duration of zero, the second has no unit and fails as a format.
    const std::vector<Case> cases{
        {"a filled form with one trailing blank", [](TempoWorklogForm &) {}, std::nullopt},
        {"no issue", [](TempoWorklogForm &f) { f.issue.reset(); f.worked.reset(); }, QStringLiteral("Please choose a ticket.")},
        {"worked without a blank between terms", [](TempoWorklogForm &f) { f.worked = QStringLiteral("1h30m"); },
         QStringLiteral("Invalid time spent")},
        {"a bare number is no duration", [](TempoWorklogForm &f) { f.worked = QStringLiteral("2"); },
         QStringLiteral("Invalid time spent")},
        {"billable with a comma", [](TempoWorklogForm &f) { f.billable = QStringLiteral("1,5h"); },
         QStringLiteral("Invalid time spent")},
        {"remaining with two blanks", [](TempoWorklogForm &f) { f.remainingEstimate = QStringLiteral("1h  "); },
         QStringLiteral("Invalid time spent")},
        {"worked of no time", [](TempoWorklogForm &f) { f.worked = QStringLiteral("0m"); },
         QStringLiteral("Please add a valid time worked.")},
        {"worked missing", [](TempoWorklogForm &f) { f.worked.reset(); }, QStringLiteral("Please add a valid time worked.")},
        {"no date", [](TempoWorklogForm &f) { f.date.reset(); }, QStringLiteral("Please select a date.")},
    };
    for (const Case &c : cases) {
        // Each case starts from its own form, so a field cleared by one case can't cause the alert
        // of the next.
        TempoWorklogForm form = filled();
        c.change(form);
        const std::optional<TempoFormAlert> alert = body::check(form);
        // Reduces the alert to its English text, keeping "no alert" as nullopt, so a form that
        // wrongly passes and one that wrongly fails both show up in a single comparison.
        EXPECT_EQ(alert ? std::optional(alert->english) : std::nullopt, c.alert) << c.name;
    }
}

TEST(TempoWorklogBodies, EachShapeInItsOrder)
{
    // The bodies are built from the result of prepared(), not from the raw form. The worked text
    // "1h 30m " becomes 3600 + 1800 = 5400 seconds in all four shapes.
    TempoWorklogForm form = body::prepared(filled());
    // An estimate of zero is not the same as no estimate. For "0h" the new Cloud body carries
    // null, while the other three carry 0.
    form.remainingEstimate = QStringLiteral("0h");
    form.endDate = QStringLiteral("2024-05-04");
    // Billing has no chosenValue and so is left out of every body. Overtime shows that a boolean
    // choice stays a boolean and isn't turned into text.
    form.workAttributes = json::parse(R"([{"key":"_Account_","name":"Account","id":1,"chosenValue":"ACME"},
                                          {"key":"_Billing_","name":"Billing","id":2},
                                          {"key":"_Overtime_","name":"Overtime","id":3,"chosenValue":true}])")
                              .as_array();
    // Cloud takes the attributes as an array of key and value pairs, without name or id. The start
    // time is a separate member, and 09:30:41 goes out as 09:30:00.
    EXPECT_EQ(serialized(body::cloudNew(form)),
              R"({"attributes":[{"key":"_Account_","value":"ACME"},{"key":"_Overtime_","value":true}],)"
              R"("authorAccountId":"JIRAUSER10000","description":"Notes","issueId":"10001",)"
              R"("remainingEstimateSeconds":null,"startDate":"2024-05-02","startTime":"09:30:00","timeSpentSeconds":5400})");
    // The edit names no issue and has a different member order from the new worklog, so the two
    // expected texts can't be shared.
    EXPECT_EQ(serialized(body::cloudEdit(form)),
              R"({"attributes":[{"key":"_Account_","value":"ACME"},{"key":"_Overtime_","value":true}],)"
              R"("description":"Notes","authorAccountId":"JIRAUSER10000","remainingEstimateSeconds":0,)"
              R"("startDate":"2024-05-02","timeSpentSeconds":5400,"startTime":"09:30:00"})");
    // The server shape keys the attributes by their key and adds name and id. Date and time are
    // joined in "started", and the end date gets midnight as its time.
    EXPECT_EQ(serialized(body::serverNew(form)),
              R"({"attributes":{"_Account_":{"name":"Account","value":"ACME","workAttributeId":1},)"
              R"("_Overtime_":{"name":"Overtime","value":true,"workAttributeId":3}},"originId":-1,"originTaskId":"10001",)"
              R"("worker":"JIRAUSER10000","comment":"Notes","started":"2024-05-02T09:30:00.000","timeSpentSeconds":5400,)"
              R"("remainingEstimate":0,"endDate":"2024-05-04T00:00:00.000"})");
    // The server edit calls the person "workerId" instead of "worker" and sends plain dates
    // without a time, unlike the new server worklog above.
    EXPECT_EQ(serialized(body::serverEdit(form)),
              R"({"attributes":{"_Account_":{"name":"Account","value":"ACME","workAttributeId":1},)"
              R"("_Overtime_":{"name":"Overtime","value":true,"workAttributeId":3}},"workerId":"JIRAUSER10000",)"
              R"("comment":"Notes","started":"2024-05-02","timeSpentSeconds":5400,"remainingEstimate":0,"endDate":"2024-05-04"})");
}

TEST(TempoWorklogBodies, AbsentValuesGoAsNull)
{
    // The baseline has no end date and no estimate, so clearing the description is enough to have
    // three absent values. They must appear as null members: at() throws if a key is left out.
    TempoWorklogForm form = body::prepared(filled());
    form.description.reset();
    const json::object cloud = body::cloudNew(form);
    EXPECT_TRUE(cloud.at("description").is_null());
    EXPECT_TRUE(cloud.at("remainingEstimateSeconds").is_null());
    EXPECT_TRUE(body::cloudEdit(form).at("remainingEstimateSeconds").is_null());
    const json::object server = body::serverNew(form);
    EXPECT_TRUE(server.at("comment").is_null());
    EXPECT_TRUE(server.at("endDate").is_null());
    EXPECT_TRUE(server.at("remainingEstimate").is_null());
    // A set optional that holds an empty string differs from an unset one, yet both must give
    // null.
    form.endDate = QString();
    EXPECT_TRUE(body::serverNew(form).at("endDate").is_null()) << "an empty end date is none";
    // The counterpart to the zero estimate: a positive one does reach the new Cloud body, as 2 *
    // 3600 = 7200.
    form.remainingEstimate = QStringLiteral("2h");
    EXPECT_EQ(body::cloudNew(form).at("remainingEstimateSeconds"), json::value(7200));
}

TEST(TempoWorklogBodies, BillableSecondsComeLastWhenAllowed)
{
    TempoWorklogForm form = body::prepared(filled());
    // The two flags walk through all four shapes. The form is shared between the passes, so each
    // pass sets the permission itself and ends with the billable time cleared.
    for (const bool cloud : {true, false}) {
        for (const bool edit : {true, false}) {
            form.billableAllowed = false;
            EXPECT_FALSE(body::body(form, cloud, edit).contains("billableSeconds"));
            form.billableAllowed = true;
            form.billable = QStringLiteral("1h");
            const json::object made = body::body(form, cloud, edit);
            // Objects keep insertion order, so the element before end() is the member added last.
            EXPECT_EQ(std::prev(made.end())->key(), "billableSeconds");
            EXPECT_EQ(std::prev(made.end())->value(), json::value(3600));
            // Unlike a missing estimate, a missing billable time is written as 0 and not as null
            // once billing is allowed.
            form.billable.reset();
            EXPECT_EQ(body::body(form, cloud, edit).at("billableSeconds"), json::value(0)) << "absent counts as 0h";
        }
    }
    // These members exist in one shape each or one deployment each, so they show that body() reads
    // its flags as Cloud first and edit second.
    EXPECT_TRUE(body::body(form, true, true).contains("authorAccountId"));
    EXPECT_FALSE(body::body(form, true, true).contains("issueId")) << "an edit names no issue";
    EXPECT_TRUE(body::body(form, false, true).contains("workerId"));
    EXPECT_FALSE(body::body(form, false, true).contains("originTaskId"));
}

} // namespace
