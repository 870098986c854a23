// Jira forms: the attached-forms list, a form's design and its answers.
#include "model_test_support.h"

#include "model/jira_form/jira_attached_form.h"
#include "model/jira_form/jira_form_design.h"
#include "model/jira_form/jira_form_state.h"
#include "model/read_error.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

TEST(JiraAttachedForm, ReadsAFormOfTheList)
{
    const JiraAttachedForm form = JiraAttachedForm::fromJson(json(R"({"id":"f1","formTemplate":{"id":"t1"},
        "internal":false,"submitted":true,"lock":false,"name":"Onboarding","updated":"2024-03-05T10:15:30.123Z"})"));
    EXPECT_EQ(form.id, OptString(QStringLiteral("f1")));
    ASSERT_TRUE(form.formTemplate);
    EXPECT_EQ(form.formTemplate->id, OptString(QStringLiteral("t1")));
    EXPECT_EQ(form.submitted, OptBool(true));
    ASSERT_TRUE(form.updated);
    // Comparing milliseconds since the epoch checks the instant itself, including the .123
    // fraction, whatever time zone the QDateTime is held in.
    EXPECT_EQ(form.updated->toMSecsSinceEpoch(), QDateTime::fromString(QStringLiteral("2024-03-05T10:15:30.123Z"),
                                                                        Qt::ISODateWithMs).toMSecsSinceEpoch());
    // A second, separate reading has to be equal, so the comparison goes by value; changing the
    // one member submitted is then enough to make the copy unequal.
    EXPECT_EQ(form, JiraAttachedForm::fromJson(json(R"({"id":"f1","formTemplate":{"id":"t1"},"internal":false,
        "submitted":true,"lock":false,"name":"Onboarding","updated":"2024-03-05T10:15:30.123Z"})")));
    JiraAttachedForm draft = form;
    draft.submitted = false;
    EXPECT_NE(form, draft);
}

TEST(JiraAttachedForm, UnusableUpdateTimesAndTemplatesStayEmpty)
{
    // Each entry is JSON source pasted into the object as it stands, so the first is an empty JSON
    // string and "5" is a number, not a text.
    for (const char *updated : {R"("")", "5", R"("yesterday")", "null", "{}"}) {
        SCOPED_TRACE(updated);
        const JiraAttachedForm form = JiraAttachedForm::fromJson(
            json(std::string(R"({"updated":)") + updated + R"(,"formTemplate":"t"})"));
        // Neither a date that cannot be parsed nor a value of the wrong kind throws; the field is
        // left empty. The same goes for the template, which is sent as a string in every round.
        EXPECT_FALSE(form.updated);
        EXPECT_FALSE(form.formTemplate);
    }
    // An offset without a colon, +0100, has to parse as well.
    EXPECT_TRUE(JiraAttachedForm::fromJson(json(R"({"updated":"2024-03-05T10:15:30.000+0100"})")).updated);
    // The leniency covers only the time and the template. A name or lock of the wrong kind still
    // fails the read.
    EXPECT_THROW(JiraAttachedForm::fromJson(json(R"({"name":3})")), ReadError);
    EXPECT_THROW(JiraAttachedForm::fromJson(json(R"({"lock":"no"})")), ReadError);
}

TEST(JiraFormState, AnswersMapKeepsTheOrderAndEmptiesNonObjects)
{
    // q2 is sent before q1 so that sorting by key would show up in the positions checked below.
    const JiraFormState state = JiraFormState::fromJson(json(R"({"visibility":"i","status":"s","answers":{
        "q2":{"text":"hello","choices":["1",null,2],"files":[{"id":"a","size":12.9,"creationDate":"x"},7]},
        "q1":"x",
        "q3":{"choices":"1","adf":{"version":1.0,"type":"doc","content":[{"type":"paragraph"},4]}}}})"));
    ASSERT_TRUE(state.answers);
    ASSERT_EQ(state.answers->size(), 3);
    EXPECT_EQ(state.answers->at(0).first, QStringLiteral("q2"));
    const JiraFormAnswer &q2 = state.answers->at(0).second;
    EXPECT_EQ(q2.text, OptString(QStringLiteral("hello")));
    // Null is skipped and the number 2 becomes the text "2", so three sent choices leave two.
    EXPECT_EQ(q2.choices, (QList<QString>{QStringLiteral("1"), QStringLiteral("2")}));
    ASSERT_TRUE(q2.files);
    // The bare 7 is not an object and is dropped from the list, while the file before it is kept.
    ASSERT_EQ(q2.files->size(), 1);
    // A fractional size is cut and not rounded: 12.9 gives 12.
    EXPECT_EQ(q2.files->at(0).size, OptInt(12));
    EXPECT_EQ(q2.files->at(0).creationDate, std::nullopt);
    EXPECT_EQ(state.answers->at(1).first, QStringLiteral("q1"));
    // An answer that is not an object keeps its place in the map as an empty record, so the number
    // of answers still matches what was sent.
    EXPECT_EQ(state.answers->at(1).second, JiraFormAnswer());
    const JiraFormAnswer &q3 = state.answers->at(2).second;
    // A single string is not taken as a list of one; choices stays absent.
    EXPECT_FALSE(q3.choices);
    ASSERT_TRUE(q3.adf);
    EXPECT_EQ(q3.adf->version, OptInt(1));
    ASSERT_TRUE(q3.adf->content);
    // Of the two content entries only the paragraph object counts; the number 4 is dropped.
    EXPECT_EQ(q3.adf->content->size(), 1);
}

