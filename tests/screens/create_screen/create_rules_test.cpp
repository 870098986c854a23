/*
 * Checks the rules behind the create screen as plain functions, with no view and no Jira site: the
 * road a server's version leads to, the reading of quick-create HTML, the issue types on offer and
 * the body that is sent. Most tests walk a table whose rows carry a name or text printed on
 * failure, with inputs made by the small builders between the tests. The description reads are
 * also run with different part sizes, reader counts and thread pools, where the outcome must not
 * depend on who does the reading. Tests share nothing but the global thread pool.
 */
#include "core_widgets/fields/models/markdown_field_model.h"
#include "screens/create_screen/bloc/create_body.h"
#include "screens/create_screen/bloc/create_choices.h"
#include "screens/create_screen/bloc/create_meta_fields.h"
#include "screens/create_screen/bloc/create_roads.h"
#include "screens/create_screen/bloc/quick_create_groups.h"

#include <boost/json.hpp>

#include <QCoroTask>
#include <QSemaphore>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

namespace json = boost::json;
using namespace CreateRoads;
using model::project_picker::Issuetypes;
using model::project_picker::ProjectMetaData;

// Two steps are checked in a chain: generationOf turns the site's kind and version numbers into
// two flags, and roadFor turns those flags into the project source and the follow-up. For {8, 20,
// 1} the flags are {true, false}, which keep CreateMeta but add the quick-create groups; {9, 12,
// 2} sets both and moves to ProjectList.
TEST(CreateRoadsTest, TheKindAndVersionChooseTheRoad)
{
    struct Case
    {
        const char *name;
        bool cloud;
        QList<qint64> versions;
        ServerGeneration generation;
        Road road;
    };
    // The Cloud row has a version that would set both flags on a numbered server, so it proves
    // that the kind is looked at first. An empty version list takes the same road as version 7,
    // and the row for 10 shows that the rule for 9 holds upwards.
    const Case cases[] = {
        {"Cloud with version 9 is no numbered version", true, {9, 4, 0}, {false, false},
         {ProjectSource::CreateMeta, FollowUp::CloudTypes}},
        {"no version numbers", false, {}, {false, false}, {ProjectSource::CreateMeta, FollowUp::None}},
        {"7", false, {7, 13, 0}, {false, false}, {ProjectSource::CreateMeta, FollowUp::None}},
        {"8", false, {8, 20, 1}, {true, false}, {ProjectSource::CreateMeta, FollowUp::QuickCreateGroups}},
        {"9", false, {9, 12, 2}, {true, true}, {ProjectSource::ProjectList, FollowUp::QuickCreateGroups}},
        {"10", false, {10, 0, 0}, {true, true}, {ProjectSource::ProjectList, FollowUp::QuickCreateGroups}},
    };
    for (const Case &row : cases) {
        const ServerGeneration generation = generationOf(row.cloud, row.versions);
        EXPECT_EQ(generation, row.generation) << row.name;
        EXPECT_EQ(roadFor(row.cloud, generation), row.road) << row.name;
    }
}

// The name repeats the key and the label stays unset, so a label found after grouping can only
// have come from a group.
ProjectMetaData project(const char *id, const char *key)
{
    ProjectMetaData made;
    made.id = QString::fromLatin1(id);
    made.key = QString::fromLatin1(key);
    made.name = QString::fromLatin1(key);
    return made;
}

// Builds a quick-create form whose first field group is the project's. The star inside the label
// must not end up in the label read, and the second group, "Issue Type", is there to show that
// only the first one counts.
QString formWith(const QString &suggestions, bool withOptions = true)
{
    // The JSON sits in a double-quoted attribute, so its own quotes have to be escaped or the
    // attribute would end at the first of them; the reader has to undo this before it parses.
    const QString options = withOptions ? QStringLiteral("<div id=\"project-options\" data-suggestions=\"%1\"></div>")
                                              .arg(suggestions.toHtmlEscaped())
                                        : QString();
    return QStringLiteral("<div class=\"field-group\"><label for=\"p\">Projekt<span class=\"icon\">*</span></label>%1</div>"
                          "<div class=\"field-group\"><label>Issue Type</label></div>")
        .arg(options);
}

