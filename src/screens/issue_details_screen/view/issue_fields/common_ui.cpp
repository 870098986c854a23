/*
 * Gives QML shared text helpers for field frames through one object per engine. The date formatter
 * is injected, while the header and picture helpers are static and need no services.
 */
#include "screens/issue_details_screen/view/issue_fields/common_ui.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "network/common/site_helpers.h"
#include "screens/issue_details_screen/issue_details_screen_services.h"

#include <QJSEngine>

CommonUi::CommonUi(DateFormatter formatDate, QObject *parent)
    : QObject(parent)
    , m_formatDate(std::move(formatDate))
{
}

CommonUi *CommonUi::create(QQmlEngine *, QJSEngine *engine)
{
    // One per engine, owned by the engine: the formatter comes from the app's services.
    auto *ui = new CommonUi(scopeOf(engine).get<IssueDetailsScreenServices>()->formatDate);
    QJSEngine::setObjectOwnership(ui, QJSEngine::JavaScriptOwnership);
    return ui;
}

QString CommonUi::formatDate(bool relative, const QString &date, bool isDateTime) const
{
    // Without a formatter the date text is returned as it came.
    return m_formatDate ? m_formatDate(date, isDateTime, relative) : date;
}

QString CommonUi::cardHeader(const QString &name)
{
    return name + QStringLiteral(": ");
}

QString CommonUi::rowImageUrl(const QString &url, bool updateUrl)
{
    // The size is replaced after the conversion, in its result: "size=xsmall" becomes
    // "size=xxxlarge". An address without "xsmall" keeps its size.
    return updateUrl ? SiteHelpers::getImageUrl(url).replace(QStringLiteral("xsmall"), QStringLiteral("xxxlarge")) : url;
}
