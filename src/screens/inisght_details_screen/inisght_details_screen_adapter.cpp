/*
 * Connects the object screen's QML to a bloc that loads one Assets object. Once the QML component
 * is complete, the services are looked up and start creates the bloc, hands viewOf to follow and
 * sends the first request; a far enough pull sends a request again. States go back to QML as a
 * kind name and, for a loaded object, its rows. m_services and m_bloc are null until start has
 * run, and load and viewOf use them unchecked.
 */
#include "screens/inisght_details_screen/inisght_details_screen_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "screens/asset_management/asset_management_screens.h"
#include "screens/inisght_details_screen/insight_detail_rows.h"
#include "screens/inisght_details_screen/insight_details_screen_bloc.h"
#include "screens/inisght_details_screen/insight_details_services.h"
#include "screens/issue_details_screen/issue_card_fields.h"
#include "screens/issue_details_screen/issue_details_screen_services.h"

#include <QQmlEngine>

#include <boost/json.hpp>

InisghtDetailsScreenAdapter::InisghtDetailsScreenAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

InisghtDetailsScreenAdapter::~InisghtDetailsScreenAdapter() = default;

// Waits for completion because QML has assigned the initial property values by then; a request
// sent from the constructor would carry empty ids. Without an engine nothing starts.
void InisghtDetailsScreenAdapter::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        start(*scopeOf(engine).get<InsightDetailsServices>());
}

void InisghtDetailsScreenAdapter::start(InsightDetailsServices &services)
{
    // Set before follow, since viewOf dereferences it for a loaded state. The pointer does not own
    // the services, so they must outlive its use here.
    m_services = &services;
    m_services->analytics.logEvent(AnalyticsEventKey::insightDetailsPage);
    m_bloc = makeBloc<InsightDetailsScreenBloc>(services.details.details.api);
    follow(*m_bloc, [this](const InsightDetailsScreenState &state) { return viewOf(state); });
    load();
}

void InisghtDetailsScreenAdapter::load()
{
    // The ids are read at the time of the call, so a repeated request takes the current property
    // values.
    m_bloc->add(LoadDetailsRequest{m_objectId, m_workspaceId, m_id});
}

void InisghtDetailsScreenAdapter::pulled(qreal overshoot)
{
    // The bound is strict: with a distance of 60, an overshoot of -75 loads again, while -60 and
    // -40 do not. The bloc is tested because a pull may come before start.
    if (m_bloc && overshoot < -kPullDistance)
        load();
}

void InisghtDetailsScreenAdapter::openObject()
{
    // The state's own type is the guard, so a tap during loading or after an error does nothing.
    // The id is required because it is dereferenced below.
    const auto *loaded = m_bloc ? std::get_if<InsightDetailsScreenLoaded>(&m_bloc->state()) : nullptr;
    if (!loaded || !loaded->response.id)
        return;
    const auto &response = loaded->response;
    const auto text = [](const model::OptString &value) { return value.value_or(QString()).toStdString(); };
    // Ids travel as JSON texts, not numbers: 42 is written as "42". Absent texts become empty
    // ones, so these four keys are present in any case.
    boost::json::object object{{"id", std::to_string(*response.id)},
                               {"label", text(response.label)},
                               {"objectKey", text(response.objectKey)},
                               {"name", text(response.name)}};
    // Stays empty when the object has no type or its type has no schema id; the "schema" argument
    // is then an object with an empty "id". Without a type, "objectType" is left out of the object
    // altogether.
    QString schemaId;
    if (const auto &type = response.objectType) {
        schemaId = type->objectSchemaId ? QString::number(*type->objectSchemaId) : QString();
        object["objectType"] = boost::json::object{{"id", type->id ? std::to_string(*type->id) : std::string()},
                                                   {"name", text(type->name)},
                                                   {"objectSchemaId", schemaId.toStdString()}};
    }
    m_services->details.navigator.push(
        asset_management_screens::objectDetailsScreen,
        {{QStringLiteral("workspaceId"), m_workspaceId},
         {QStringLiteral("object"), QString::fromStdString(boost::json::serialize(object))},
         {QStringLiteral("schema"), QString::fromStdString(boost::json::serialize(boost::json::object{{"id", schemaId.toStdString()}}))}});
}

StateView InisghtDetailsScreenAdapter::viewOf(const InsightDetailsScreenState &state) const
{
    // Indexed by the variant's index, so the names must keep the order of the alternatives in
    // InsightDetailsScreenState: index 2 is the loaded state. A new alternative needs its name
    // here, or the lookup runs past the array.
    static const char *const kinds[] = {"InsightDetailsScreenInitial", "InsightDetailsScreenLoading",
                                        "InsightDetailsScreenLoaded", "InsightDetailsScreenError"};
    QVariantMap data;
    if (const auto *loaded = std::get_if<InsightDetailsScreenLoaded>(&state)) {
        const IssueDetailsScreenServices &details = m_services->details;
        const FieldViewer viewer = issue_card_fields::viewerOf(details);
        const FieldViewContext context{details.brandKey ? details.brandKey() : QString(), viewer.isCloud};
        // Without a text function the English wording passed as the second argument is used as it
        // is.
        const FieldViewText text = details.details.text
                                       ? details.details.text
                                       : FieldViewText([](const QString &, const QString &english) { return english; });
        data.insert(QStringLiteral("rows"), insight_detail_rows::rowsOf(loaded->response, context, viewer, text));
    }
    return {QString::fromLatin1(kinds[state.index()]), data};
}