TEST(QuickCreateGroupsTest, TheFirstFieldGroupGivesTheLabelAndTheGroups)
{
    // An unset list of groups differs from an empty one: unset means the groups could not be read,
    // while a group that was read may still hold no projects.
    struct Case
    {
        const char *name;
        QString html;
        std::optional<QString> label;
        std::optional<QList<QuickCreateGroups::Group>> groups;
    };
    const QString recentAndAll = QStringLiteral(
        R"([{"label":"Recent Projects","items":[{"value":"10001"}]},{"label":"All Projects","items":[{"value":"10000"},{"value":"10001"}]}])");
    // The label and the groups fail separately: with broken JSON or no project options the label
    // "Projekt" is still read, and only a page without a field group gives neither.
    const Case cases[] = {
        {"recent and all", formWith(recentAndAll), QStringLiteral("Projekt"),
         QList<QuickCreateGroups::Group>{{QStringLiteral("Recent Projects"), {QStringLiteral("10001")}},
                                         {QStringLiteral("All Projects"), {QStringLiteral("10000"), QStringLiteral("10001")}}}},
        {"no project options", formWith(QString(), false), QStringLiteral("Projekt"), std::nullopt},
        {"bad JSON", formWith(QStringLiteral("[{\"label\":")), QStringLiteral("Projekt"), std::nullopt},
        // A group without a list of items names no project.
        {"groups without items", formWith(QStringLiteral(R"([{"label":"Empty"},{"label":"Odd","items":{"value":"10000"}}])")),
         QStringLiteral("Projekt"),
         QList<QuickCreateGroups::Group>{{QStringLiteral("Empty"), {}}, {QStringLiteral("Odd"), {}}}},
        {"no field group", QStringLiteral("<p>Sign in</p>"), std::nullopt, std::nullopt},
    };
    for (const Case &row : cases) {
        const QuickCreateGroups::Reading reading = QuickCreateGroups::read(row.html);
        EXPECT_EQ(reading.projectLabel, row.label) << row.name;
        EXPECT_EQ(reading.groups, row.groups) << row.name;
    }

    // Both headings, the recent project listed under each; a project no group names is gone.
    const auto groups = *QuickCreateGroups::read(formWith(recentAndAll)).groups;
    const auto listed = QuickCreateGroups::grouped({project("10000", "TRL"), project("10001", "OPS"), project("10002", "SD")},
                                                   groups);
    QStringList shown;
    // Heading and key are joined into one text, so a single comparison checks the headings, the
    // projects and their order together.
    for (const ProjectMetaData &entry : listed)
        shown << entry.label.value_or(QString()) + QLatin1Char(':') + entry.key.value_or(QString());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Recent Projects:OPS"), QStringLiteral("All Projects:TRL"),
                                  QStringLiteral("All Projects:OPS")}));
}

TEST(QuickCreateGroupsTest, ADescriptionIsThePlainTextOfItsFirstParagraph)
{
    EXPECT_EQ(QuickCreateGroups::descriptionOf(QStringLiteral("<input><div class=\"description\"><p>One &amp; two</p><p>x</p></div>")),
              QStringLiteral("One & two"));
    // Without a paragraph the text of the whole block counts, with its inner tags dropped.
    EXPECT_EQ(QuickCreateGroups::descriptionOf(QStringLiteral("<div class=\"description\">Rough <b>size</b></div>")),
              QStringLiteral("Rough size"));
    EXPECT_EQ(QuickCreateGroups::descriptionOf(QStringLiteral("<div class=\"description\"><img src=\"x\" onerror=\"a()\">Hi</div>")),
              QStringLiteral("Hi"))
        << "nothing of the HTML is loaded or run";
    // No description is an unset value, not an empty text, so a caller can leave the field out.
    EXPECT_EQ(QuickCreateGroups::descriptionOf(QStringLiteral("<input id=\"summary\">")), std::nullopt);
    // The class among others; the word elsewhere names no description.
    EXPECT_EQ(QuickCreateGroups::descriptionOf(QStringLiteral("<div class=\"help description\"><p>Who sets it</p></div>")),
              QStringLiteral("Who sets it"));
    EXPECT_EQ(QuickCreateGroups::descriptionOf(QStringLiteral("<textarea id=\"description\">A description</textarea>")),
              std::nullopt);
}

// Makes the shapes an entry can have: without an id, without HTML, or with HTML that holds no
// description. The description goes into the HTML unescaped, so pass plain text without markup
// characters.
model::screen_order::Fields orderEntry(std::optional<QString> id, std::optional<QString> description, bool html = true)
{
    model::screen_order::Fields entry;
    entry.id = std::move(id);
    if (html)
        entry.editHtml = QStringLiteral("<label>x</label><input>")
                         + (description ? QStringLiteral("<div class=\"description\"><p>%1</p></div>").arg(*description)
                                        : QString());
    return entry;
}

