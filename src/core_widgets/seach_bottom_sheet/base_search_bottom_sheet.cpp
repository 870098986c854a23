#include "core_widgets/seach_bottom_sheet/base_search_bottom_sheet.h"

#include "core_widgets/seach_bottom_sheet/search_calls.h"
#include "core_widgets/seach_bottom_sheet/sheet_items.h"

#include <QUrl>

#include <boost/json.hpp>

namespace {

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

QVariantMap rowOf(const boost::json::value &item)
{
    return {{QStringLiteral("name"), SheetItems::nameOf(item)}};
}

} // namespace

BaseSearchBottomSheet::BaseSearchBottomSheet(ArraySearchBottomSheetParams params, Clock &clock, SearchCalls &calls,
                                             Options options, QObject *parent)
    : QObject(parent), m_params(std::move(params)), m_clock(clock), m_calls(calls), m_options(std::move(options))
{
}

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
    case FieldApiTypeEnum::GetCustomUser:
        return Reading::Default;
    case FieldApiTypeEnum::VLinksAPI:
    case FieldApiTypeEnum::GetInsightCloud:
    case FieldApiTypeEnum::GetInsightDefaults:
    case FieldApiTypeEnum::GetTeams:
    case FieldApiTypeEnum::GetAccounts:
    case FieldApiTypeEnum::GetElementConnect:
    case FieldApiTypeEnum::GetTableElementConnect:
    case FieldApiTypeEnum::GetObjectTypeAttribute:
    case FieldApiTypeEnum::GetObjectTypeAttributeObjRef:
    case FieldApiTypeEnum::GetObjectTypeAttributeProject:
    case FieldApiTypeEnum::GetObjectTypeAttributeUser:
    case FieldApiTypeEnum::GetObjectTypeAttributeStatus:
    case FieldApiTypeEnum::GetObjectTypeAttributeGroup:
    case FieldApiTypeEnum::GetObjectTypeAttributeBitbucketRepo:
    case FieldApiTypeEnum::GetCustomFieldData:
    case FieldApiTypeEnum::GetRequestType:
        // Searched at once by sources of their own, or not searched at all.
        return std::nullopt;
    default:
        return Reading::Default;
    }
}

void BaseSearchBottomSheet::start()
{
    if (!isRemote() || m_params.url.isEmpty())
        return;
    const auto reading = readingOfKind();
    if (!reading)
        return;
    if (*reading == Reading::Epics || *reading == Reading::Sprints) {
        run(*reading, m_text, true, m_generation);
        return;
    }
    m_isLoading = true;
    Q_EMIT changed();
    run(*reading, QStringLiteral(" "), true, ++m_generation);
}

void BaseSearchBottomSheet::onTextChanged(const QString &text)
{
    m_text = text;
    if (!isRemote()) {
        m_searchResults = SheetItems::filter(m_params.searchArray, text);
        Q_EMIT changed();
        return;
    }
    // Every change starts a new request, sent now or after the pause: an
    // answer to any earlier one no longer counts.
    ++m_generation;
    m_isLoading = true;
    Q_EMIT changed();
    if (readingOfKind()) {
        // The pause restarts with every change; the newest text is sent.
        m_debounceTimer = m_clock.schedule(kDebounceMs, this, [this] { search(); });
    } else {
        search();
    }
}

void BaseSearchBottomSheet::search()
{
    const auto reading = readingOfKind();
    if (!reading || m_params.url.isEmpty()) {
        m_isLoading = false;
        Q_EMIT changed();
        return;
    }
    run(*reading, m_text, false, m_generation);
}

QCoro::Task<std::optional<boost::json::value>> BaseSearchBottomSheet::ask(Reading reading, QString query)
{
    const QString url = m_params.url + QString::fromLatin1(QUrl::toPercentEncoding(query));
    if (reading == Reading::Groups)
        return m_calls.searchGroupsInBottomSheet(url);
    return m_calls.searchInBottomSheet(url);
}

QCoro::Task<> BaseSearchBottomSheet::run(Reading reading, QString query, bool initial, int generation)
{
    const std::shared_ptr<bool> alive = m_alive;
    std::optional<boost::json::value> answer = co_await ask(reading, query);
    const bool fallback = initial && reading != Reading::Epics && reading != Reading::Sprints;
    if (*alive && fallback && (!answer || isEmptyAnswer(*answer)))
    {
        const QString retry = QStringLiteral("a");
        answer = co_await ask(reading, retry);
    }
    // A closed sheet, or an answer that a newer request has overtaken, changes nothing.
    if (!*alive || m_closed || generation != m_generation)
        co_return;
    if (answer)
        apply(reading, *answer, initial);
    m_isLoading = false;
    Q_EMIT changed();
}

void BaseSearchBottomSheet::apply(Reading reading, const boost::json::value &answer, bool initial)
{
    switch (reading) {
    case Reading::People:
    case Reading::Groups: {
        boost::json::array items;
        if (answer.is_array()) {
            for (const auto &entry : answer.get_array()) {
                if (entry.is_object())
                    items.push_back(entry);
            }
        }
        m_searchResults = std::move(items);
        break;
    }
    case Reading::Default:
        m_searchResults = SheetItems::defaultItems(answer);
        break;
    case Reading::Epics:
        (initial ? m_epicNames : m_searchResults.emplace()) = SheetItems::epicNames(answer);
        break;
    case Reading::Sprints:
        m_sprintGroups = answer.is_object() ? answer.get_object() : boost::json::object();
        break;
    }
}

std::vector<SheetSection> BaseSearchBottomSheet::sections() const
{
    const boost::json::array &base = m_searchResults ? *m_searchResults : m_params.searchArray;
    if (kind() == FieldApiTypeEnum::GetVersions)
        return SheetItems::versionSections(base, translated("unreleasedVersions", "Unreleased"),
                                           translated("releasedVersions", "Released"));
    if (!m_searchResults && kind() == FieldApiTypeEnum::GetSprints) {
        std::vector<SheetSection> out = SheetItems::sprintSections(m_sprintGroups, m_options.isCloud && m_options.isCloud());
        for (auto &section : out)
            section.title = m_options.translate ? m_options.translate(section.title, QStringLiteral("Sprints"))
                                                : section.title;
        return out;
    }
    const boost::json::array &items = !m_searchResults && kind() == FieldApiTypeEnum::GetEpics ? m_epicNames : base;
    return {SheetSection{QString(), std::vector<boost::json::value>(items.begin(), items.end())}};
}

QVariantList BaseSearchBottomSheet::sectionsForView() const
{
    QVariantList out;
    for (const SheetSection &section : sections()) {
        QVariantList rows;
        for (const auto &item : section.items)
            rows << rowOf(item);
        out << QVariantMap{{QStringLiteral("title"), section.title}, {QStringLiteral("rows"), rows}};
    }
    return out;
}

void BaseSearchBottomSheet::pick(int section, int row)
{
    const std::vector<SheetSection> shown = sections();
    if (section < 0 || std::size_t(section) >= shown.size() || row < 0
        || std::size_t(row) >= shown[std::size_t(section)].items.size())
        return;
    const boost::json::value item = shown[std::size_t(section)].items[std::size_t(row)];
    close();
    if (m_params.onClick)
        m_params.onClick(item);
    m_text.clear();
    Q_EMIT changed();
}

void BaseSearchBottomSheet::close()
{
    m_closed = true;
    m_debounceTimer.cancel();
    Q_EMIT closed();
}
