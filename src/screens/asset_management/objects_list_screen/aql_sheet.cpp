/*
 * Opens the query sheet and turns the result it is closed with into an answer. The controller
 * closes the sheet with a map holding "search" or "cancel", open() waits for it, and answerOf()
 * reads the same keys, so both ends must agree on them.
 */
#include "screens/asset_management/objects_list_screen/aql_sheet.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"

#include <QQmlEngine>
#include <QVariantMap>

namespace aql_sheet {

bool canSearch(const QString &query)
{
    return !query.trimmed().isEmpty();
}

Answer answerOf(const QVariant &result)
{
    // A result that is no map becomes an empty one and ends as Dismissed, the default outcome.
    const QVariantMap map = result.toMap();
    if (map.contains(QStringLiteral("search")) && canSearch(map.value(QStringLiteral("search")).toString()))
        return {Outcome::Searched, map.value(QStringLiteral("search")).toString().trimmed()};
    if (map.value(QStringLiteral("cancel")).toBool())
        return {Outcome::Cancelled, {}};
    return {};
}

namespace {

SheetOptions sheetOptions(QString title)
{
    SheetOptions options;
    options.title = std::move(title);
    options.showDialogOnTablet = true;
    options.snaps = {0.27, 1.0};
    options.maxWidth = Navigator::kDialogWidth;
    return options;
}

QVariantMap sheetArguments(QString title, QString text)
{
    return {{QStringLiteral("title"), std::move(title)}, {QStringLiteral("text"), std::move(text)}};
}

} // namespace

QCoro::Task<Answer> open(Navigator &navigator, QString title, QString text)
{
    // The title goes to both the view's arguments and the sheet's options, so it is copied here
    // and not moved.
    const QVariant result =
        co_await navigator.showDialogOrBottomSheet(screenName, sheetArguments(title, text), sheetOptions(title));
    co_return answerOf(result);
}

} // namespace aql_sheet

AqlSheetController::AqlSheetController(QObject *parent)
    : QObject(parent)
{
}

AqlSheetController::AqlSheetController(Navigator &navigator, QObject *parent)
    : QObject(parent)
    , m_navigator(&navigator)
{
}

Navigator &AqlSheetController::navigator()
{
    // Looked up on first use, because the object has no QML engine yet while its constructor runs.
    // A navigator given at construction is kept.
    if (!m_navigator)
        m_navigator = scopeOf(qmlEngine(this)).get<Navigator>().get();
    return *m_navigator;
}

void AqlSheetController::search(const QString &query)
{
    // The query is passed on as typed; answerOf() trims it.
    if (aql_sheet::canSearch(query))
        navigator().pop(QVariantMap{{QStringLiteral("search"), query}});
}

void AqlSheetController::cancel()
{
    navigator().pop(QVariantMap{{QStringLiteral("cancel"), true}});
}