// The check reads every field of the metadata, on the form's thread and on a worker alike: when
// it keeps them all, the builder takes the fields it read; when it leaves one out, the builder
// reads the list written again.
TEST(CreateMetaFieldsTest, TheFieldsTheCheckReadsAreTheBuilders)
{
    // Two or three fields stay below a limit of 100 and are read on the calling thread; a limit of
    // 0 is exceeded by any field and sends the same read to a worker.
    for (const std::size_t inlineLimit : {std::size_t(100), std::size_t(0)}) {
        for (const bool leftOut : {false, true}) {
            SCOPED_TRACE(testing::Message() << "inline up to " << inlineLimit << (leftOut ? ", one left out" : ""));
            json::array values{json::parse(R"({"fieldId":"summary","name":"Summary","required":true})"),
                               json::parse(R"({"fieldId":"customfield_1","name":"Team","schema":{"type":"string"}})")};
            // This entry has no fieldId, which makes it the one to be left out. Two fields are
            // therefore expected in both runs, and only the way the list is kept differs.
            if (leftOut)
                values.push_back(json::parse(R"({"name":"Nameless","schema":{"type":"string"}})"));
            auto type = std::make_shared<model::field_meta::Issuetypes>();
            type->fields = std::make_shared<model::field_meta::IssueTypesFields>(
                std::make_shared<json::object>(json::object{{"values", std::move(values)}}));
            auto project = std::make_shared<model::field_meta::Projects>();
            project->issuetypes = QList<model::field_meta::IssuetypesPtr>{type};
            auto meta = std::make_shared<model::field_meta::ScreenMetaResponse>();
            meta->projects = QList<model::field_meta::ProjectsPtr>{project};
            // Runs the coroutine to its end before anything is looked at, as the worker may still
            // be reading the fields until then.
            QCoro::waitFor(CreateMetaFields::dropUnreadable(meta, true, inlineLimit));
            // Holding this list keeps its buffer alive, so the address comparison below cannot be
            // fooled by a freed buffer whose address is used again.
            const auto first = type->fields->sharedList(true);
            ASSERT_EQ(first.size(), 2);
            EXPECT_EQ(first.at(1).name, std::optional<QString>(QStringLiteral("Team")));
            // Kept, the same list each time; read again, a list of its own each time.
            EXPECT_EQ(type->fields->sharedList(true).constData() == first.constData(), !leftOut);
        }
    }
}

// The rules for repeated ids are fixed once by descriptionsOf, and then every split into parts and
// every number of readers must give that same answer. An earlier entry has to win even when a
// later one is read first by another thread.
TEST(QuickCreateGroupsTest, EachFieldTakesTheDescriptionOfItsFirstEntryWithHtmlInAnyNumberOfParts)
{
    model::screen_order::ScreenFieldOrderResponse order;
    QList<model::screen_order::Fields> entries;
    QHash<QString, QString> expected;
    // Seventy ids are enough to need three parts at 32 a part, while 1000 a part puts them all
    // into one.
    for (int n = 0; n < 70; ++n) {
        const QString id = QStringLiteral("f%1").arg(n);
        entries << orderEntry(id, QStringLiteral("About %1").arg(id));
        expected.insert(id, QStringLiteral("About %1").arg(id));
    }
    // A later entry of a read id changes nothing; one without HTML leaves its id to the next.
    entries << orderEntry(QStringLiteral("f3"), QStringLiteral("Again"));
    entries << orderEntry(QStringLiteral("late"), QStringLiteral("Not read"), false)
            << orderEntry(QStringLiteral("late"), QStringLiteral("Read late"));
    expected.insert(QStringLiteral("late"), QStringLiteral("Read late"));
    // The first entry with HTML is the one read, with or without a description.
    entries << orderEntry(QStringLiteral("plain"), std::nullopt) << orderEntry(QStringLiteral("plain"), QStringLiteral("Never"));
    // Text without an id has no field to go to, so it is missing from the expected map, as is
    // "plain", whose first HTML has no description.
    entries << orderEntry(std::nullopt, QStringLiteral("No id"));
    order.fields = entries;
    EXPECT_EQ(QuickCreateGroups::descriptionsOf(order), expected);
    // The sizes include the extremes: 0, which would make no headway if taken as it stands, 1 for
    // as many parts as possible, and 1000, where there are more readers than parts.
    for (const qsizetype perPart : {qsizetype(0), qsizetype(1), qsizetype(7), qsizetype(32), qsizetype(1000)}) {
        for (const qsizetype readers : {qsizetype(1), qsizetype(2), qsizetype(5)}) {
            SCOPED_TRACE(testing::Message() << perPart << " per part, " << readers << " readers");
            // Read by the workers alone, and by the workers with the caller helping.
            QuickCreateGroups::DescriptionReads byWorkers(order, perPart, QThreadPool::globalInstance(), readers);
            // Nobody calls readRest here, so this wait ends only if the workers get through every
            // part by themselves.
            QFuture<QHash<QString, QString>> read = byWorkers.result();
            read.waitForFinished();
            EXPECT_EQ(read.result(), expected);
            QuickCreateGroups::DescriptionReads helped(order, perPart, QThreadPool::globalInstance(), readers);
            helped.readRest();
            QFuture<QHash<QString, QString>> helpedRead = helped.result();
            // A return from readRest does not mean the read is whole, because a worker may still
            // be in the middle of a part it had begun; hence the wait here too.
            helpedRead.waitForFinished();
            EXPECT_EQ(helpedRead.result(), expected);
        }
    }
    // With nothing to read the result is finished on construction, without a pool and without a
    // call to readRest.
    QuickCreateGroups::DescriptionReads none({}, 32, nullptr);
    ASSERT_TRUE(none.result().isFinished()) << "an order without descriptions is read at once";
    EXPECT_TRUE(none.result().result().isEmpty());
}

