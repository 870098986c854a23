/*
 * Builds the picker's titled issue sections by asking Jira and Tempo one request at a time and
 * turning the answers into plain records. On Cloud, cloud() runs a fixed table of searches. On
 * Data Center, server() reads the favourite keys first, because the later steps need them to mark
 * issues and to search the favourites, then reads the preference and passes its entries to
 * addEntry(), or falls back to addDefaults(). Those two get their issues through kindIssues(),
 * search() and internal(). The static functions touch no network and report unusable input as an
 * empty optional or an empty section.
 */
#include "screens/tempo_time_sheets_screen/pickers/issue_picker_sections.h"

#include "local_data/records/user.h"
#include "model/issue_list.h"
#include "network/app_service/api_service.h"
#include "network/extensions/filters/filters_api_calls.h"
#include "network/extensions/issues/issues_api_calls.h"
#include "network/extensions/jql.h"
#include "network/extensions/projects/projects_api_calls.h"

#include <boost/json.hpp>

#include <array>
#include <tuple>

namespace json = boost::json;

namespace {

// Passed as the className of the issue list call: this one for the fixed section kinds, the next
// one for saved filters and projects.
const QString kSearchCaller = QStringLiteral("Log Tempotime Screen");
const QString kFilterCaller = QStringLiteral("Tempo time sheet");
// Title of the empty section added when the favourites give no issue list. IssuePickerController
// finds its favourite section by exactly this text, so the two must stay equal.
const QString kFavourite = QStringLiteral("FAVORITE");

// Takes a pointer so that a sectionMember() result can go straight in. A missing member and one
// that is not a string both become an empty text, so callers cannot tell them apart.
QString sectionText(const json::value *value)
{
    return value && value->is_string() ? QString::fromUtf8(value->get_string().c_str()) : QString();
}

// The pointer leads into the given value and lives no longer than it does. A value that is not an
// object gives null instead of throwing, so unchecked JSON may be passed.
const json::value *sectionMember(const json::value &value, std::string_view name)
{
    return value.is_object() ? value.as_object().if_contains(name) : nullptr;
}

QString sectionId(const json::value *value)
{
    // An id may arrive as a number or as text: 10001 and "10001" give the same result.
    if (value && value->is_int64())
        return QString::number(value->get_int64());
    return sectionText(value);
}

// A default section has no preference entry to take its title from, so the title is kept beside
// the kind.
struct DefaultSection
{
    IssuePickerSections::Kind kind;
    const char *title;
};

} // namespace

// The service is kept by reference and the coroutines reach it through this object, so both must
// outlive any task still running.
IssuePickerSections::IssuePickerSections(ApiService &api, TempoAccess access)
    : m_api(api)
    , m_access(std::move(access))
{
}

IssuePickerSections::Kind IssuePickerSections::kindOf(const QString &entry)
{
    // The markers are looked for anywhere in the entry, with case respected, and the table order
    // settles entries that hold several. "JP_10200" is a Project, "JF_7_RECENT" is a SavedFilter
    // because JF is tried first, and "recent" matches nothing and gives None.
    static const std::pair<const char *, Kind> kinds[] = {
        {"JF", Kind::SavedFilter}, {"JP", Kind::Project},   {"RECENT", Kind::Recent},    {"ASSIGNED", Kind::Assigned},
        {"FAVORITE", Kind::Favorite}, {"WATCHED", Kind::Watched}, {"INTERNAL", Kind::Internal}};
    for (const auto &[marker, kind] : kinds) {
        if (entry.contains(QLatin1String(marker)))
            return kind;
    }
    return Kind::None;
}

