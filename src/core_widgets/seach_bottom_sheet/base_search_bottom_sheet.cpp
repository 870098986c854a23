/*
 * Drives a single-choice picker from the typed text to the list shown and the item picked. The
 * field's API type is mapped to a Reading, which decides the pause, the call, how the answer is
 * unpacked and where it is stored. In remote mode a text change raises m_generation and leads
 * through search, run and ask to apply. The list is not stored for the view but rebuilt from this
 * state by sections, which pick uses too, so its indexes match the rows.
 */
#include "core_widgets/seach_bottom_sheet/base_search_bottom_sheet.h"

#include "core_widgets/fields/functions/dynamic_item_builder.h"
#include "core_widgets/seach_bottom_sheet/field_sheets.h"
#include "core_widgets/seach_bottom_sheet/search_calls.h"
#include "core_widgets/seach_bottom_sheet/sheet_form.h"
#include "core_widgets/seach_bottom_sheet/sheet_items.h"
#include "core_widgets/seach_bottom_sheet/sheet_requests.h"

#include <QUrl>

#include <boost/json.hpp>

namespace {

// Decides whether a first answer deserves a retry. Null, [] and {} count as empty, and so does an
// object whose total is the number 0, such as {"total": 0, "users": []}. A total given as the text
// "0" does not.
bool isEmptyAnswer(const boost::json::value &answer)
{
    if (answer.is_null())
        return true;
    if (answer.is_array())
        return answer.get_array().empty();
    if (answer.is_object()) {
        const auto *total = answer.get_object().if_contains("total");
        return answer.get_object().empty() || (total && total->is_number() && total->to_number<double>() == 0);
    }
    return false;
}

// A row the picker rules show no row for (a disabled option) keeps its
// place, hidden, so that the view's indexes stay those of the items.
QVariantMap rowOf(const boost::json::value &item, const QString &recordKind, bool isLinkedIssue, const QString &baseUrl)
{
    const std::optional<PickerRow> row =
        DynamicItemBuilder::rowFor(SheetItems::pickerItemOf(item, recordKind), isLinkedIssue, baseUrl);
    if (!row)
        return {{QStringLiteral("name"), QString()}, {QStringLiteral("iconUrl"), QString()},
                {QStringLiteral("hidden"), true}};
    return {{QStringLiteral("name"), row->label}, {QStringLiteral("iconUrl"), row->iconUrl},
            {QStringLiteral("maxLines"), row->maxLines}, {QStringLiteral("hidden"), false}};
}

} // namespace

// The clock and the calls are held by reference and have to outlive the sheet; a request already
// sent may still use the calls after the sheet is gone.
BaseSearchBottomSheet::BaseSearchBottomSheet(ArraySearchBottomSheetParams params, Clock &clock, SearchCalls &calls,
                                             Options options, QObject *parent)
    : QObject(parent), m_params(std::move(params)), m_clock(clock), m_calls(calls), m_options(std::move(options))
{
}

// A suspended run shares this flag, so it sees false when it resumes and touches no member.
BaseSearchBottomSheet::~BaseSearchBottomSheet()
{
    *m_alive = false;
}

QString BaseSearchBottomSheet::translated(const char *key, const char *fallback) const
{
    const QString text = QString::fromLatin1(fallback);
    return m_options.translate ? m_options.translate(QString::fromLatin1(key), text) : text;
}

