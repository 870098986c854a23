#include "app_util/views/common_sheets.h"

#include "app_util/common_functions.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"

#include <QJSEngine>

CommonSheets::CommonSheets(Navigator &navigator, QObject *parent)
    : QObject(parent)
    , m_navigator(navigator)
{
}

CommonSheets *CommonSheets::create(QQmlEngine *, QJSEngine *engine)
{
    return new CommonSheets(*scopeOf(engine).get<Navigator>());
}

void CommonSheets::showSimpleSettingsBottomsheet()
{
    [[maybe_unused]] QCoro::Task<> closed = CommonFunctions::showSimpleSettingsBottomsheet(m_navigator);
}
