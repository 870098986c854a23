/*
 * Turns one stored issue into the JSON a reader gets, shaped by the fields and expansions in the
 * request. IssueQuery::fromRequest() reads those wishes, selectedFields() resolves them into field
 * ids, and render() fetches each value through fieldValue() before it builds the expansions.
 * names, schema and renderedFields cover the fields that were really shown, so the field set has
 * to be complete before they are made. Lookups of the site's fields go through an index that
 * indexFields() builds on first use and that points into the seed data. Stored issues are read by
 * const reference, and values that must differ for the reader are changed on copies.
 */
#include "support/fake_jira/issue_view.h"
#include "support/fake_jira/wiki_renderer.h"

#include "support/fake_jira/document_text.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

#include <QSet>

namespace fake_jira {

namespace {
// Accepts both spellings of a list: the string "a,b" and the array ["a,b", "c"], which gives a, b,
// c. An absent member or a value of another kind gives an empty list, the same as not asking.
QStringList listOf(const boost::json::value *value)
{
    QStringList items;
    if (!value)
        return items;
    if (value->is_string())
        return IssueJson::string(value).split(u',', Qt::SkipEmptyParts);
    if (value->is_array()) {
        for (const auto &item : value->get_array())
            items << IssueJson::string(&item).split(u',', Qt::SkipEmptyParts);
    }
    return items;
}

// Trimming comes before the removal, so an item of spaces alone goes too: "summary, ,status" ends
// as two items.
QStringList trimmed(QStringList items)
{
    for (QString &item : items)
        item = item.trimmed();
    items.removeAll(QString());
    return items;
}

// Matches by user name, not by account id, so the caller's name must be spelled as the stored user
// has it. The entries have to be objects.
bool listed(const boost::json::array &users, const QString &name)
{
    for (const auto &user : users) {
        if (IssueJson::string(user.as_object().if_contains("name")) == name)
            return true;
    }
    return false;
}

// Jira's short date-time for people: "04/Mar/24 9:15 AM".
QString humanTime(const QString &stamp)
{
    // A stamp that does not parse gives an empty string. The C locale keeps month names and AM/PM
    // in English whatever the machine's own locale is.
    const QDateTime time = IssueJson::parseTimestamp(stamp);
    return time.isValid() ? QLocale::c().toString(time, QStringLiteral("dd/MMM/yy h:mm AP")) : QString();
}
} // namespace

// A body replaces the query string altogether: with a body present, fields named in the URL are
// not looked at, and a body without "fields" gets the defaults. Property keys are taken from the
// URL alone.
IssueQuery IssueQuery::fromRequest(const RecordedRequest &request, const boost::json::object *body,
                                   const QString &defaultFields, const QString &caller)
{
    IssueQuery query;
    query.caller = caller;
    if (body) {
        query.fields = trimmed(listOf(body->if_contains("fields")));
        query.expand = trimmed(listOf(body->if_contains("expand")));
    } else {
        // A repeated parameter adds up: fields=a,b&fields=c asks for a, b and c.
        for (const QString &value : request.queryValues(QStringLiteral("fields")))
            query.fields << trimmed(value.split(u','));
        for (const QString &value : request.queryValues(QStringLiteral("expand")))
            query.expand << trimmed(value.split(u','));
        for (const QString &value : request.queryValues(QStringLiteral("properties")))
            query.properties << trimmed(value.split(u','));
    }
    // all_of() is true for an empty list as well, so this covers both a reader who named nothing
    // and one who named just exclusions. With the default "*all", fields=-comment becomes ["*all",
    // "-comment"]; without it there would be nothing to leave comment out of. The default goes in
    // as one entry, so it must be a single token and not a comma list.
    const bool onlyExclusions = std::all_of(query.fields.cbegin(), query.fields.cend(),
                                            [](const QString &field) { return field.startsWith(u'-'); });
    if (onlyExclusions && !defaultFields.isEmpty())
        query.fields.prepend(defaultFields);
    return query;
}

// Works in two passes over the query, first what to include and then what to leave out. The result
// follows the order of the query's tokens; inside a wildcard it follows the issue's own members
// and then the site's fields the issue lacks.
QStringList IssueView::selectedFields(const boost::json::object &issue, const IssueQuery &query) const
{
    const boost::json::object &fields = issue.at("fields").as_object();
    QStringList present;
    QSet<QString> presentIds;
    for (const auto &member : fields) {
        present << QString::fromUtf8(member.key().data(), qsizetype(member.key().size()));
        presentIds.insert(present.constLast());
    }
    QStringList selected;
    QSet<QString> selectedIds;
    // An id keeps the place where it first came up: "summary,*all" puts summary first and does not
    // repeat it.
    const auto add = [&selected, &selectedIds](const QString &id) {
        if (!selectedIds.contains(id)) {
            selectedIds.insert(id);
            selected << id;
        }
    };
    // Jira sends every field the site has, empty ones as null; time tracking only where it is on
    // the issue's screen, which the store tells by the issue holding it.
    for (const QString &id : fieldIds()) {
        // The key already stands at the top level of render()'s answer, so a wildcard does not
        // bring in issuekey from the site's list. Recording each added id also drops ids that the
        // site's list repeats.
        if (!presentIds.contains(id) && id != u"issuekey" && id != u"timetracking") {
            presentIds.insert(id);
            present << id;
        }
    }
    for (const QString &wanted : query.fields) {
        if (wanted == u"*all") {
            for (const QString &id : present)
                add(id);
        } else if (wanted == u"*navigable") {
            // A field the issue holds but the site does not describe has no navigable flag and
            // counts as navigable.
            for (const QString &id : present) {
                const boost::json::object *field = siteField(id);
                if (!field || field->at("navigable").as_bool())
                    add(id);
            }
        } else if (!wanted.startsWith(u'-')) {
            // A named id is taken unchecked here. render() later drops one that neither the issue
            // nor the site knows.
            add(wanted);
        }
    }
    // Exclusions wait until every inclusion is in, so "-comment,*all" and "*all,-comment" select
    // the same fields.
    for (const QString &wanted : query.fields) {
        if (wanted.startsWith(u'-'))
            selected.removeAll(wanted.mid(1));
    }
    return selected;
}

// Gives JSON null for a field the issue does not hold, which render() uses for the site's empty
// fields.
boost::json::value IssueView::fieldValue(const boost::json::object &issue, const QString &id, const QString &caller) const
{
    const auto *value = issue.at("fields").as_object().if_contains(id.toStdString());
    if (!value)
        return nullptr;
    if (id == u"watches" || id == u"votes") {
        // A copy, because the list is erased below while the stored issue must keep it for later
        // readers and writers.
        boost::json::object shown = value->as_object();
        const char *list = id == u"watches" ? "watchers" : "voters";
        // Has to be worked out before the erase, since the list is the one place that tells
        // whether the caller is on it.
        const bool mine = listed(shown.at(list).as_array(), caller);
        shown.erase(list);
        shown[id == u"watches" ? "isWatching" : "hasVoted"] = mine;
        return shown;
    }
    return *value;
}

// Collects the answer in `out` and copies it into its final order at the end. An expansion that
// was not asked for leaves no member behind.
boost::json::object IssueView::render(const boost::json::object &issue, const IssueQuery &query) const
{
    const QStringList selected = selectedFields(issue, query);
    boost::json::object fields;
    for (const QString &id : selected) {
        // A field the site knows but this issue lacks is there, empty, as Jira sends it.
        const bool stored = issue.at("fields").as_object().contains(id.toStdString());
        if (!stored && id == u"timetracking")
            fields["timetracking"] = boost::json::object(); // an issue without time tracking, as Jira shows it
        else if (stored || siteField(id))
            fields[id.toStdString()] = fieldValue(issue, id, query.caller);
    }
    boost::json::object out{{"expand", issue.at("expand")}, {"id", issue.at("id")}, {"self", issue.at("self")},
                            {"key", issue.at("key")}};
    // Taken from the fields shown and not from `selected`, so an unknown id in the request gets no
    // entry under names or schema.
    QStringList shownIds;
    for (const auto &member : fields)
        shownIds << QString::fromUtf8(member.key().data(), qsizetype(member.key().size()));
    if (query.expands(QStringLiteral("renderedFields"))) {
        boost::json::object renderedFields;
        // Works on the values prepared for this reader, so it sees the same as "fields" does. A
        // value without a rendered form appears as null instead of being left out.
        for (const auto &member : fields)
            renderedFields[member.key()] = rendered(member.value(), QString::fromUtf8(member.key().data(), qsizetype(member.key().size())), issue);
        out["renderedFields"] = std::move(renderedFields);
    }
    // Once properties are asked for, the member is present even if none match: an issue without
    // stored properties answers with {}.
    if (!query.properties.isEmpty()) {
        // Entity properties the store keeps beside the fields, as Jira lists them after the rendered values.
        boost::json::object shown;
        if (const auto *stored = issue.if_contains("properties"); stored && stored->is_object()) {
            for (const auto &member : stored->get_object()) {
                const QString name = QString::fromUtf8(member.key().data(), qsizetype(member.key().size()));
                if (query.properties.contains(QStringLiteral("*all")) || query.properties.contains(name))
                    shown[member.key()] = member.value();
            }
        }
        out["properties"] = std::move(shown);
    }
    if (query.expands(QStringLiteral("names")))
        out["names"] = names(shownIds);
    if (query.expands(QStringLiteral("schema")))
        out["schema"] = schema(shownIds);
    if (query.expands(QStringLiteral("transitions")))
        out["transitions"] = transitions(issue);
    if (query.expands(QStringLiteral("editmeta")))
        out["editmeta"] = editMeta(issue);
    // A stored issue may have no changelog, as one fresh from IssueWrites::create() does. It then
    // answers with an empty page, so the reader finds the member either way.
    if (query.expands(QStringLiteral("changelog"))) {
        const auto *changelog = issue.if_contains("changelog");
        out["changelog"] = changelog ? *changelog : boost::json::value(IssueJson::emptyPage("histories"));
    }
    // Jira writes the fields right after the key, then the expansions.
    boost::json::object ordered{{"expand", out.at("expand")}, {"id", out.at("id")}, {"self", out.at("self")},
                                {"key", out.at("key")}, {"fields", std::move(fields)}};
    // Boost.JSON objects keep insertion order, so the five members set above stay in front and the
    // rest follow as they were added. `fields` was moved away just above, so nothing after that
    // point may read it.
    for (auto &member : out) {
        if (!ordered.contains(member.key()))
            ordered[member.key()] = std::move(member.value());
    }
    return ordered;
}

// Tries the cases in order: a rich text document whatever its field, the comment page, then the
// type in the field's schema. What matches none of them, null included, is rendered as null.
boost::json::value IssueView::rendered(const boost::json::value &value, const QString &id,
                                     const boost::json::object &issue) const
{
    // Rich text shows what Jira draws from its markup.
    const WikiRenderer::Site site = WikiRenderer::siteOf(m_seed, issue);
    if (DocumentText::isDocument(value))
        return boost::json::string(WikiRenderer::render(value, site).toStdString());
    // The comment field is a page object, so each comment inside it is rendered by itself, on a
    // copy. Its two stamps are turned into the short human form as well.
    if (id == u"comment" && value.is_object()) {
        boost::json::object page = value.as_object();
        for (auto &comment : page["comments"].as_array()) {
            auto &object = comment.as_object();
            object["body"] = WikiRenderer::render(object.at("body"), site).toStdString();
            object["created"] = humanTime(IssueJson::string(object.if_contains("created"))).toStdString();
            object["updated"] = humanTime(IssueJson::string(object.if_contains("updated"))).toStdString();
        }
        return page;
    }
    // Without a site field the type stays empty, no branch below matches, and the value falls
    // through to null.
    const boost::json::object *field = siteField(id);
    const QString type = field ? IssueJson::string(field->at("schema").as_object().if_contains("type")) : QString();
    if (type == u"datetime" && value.is_string())
        return boost::json::string(humanTime(IssueJson::string(&value)).toStdString());
    // "2024-03-04" becomes "04/Mar/24"; unlike a datetime it carries no time of day.
    if (type == u"date" && value.is_string())
        return boost::json::string(QLocale::c().toString(QDate::fromString(IssueJson::string(&value), Qt::ISODate),
                                                         QStringLiteral("dd/MMM/yy")).toStdString());
    // The text is escaped before it is wrapped, so "a<b" becomes "<p>a&lt;b</p>" and cannot open a
    // tag of its own. summary is held out and is rendered as null.
    if (type == u"string" && value.is_string() && id != u"summary")
        return boost::json::string(QStringLiteral("<p>%1</p>").arg(IssueJson::string(&value).toHtmlEscaped()).toStdString());
    return nullptr;
}

// An id the site does not know is skipped, so the result can have fewer entries than the list
// passed in.
boost::json::object IssueView::names(const QStringList &fieldIds) const
{
    boost::json::object out;
    for (const QString &id : fieldIds) {
        if (const boost::json::object *field = siteField(id))
            out[id.toStdString()] = field->at("name");
    }
    return out;
}

boost::json::object IssueView::schema(const QStringList &fieldIds) const
{
    boost::json::object out;
    for (const QString &id : fieldIds) {
        if (const boost::json::object *field = siteField(id))
            out[id.toStdString()] = field->at("schema");
    }
    return out;
}

// Compares the status id as a JSON value, so kind counts too: a "from" list must hold its ids as
// the issue does, since the string "3" does not equal the number 3.
boost::json::array IssueView::transitions(const boost::json::object &issue) const
{
    const boost::json::value &status = issue.at("fields").at("status").at("id");
    boost::json::array out;
    for (const auto &transition : m_seed.workflow.at("transitions").as_array()) {
        const auto &from = transition.at("from").as_array();
        if (std::find(from.begin(), from.end(), status) == from.end())
            continue;
        // Null when the seed has no status with that id; the transition is still listed, with "to"
        // as null.
        const boost::json::object *to = m_seed.status(IssueJson::string(&transition.at("to")));
        // A workflow entry may give its screen and that screen's fields.
        const auto *hasScreen = transition.as_object().if_contains("hasScreen");
        boost::json::object shown{{"id", transition.at("id")},
                                          {"name", transition.at("name")},
                                          {"to", to ? boost::json::value(*to) : boost::json::value(nullptr)},
                                          {"hasScreen", hasScreen ? *hasScreen : boost::json::value(false)},
                                          {"isGlobal", false},
                                          {"isInitial", false},
                                          {"isAvailable", true},
                                          {"isConditional", false},
                                          {"isLooped", false}};
        if (const auto *fields = transition.as_object().if_contains("fields"))
            shown["fields"] = *fields;
        out.push_back(std::move(shown));
    }
    return out;
}

// Walks the fields the issue holds, so a site field missing from this issue is not offered for
// editing.
boost::json::object IssueView::editMeta(const boost::json::object &issue) const
{
    // IssueWrites::setField() refuses each of these ids as well. Keep the two in step, or the
    // answer offers an edit that the write then rejects.
    static const QStringList readOnly{QStringLiteral("status"), QStringLiteral("project"), QStringLiteral("created"),
                                      QStringLiteral("updated"), QStringLiteral("creator"), QStringLiteral("resolutiondate"),
                                      QStringLiteral("watches"), QStringLiteral("votes"), QStringLiteral("subtasks"),
                                      QStringLiteral("worklog"), QStringLiteral("attachment"), QStringLiteral("issuekey"),
                                      QStringLiteral("resolution"), QStringLiteral("customfield_10011"),
                                      QStringLiteral("customfield_10019")};
    boost::json::object fields;
    for (const auto &member : issue.at("fields").as_object()) {
        const QString id = QString::fromUtf8(member.key().data(), qsizetype(member.key().size()));
        const boost::json::object *field = siteField(id);
        if (!field || readOnly.contains(id))
            continue;
        // The operations match what IssueWrites::applyUpdate() does: add and remove work on lists,
        // set replaces the value.
        const bool many = field->at("schema").at("type") == "array";
        boost::json::array operations = many ? boost::json::array{"add", "set", "remove"} : boost::json::array{"set"};
        boost::json::object meta{{"required", id == u"summary" || id == u"issuetype"},
                                 {"schema", field->at("schema")},
                                 {"name", field->at("name")},
                                 {"key", field->at("key")},
                                 {"operations", std::move(operations)}};
        // Options come from the workflow data by field id; priority, components and versions take
        // theirs from the seed's own lists below and would overwrite an entry made here. A field
        // without a fixed choice gets no allowedValues.
        if (const auto *allowed = m_seed.workflow.at("options").as_object().if_contains(id.toStdString()))
            meta["allowedValues"] = *allowed;
        if (id == u"priority")
            meta["allowedValues"] = m_seed.priorities;
        const auto &project = issue.at("fields").at("project").as_object();
        // Components are looked up by the project's key, versions by its id, the same split
        // setField() uses.
        if (id == u"components")
            meta["allowedValues"] = m_seed.tools->componentsOf(IssueJson::string(project.if_contains("key")));
        if (id == u"fixVersions" || id == u"versions")
            meta["allowedValues"] = m_seed.tools->versionsOf(IssueJson::string(project.if_contains("id")));
        fields[id.toStdString()] = std::move(meta);
    }
    return boost::json::object{{"fields", std::move(fields)}};
}

// Const, because it just fills the mutable cache. The hash stores pointers into m_seed.fields, so
// that array must not change or go away while this view is in use.
void IssueView::indexFields() const
{
    if (m_indexed)
        return;
    m_indexed = true;
    for (const auto &item : m_seed.fields) {
        const auto *object = item.if_object();
        if (!object)
            continue;
        const QString id = IssueJson::string(object->if_contains("id"));
        // The id list takes every object, repeats included, while the hash keeps one entry per id.
        // selectedFields() filters the repeats.
        m_fieldIds << id;
        // The first of a repeated id wins, as the store's own lookup finds it.
        if (object->contains("id") && !m_fields.contains(id))
            m_fields.insert(id, object);
    }
}

// Null for an id the site does not have, as QHash::value() gives a default pointer then; callers
// test for it.
const boost::json::object *IssueView::siteField(const QString &id) const
{
    indexFields();
    return m_fields.value(id);
}

// The reference points to this view's own cache and is valid as long as the view is.
const QStringList &IssueView::fieldIds() const
{
    indexFields();
    return m_fieldIds;
}

} // namespace fake_jira