std::optional<BaseSearchBottomSheet::Reading> BaseSearchBottomSheet::readingOfKind() const
{
    // A picker without an API type is read as Default, as are the types not named below; none
    // means that no search is sent.
    if (!kind())
        return Reading::Default;
    switch (*kind()) {
    case FieldApiTypeEnum::GetUsers:
    case FieldApiTypeEnum::TempoUserPicker:
        return Reading::People;
    case FieldApiTypeEnum::GetGroups:
        return Reading::Groups;
    case FieldApiTypeEnum::GetEpics:
        return Reading::Epics;
    case FieldApiTypeEnum::GetSprints:
        return Reading::Sprints;
    case FieldApiTypeEnum::GetInsightDefaults:
        return Reading::Insight;
    case FieldApiTypeEnum::GetInsightCloud:
        return Reading::InsightCloud;
    case FieldApiTypeEnum::VLinksAPI:
        return Reading::Vlinks;
    case FieldApiTypeEnum::GetElementConnect:
        return Reading::ElementConnect;
    case FieldApiTypeEnum::GetTableElementConnect:
        return Reading::ElementConnectTable;
    case FieldApiTypeEnum::GetObjectTypeAttribute:
    case FieldApiTypeEnum::GetObjectTypeAttributeProject:
    case FieldApiTypeEnum::GetObjectTypeAttributeStatus:
    case FieldApiTypeEnum::GetObjectTypeAttributeGroup:
    case FieldApiTypeEnum::GetObjectTypeAttributeBitbucketRepo:
        return Reading::AttributeGet;
    case FieldApiTypeEnum::GetObjectTypeAttributeUser:
        return Reading::AttributeUser;
    case FieldApiTypeEnum::GetObjectTypeAttributeObjRef:
        return Reading::AttributeObjRef;
    case FieldApiTypeEnum::GetTeams:
        return Reading::TempoTeams;
    case FieldApiTypeEnum::GetAccounts:
        return Reading::TempoAccounts;
    case FieldApiTypeEnum::GetCustomFieldData:
    case FieldApiTypeEnum::GetRequestType:
        // Not searched from this sheet.
        return std::nullopt;
    default:
        return Reading::Default;
    }
}

bool BaseSearchBottomSheet::isDebounced(Reading reading)
{
    switch (reading) {
    case Reading::People:
    case Reading::Groups:
    case Reading::Default:
    case Reading::Epics:
    case Reading::Sprints:
        return true;
    default:
        return false;
    }
}

bool BaseSearchBottomSheet::needsUrl(Reading reading)
{
    // The external-data and Tempo searches have addresses of their own.
    return reading != Reading::ElementConnect && reading != Reading::ElementConnectTable
        && reading != Reading::TempoAccounts && reading != Reading::TempoTeams;
}

void BaseSearchBottomSheet::start()
{
    // Local filtering, a type not searched here or a missing address ends the start at once, and
    // the offered items stay in the list.
    const auto reading = readingOfKind();
    if (!isRemote() || !reading || (needsUrl(*reading) && m_params.url.isEmpty()))
        return;
    // Epics and sprints load without the loading mark and under the current generation, so typing
    // before the answer arrives overtakes it. The initial flag sends epic names to their own list
    // in apply.
    if (*reading == Reading::Epics || *reading == Reading::Sprints) {
        run(*reading, m_text, true, m_generation);
        return;
    }
    m_isLoading = true;
    Q_EMIT changed();
    // Debounced searches open with a single space, encoded as %20, and may retry with "a"; the
    // others send the text as it stands, without a retry.
    const bool retried = isDebounced(*reading);
    run(*reading, retried ? QStringLiteral(" ") : m_text, retried, ++m_generation);
}

void BaseSearchBottomSheet::onTextChanged(const QString &text)
{
    m_text = text;
    if (!isRemote()) {
        // Filtering starts from the offered items each time, not from the last result, so deleting
        // a letter brings rows back. The record kind is set along with the results, since sections
        // reads the two together.
        m_searchResults = SheetItems::filter(m_params.searchArray, text, m_params.recordKind);
        m_resultsKind = m_params.recordKind;
        Q_EMIT changed();
        return;
    }
    // Every change starts a new request, sent now or after the pause: an
    // answer to any earlier one no longer counts.
    ++m_generation;
    m_isLoading = true;
    Q_EMIT changed();
    const auto reading = readingOfKind();
    if (reading && isDebounced(*reading)) {
        // The pause restarts with every change; the newest text is sent.
        m_debounceTimer = m_clock.schedule(kDebounceMs, this, [this] { search(); });
    } else {
        search();
    }
}

