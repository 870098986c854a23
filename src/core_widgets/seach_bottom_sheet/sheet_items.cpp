/*
 * Turns raw JSON answers into the items and headed sections a picker list shows. Two readers at
 * the top soften missing or odd members, so a lookup on something that is not a map gives null
 * instead of throwing. Names come from the field system's picker rules, reached by wrapping an
 * item as a PickerItem, and the local filter matches against those names. The grouping and reading
 * functions keep no state and hand back copies, so the answer passed in stays as it was.
 */
#include "core_widgets/seach_bottom_sheet/sheet_items.h"

#include "core_widgets/fields/functions/dynamic_item_builder.h"

#include "model/assets/asset_object.h"
#include "model/read_error.h"

#include <boost/json.hpp>

namespace {

// A text as it is, null as empty, anything else as its JSON: the number 5 gives "5".
QString textOrEmpty(const boost::json::value &value)
{
    if (value.is_string())
        return QString::fromUtf8(value.get_string().data(), qsizetype(value.get_string().size()));
    if (value.is_null())
        return {};
    return QString::fromStdString(boost::json::serialize(value));
}

const boost::json::value *member(const boost::json::value &value, std::string_view key)
{
    return value.is_object() ? value.get_object().if_contains(key) : nullptr;
}

} // namespace

namespace SheetItems {

// An item that is not a map has no members to read as a record, so it is wrapped as plain JSON
// even when a kind is given.
PickerItem pickerItemOf(const boost::json::value &item, const QString &recordKind)
{
    if (recordKind.isEmpty() || !item.is_object())
        return PickerItem(item);
    return PickerItem::record(recordKind, item.get_object());
}

QString nameOf(const boost::json::value &item, const QString &recordKind)
{
    return DynamicItemBuilder::checkTypeAndReturnName(pickerItemOf(item, recordKind));
}

boost::json::array filter(const boost::json::array &items, const QString &text, const QString &recordKind)
{
    // Leaves before the duplicate check below, so an empty text returns the list with its
    // duplicates still in it.
    if (text.isEmpty())
        return items;
    boost::json::array out;
    const QString needle = text.toLower();
    const bool isProject =
        recordKind == QLatin1String("ProjectMetaData") || recordKind == QLatin1String("AdvancedSearchProject");
    for (const auto &item : items) {
        // With the text "ab", a project with key "ABC" and name "Mobile" stays because of its key.
        // For other kinds the key is not looked at.
        const auto *key = isProject ? member(item, "key") : nullptr;
        const bool keyMatches = key && key->is_string() && !key->get_string().empty()
            && textOrEmpty(*key).toLower().contains(needle);
        if (!keyMatches && !nameOf(item, recordKind).toLower().contains(needle))
            continue;
        // Compares whole JSON values, so two items sharing a name but differing in any member both
        // stay.
        if (std::find(out.begin(), out.end(), item) == out.end())
            out.push_back(item);
    }
    return out;
}

std::vector<SheetSection> versionSections(const boost::json::array &items, const QString &unreleased,
                                          const QString &released)
{
    SheetSection open{unreleased, {}}, done{released, {}};
    for (const auto &item : items) {
        // A missing flag, or one that is not a boolean, such as the text "false", puts the version
        // under the released heading.
        const auto *flag = member(item, "released");
        (flag && flag->is_bool() && !flag->get_bool() ? open : done).items.push_back(item);
    }
    std::vector<SheetSection> out;
    for (auto *section : {&open, &done}) {
        if (!section->items.empty())
            out.push_back(std::move(*section));
    }
    return out;
}

std::vector<SheetSection> sprintSections(const boost::json::object &groups, bool isCloud)
{
    // A sprint without a "stateKey" reads as an empty state: the Cloud branch then drops it, while
    // the other branch keeps it because it is not "CLOSED".
    const auto state = [](const boost::json::value &sprint) {
        const auto *key = member(sprint, "stateKey");
        return key ? textOrEmpty(*key) : QString();
    };
    std::vector<SheetSection> out;
    if (isCloud) {
        SheetSection active{QStringLiteral("activeSprints"), {}}, future{QStringLiteral("futureSprints"), {}};
        for (const auto &group : groups) {
            if (!group.value().is_array())
                continue;
            for (const auto &sprint : group.value().get_array()) {
                if (state(sprint) == QLatin1String("ACTIVE"))
                    active.items.push_back(sprint);
                else if (state(sprint) == QLatin1String("FUTURE"))
                    future.items.push_back(sprint);
            }
        }
        // One row per group of the answer: the first shows the active
        // sprints, the second the future ones, later rows nothing.
        SheetSection *rows[] = {&active, &future};
        // The bound of 2 keeps the index inside rows however many groups came, and an answer
        // without groups gives no section.
        for (std::size_t row = 0; row < std::min<std::size_t>(2, groups.size()); ++row) {
            if (!rows[row]->items.empty())
                out.push_back(std::move(*rows[row]));
        }
        return out;
    }
    for (const auto &group : groups) {
        SheetSection section{QString::fromUtf8(group.key().data(), qsizetype(group.key().size())), {}};
        if (group.value().is_array()) {
            for (const auto &sprint : group.value().get_array()) {
                if (sprint.is_object() && state(sprint) != QLatin1String("CLOSED"))
                    section.items.push_back(sprint);
            }
        }
        if (!section.items.empty())
            out.push_back(std::move(section));
    }
    return out;
}

boost::json::array defaultItems(const boost::json::value &answer)
{
    if (const auto *sections = member(answer, "sections");
        sections && sections->is_array() && !sections->get_array().empty()) {
        if (const auto *issues = member(sections->get_array().front(), "issues"); issues && issues->is_array())
            return issues->get_array();
    }
    boost::json::array out;
    if (!answer.is_array())
        return out;
    for (const auto &entry : answer.get_array()) {
        // One entry that is not a map rejects the whole list: [{...}, 3] gives no items, not one.
        if (!entry.is_object())
            return {};
        out.push_back(entry);
    }
    return out;
}

// Only the first list is read. Entries that are not maps are skipped one by one here, unlike in
// defaultItems.
boost::json::array epicNames(const boost::json::value &answer)
{
    const auto *lists = member(answer, "epicLists");
    if (!lists || !lists->is_array() || lists->get_array().empty())
        return {};
    const auto *names = member(lists->get_array().front(), "epicNames");
    boost::json::array out;
    if (names && names->is_array()) {
        for (const auto &entry : names->get_array()) {
            if (entry.is_object())
                out.push_back(entry);
        }
    }
    return out;
}

boost::json::array assetObjects(const boost::json::value &answer)
{
    boost::json::array objects;
    if (!answer.is_array())
        return objects;
    for (const boost::json::value &entry : answer.get_array()) {
        try {
            // Called only for its check: the parsed object is dropped and the raw entry is kept.
            // The push must follow it, so that a throw skips the entry.
            model::assets::AssetObject::fromJson(entry);
            objects.push_back(entry);
        } catch (const model::ReadError &) {
            // Not an Assets object: nothing the sheet could show or send.
        }
    }
    return objects;
}

} // namespace SheetItems
