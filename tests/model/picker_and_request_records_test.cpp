// The add-on's field order, the forms' details and files, service-desk request types and the issue picker.
#include "model_test_support.h"

#include "model/issue_details_sorting.h"
#include "model/issue_picker/issue_picker.h"
#include "model/jira_form/jira_attached_form_attachment_response.h"
#include "model/jira_form/jira_attached_form_details.h"
#include "model/read_error.h"
#include "model/service_desk/request_types_response.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

// The list must keep the order of the answer, since that order is the information it carries.
TEST(IssueDetailsSorting, ReadsTheFieldIdsInOrder)
{
    EXPECT_EQ(IssueDetailsSorting::fromJson(json(R"({"data":["summary","customfield_10010","assignee"]})")).data,
              (QList<QString>{"summary", "customfield_10010", "assignee"}));
    // An absent and a null data both give an empty list, so a caller cannot tell them apart from
    // an empty order.
    EXPECT_TRUE(IssueDetailsSorting::fromJson(json(R"({"status":"ok"})")).data.isEmpty());
    EXPECT_TRUE(IssueDetailsSorting::fromJson(json(R"({"data":null})")).data.isEmpty());
    // One number among the ids fails the reading; skipping it would silently shorten the order.
    EXPECT_THROW(IssueDetailsSorting::fromJson(json(R"({"data":["summary",7]})")), ReadError);
    EXPECT_THROW(IssueDetailsSorting::fromJson(json(R"({"data":"summary"})")), ReadError);
}

// Reads a form's design and state and checks that two forms are equal by content, down to the
// nested records.
TEST(JiraAttachedFormDetails, ReadsDesignAndStateAndComparesByValue)
{
    // The text is kept in a variable so that it can be parsed twice for the equality check; the
    // name hides the answer() helper here.
    const char *answer = R"({"id":"f-9","updated":"2024-03-05T10:15:30.123Z",
        "design":{"settings":{"name":"Onboarding"},"questions":{"1":{"type":"ts","label":"Name"}}},
        "state":{"visibility":"e","status":"s","answers":{"1":{"text":"Mia"}}}})";
    const JiraAttachedFormDetails form = JiraAttachedFormDetails::fromJson(json(answer));
    EXPECT_EQ(form.id, OptString(QStringLiteral("f-9")));
    ASSERT_TRUE(form.updated);
    EXPECT_EQ(form.updated->date(), QDate(2024, 3, 5));
    ASSERT_TRUE(form.design);
    ASSERT_TRUE(form.state && form.state->answers);
    // Answers are held as a list of pairs, question id first and answer second, so at(0).second is
    // the answer to question "1".
    EXPECT_EQ(form.state->answers->at(0).second.text, OptString(QStringLiteral("Mia")));
    EXPECT_EQ(form, JiraAttachedFormDetails::fromJson(json(answer)));
    // Changing the status inside the copy's state makes the two unequal, so comparison reaches
    // into state and the copy does not share it with form.
    JiraAttachedFormDetails other = form;
    other.state->status = QStringLiteral("o");
    EXPECT_NE(form, other);

    // These members are read leniently: an empty date, a text as design and an array as state all
    // become unset. The id is strict, and a number there throws.
    const JiraAttachedFormDetails odd =
        JiraAttachedFormDetails::fromJson(json(R"({"id":"f","updated":"","design":"d","state":[1]})"));
    EXPECT_FALSE(odd.updated);
    EXPECT_FALSE(odd.design);
    EXPECT_FALSE(odd.state);
    EXPECT_THROW(JiraAttachedFormDetails::fromJson(json(R"({"id":9})")), ReadError);
}

