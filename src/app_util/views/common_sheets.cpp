/*
 * Gives QML the shared sheets as a singleton and tells the navigator which view draws each one.
 * The factory binds the object to the navigator of the engine's scope, and the methods QML calls
 * hand their work to CommonFunctions. Registering the screens needs a navigator but no instance.
 */
#include "app_util/views/common_sheets.h"

#include "app_util/common_functions.h"
#include "app_util/issue_action.h"
#include "app_util/transition_picker.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"

#include <QJSEngine>

CommonSheets::CommonSheets(Navigator &navigator, QObject *parent)
    : QObject(parent)
    , m_navigator(navigator)
{
}

// The QML engine calls this for its singleton and owns the result, hence no parent. The navigator
// is held by reference and must outlive it.
CommonSheets *CommonSheets::create(QQmlEngine *, QJSEngine *engine)
{
    return new CommonSheets(*scopeOf(engine).get<Navigator>());
}

void CommonSheets::showSimpleSettingsBottomsheet()
{
    // Nobody waits for the sheet to close: the handle is dropped on return and the QCoro task runs
    // on without it.
    [[maybe_unused]] QCoro::Task<> closed = CommonFunctions::showSimpleSettingsBottomsheet(m_navigator);
}

QVariantList CommonSheets::filterActions(const QVariantList &actions, const QString &query) const
{
    QList<IssueAction> entries;
    for (const QVariant &entry : actions) {
        const QVariantMap map = entry.toMap();
        // Filled by position, so the order must match IssueAction's fields. A missing key gives an
        // empty string or false, and keys other than these five are dropped.
        entries.append({map.value(QStringLiteral("title")).toString(), map.value(QStringLiteral("icon")).toString(),
                        map.value(QStringLiteral("iconColor")).toString(), map.value(QStringLiteral("dimmed")).toBool(),
                        map.value(QStringLiteral("result")).toString()});
    }
    QVariantList kept;
    for (const IssueAction &action : CommonFunctions::filterActions(entries, query))
        kept.append(action.toVariant());
    return kept;
}

void CommonSheets::registerScreens(Navigator &navigator)
{
    navigator.registerScreen(CommonFunctions::issueActionsSheet,
                             QUrl(QStringLiteral("qrc:/Trelliq/AppUtil/qml/IssueActionsSheet.qml")));
    navigator.registerScreen(CommonFunctions::boardMenuPopup,
                             QUrl(QStringLiteral("qrc:/Trelliq/AppUtil/qml/BoardMenuPopup.qml")));
    navigator.registerScreen(TransitionPicker::sheetName,
                             QUrl(QStringLiteral("qrc:/Trelliq/AppUtil/qml/TransitionPickerSheet.qml")));
}
