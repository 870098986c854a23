/*
 * Fills the store with made-up issues that follow from the number, the total, the time and what
 * the store already holds. A first pass makes them one after another from a single stream of
 * draws. A second pass, with a stream of its own, adds components and fix versions and ties some
 * issues together as epics, children and sub-tasks. Each draw moves its stream on, so adding,
 * dropping or reordering one can change everything drawn after it, in later issues too.
 */
#include "support/fake_jira/seed_generator.h"

#include "support/fake_jira/document_text.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/project_tools.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/seed_files.h"

#include <boost/json.hpp>

#include <QHash>

#include <random>

namespace fake_jira {

namespace {
// The length and order of these lists are part of the result: a pick is a remainder by the length,
// so one more word gives other issues for the same number.
const char *const verbs[] = {"Fix", "Add", "Remove", "Speed up", "Document", "Test", "Redesign", "Translate", "Review",
                             "Clean up"};
const char *const things[] = {"the login screen", "push notifications", "the board filter", "attachment previews",
                              "the sprint report", "offline sync", "the dark theme", "search paging",
                              "the create form", "worklog totals", "e-mail digests", "the release notes"};
const char *const details[] = {"on small screens", "for Data Center sites", "after an update", "in the web view",
                               "for new users", "behind a proxy", "with slow networks", "for service desk agents"};
const char *const labelWords[] = {"mobile", "backend", "ux", "regression", "performance", "security", "docs"};

class Draw
{
public:
    explicit Draw(quint32 seed) : m_engine(seed) {}
    // Below `bound`; a plain remainder keeps the sequence the same everywhere.
    int below(int bound) { return int(m_engine() % quint32(bound)); }
    bool chance(int percent) { return below(100) < percent; }
    template<typename T, size_t N>
    const T &pick(const T (&items)[N]) { return items[below(int(N))]; }
    // The array must not be empty, as below() would then take a remainder by zero.
    const boost::json::value &pick(const boost::json::array &items) { return items[size_t(below(int(items.size())))]; }

private:
    std::mt19937 m_engine;
};

// "TRL-42" gives 42. If what follows the dash is not a number, the result is 0.
int keyNumber(const boost::json::object &issue)
{
    const QString key = QString::fromUtf8(issue.at("key").as_string().c_str());
    return key.mid(key.indexOf(u'-') + 1).toInt();
}

// A member the project lacks is skipped, not written as null.
boost::json::object projectReference(const boost::json::object &project)
{
    boost::json::object reference;
    for (const char *name : {"self", "id", "key", "name", "projectTypeKey", "simplified", "avatarUrls"}) {
        if (const auto *value = project.if_contains(name))
            reference[name] = *value;
    }
    return reference;
}

boost::json::value document(Draw &draw, const QString &sentence)
{
    boost::json::value doc = DocumentText::fromText(sentence);
    if (draw.chance(30)) {
        auto &content = doc.at("content").as_array();
        content.push_back(boost::json::object{
            {"type", "paragraph"},
            {"content", boost::json::array{boost::json::object{{"type", "text"},
                                                               {"text", "Seen in the last release."},
                                                               {"marks", boost::json::array{{{"type", "strong"}}}}}}}});
    }
    return doc;
}

class Generator
{
public:
    Generator(SeedData &seed, quint32 number, const QDateTime &now) : m_seed(seed), m_draw(number), m_now(now)
    {
        // Finds the highest key number of each project. With keys up to TRL-12 in the store, the
        // next TRL issue becomes TRL-13, so no generated key repeats an existing one; a project
        // without issues starts at 1.
        for (const auto &issue : m_seed.issues) {
            const auto &object = issue.as_object();
            const QString project = QString::fromUtf8(object.at("fields").at("project").at("key").as_string().c_str());
            m_lastNumber[project] = std::max(m_lastNumber.value(project), keyNumber(object));
        }
    }