// The files are grouped by question, and malformed parts are passed over instead of failing the
// reading.
TEST(JiraAttachedFormAttachmentResponse, ReadsTheFilesOfEachQuestion)
{
    // The question ids are deliberately out of numeric order: the result must list them as 3, 1,
    // 2, as they stand in the answer.
    const auto response = JiraAttachedFormAttachmentResponse::fromJson(json(R"({"fields":{
        "3":[{"attachmentId":10040,"creationDate":1709633730123,"id":"b1c","name":"scan.pdf","size":2048.7,
              "type":"application/pdf"},"not a file",null,{"name":"photo.png"}],
        "1":"no list",
        "2":[]}})"));
    ASSERT_TRUE(response.fields);
    ASSERT_EQ(response.fields->size(), 3);
    EXPECT_EQ(response.fields->at(0).first, QStringLiteral("3"));
    const auto &files = response.fields->at(0).second;
    // Two of the four array elements survive. The text and the null are skipped, while the object
    // with nothing but a name is kept with its other members unset.
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files.at(0).attachmentId, OptInt(10040));
    EXPECT_EQ(files.at(0).creationDate, OptInt(1709633730123));
    // The fraction is cut off, not rounded: 2048.7 gives 2048, where rounding would give 2049.
    EXPECT_EQ(files.at(0).size, OptInt(2048));
    EXPECT_EQ(files.at(0).name, OptString(QStringLiteral("scan.pdf")));
    EXPECT_EQ(files.at(1).name, OptString(QStringLiteral("photo.png")));
    EXPECT_FALSE(files.at(1).attachmentId);
    // A question whose value is no list stays in the result with no files, just like question "2"
    // with its empty array.
    EXPECT_EQ(response.fields->at(1).first, QStringLiteral("1"));
    EXPECT_TRUE(response.fields->at(1).second.isEmpty());
    EXPECT_TRUE(response.fields->at(2).second.isEmpty());

    // If fields is absent or not an object, it is left unset, which differs from a map without
    // questions.
    for (const char *noMap : {R"({})", R"({"fields":[1]})", R"({"fields":"x"})"}) {
        SCOPED_TRACE(noMap);
        EXPECT_FALSE(JiraAttachedFormAttachmentResponse::fromJson(json(noMap)).fields);
    }
}

// One record takes both shapes of a request type. The kind of the icon member decides what is
// filled: a number sets icon, an object sets iconUrls.
TEST(RequestType, ReadsDataCenterAndCloudShapes)
{
    const RequestTypesResponse dc = RequestTypesResponse::fromJson(json(R"({"validRequestTypes":[
        {"id":25,"key":"itHelp","icon":10500,"name":"Get IT help","descriptionHtml":"<p>Ask us</p>",
         "description":"Ask us","cvId":3,"portalKey":"it","portalId":1,"projectId":10000,"issueType":10002,
         "issueTypeName":"IT Help"}]})"));
    ASSERT_EQ(dc.validRequestTypes.size(), 1);
    const RequestType &help = dc.validRequestTypes.at(0);
    EXPECT_EQ(help.id, OptInt(25));
    EXPECT_EQ(help.key, OptString(QStringLiteral("itHelp")));
    EXPECT_EQ(help.icon, OptInt(10500));
    EXPECT_EQ(help.descriptionHtml, OptString(QStringLiteral("<p>Ask us</p>")));
    EXPECT_FALSE(help.iconUrls);
    EXPECT_TRUE(RequestTypesResponse::fromJson(json("{}")).validRequestTypes.isEmpty());

    // Cloud writes its ids as texts and the icon as an object with its images.
    const RequestType cloud = RequestType::fromJson(json(R"({"id":"11001","name":"Fix an account problem",
        "description":"Having trouble?","helpText":"","issueTypeId":"12345","serviceDeskId":"28","portalId":"2",
        "groupIds":["12"],"icon":{"id":"12345","_links":{"iconUrls":{"48x48":"https://x/48","24x24":"https://x/24",
        "16x16":"https://x/16","32x32":"https://x/32"}}},"_links":{"self":"https://x/rest/servicedeskapi/requesttype/11001"}})"));
    // The text "11001" is read as the integer 11001, so ids of both shapes can be compared as
    // numbers.
    EXPECT_EQ(cloud.id, OptInt(11001));
    EXPECT_FALSE(cloud.icon);
    ASSERT_TRUE(cloud.iconUrls);
    EXPECT_EQ(cloud.iconUrls->x48, OptString(QStringLiteral("https://x/48")));
    // The image under 32x32 is the one named medium.
    EXPECT_EQ(cloud.iconUrls->medium, OptString(QStringLiteral("https://x/32")));
}

