/*
 * Lets the user pick filter values for one attribute and hands the choice back as an
 * `ApplyFilter`. `pick` loads the values and opens the sheet with plain variant arguments; the
 * controller behind the sheet gets them as properties, and `start` turns them into rows and ticks.
 * Searching swaps the list that is shown but leaves the ticks alone. `done` pops a map whose keys
 * `filterOf` reads back, so the two must agree on the names.
 */
#include "screens/asset_management/objects_list_screen/object_value_sheet.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "network/extensions/assets/asset_api_calls.h"
#include "screens/asset_management/asset_browse_services.h"
#include "screens/asset_management/objects_list_screen/value_rules.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <QQmlEngine>

using model::assets::entry::AttributeEntrie;
using objects_list::ApplyFilter;

namespace object_value_sheet {

namespace {

QVariantMap sheetArguments(const ObjectFilterChip &chip, const QString &objectTypeId, const QString &workspaceId,
                           const QList<AttributeEntrie> &choices)
{
    QStringList texts;
    // Choices travel as JSON text so that the arguments stay plain strings; `start` parses them
    // back into entries.
    for (const AttributeEntrie &choice : choices)
        texts << QString::fromStdString(boost::json::serialize(choice.toJson()));
    return {{QStringLiteral("attributeId"), chip.attributeId},
            {QStringLiteral("objectTypeId"), objectTypeId},
            {QStringLiteral("workspaceId"), workspaceId},
            {QStringLiteral("choices"), texts},
            {QStringLiteral("applied"), chip.selectedValues.value_or(QStringList())}};
}

SheetOptions sheetOptions()
{
    SheetOptions options;
    options.showDialogOnTablet = true;
    options.showTitleBar = false;
    options.snaps = {0.6, 0.8, 1.0};
    options.maxWidth = Navigator::kDialogWidth;
    return options;
}

} // namespace

// `back` pops without a result, so the map is empty and gives no filter. An empty "values" list is
// different: its key is present, so it yields a filter with nothing ticked.
std::optional<ApplyFilter> filterOf(const QVariant &result)
{
    const QVariantMap map = result.toMap();
    if (!map.contains(QStringLiteral("attributeId")) || !map.contains(QStringLiteral("values")))
        return std::nullopt;
    return ApplyFilter{map.value(QStringLiteral("attributeId")).toString(),
                       map.value(QStringLiteral("values")).toStringList(),
                       map.value(QStringLiteral("displayValues")).toStringList()};
}

// The chip and ids are taken by value because the coroutine outlives the caller's statement and
// still needs them after each `co_await`. `services` is a reference and must live until the sheet
// closes.
QCoro::Task<std::optional<ApplyFilter>> pick(AssetBrowseServices &services, ObjectFilterChip chip, QString objectTypeId,
                                            QString workspaceId)
{
    AssetApiCalls calls(services.api);
    const auto answer = co_await calls.getAttributeEntries(chip.attributeId, objectTypeId, workspaceId);
    if (answer.isError())
        co_return std::nullopt;
    // An absent list and an empty one are treated alike: the toast replaces the sheet.
    if (!answer.value() || answer.value()->isEmpty()) {
        services.toasts.show(services.translate(QStringLiteral("noValuesFound"), QStringLiteral("No values found")));
        co_return std::nullopt;
    }
    const QVariant result = co_await services.navigator.showDialogOrBottomSheet(
        screenName, sheetArguments(chip, objectTypeId, workspaceId, *answer.value()), sheetOptions());
    co_return filterOf(result);
}

} // namespace object_value_sheet

ObjectValueSheetController::ObjectValueSheetController(QObject *parent)
    : QObject(parent)
{
}

ObjectValueSheetController::ObjectValueSheetController(AssetBrowseServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
}

ObjectValueSheetController::~ObjectValueSheetController() = default;

// A controller created from QML has no services yet, so they are looked up through its engine on
// first use and kept. One built with services never asks the engine.
AssetBrowseServices &ObjectValueSheetController::services()
{
    if (!m_services)
        m_services = scopeOf(qmlEngine(this)).get<AssetBrowseServices>().get();
    return *m_services;
}