TEST(QuickCreateGroupsTest, TheCallerReadsThePartsNoWorkerHasBegun)
{
    model::screen_order::ScreenFieldOrderResponse order;
    QList<model::screen_order::Fields> entries;
    // At 3 entries a part, ten entries make parts of 3, 3, 3 and 1. The value of f9, checked
    // below, therefore shows that the short last part is read as well.
    for (int n = 0; n < 10; ++n)
        entries << orderEntry(QStringLiteral("f%1").arg(n), QStringLiteral("About f%1").arg(n));
    order.fields = entries;
    // The pool's one worker is busy elsewhere until the read is whole.
    QThreadPool workers;
    workers.setMaxThreadCount(1);
    QSemaphore busy;
    // The semaphore starts at zero, so this task blocks the pool's only thread until the release
    // below. That makes the test independent of timing: no reader can start in between.
    workers.start([&busy] { busy.acquire(); });
    // The readers are queued behind the blocked task, so the result cannot be finished yet.
    QuickCreateGroups::DescriptionReads reads(order, 3, &workers);
    EXPECT_FALSE(reads.result().isFinished());
    reads.readRest();
    // Every part was read on this thread: the result is whole while the worker is still held.
    ASSERT_TRUE(reads.result().isFinished());
    EXPECT_EQ(reads.result().result().size(), 10);
    EXPECT_EQ(reads.result().result().value(QStringLiteral("f9")), QStringLiteral("About f9"));
    busy.release();
    // The readers still queued get their turn now; waiting for them makes the last check look at
    // the state after they have run.
    workers.waitForDone();
    EXPECT_EQ(reads.result().result().size(), 10) << "the workers that start later find nothing left to read";
}