void BaseSearchBottomSheet::search()
{
    const auto reading = readingOfKind();
    // No request will come to clear the loading mark, so it is cleared here; the list stays as it
    // was.
    if (!reading || (needsUrl(*reading) && m_params.url.isEmpty())) {
        m_isLoading = false;
        Q_EMIT changed();
        return;
    }
    run(*reading, m_text, false, m_generation);
}

std::optional<AddOnSearches::Kind> BaseSearchBottomSheet::addOnOf(Reading reading)
{
    using Kind = AddOnSearches::Kind;
    switch (reading) {
    case Reading::Insight:
        return Kind::Insight;
    case Reading::InsightCloud:
        return Kind::InsightCloud;
    case Reading::Vlinks:
        return Kind::Vlinks;
    case Reading::ElementConnect:
        return Kind::ElementConnectWithReferences;
    case Reading::ElementConnectTable:
        return Kind::ElementConnect;
    case Reading::AttributeUser:
        return Kind::AttributeUser;
    case Reading::AttributeObjRef:
        return Kind::AttributeObjRef;
    default:
        return std::nullopt;
    }
}

// Sends one request and returns the raw answer without changing the sheet's state. Members are
// read before the await and not after it, so the sheet may be destroyed meanwhile.
QCoro::Task<std::optional<boost::json::value>> BaseSearchBottomSheet::ask(Reading reading, QString query)
{
    if (const auto addOn = addOnOf(reading)) {
        QCoro::Task<std::optional<boost::json::value>> search = AddOnSearches::ask(m_calls, *addOn, query, m_params);
        co_return co_await std::move(search);
    }
    // The query is percent-encoded because it joins an address: "a&b c" becomes "a%26b%20c".
    // Unencoded, the & could start another parameter.
    const QString url = m_params.url + QString::fromLatin1(QUrl::toPercentEncoding(query));
    switch (reading) {
    case Reading::Groups:
        co_return co_await m_calls.searchGroupsInBottomSheet(url);
    // Tempo searches put a space before the text, so "ab" is sent as " ab" and an empty text as "
    // ". Outside a form, or without a project, the project id is empty.
    case Reading::TempoAccounts: {
        const QString projectId = m_params.form ? m_params.form->projectId().value_or(QString()) : QString();
        co_return co_await m_calls.getAccountTempo(QLatin1Char(' ') + query, projectId);
    }
    case Reading::TempoTeams:
        co_return co_await m_calls.getTeamTempo(QLatin1Char(' ') + query);
    default:
        co_return co_await m_calls.searchInBottomSheet(url);
    }
}

QCoro::Task<> BaseSearchBottomSheet::run(Reading reading, QString query, bool initial, int generation)
{
    // Copied before the first await: the sheet may be destroyed during it, and no member may be
    // read until this flag is found true.
    const std::shared_ptr<bool> alive = m_alive;
    std::optional<boost::json::value> answer = co_await ask(reading, query);
    const bool fallback = initial && (reading == Reading::People || reading == Reading::Groups
                                      || reading == Reading::Default);
    // An empty first answer tries "a"; a failed one ends the load.
    if (*alive && fallback && answer && isEmptyAnswer(*answer))
    {
        // The retry's answer replaces the first one even when the retry failed, in which case the
        // list is left alone.
        const QString retry = QStringLiteral("a");
        answer = co_await ask(reading, retry);
    }
    // A closed sheet, or an answer that a newer request has overtaken, changes nothing.
    if (!*alive || m_closed || generation != m_generation)
        co_return;
    // A failed request leaves the list as it was but still ends the loading mark.
    if (answer)
        apply(reading, *answer, initial);
    m_isLoading = false;
    Q_EMIT changed();
}