// Ticks every choice that counts as applied, once per server value, so two choices sharing a value
// add one entry. `m_found` starts as the full list, which keeps rows on screen until the first
// search is answered.
void ObjectValueSheetController::start()
{
    m_first.clear();
    for (const QString &text : std::as_const(m_choiceTexts))
        m_first.append(AttributeEntrie::fromJson(boost::json::parse(text.toStdString())));
    for (const AttributeEntrie &choice : std::as_const(m_first))
        if (value_rules::isApplied(choice, m_applied) && !m_values.contains(value_rules::serverValue(choice))) {
            m_values << value_rules::serverValue(choice);
            m_displayValues << value_rules::displayValue(choice);
        }
    m_found = m_first;
    Q_EMIT rowsChanged();
}

// With an empty field the first list is shown, whatever `m_found` still holds from an earlier
// search.
const QList<AttributeEntrie> &ObjectValueSheetController::shown() const
{
    return m_text.isEmpty() ? m_first : m_found;
}

QVariantList ObjectValueSheetController::rows() const
{
    QVariantList rows;
    for (const AttributeEntrie &choice : shown())
        rows << QVariantMap{{QStringLiteral("title"), value_rules::displayValue(choice)},
                            {QStringLiteral("icon"), value_rules::iconOf(choice)},
                            {QStringLiteral("checked"), m_values.contains(value_rules::serverValue(choice))}};
    return rows;
}

void ObjectValueSheetController::setText(const QString &text)
{
    m_text = text;
    // The number rises for an emptied field too, so an answer still under way is dropped instead
    // of touching the rows.
    const quint64 serial = ++m_searches;
    if (text.isEmpty()) {
        m_searching = false;
        Q_EMIT rowsChanged();
        return;
    }
    m_searching = true;
    Q_EMIT rowsChanged();
    // The lambda captures nothing and takes its strings by value: they are then kept in the
    // coroutine's frame, while captures would be gone with the lambda once `setText` returns.
    auto lookup = [](ApiService &api, QString attributeId, QString typeId, QString workspaceId,
                     QString query) -> QCoro::Task<Result<std::optional<QList<AttributeEntrie>>>> {
        AssetApiCalls calls(api);
        co_return co_await calls.getAttributeEntries(attributeId, typeId, workspaceId, query);
    };
    m_tasks.run(lookup(services().api, m_attributeId, m_objectTypeId, m_workspaceId, text),
                [this, serial](const Result<std::optional<QList<AttributeEntrie>>> &answer) {
                    // For example, typing "a" and then "ab" makes searches 1 and 2; if answer 1
                    // comes last, 1 differs from 2 and it is ignored.
                    if (serial != m_searches)
                        return;
                    m_searching = false;
                    if (!answer.isError())
                        m_found = answer.value().value_or(QList<AttributeEntrie>());
                    Q_EMIT rowsChanged();
                });
}

void ObjectValueSheetController::tick(int row, bool checked)
{
    // `row` counts within the list now on screen, so the same number can mean another choice
    // during a search.
    const QList<AttributeEntrie> &list = shown();
    if (row < 0 || row >= list.size())
        return;
    const QString value = value_rules::serverValue(list.at(row));
    const qsizetype at = m_values.indexOf(value);
    // Ticking a ticked value or unticking an unticked one changes nothing, which keeps each server
    // value in the list at most once.
    if (checked && at < 0) {
        m_values << value;
        m_displayValues << value_rules::displayValue(list.at(row));
    } else if (!checked && at >= 0) {
        // `m_values` and `m_displayValues` are parallel lists: both must lose the same index, or
        // later texts would belong to the wrong values.
        m_values.removeAt(at);
        m_displayValues.removeAt(at);
    }
    Q_EMIT rowsChanged();
}

void ObjectValueSheetController::done()
{
    services().navigator.pop(QVariantMap{{QStringLiteral("values"), m_values},
                                         {QStringLiteral("displayValues"), m_displayValues},
                                         {QStringLiteral("attributeId"), m_attributeId}});
}

void ObjectValueSheetController::back()
{
    services().navigator.pop();
}