// The memo maps the HTML itself, not the field's id, to what was read from it. A repeated read can
// then skip unchanged HTML, and a field whose HTML has changed is read again without anything
// having to be invalidated.
TEST(QuickCreateGroupsTest, AnHtmlReadBeforeIsNotReadAgain)
{
    const auto orderOf = [](QList<model::screen_order::Fields> entries) {
        model::screen_order::ScreenFieldOrderResponse order;
        order.fields = std::move(entries);
        return order;
    };
    // The entry b has HTML without a description, and the two entries for c share an id but differ
    // in HTML, which is what tells a memo by HTML from one by id.
    const model::screen_order::Fields a = orderEntry(QStringLiteral("a"), QStringLiteral("About a"));
    const model::screen_order::Fields b = orderEntry(QStringLiteral("b"), std::nullopt);
    const model::screen_order::Fields oldC = orderEntry(QStringLiteral("c"), QStringLiteral("About c"));
    const model::screen_order::Fields newC = orderEntry(QStringLiteral("c"), QStringLiteral("About c, now"));

    // Without a pool no one reads until readRest is called, so the missing memo on the next line
    // does not depend on timing.
    QuickCreateGroups::DescriptionReads first(orderOf({a, b, oldC}), 1, nullptr);
    EXPECT_EQ(first.memo(), nullptr) << "nothing is remembered before the read is whole";
    first.readRest();
    ASSERT_NE(first.memo(), nullptr);
    // The unset value for b is remembered too; otherwise HTML without a description would be read
    // anew each time.
    EXPECT_EQ(*first.memo(), (QuickCreateGroups::DescriptionMemo{{*a.editHtml, QStringLiteral("About a")},
                                                                  {*b.editHtml, std::nullopt},
                                                                  {*oldC.editHtml, QStringLiteral("About c")}}));

    // What the memo says of an HTML is taken as it stands; a changed HTML is read.
    auto known = std::make_shared<QuickCreateGroups::DescriptionMemo>(*first.memo());
    // Reading a's HTML gives "About a", so "Remembered" in the result can only have come from the
    // memo. The change is made in a copy, and the first read's memo stays as it was.
    known->insert(*a.editHtml, QStringLiteral("Remembered"));
    // The cast gives both elements of the braced list one type, without which the loop would not
    // compile. The null pool leaves the whole read to this thread; the global one shares it with
    // workers.
    for (QThreadPool *workers : {static_cast<QThreadPool *>(nullptr), QThreadPool::globalInstance()}) {
        QuickCreateGroups::DescriptionReads again(orderOf({a, b, newC, orderEntry(QStringLiteral("d"), QStringLiteral("About d"))}),
                                                  1, workers, 2, known);
        again.readRest();
        QFuture<QHash<QString, QString>> read = again.result();
        read.waitForFinished();
        // The field b is absent because what is remembered for it is that it has no description.
        EXPECT_EQ(read.result(), (QHash<QString, QString>{{QStringLiteral("a"), QStringLiteral("Remembered")},
                                                          {QStringLiteral("c"), QStringLiteral("About c, now")},
                                                          {QStringLiteral("d"), QStringLiteral("About d")}}));
        ASSERT_NE(again.memo(), nullptr);
        // The four are the HTML of a, b, the new c and d. The old c was in the memo passed in but
        // not in this order, so it is dropped, and the memo does not grow from one order to the
        // next.
        EXPECT_EQ(again.memo()->size(), 4) << "the memo holds this order's HTML only";
        EXPECT_FALSE(again.memo()->contains(*oldC.editHtml));
    }

    QList<model::screen_order::Fields> many;
    // The "<=" makes one entry more than the limit. The entries differ only in their ids and share
    // one HTML, so the limit goes by the number of entries and not by the number of different HTML
    // texts.
    for (qsizetype n = 0; n <= QuickCreateGroups::DescriptionReads::kMemoEntries; ++n)
        many << orderEntry(QStringLiteral("f%1").arg(n), std::nullopt);
    QuickCreateGroups::DescriptionReads huge(orderOf(many), 64, nullptr);
    huge.readRest();
    // A memo is also missing while a read is unfinished, so the read has to be shown as whole
    // before the null below can mean that the order was too long.
    ASSERT_TRUE(huge.result().isFinished());
    EXPECT_EQ(huge.memo(), nullptr) << "a very long order's HTML is not kept";
}

// The subtask flag may be left unset, as it is for "Bug" below.
Issuetypes type(const char *id, const char *name, std::optional<bool> subtask)
{
    Issuetypes made;
    made.id = QString::fromLatin1(id);
    made.name = QString::fromLatin1(name);
    made.subtask = subtask;
    return made;
}

TEST(CreateChoicesTest, PresetIssueTypeAndSubTaskOffers)
{
    // An unset subtask flag counts as an ordinary type. The flag decides, not the name: "Review"
    // is offered with the sub-tasks, and so each of the two offers holds two types.
    const QList<Issuetypes> types{type("1", "Task", false), type("2", "Bug", std::nullopt), type("5", "Sub-task", true),
                                  type("6", "Review", true)};
    const QList<Issuetypes> offered = CreateChoices::offered(types, false);
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(CreateChoices::offered(types, true).size(), 2);
    struct Case
    {
        QString preset;
        const char *chosen;
    };
    // A preset may be a name or an id, so "Bug" and "2" both choose type 2. Anything that matches
    // neither, like "Epic", falls back to the first type offered.
    for (const Case &row : {Case{QStringLiteral("Bug"), "2"}, Case{QStringLiteral("2"), "2"},
                            Case{QStringLiteral("firstIssueType"), "1"}, Case{QStringLiteral("Epic"), "1"}})
        EXPECT_EQ(CreateChoices::preset(offered, row.preset)->id, QString::fromLatin1(row.chosen)) << row.preset.toStdString();
    // With no types there is no first one to fall back to, so the result is unset and has to be
    // checked before use.
    EXPECT_EQ(CreateChoices::preset({}, QStringLiteral("Task")), std::nullopt);
}