// Unpacks an answer into list items. None tells apply to keep the current list, while an empty
// array replaces it with an empty one. An answer that is not an array therefore clears a people or
// group list but keeps a Tempo or insight one.
std::optional<boost::json::array> BaseSearchBottomSheet::itemsOf(Reading reading, const boost::json::value &answer) const
{
    const auto mapsOf = [](const boost::json::value &list) -> std::optional<boost::json::array> {
        if (!list.is_array())
            return std::nullopt;
        // Entries that are not objects are dropped: [{"id": 1}, null, 5] gives one item.
        boost::json::array items;
        for (const auto &entry : list.get_array()) {
            if (entry.is_object())
                items.push_back(entry);
        }
        return items;
    };
    // The asset attribute searches keep the list when nothing came back.
    const auto nonEmpty = [](std::optional<boost::json::value> list) -> std::optional<boost::json::array> {
        if (!list || !list->is_array() || list->get_array().empty())
            return std::nullopt;
        return list->get_array();
    };
    switch (reading) {
    case Reading::People:
    case Reading::Groups:
        return mapsOf(answer).value_or(boost::json::array());
    case Reading::Default:
        return SheetItems::defaultItems(answer);
    case Reading::Epics:
        return SheetItems::epicNames(answer);
    case Reading::Sprints:
        return std::nullopt;
    case Reading::Insight:
    case Reading::InsightCloud:
    case Reading::TempoAccounts:
    case Reading::TempoTeams:
        return mapsOf(answer);
    case Reading::Vlinks:
        return answer.is_array() ? mapsOf(SheetRequests::withoutTotalNumber(answer.get_array())) : std::nullopt;
    case Reading::ElementConnect:
    case Reading::ElementConnectTable: {
        // An empty map is what a failed options request gives.
        if (!answer.is_object() || answer.get_object().empty())
            return std::nullopt;
        const QString base = m_options.baseUrl ? m_options.baseUrl() : QString();
        return reading == Reading::ElementConnect ? SheetRequests::elementConnectOptions(answer.get_object(), base)
                                                  : SheetRequests::elementConnectRows(answer.get_object(), false);
    }
    case Reading::AttributeGet: {
        const auto member = [&]() -> std::optional<boost::json::value> {
            // The API type is set here, since AttributeGet is derived only from a set one. The
            // list sits under a different member by type; for the plain attribute type the answer
            // itself is the list.
            switch (*kind()) {
            case FieldApiTypeEnum::GetObjectTypeAttributeProject:
            case FieldApiTypeEnum::GetObjectTypeAttributeBitbucketRepo:
                return SheetRequests::memberOf(answer, "values");
            case FieldApiTypeEnum::GetObjectTypeAttributeStatus:
                return SheetRequests::memberOf(answer, "statuses");
            case FieldApiTypeEnum::GetObjectTypeAttributeGroup:
                return SheetRequests::memberOf(answer, "groups");
            default:
                return answer;
            }
        };
        return nonEmpty(member());
    }
    case Reading::AttributeUser:
        return nonEmpty(SheetRequests::memberOf(answer, "users"));
    case Reading::AttributeObjRef:
        return nonEmpty(boost::json::value(SheetItems::assetObjects(answer)));
    }
    return std::nullopt;
}

void BaseSearchBottomSheet::apply(Reading reading, const boost::json::value &answer, bool initial)
{
    // Sprint groups stay out of m_searchResults, because sections shows them only while that is
    // unset.
    if (reading == Reading::Sprints) {
        m_sprintGroups = answer.is_object() ? answer.get_object() : boost::json::object();
        return;
    }
    std::optional<boost::json::array> items = itemsOf(reading, answer);
    if (!items)
        return;
    // The first epic names are kept apart; a typed search fills m_searchResults, which from then
    // on takes their place.
    if (reading == Reading::Epics && initial) {
        m_epicNames = std::move(*items);
        return;
    }
    m_searchResults = std::move(*items);
    m_resultsKind = FieldSheets::answerRecordKind(kind());
}

std::optional<std::vector<SheetSection>> BaseSearchBottomSheet::projectSections() const
{
    const SheetField &field = m_options.field;
    if (field.fieldId != QLatin1String("project") || field.sections.isEmpty())
        return std::nullopt;
    // An empty search result falls back to the field's own items, so a search without hits does
    // not blank the project list.
    const boost::json::array &items = m_searchResults && !m_searchResults->empty() ? *m_searchResults : field.items;
    std::vector<SheetSection> out;
    for (const QString &label : field.sections) {
        SheetSection block{label, {}, m_params.recordKind};
        for (const auto &item : items) {
            // An item goes under the label equal to its section text. With labels A and B and
            // items marked B, B and C, one block comes out, B with two items: A is empty and C has
            // no label.
            const auto section = SheetRequests::memberOf(item, "section");
            if (section && section->is_string() && QString::fromUtf8(section->get_string().c_str()) == label)
                block.items.push_back(item);
        }
        if (!block.items.empty())
            out.push_back(std::move(block));
    }
    return out;
}