    // The index sets the id, the rank, the rough age and the kind of attachment, and the draws
    // settle most of the rest. Ids start from 11000 and stay below the 20000 where the store's
    // nextId() begins as long as the index is under 9000.
    boost::json::object issue(int index, int total)
    {
        const boost::json::object &project = pickProject();
        const QString projectKey = QString::fromUtf8(project.at("key").as_string().c_str());
        const int number = ++m_lastNumber[projectKey];
        const QString id = QString::number(11000 + index);
        // Goes back 37 minutes for each issue still to come, this one included, and up to an hour
        // more. With a total of 100, index 90 lies 370 minutes and 0 to 3599 seconds before now.
        // The extra can exceed one step, so neighbours are not strictly in order of creation.
        const QDateTime created = m_now.addSecs(-qint64(total - index) * 37 * 60 - m_draw.below(3600));
        // Up to 36 hours after creation, but cut at now so that no update lies in the future.
        const QDateTime updated = std::min(created.addSecs(m_draw.below(36 * 3600)), m_now);
        const QString summary = QStringLiteral("%1 %2 %3")
                                    .arg(QLatin1String(m_draw.pick(verbs)), QLatin1String(m_draw.pick(things)),
                                         QLatin1String(m_draw.pick(details)));

        boost::json::object fields;
        fields["summary"] = summary.toStdString();
        fields["issuetype"] = pickIssueType(project);
        fields["project"] = projectReference(project);
        const boost::json::value &status = m_draw.pick(m_seed.statuses);
        fields["status"] = status;
        // Resolution, resolution date, sprint and SLA all take this one flag, so they agree with
        // the drawn status.
        const bool done = status.at("statusCategory").at("key").as_string() == "done";
        fields["resolution"] = done ? m_seed.workflow.at("resolutions").at(0) : boost::json::value(nullptr);
        fields["resolutiondate"] = done ? boost::json::value(IssueJson::timestamp(updated).toStdString()) : boost::json::value(nullptr);
        fields["priority"] = m_draw.pick(m_seed.priorities);
        // An unassigned issue spends one draw here, an assigned one two.
        fields["assignee"] = m_draw.chance(20) ? boost::json::value(nullptr) : m_draw.pick(m_seed.users);
        const boost::json::value &reporter = m_draw.pick(m_seed.users);
        fields["reporter"] = reporter;
        fields["creator"] = reporter;
        fields["created"] = IssueJson::timestamp(created).toStdString();
        fields["updated"] = IssueJson::timestamp(updated).toStdString();
        // The date falls 14 to 43 days after creation.
        fields["duedate"] = m_draw.chance(40) ? boost::json::value(created.date().addDays(14 + m_draw.below(30)).toString(Qt::ISODate).toStdString())
                                             : boost::json::value(nullptr);
        boost::json::array labels;
        for (const char *word : labelWords) {
            if (m_draw.chance(15))
                labels.push_back(boost::json::string(word));
        }
        fields["labels"] = std::move(labels);
        // Components and fix versions stay empty until shape() sets them. The subtasks below must
        // already be an array, because shape() appends to it.
        fields["components"] = boost::json::array();
        fields["fixVersions"] = boost::json::array();
        fields["description"] = document(m_draw, QStringLiteral("%1, as reported by %2.")
                                                     .arg(summary, QString::fromUtf8(reporter.at("displayName").as_string().c_str())));
        fields["attachment"] = boost::json::array();
        fields["issuelinks"] = boost::json::array();
        fields["subtasks"] = boost::json::array();
        fields["comment"] = comments(id, created);
        fields["worklog"] = IssueJson::emptyPage("worklogs");
        fields["watches"] = IssueJson::watches(id, {reporter});
        fields["votes"] = IssueJson::votes(id, {});
        // Padding to six base-36 digits makes the ranks sort as text in index order: index 100
        // gives "0|i00002s:".
        fields["customfield_10019"] = QStringLiteral("0|i%1:").arg(index, 6, 36, QLatin1Char('0')).toStdString();
        customFields(fields, projectKey, done, created);

        boost::json::object issue{{"expand", "renderedFields,names,schema,operations,editmeta,changelog,versionedRepresentations"},
                                  {"id", id.toStdString()},
                                  {"self", "{baseUrl}/rest/api/{api}/issue/" + id.toStdString()},
                                  {"key", QStringLiteral("%1-%2").arg(projectKey).arg(number).toStdString()},
                                  {"fields", std::move(fields)}};
        // Done last, because the attachment is added to the finished issue, with its id and fields
        // in place.
        if (m_draw.chance(12))
            IssueJson::addAttachment(m_seed, issue, SeedFiles::sample(index), reporter.as_object(), created);
        return issue;
    }

private:
    const boost::json::object &pickProject()
    {
        // Most work lands in the software project, so its board fills and its lists page.
        static const int weights[] = {10, 4, 3, 3};
        // The weights add up to 20, and the projects' order in the store decides who gets which. A
        // roll of 12 is not below 10, becomes 2, and 2 < 4 picks the second project. With fewer
        // than four projects the left-over rolls go to the first; a fifth project would never be
        // picked.
        int roll = m_draw.below(20);
        for (size_t i = 0; i < m_seed.projects.size() && i < std::size(weights); ++i) {
            if (roll < weights[i])
                return m_seed.projects[i].as_object();
            roll -= weights[i];
        }
        return m_seed.projects[0].as_object();
    }