TEST(CreateChoicesTest, AnotherProjectsTypeStandsForTheOneChosenBySameIdElseSameName)
{
    const QList<Issuetypes> offered{type("1", "Task", false), type("2", "Bug", false), type("7", "Story", false)};
    struct Case
    {
        const char *name;
        std::optional<Issuetypes> before;
        const char *chosen;
    };
    // A null choice stands for no match. In the row for the id before the name, "1" belongs to
    // Task and "Bug" to type 2, and the id wins. A type with neither set must not match by
    // comparing unset values.
    const Case cases[] = {
        {"the same id", type("2", "Defect", false), "2"},
        {"the same name under another id", type("17", "Story", false), "7"},
        {"the id before the name", type("1", "Bug", false), "1"},
        {"no match", type("9", "Epic", false), nullptr},
        {"no choice before", std::nullopt, nullptr},
        {"a type without name or id", Issuetypes{}, nullptr},
    };
    for (const Case &row : cases) {
        const auto same = CreateChoices::sameType(offered, row.before);
        EXPECT_EQ(same ? same->id : std::nullopt,
                  row.chosen ? std::optional<QString>(QString::fromLatin1(row.chosen)) : std::nullopt)
            << row.name;
    }
}

TEST(CreateChoicesTest, ARequestTypesValueLeavesOutWhatItLacks)
{
    // The smaller icon is listed second and the larger first; "24x24" is the one taken. The name
    // is not part of the value, and the id comes back as requestTypeId. Objects compare by key, so
    // the order of the keys does not matter.
    const json::object full = json::parse(R"({"id":"25","name":"Get IT help","serviceDeskId":"2","issueTypeId":"10001",
        "description":"Help","icon":{"_links":{"iconUrls":{"24x24":"/i/24","16x16":"/i/16"}}}})").as_object();
    EXPECT_EQ(json::value(CreateChoices::requestTypeValue(full)),
              json::parse(R"({"serviceDeskId":"2","requestTypeId":"25","issueTypeId":"10001","icon":"/i/24","description":"Help"})"));
    // A numeric id becomes the text "26", and the keys that are missing stay out of the value
    // altogether.
    const json::object bare = json::parse(R"({"id":26,"name":"Bare"})").as_object();
    EXPECT_EQ(json::value(CreateChoices::requestTypeValue(bare)), json::parse(R"({"requestTypeId":"26"})"))
        << "never the text \"null\"";
    // The icon may also be a plain text instead of an object with links, and is then used as it
    // is.
    EXPECT_EQ(CreateChoices::requestTypeIcon(json::parse(R"({"icon":"/i/text"})").as_object()), QStringLiteral("/i/text"));
}

using Kind = CreateBody::FormField::Kind;

// The label is the id in capitals, "summary" becoming "SUMMARY", so a test can tell which of the
// two was used.
CreateBody::FormField field(const char *id, Kind kind, std::optional<json::value> value, bool required = false)
{
    CreateBody::FormField made;
    made.fieldId = QString::fromLatin1(id);
    made.label = QString::fromLatin1(id).toUpper();
    made.kind = kind;
    made.value = std::move(value);
    made.required = required;
    return made;
}

