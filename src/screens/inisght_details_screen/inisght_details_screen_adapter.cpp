#include "screens/inisght_details_screen/inisght_details_screen_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "screens/inisght_details_screen/insight_detail_rows.h"
#include "screens/inisght_details_screen/insight_details_screen_bloc.h"
#include "screens/inisght_details_screen/insight_details_services.h"
#include "screens/issue_details_screen/issue_card_fields.h"
#include "screens/issue_details_screen/issue_details_screen_services.h"

#include <QQmlEngine>

InisghtDetailsScreenAdapter::InisghtDetailsScreenAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

InisghtDetailsScreenAdapter::~InisghtDetailsScreenAdapter() = default;

void InisghtDetailsScreenAdapter::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        start(*scopeOf(engine).get<InsightDetailsServices>());
}

void InisghtDetailsScreenAdapter::start(InsightDetailsServices &services)
{
    m_services = &services;
    m_services->analytics.logEvent(AnalyticsEventKey::insightDetailsPage);
    m_bloc = makeBloc<InsightDetailsScreenBloc>(services.details.details.api);
    follow(*m_bloc, [this](const InsightDetailsScreenState &state) { return viewOf(state); });
    load();
}

void InisghtDetailsScreenAdapter::load()
{
    m_bloc->add(LoadDetailsRequest{m_objectId, m_workspaceId, m_id});
}

void InisghtDetailsScreenAdapter::pulled(qreal overshoot)
{
    if (m_bloc && overshoot < -kPullDistance)
        load();
}

StateView InisghtDetailsScreenAdapter::viewOf(const InsightDetailsScreenState &state) const
{
    static const char *const kinds[] = {"InsightDetailsScreenInitial", "InsightDetailsScreenLoading",
                                        "InsightDetailsScreenLoaded", "InsightDetailsScreenError"};
    QVariantMap data;
    if (const auto *loaded = std::get_if<InsightDetailsScreenLoaded>(&state)) {
        const IssueDetailsScreenServices &details = m_services->details;
        const FieldViewer viewer = issue_card_fields::viewerOf(details);
        const FieldViewContext context{details.brandKey ? details.brandKey() : QString(), viewer.isCloud};
        const FieldViewText text = details.details.text
                                       ? details.details.text
                                       : FieldViewText([](const QString &, const QString &english) { return english; });
        data.insert(QStringLiteral("rows"), insight_detail_rows::rowsOf(loaded->response, context, viewer, text));
    }
    return {QString::fromLatin1(kinds[state.index()]), data};
}