    boost::json::value pickIssueType(const boost::json::object &project)
    {
        // Epics and sub-tasks are kept out because they need ties to other issues, which shape()
        // makes later. The project must offer at least one other type, or pick() gets an empty
        // array.
        boost::json::array standard;
        for (const auto &type : project.at("issueTypes").as_array()) {
            if (!type.at("subtask").as_bool() && type.at("name").as_string() != "Epic")
                standard.push_back(type);
        }
        return m_draw.pick(standard);
    }

    boost::json::object comments(const QString &issueId, const QDateTime &created)
    {
        boost::json::object page = IssueJson::emptyPage("comments");
        // Gives zero to two comments, the first an hour after the issue's creation and the second
        // after two.
        const int count = m_draw.below(3);
        for (int i = 0; i < count; ++i) {
            const boost::json::object &author = m_draw.pick(m_seed.users).as_object();
            IssueJson::appendToPage(page, "comments",
                                    IssueJson::comment(m_seed, issueId, author, DocumentText::fromText(
                                        QStringLiteral("Looked at this; %1.").arg(QLatin1String(m_draw.pick(details)))),
                                        created.addSecs(3600 * (i + 1))));
        }
        return page;
    }

    // The project key chooses the set of fields, and any key but the three named gets the last
    // set. The options are looked up in the workflow by field id.
    void customFields(boost::json::object &fields, const QString &projectKey, bool done, const QDateTime &created)
    {
        const boost::json::object &options = m_seed.workflow.at("options").as_object();
        if (projectKey == u"TRL") {
            static const int points[] = {1, 2, 3, 5, 8, 13};
            fields["customfield_10016"] = double(m_draw.pick(points));
            // Finished issues get no sprint and skip the draw. Of the others about 70 percent go
            // to sprint 37, the rest to 38.
            if (!done)
                fields["customfield_10020"] = boost::json::array{IssueJson::sprint(m_draw.chance(70) ? 37 : 38)};
            fields["customfield_10033"] = boost::json::array{m_draw.pick(options.at("customfield_10033").as_array())};
            fields["customfield_10035"] = m_draw.pick(m_seed.users);
        } else if (projectKey == u"OPS") {
            fields["customfield_10032"] = m_draw.pick(options.at("customfield_10032").as_array());
            const boost::json::object &region = m_draw.pick(options.at("customfield_10034").as_array()).as_object();
            // Copies the option's id and value without its list of children, then puts the first
            // child alone beside them.
            boost::json::object location{{"id", region.at("id")}, {"value", region.at("value")}};
            location["child"] = region.at("children").as_array().at(0);
            fields["customfield_10034"] = std::move(location);
            // Gives 100 to 5000 in steps of 100.
            fields["customfield_10031"] = double(100 * (1 + m_draw.below(50)));
        } else if (projectKey == u"SD") {
            fields["customfield_10010"] = IssueJson::requestType(m_draw.pick(m_seed.workflow.at("requestTypes").as_array()).as_object());
            fields["customfield_10011"] = IssueJson::sla(created, done);
            fields["customfield_10040"] = boost::json::array{
                {{"workspaceId", "a1b2c3"}, {"id", "a1b2c3:" + std::to_string(1 + m_draw.below(9))}, {"objectId", std::to_string(1 + m_draw.below(9))}}};
        } else {
            fields["customfield_10037"] = created.date().addDays(30).toString(Qt::ISODate).toStdString();
            fields["customfield_10038"] = IssueJson::timestamp(created.addDays(45)).toStdString();
            fields["customfield_10030"] = "Agreed with the stakeholders.";
            fields["customfield_10036"] = boost::json::array{m_draw.pick(m_seed.users), m_draw.pick(m_seed.users)};
            fields["customfield_10039"] = boost::json::array{"q3", "planning"};
        }
    }