TEST(CreateBodyTest, EachKindOfFieldPutsItsValue)
{
    struct Case
    {
        const char *name;
        CreateBody::FormField field;
        bool requestMode;
        const char *fields;
        const char *top;
    };
    // The api type, not the field's id, marks these as Assets fields. A single chosen object is
    // wrapped into a list, while a value that is a list already must not be wrapped twice.
    auto assets = field("customfield_1", Kind::Select, json::parse(R"({"key":"A-1"})"));
    assets.apiType = FieldApiTypeEnum::GetInsightCloud;
    auto assetsList = field("customfield_1", Kind::Select, json::parse(R"([{"key":"A-1"},{"key":"A-2"}])"));
    assetsList.apiType = FieldApiTypeEnum::GetInsightDefaults;
    // The form holds the number as text; the two flags make the body carry 3.5 as a JSON number
    // instead of "3.5".
    auto points = field("customfield_2", Kind::Other, json::value("3.5"));
    points.isNumber = points.isFloat = true;
    // In each row the first JSON text is what the body's field list must hold and the second is
    // what must stand beside that list. In a field of columns, a null before a chosen value is
    // kept, since it holds the place of its column; only when every column is empty is the field
    // left out.
    const Case cases[] = {
        {"a text", field("summary", Kind::Other, json::value("Fix it")), false, R"({"summary":"Fix it"})", "{}"},
        {"the empty map", field("customfield_3", Kind::Other, json::object()), false, "{}", "{}"},
        {"the placeholder", field("priority", Kind::Select, json::parse(R"({"value":"Select a Value"})")), false, "{}", "{}"},
        {"an empty choice", field("priority", Kind::Select, json::value("")), false, "{}", "{}"},
        {"an empty list", field("components", Kind::Select, json::array()), false, "{}", "{}"},
        {"a choice", field("priority", Kind::Select, json::parse(R"({"id":"3"})")), false, R"({"priority":{"id":"3"}})", "{}"},
        {"one Assets object becomes a list", assets, false, R"({"customfield_1":[{"key":"A-1"}]})", "{}"},
        {"an Assets list", assetsList, false, R"({"customfield_1":[{"key":"A-1"},{"key":"A-2"}]})", "{}"},
        {"labels as maps and texts", field("labels", Kind::Label, json::parse(R"([{"label":"ui"},"api"])")), false,
         R"({"labels":["ui","api"]})", "{}"},
        {"a decimal number", points, false, R"({"customfield_2":3.5})", "{}"},
        {"rich text", field("description", Kind::RichText, json::value("*Bold*")), false, R"({"description":"*Bold*"})", "{}"},
        // What the person emptied is left out of a new issue.
        {"an emptied text", field("environment", Kind::Other, json::value("")), false, "{}", "{}"},
        {"emptied rich text", field("description", Kind::RichText, json::value("")), false, "{}", "{}"},
        {"a cleared field of columns", field("customfield_10210", Kind::Other, json::parse(R"([null,{},""])")), false, "{}",
         "{}"},
        {"columns with a choice", field("customfield_10210", Kind::Other, json::parse(R"([null,{"id":"7"}])")), false,
         R"({"customfield_10210":[null,{"id":"7"}]})", "{}"},
        {"on behalf of by name", field("raiseOnBehalfOf", Kind::Select, json::parse(R"({"name":"jdoe","accountId":"a1"})")),
         true, "{}", R"({"raiseOnBehalfOf":"jdoe"})"},
        {"on behalf of by account", field("raiseOnBehalfOf", Kind::Select, json::parse(R"({"accountId":"a1"})")), true, "{}",
         R"({"raiseOnBehalfOf":"a1"})"},
    };
    for (const Case &row : cases) {
        const CreateBody::Built built = CreateBody::build(json::object(), {row.field}, row.requestMode);
        json::object top = built.body;
        // Request mode puts the values under another key. That list and "update" are taken out of
        // the copy, so what remains is just the entries that belong at the top level, such as
        // raiseOnBehalfOf.
        const char *listKey = row.requestMode ? "requestFieldValues" : "fields";
        EXPECT_EQ(top.at(listKey), json::parse(row.fields)) << row.name;
        top.erase(listKey);
        top.erase("update");
        EXPECT_EQ(json::value(top), json::parse(row.top)) << row.name;
        EXPECT_EQ(row.requestMode, !built.body.contains("fields")) << row.name;
    }
}

TEST(CreateBodyTest, TheSelectorsFrameComesFirstAndFollowUpsAreHandedOn)
{
    // The attachment field has items but no value: it puts nothing into the body, and the builder
    // reports only where it stands.
    auto attachment = field("attachment", Kind::Attachment, std::nullopt);
    attachment.hasItems = true;
    const auto links = json::parse(R"({"id":"10000","inward":false,"issues":["TRL-1"]})");
    const CreateBody::Built built = CreateBody::build(
        json::parse(R"({"fields":{"project":{"key":"TRL"},"issuetype":{"id":"10001"}},"update":{}})").as_object(),
        {field("summary", Kind::Other, json::value("A")), attachment, field("issuelinks", Kind::LinkedIssues, links)}, false);
    EXPECT_EQ(built.body.at("fields"), json::parse(R"({"project":{"key":"TRL"},"issuetype":{"id":"10001"},"summary":"A"})"));
    // The index is the position in the list of fields passed in, with summary at 0 and attachment
    // at 1, so it holds only for that same list.
    EXPECT_EQ(built.attachmentIndex, 1);
    // The links are handed back unchanged instead of being put into the fields, so that they can
    // be dealt with after the issue exists.
    EXPECT_EQ(built.linkedIssues, links);
}