// A text id must hold a number and a numeric id must be whole, so "eleven" and 2.5 both throw. The
// icon is stricter: even "10500" as text is refused.
TEST(RequestType, MistypedMembersFailTheReading)
{
    for (const char *bad : {R"({"id":"eleven"})", R"({"id":2.5})", R"({"name":3})", R"({"icon":"10500"})",
                            R"({"description":1})", R"({"portalId":true})", R"({"issueTypeName":2})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(RequestType::fromJson(json(bad)), ReadError);
    }
    // A null in the list is an error, not an entry to skip.
    EXPECT_THROW(RequestTypesResponse::fromJson(json(R"({"validRequestTypes":[null]})")), ReadError);
}

// Reads the sections with their tickets and checks the defaults a ticket has before the user
// interface marks it.
TEST(IssuePicker, ReadsSectionsAndTickets)
{
    const IssuePicker picker = IssuePicker::fromJson(json(R"({"sections":[
        {"label":"History Search","sub":"Showing 2 of 2 matching issues","id":"hs","issues":[
            {"key":"TRL-3","keyHtml":"TRL-3","img":"/secure/viewavatar?size=xsmall&avatarId=10318",
             "summary":"Login <b>fails</b>","summaryText":"Login fails"},
            {"key":"TRL-4","summaryText":"Logout"}]},
        {"label":"Current Search","id":"cs"}]})"));
    ASSERT_EQ(picker.sections.size(), 2);
    const IssuePickerSection &history = picker.sections.at(0);
    EXPECT_EQ(history.label, OptString(QStringLiteral("History Search")));
    EXPECT_EQ(history.sub, OptString(QStringLiteral("Showing 2 of 2 matching issues")));
    ASSERT_EQ(history.issues.size(), 2);
    const IssuePickerTicket &ticket = history.issues.at(0);
    EXPECT_EQ(ticket.key, OptString(QStringLiteral("TRL-3")));
    EXPECT_EQ(ticket.img, OptString(QStringLiteral("/secure/viewavatar?size=xsmall&avatarId=10318")));
    EXPECT_EQ(ticket.summaryText, OptString(QStringLiteral("Login fails")));
    // The answer has no such marks; a freshly read ticket is unselected and its upload result is
    // unset.
    EXPECT_FALSE(ticket.isSelected);
    EXPECT_FALSE(ticket.isUploadedSuccessfully);
    // A section without an issues member has an empty list, so it can be iterated without a check.
    EXPECT_TRUE(picker.sections.at(1).issues.isEmpty());
    EXPECT_TRUE(IssuePicker::fromJson(json("{}")).sections.isEmpty());
    // One mistyped ticket key deep inside a section fails the whole picker, as does a null
    // section.
    EXPECT_THROW(IssuePicker::fromJson(json(R"({"sections":[{"issues":[{"key":12}]}]})")), ReadError);
    EXPECT_THROW(IssuePicker::fromJson(json(R"({"sections":[null]})")), ReadError);
}

// Marks a ticket by copying from the inside out: a new ticket goes into a copied section, and that
// section into a new picker, while the original picker stays as it was.
TEST(IssuePicker, CopiesReplaceOnlyWhatIsGiven)
{
    const IssuePicker picker = IssuePicker::fromJson(json(R"({"sections":[
        {"id":"hs","issues":[{"key":"TRL-3"}]},{"id":"cs","issues":[{"key":"TRL-3"},{"key":"TRL-9"}]}]})"));
    IssuePickerSection current = picker.sections.at(1);
    // std::nullopt means keep the present value, so this sets the selection and leaves the upload
    // mark unset.
    const IssuePickerTicket selected = current.issues.at(1).copyWith(true, std::nullopt);
    EXPECT_TRUE(selected.isSelected);
    EXPECT_FALSE(selected.isUploadedSuccessfully);
    // The marks leave the ticket the same issue.
    EXPECT_EQ(selected, current.issues.at(1));
    // Both tickets are in the same section but have different keys, so they are different issues.
    EXPECT_NE(selected, current.issues.at(0));
    // The selection survives because its argument is not given. The upload mark becomes false,
    // which is distinct from unset: OptBool has three states here.
    const IssuePickerTicket linked = selected.copyWith(std::nullopt, false);
    EXPECT_TRUE(linked.isSelected);
    EXPECT_EQ(linked.isUploadedSuccessfully, OptBool(false));
    current.issues[1] = selected;
    // The given section takes the place of the one with the same id, "cs" at index 1. TRL-3 in
    // "hs" is untouched, and the last check shows that picker itself did not change.
    const IssuePicker copy = picker.copyWith(current);
    EXPECT_TRUE(copy.sections.at(1).issues.at(1).isSelected);
    EXPECT_FALSE(copy.sections.at(0).issues.at(0).isSelected);
    EXPECT_FALSE(picker.sections.at(1).issues.at(1).isSelected);
    // Sections are the same section by id alone.
    IssuePickerSection renamed = picker.sections.at(0);
    renamed.label = QStringLiteral("other");
    EXPECT_EQ(renamed, picker.sections.at(0));
}

} // namespace