std::vector<SheetSection> BaseSearchBottomSheet::sections() const
{
    // Once set, the results replace the offered items even when they are empty, so outside the
    // project layout a search without hits shows no rows. The layouts below are tried in order:
    // versions, project blocks, sprint groups, then one untitled section.
    const boost::json::array &base = m_searchResults ? *m_searchResults : m_params.searchArray;
    const QString baseKind = m_searchResults ? m_resultsKind : m_params.recordKind;
    if (kind() == FieldApiTypeEnum::GetVersions) {
        std::vector<SheetSection> out = SheetItems::versionSections(
            base, translated("unreleasedVersions", "Unreleased"), translated("releasedVersions", "Released"));
        for (auto &section : out)
            section.recordKind = baseKind;
        return out;
    }
    if (auto projects = projectSections())
        return std::move(*projects);
    if (!m_searchResults && kind() == FieldApiTypeEnum::GetSprints) {
        std::vector<SheetSection> out = SheetItems::sprintSections(m_sprintGroups, m_options.isCloud && m_options.isCloud());
        // The group's title serves as the translation key, with "Sprints" as the fallback.
        for (auto &section : out)
            section.title = m_options.translate ? m_options.translate(section.title, QStringLiteral("Sprints"))
                                                : section.title;
        return out;
    }
    const bool epics = !m_searchResults && kind() == FieldApiTypeEnum::GetEpics;
    const boost::json::array &items = epics ? m_epicNames : base;
    return {SheetSection{QString(), std::vector<boost::json::value>(items.begin(), items.end()),
                         epics ? QString() : baseKind}};
}

bool BaseSearchBottomSheet::isPeopleLayout() const
{
    return kind() == FieldApiTypeEnum::GetCustomUser || kind() == FieldApiTypeEnum::GetGroups
        || kind() == FieldApiTypeEnum::GetUsers || kind() == FieldApiTypeEnum::TempoUserPicker;
}

QVariantList BaseSearchBottomSheet::sectionsForView() const
{
    // Issue-picker hits show their key with the summary in the general and sprint layouts.
    const bool isLinkedIssue = kind() == FieldApiTypeEnum::GetIssuePicker && !isPeopleLayout();
    const QString baseUrl = m_options.baseUrl ? m_options.baseUrl() : QString();
    QVariantList out;
    for (const SheetSection &section : sections()) {
        QVariantList rows;
        for (const auto &item : section.items)
            rows << rowOf(item, section.recordKind, isLinkedIssue, baseUrl);
        out << QVariantMap{{QStringLiteral("title"), section.title}, {QStringLiteral("rows"), rows}};
    }
    return out;
}

void BaseSearchBottomSheet::pick(int section, int row)
{
    // Rebuilt now, so the indexes refer to the current list, and one that no longer fits is
    // ignored. With one section of three rows, pick(0, 3) does nothing.
    const std::vector<SheetSection> shown = sections();
    if (section < 0 || std::size_t(section) >= shown.size() || row < 0
        || std::size_t(row) >= shown[std::size_t(section)].items.size())
        return;
    const boost::json::value item = shown[std::size_t(section)].items[std::size_t(row)];
    // Closing comes first, so answers that arrive while the caller handles the item are dropped.
    // The sheet has to survive both closed() and onClick, as members are used after them.
    close();
    if (m_params.onClick)
        m_params.onClick(item);
    m_text.clear();
    Q_EMIT changed();
}

void BaseSearchBottomSheet::close()
{
    // Nothing sets this back, so a closed sheet takes no more answers. The pause is cancelled too,
    // or its search would still be sent.
    m_closed = true;
    m_debounceTimer.cancel();
    Q_EMIT closed();
}