    SeedData &m_seed;
    Draw m_draw;
    QDateTime m_now;
    QHash<QString, int> m_lastNumber;
};
} // namespace

namespace {

// An empty name accepts any type of the wanted kind, and the first in the project's order wins.
// Without a match the result is a JSON null, which shape() would write as the issue type.
boost::json::value typeNamed(const boost::json::object &project, bool subtask, std::string_view name)
{
    for (const auto &type : project.at("issueTypes").as_array()) {
        if (type.at("subtask").as_bool() == subtask && (name.empty() || type.at("name").as_string() == name))
            return type;
    }
    return nullptr;
}

// What a child carries of its parent, and a parent of each sub-task, as Jira writes it.
boost::json::object brief(const boost::json::object &issue)
{
    // The values are copied, so a later change to the issue does not reach its brief. Take it only
    // once the issue has its final type.
    const auto &fields = issue.at("fields").as_object();
    return {{"id", issue.at("id")}, {"key", issue.at("key")}, {"self", issue.at("self")},
            {"fields", {{"summary", fields.at("summary")}, {"status", fields.at("status")},
                        {"priority", fields.at("priority")}, {"issuetype", fields.at("issuetype")}}}};
}

// The shapes a real site's issues have beside their own fields: components and fix versions of
// their project, epics with children and issues with sub-tasks. Drawn from a stream of their
// own, so that the issues' other fields stay what they were for the same number.
void shape(SeedData &seed, size_t first, quint32 number)
{
    Draw draw(number ^ 0x5eed5u);
    // These pointers lead into seed.issues and hold only while nothing is added to that array.
    // Only issues from `first` on get in, so the hand-written ones are left as they are.
    std::vector<boost::json::object *> software;
    for (size_t i = first; i < seed.issues.size(); ++i) {
        boost::json::object &issue = seed.issues[i].as_object();
        boost::json::object &fields = issue["fields"].as_object();
        const auto &project = fields.at("project").as_object();
        const QString key = QString::fromUtf8(project.at("key").as_string().c_str());
        const QString id = QString::fromUtf8(project.at("id").as_string().c_str());
        boost::json::array components;
        for (const auto &component : seed.tools->componentsOf(key)) {
            if (draw.chance(35))
                components.push_back(ProjectTools::onIssue(component.as_object()));
        }
        fields["components"] = std::move(components);
        const boost::json::array versions = seed.tools->versionsOf(id);
        // With no versions the second test is not reached: no draw is spent, and pick() never sees
        // an empty array.
        if (!versions.empty() && draw.chance(45))
            fields["fixVersions"] = boost::json::array{ProjectTools::onIssue(draw.pick(versions).as_object())};
        if (key == u"TRL")
            software.push_back(&issue);
    }
    const boost::json::object *trl = nullptr;
    for (const auto &project : seed.projects) {
        if (project.at("key").as_string() == "TRL")
            trl = &project.as_object();
    }
    if (!trl)
        return;
    // Two epics of three and two children, then two issues of two sub-tasks each.
    const int epicChildren[] = {3, 2};
    const int subtasks[] = {2, 2};
    size_t next = 0;
    // Hands out each collected issue once, in order, then nullptr. The full set takes 13: 0 and 4
    // become epics with children 1 to 3 and 5 to 6, then 7 and 10 become parents with sub-tasks 8
    // to 9 and 11 to 12. If the issues run out sooner, the work stops there and the ties already
    // made stay.
    const auto take = [&]() -> boost::json::object * { return next < software.size() ? software[next++] : nullptr; };
    for (const int children : epicChildren) {
        boost::json::object *epic = take();
        if (!epic)
            return;
        auto &epicFields = (*epic)["fields"].as_object();
        epicFields["issuetype"] = typeNamed(*trl, false, "Epic");
        epicFields["customfield_10014"] = nullptr;
        // customFields() may have put the issue in a sprint before it became an epic. Erasing a
        // missing key does nothing.
        epicFields.erase("customfield_10020");
        // Taken after the type is set, so that the children show an epic as their parent.
        const boost::json::object parent = brief(*epic);
        for (int i = 0; i < children; ++i) {
            boost::json::object *child = take();
            if (!child)
                return;
            auto &fields = (*child)["fields"].as_object();
            fields["parent"] = parent;
            // Children name their epic twice, by the parent brief and by its key in this field,
            // which is null on the epic itself.
            fields["customfield_10014"] = epic->at("key");
        }
    }
    for (const int count : subtasks) {
        boost::json::object *parent = take();
        if (!parent)
            return;
        const boost::json::object parentBrief = brief(*parent);
        boost::json::array &list = (*parent)["fields"].as_object()["subtasks"].as_array();
        for (int i = 0; i < count; ++i) {
            boost::json::object *subtask = take();
            if (!subtask)
                return;
            auto &fields = (*subtask)["fields"].as_object();
            fields["issuetype"] = typeNamed(*trl, true, {});
            fields["parent"] = parentBrief;
            // The tie goes both ways: the sub-task carries its parent's brief, and the parent
            // lists the sub-task's, made once its type has changed.
            list.push_back(brief(*subtask));
        }
    }
}

} // namespace

// The total includes the issues already there: with 12 in the store and a total of 50, indexes 12
// to 49 are made. A total at or below the present count adds none.
void SeedGenerator::generate(SeedData &seed, int total, quint32 number, const QDateTime &now)
{
    Generator generator(seed, number, now);
    const size_t first = seed.issues.size();
    for (int index = int(first); index < total; ++index)
        seed.issues.push_back(generator.issue(index, total));
    // Has to wait for the loop to end, since a growing array could move the issues that shape()
    // points to.
    shape(seed, first, number);
}

} // namespace fake_jira