TEST(CreateBodyTest, RequiredFieldsCountAsFilledOnlyWithAValue)
{
    struct Case
    {
        const char *name;
        std::optional<json::value> value;
        Kind kind;
        bool missing;
    };
    // Zero is a real answer and counts as filled, while NaN, an empty list, an empty object and an
    // empty text all count as nothing entered.
    const Case cases[] = {
        {"0", json::value(0), Kind::Other, false},
        {"NaN", json::value(std::numeric_limits<double>::quiet_NaN()), Kind::Other, true},
        {"[]", json::array(), Kind::Select, true},
        {"{}", json::object(), Kind::Other, true},
        {"one label", json::parse(R"(["ui"])"), Kind::Label, false},
        {"nothing", std::nullopt, Kind::Other, true},
        {"an empty text", json::value(""), Kind::Other, true},
    };
    for (const Case &row : cases) {
        const auto built = CreateBody::build(json::object(), {field("customfield_9", row.kind, row.value, true)}, false);
        EXPECT_EQ(built.missing.size() == 1, row.missing) << row.name;
    }
    // Raised on behalf of: required only in request mode, and there only without a user.
    const auto onBehalf = field("raiseOnBehalfOf", Kind::Select, std::nullopt, true);
    EXPECT_TRUE(CreateBody::build(json::object(), {onBehalf}, false).missing.isEmpty());
    EXPECT_EQ(CreateBody::build(json::object(), {onBehalf}, true).missing, QList<int>{0});

    // Three labels named in form order.
    const auto three = CreateBody::build(json::object(), {field("a", Kind::Other, std::nullopt, true),
                                                          field("b", Kind::Other, json::value("x"), true),
                                                          field("c", Kind::Label, json::array(), true),
                                                          field("d", Kind::Other, std::nullopt, true)},
                                         false);
    // The missing fields are given as indexes into the form, not as labels: b has a value and is
    // skipped, and the empty label list of c counts as missing. Labels are needed only for the
    // message, whose wording changes between one field and several.
    EXPECT_EQ(three.missing, (QList<int>{0, 2, 3}));
    EXPECT_EQ(CreateBody::requiredMessage({QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D")}),
              QStringLiteral("Fields : A, C, D are required"));
    EXPECT_EQ(CreateBody::requiredMessage({QStringLiteral("Summary")}), QStringLiteral("Field : Summary is required"));
}

TEST(CreateBodyTest, AFormFieldIsReadFromItsModel)
{
    const MarkdownFieldModel description(QStringLiteral("description"), QStringLiteral("Description"), json::value("*Typed*"),
                                         true);
    // The kind comes from the model, here a markdown field read as RichText. Building a body from
    // the result then shows that a field read this way works in the builder just like those made
    // by hand above.
    const CreateBody::FormField field = CreateBody::FormField::of(description);
    EXPECT_EQ(field.kind, Kind::RichText);
    EXPECT_EQ(field.fieldId, QStringLiteral("description"));
    EXPECT_EQ(field.label, QStringLiteral("Description"));
    EXPECT_TRUE(field.required);
    EXPECT_EQ(field.value, json::value("*Typed*"));
    EXPECT_EQ(CreateBody::build(json::object(), {field}, false).body.at("fields"), json::parse(R"({"description":"*Typed*"})"));
}

TEST(CreateBodyTest, JirasFieldErrorsNameTheFormsLabels)
{
    QList<CreateBody::FormField> form{field("customfield_10210", Kind::Other, std::nullopt),
                                      field("summary", Kind::Other, std::nullopt)};
    // The copy is taken before the label is cleared, and the two lists are independent from then
    // on: labelled has a name for both fields, while summary in form has none.
    QList<CreateBody::FormField> labelled = form;
    form[1].label.clear();
    labelled[0].label = QStringLiteral("Place");
    labelled[1].label = QStringLiteral("Summary");
    // An error text is a row of "id : message" pairs joined by commas, and each id found in the
    // form is replaced by its label. An id the form does not have stays as it is, and so does a
    // text that has a colon but no field id.
    const struct
    {
        const char *text;
        const char *named;
    } cases[] = {
        {"customfield_10210 : Field cannot be set", "Place : Field cannot be set"},
        {"summary : Too long, customfield_10210 : Bad", "Summary : Too long, Place : Bad"},
        {"customfield_99 : Unknown", "customfield_99 : Unknown"},
        {"Error Response(statusCode: 500)", "Error Response(statusCode: 500)"},
    };
    for (const auto &row : cases)
        EXPECT_EQ(CreateBody::namedErrors(QString::fromLatin1(row.text), labelled), QString::fromLatin1(row.named)) << row.text;
    EXPECT_EQ(CreateBody::namedErrors(QStringLiteral("summary : Bad"), form), QStringLiteral("summary : Bad"))
        << "a field without a label keeps its id";
}

// The cut goes below the limit: 100 characters are kept whole, but 101 become 90 and not 100.
TEST(CreateBodyTest, ARecentNameOverAHundredIsCutToNinety)
{
    EXPECT_EQ(CreateBody::recentItemName(QString(100, QLatin1Char('a'))).size(), 100);
    EXPECT_EQ(CreateBody::recentItemName(QString(101, QLatin1Char('a'))).size(), 90);
}

} // namespace