std::optional<QString> IssuePickerSections::idOf(const QString &entry)
{
    // "JF_10010_x" splits into "JF", "10010" and "x" and gives "10010"; "JF", "JF_" and "JF_12a"
    // give none.
    const QStringList pieces = entry.split(QLatin1Char('_'));
    if (pieces.size() < 2 || pieces[1].isEmpty())
        return std::nullopt;
    // The id goes into JQL and a path: digits only.
    for (const QChar c : pieces[1]) {
        // Compared with '0' to '9' directly, since QChar::isDigit() would also accept the digits
        // of other scripts.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return pieces[1];
}

std::optional<QString> IssuePickerSections::favouritesJql(const QStringList &keys)
{
    if (keys.isEmpty())
        return std::nullopt;
    QStringList quoted;
    // Quoting keeps a key a single literal, whatever characters it holds, before the literals are
    // joined with commas.
    for (const QString &key : keys)
        quoted << Jql::quote(key);
    return QStringLiteral("key in (") + quoted.join(QLatin1Char(',')) + QLatin1Char(')');
}

std::optional<QStringList> IssuePickerSections::favouriteKeys(const json::value &body)
{
    if (!body.is_array())
        return std::nullopt;
    QStringList keys;
    for (const json::value &item : body.as_array()) {
        // An item of any other type, or a record without a usable key, yields an empty text and is
        // skipped; it does not spoil the rest of the list. An empty array is therefore a valid
        // answer with no keys, unlike a body that is not a list.
        const QString key = item.is_string() ? sectionText(&item) : sectionText(sectionMember(item, "key"));
        if (!key.isEmpty())
            keys << key;
    }
    return keys;
}

std::optional<QStringList> IssuePickerSections::preferenceEntries(const json::value &body)
{
    const json::value *value = sectionMember(body, "value");
    if (!value)
        return std::nullopt;
    // Jira keeps a preference as text.
    std::optional<json::value> parsed;
    // The parsed document is declared outside this block because value is pointed into it below;
    // declared inside, it would be gone before "sections" is read.
    if (value->is_string()) {
        parsed = ApiResponse::parseJson(value->get_string().c_str());
        if (!parsed)
            return std::nullopt;
        value = &*parsed;
    }
    const json::value *sections = sectionMember(*value, "sections");
    if (!sections || !sections->is_array())
        return std::nullopt;
    QStringList entries;
    for (const json::value &entry : sections->as_array()) {
        // One entry that is not text rejects the whole list, so server() reports PreferenceFailed
        // rather than showing part of the sections.
        if (!entry.is_string())
            return std::nullopt;
        entries << sectionText(&entry);
    }
    return entries;
}

TempoLogTimeFilter IssuePickerSections::cloudSection(const ResponseOrFailure &answer, const QString &title)
{
    // The title is set before any check, so an unusable answer still leaves a named, empty section
    // in its place.
    TempoLogTimeFilter section{{}, title};
    const auto *response = std::get_if<ApiResponse>(&answer);
    if (!response || response->statusCode != 200 || !response->json)
        return section;
    const json::value *issues = sectionMember(*response->json, "issues");
    if (!issues || !issues->is_array())
        return section;
    for (const json::value &issue : issues->as_array()) {
        const json::value *fields = sectionMember(issue, "fields");
        // One issue without fields empties the section: if the third of three lacks them, the two
        // already collected are dropped as well.
        if (!fields || !fields->is_object()) {
            section.issues.clear();
            return section;
        }
        // A missing type is tolerated here and costs just the icon. The closing false means that
        // issues built here are not marked as favourites.
        const json::value *type = sectionMember(*fields, "issuetype");
        section.issues << TempoLogTimeIssue{sectionText(sectionMember(issue, "key")), sectionText(sectionMember(*fields, "summary")),
                                            type ? sectionText(sectionMember(*type, "iconUrl")) : QString(),
                                            sectionId(sectionMember(issue, "id")), false};
    }
    return section;
}

std::optional<QList<TempoLogTimeIssue>> IssuePickerSections::issuesOf(const model::IssueList &page,
                                                                     const QStringList &favourites, bool allFavourite,
                                                                     bool lenient)
{
    // Null entries are skipped in both modes. An empty page gives an empty list, which is a
    // success and still makes a section; none means that the section failed.
    QList<TempoLogTimeIssue> found;
    for (const model::IssuePtr &issue : page.issues) {
        if (!issue)
            continue;
        // Checked once for both uses: strict callers give up on an untyped issue, lenient ones
        // keep it with an empty icon.
        const bool typed = issue->fields && issue->fields->issuetype;
        if (!typed && !lenient)
            return std::nullopt;
        const QString key = issue->key.value_or(QString());
        // With allFavourite the mark is set without a lookup; otherwise the key must be among the
        // favourites.
        found << TempoLogTimeIssue{key, issue->fields ? issue->fields->summary.value_or(QString()) : QString(),
                                   typed ? issue->fields->issuetype->iconUrl.value_or(QString()) : QString(),
                                   issue->id.value_or(QString()), allFavourite || favourites.contains(key)};
    }
    return found;
}

std::optional<QList<TempoLogTimeIssue>> IssuePickerSections::internalIssuesOf(const json::value &body,
                                                                             const QString &baseUrl,
                                                                             const QStringList &favourites)
{
    // An absent or empty group list fails the section, while an empty item list gives a section
    // without issues. Groups after the first are not read.
    const json::value *groups = sectionMember(body, "group");
    if (!groups || !groups->is_array() || groups->as_array().empty())
        return std::nullopt;
    const json::value *items = sectionMember(groups->as_array().front(), "item");
    if (!items || !items->is_array())
        return std::nullopt;
    QList<TempoLogTimeIssue> found;
    for (const json::value &item : items->as_array()) {
        const QString key = sectionText(sectionMember(item, "key"));
        // The icon is appended to the base URL as it stands, so the answer is expected to hold a
        // path relative to the site.
        found << TempoLogTimeIssue{key, sectionText(sectionMember(item, "name")), baseUrl + sectionText(sectionMember(item, "icon")),
                                   sectionId(sectionMember(item, "id")), favourites.contains(key)};
    }
    return found;
}

QCoro::Task<IssuePickerSections::Sections> IssuePickerSections::cloud()
{
    // The flags are assigned, internal and watched, in the order getCloudInitialIssues() takes
    // them; "Recent" is the search with none set. The table order is also the order of the
    // sections.
    static const std::array<std::tuple<bool, bool, bool, const char *>, 4> searches{
        {{false, false, false, "Recent"},
         {false, true, false, "Internal"},
         {true, false, false, "Assigned"},
         {false, false, true, "Watched"}}};
    Sections sections;
    IssuesApiCalls issues(m_api);
    for (const auto &[assigned, internal, watched, title] : searches) {
        // Two kinds of failure differ here. An empty optional ends the whole build, while an
        // answer that holds a failure or a status other than 200 goes on to cloudSection() and
        // becomes an empty section.
        const std::optional<ResponseOrFailure> answer = co_await issues.getCloudInitialIssues(assigned, internal, watched);
        if (!answer) {
            // A call that failed outright drops what the others found.
            sections.filters.clear();
            co_return sections;
        }
        sections.filters << cloudSection(*answer, QString::fromLatin1(title));
    }
    co_return sections;
}

QCoro::Task<IssuePickerSections::Sections> IssuePickerSections::server()
{
    Sections sections;
    TempoApiCalls tempo(m_api, m_access);
    const TempoAnswer favourites = co_await tempo.getTempoFavoriteIssues();
    // An empty favourites list passes this check, since the optional then holds a list of no keys;
    // a failed call, another status or a body that is not a list stops the build.
    const std::optional<QStringList> keys =
        favourites && favourites->statusCode == 200 ? favouriteKeys(favourites->bodyValue()) : std::nullopt;
    if (!keys) {
        sections.outcome = Outcome::FavouritesFailed;
        co_return sections;
    }
    // Stored before the preference is requested, so the favourites reach the caller even when one
    // of the later steps fails.
    sections.favoriteIssues = *keys;
    const TempoAnswer preference = co_await tempo.getTempoTimesheetIssuePicker();
    if (!preference) {
        sections.outcome = Outcome::PreferenceFailed;
        co_return sections;
    }
    // 404 means that the preference was never set, which is a normal case: the outcome stays Built
    // and sectionNames stays empty. It has to be tested before the general check for 200.
    if (preference->statusCode == 404) {
        co_await addDefaults(sections);
        co_return sections;
    }
    if (preference->statusCode != 200) {
        sections.outcome = Outcome::PreferenceRefused;
        co_return sections;
    }
    const std::optional<QStringList> entries = preferenceEntries(preference->bodyValue());
    if (!entries) {
        sections.outcome = Outcome::PreferenceFailed;
        co_return sections;
    }
    // Holds all entries as named, including those that addEntry() skips, so it can be longer than
    // filters.
    sections.sectionNames = *entries;
    // Awaited one by one, so the sections keep the order of the preference.
    for (const QString &entry : *entries)
        co_await addEntry(sections, entry);
    co_return sections;
}

// Fills the caller's object across suspensions, so the caller must keep it alive until the task
// ends, as server() does by awaiting it.
QCoro::Task<> IssuePickerSections::addDefaults(Sections &sections)
{
    static const DefaultSection defaults[] = {{Kind::Recent, "Recent"},
                                              {Kind::Assigned, "Assigned"},
                                              {Kind::Favorite, "Favorite"},
                                              {Kind::Watched, "Watched"},
                                              {Kind::Internal, "Internal"}};
    for (const DefaultSection &section : defaults) {
        const auto found = co_await kindIssues(section.kind, sections.favoriteIssues);
        // A kind whose search fails is left out, and the others still run. Favourites are the
        // exception: with no keys or a failed search they keep an empty section.
        if (found)
            sections.filters << TempoLogTimeFilter{*found, QString::fromLatin1(section.title)};
        else if (section.kind == Kind::Favorite)
            sections.filters << TempoLogTimeFilter{{}, kFavourite};
    }
}

// The entry is taken by value so that the coroutine owns its text while requests are pending;
// sections stays the caller's. An entry that cannot be resolved adds nothing and leaves the
// outcome alone.
QCoro::Task<> IssuePickerSections::addEntry(Sections &sections, QString entry)
{
    const Kind kind = kindOf(entry);
    if (kind == Kind::None)
        co_return;
    if (kind != Kind::SavedFilter && kind != Kind::Project) {
        const auto found = co_await kindIssues(kind, sections.favoriteIssues);
        // The raw entry serves as the title here, unlike the readable titles of the defaults.
        if (found)
            sections.filters << TempoLogTimeFilter{*found, entry};
        else if (kind == Kind::Favorite)
            sections.filters << TempoLogTimeFilter{{}, kFavourite};
        co_return;
    }
    const std::optional<QString> id = idOf(entry);
    if (!id)
        co_return;
    QString title;
    QString jql;
    if (kind == Kind::SavedFilter) {
        FiltersApiCalls filters(m_api);
        const auto filter = co_await filters.getFilterData(*id);
        if (!filter.hasValue())
            co_return;
        // The filter is fetched for its name, with the raw entry standing in when it has none; the
        // issues come from the search below. For "JF_10010" that search is "filter = 10010".
        title = filter.value().name.value_or(entry);
        jql = QStringLiteral("filter = ") + *id;
    } else {
        ProjectsApiCalls projects(m_api);
        const std::optional<ApiResponse> project = co_await projects.getProject(*id);
        if (!project || project->statusCode != 200 || !project->json)
            co_return;
        title = sectionText(sectionMember(*project->json, "name"));
        jql = QStringLiteral("project = ") + *id;
    }
    // The last two arguments are allFavourite and lenient: favourites are marked by key, and an
    // issue without a type is kept instead of failing the section as it does for the fixed kinds.
    const auto found = co_await search(jql, {QStringLiteral("summary"), QStringLiteral("issuetype"), QStringLiteral("key"),
                                             QStringLiteral("id")},
                                       kFilterCaller, sections.favoriteIssues, false, true);
    if (found)
        sections.filters << TempoLogTimeFilter{*found, title};
}

QCoro::Task<std::optional<QList<TempoLogTimeIssue>>> IssuePickerSections::kindIssues(Kind kind,
                                                                                     const QStringList &favourites)
{
    const QStringList fields{QStringLiteral("summary"), QStringLiteral("issuetype"), QStringLiteral("key")};
    switch (kind) {
    case Kind::Recent:
        co_return co_await search(QStringLiteral("issuekey in issueHistory() order by lastViewed DESC"), fields,
                                  kSearchCaller, favourites, false, false);
    case Kind::Assigned:
        co_return co_await search(QStringLiteral("assignee in (currentUser()) order by lastViewed DESC"), fields,
                                  kSearchCaller, favourites, false, false);
    case Kind::Favorite: {
        // Without favourites there is nothing to search: the server would refuse "key in ()".
        const std::optional<QString> jql = favouritesJql(favourites);
        if (!jql)
            co_return std::nullopt;
        // The query asks for favourite keys alone, so allFavourite marks the hits without
        // comparing keys again.
        co_return co_await search(*jql, fields, kSearchCaller, favourites, true, false);
    }
    case Kind::Watched:
        co_return co_await search(QStringLiteral("watcher = currentUser() order by lastViewed DESC"), fields,
                                  kSearchCaller, favourites, false, false);
    case Kind::Internal:
        co_return co_await internal(favourites);
    default:
        co_return std::nullopt;
    }
}

// The texts are taken by value so that the coroutine owns them across the request. The favourites
// are a reference and are read after it, so they must outlive the task.
QCoro::Task<std::optional<QList<TempoLogTimeIssue>>> IssuePickerSections::search(QString jql, QStringList fields,
                                                                                 QString className,
                                                                                 const QStringList &favourites,
                                                                                 bool allFavourite, bool lenient)
{
    IssuesApiCalls issues(m_api);
    const auto answer = co_await issues.getTasksList(className, jql, fields, 0);
    // The page points into the answer, which therefore has to stay in scope until issuesOf() has
    // built its own records.
    const auto *page = answer ? std::get_if<model::IssueList>(&*answer) : nullptr;
    if (!page)
        co_return std::nullopt;
    co_return issuesOf(*page, favourites, allFavourite, lenient);
}

// Internal issues come from a call of their own with another answer shape, so this bypasses
// search() and its JQL.
QCoro::Task<std::optional<QList<TempoLogTimeIssue>>> IssuePickerSections::internal(const QStringList &favourites)
{
    IssuesApiCalls issues(m_api);
    const std::optional<ResponseOrFailure> answer = co_await issues.getInternalIssues();
    const auto *response = answer ? std::get_if<ApiResponse>(&*answer) : nullptr;
    if (!response || response->statusCode != 200 || !response->json)
        co_return std::nullopt;
    co_return internalIssuesOf(*response->json, m_api.currentBaseUrl(), favourites);
}