TEST(AdfDoc, VersionTakesNumbersOnly)
{
    EXPECT_EQ(AdfDoc::fromJson(json(R"({"version":1.0})")).version, OptInt(1));
    // 2.7 becomes 2, cut toward zero. Strings and booleans are not converted, so "1" and true both
    // leave the version empty.
    EXPECT_EQ(AdfDoc::fromJson(json(R"({"version":2.7})")).version, OptInt(2));
    EXPECT_EQ(AdfDoc::fromJson(json(R"({"version":"1"})")).version, std::nullopt);
    EXPECT_EQ(AdfDoc::fromJson(json(R"({"version":true})")).version, std::nullopt);
    EXPECT_FALSE(AdfDoc::fromJson(json(R"({"content":{"type":"p"}})")).content);
}

TEST(JiraFormAnswer, EqualByValueAcrossDistinctReadings)
{
    // The document is nested on purpose: both readings build their own copy of it, and they are
    // equal only if the comparison goes into the content.
    const char *body = R"({"text":"t","choices":["a","b"],"adf":{"type":"doc","content":[{"type":"p","text":"x"}]}})";
    const JiraFormAnswer a = JiraFormAnswer::fromJson(json(body));
    const JiraFormAnswer b = JiraFormAnswer::fromJson(json(body));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, JiraFormAnswer::fromJson(json(R"({"text":"t","choices":["a"]})")));
    // This differs from body only in the missing "text":"x" of the inner paragraph, so a
    // comparison that stopped at the content's size would miss it.
    EXPECT_NE(a, JiraFormAnswer::fromJson(
                     json(R"({"text":"t","choices":["a","b"],"adf":{"type":"doc","content":[{"type":"p"}]}})")));
}

TEST(JiraFormDesign, ReadsQuestionsSectionsAndSettings)
{
    // Entries of the wrong kind are mixed in: "bad" in layout and "x" in choices are skipped,
    // while question "2", an array, stays as an empty question.
    const JiraFormDesign design = JiraFormDesign::fromJson(json(R"({
        "conditions":{"c1":{"i":{"co":{"cIds":{"q1":["2"]}}}}},
        "layout":[{"version":1,"type":"doc","content":[]},"bad"],
        "questions":{"1":{"choices":[{"id":1,"label":"Yes","other":false},"x"],"label":"Ready?","type":"cs",
                          "validation":{"rq":true},"jiraField":"customfield_1"},"2":[]},
        "sections":{"s1":{"sectionType":"block","conditions":["c1",3]}},
        "settings":{"name":"Form","submit":{"lock":true,"pdf":false}}})"));
    ASSERT_TRUE(design.conditions);
    EXPECT_TRUE(design.conditions->contains("c1"));
    ASSERT_TRUE(design.layout);
    EXPECT_EQ(design.layout->size(), 1);
    ASSERT_TRUE(design.questions);
    ASSERT_EQ(design.questions->size(), 2);
    const JiraFormQuestion &ready = design.questions->at(0).second;
    ASSERT_TRUE(ready.choices);
    ASSERT_EQ(ready.choices->size(), 1);
    // The choice id is sent as the number 1 and kept as text.
    EXPECT_EQ(ready.choices->at(0).id, OptString(QStringLiteral("1")));
    EXPECT_EQ(ready.validation, JiraQuestionValidation{true});
    EXPECT_EQ(ready.jiraField, OptString(QStringLiteral("customfield_1")));
    EXPECT_EQ(design.questions->at(1).second, JiraFormQuestion());
    ASSERT_TRUE(design.sections);
    ASSERT_TRUE(design.sections->at(0).second.conditions);
    // The number 3 still counts here, unlike the stray entries in layout and choices.
    EXPECT_EQ(design.sections->at(0).second.conditions->size(), 2);
    ASSERT_TRUE(design.settings && design.settings->submit);
    EXPECT_EQ(design.settings->submit->lock, OptBool(true));

    // Conditions take part in equality by their content: the same key "a" with 1 and with 2 makes
    // two designs differ.
    EXPECT_NE(JiraFormDesign::fromJson(json(R"({"conditions":{"a":1}})")),
              JiraFormDesign::fromJson(json(R"({"conditions":{"a":2}})")));
    EXPECT_EQ(JiraFormDesign::fromJson(json(R"({"conditions":{"a":1}})")),
              JiraFormDesign::fromJson(json(R"({"conditions":{"a":1}})")));
}

TEST(JiraFormDesign, WrongKindsLeaveFieldsEmpty)
{
    // Each of the five members gets a kind it cannot use, and none of them makes the read throw.
    const JiraFormDesign design = JiraFormDesign::fromJson(
        json(R"({"conditions":[],"layout":{},"questions":[1],"sections":"s","settings":true})"));
    EXPECT_FALSE(design.conditions);
    EXPECT_FALSE(design.layout);
    EXPECT_FALSE(design.questions);
    EXPECT_FALSE(design.sections);
    EXPECT_FALSE(design.settings);
    // Once settings is an object its members are read strictly, so a numeric name fails the whole
    // design.
    EXPECT_THROW(JiraFormDesign::fromJson(json(R"({"settings":{"name":1}})")), ReadError);
}

} // namespace
