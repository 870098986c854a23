/*
 * Drives the request-type sheet: componentComplete finds the services, start makes the bloc and
 * sends it one load request, and viewOf turns a bloc state into a kind name and a data map for
 * QML. choose reads the list back from the bloc's state and pops the navigator with the tapped
 * type as JSON. Rows are matched by index alone, so viewOf must keep the order of the loaded
 * types.
 */
#include "screens/customer_request_screen/customer_request_screen_adapter.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "network/app_service/api_service.h"
#include "network/common/site_helpers.h"
#include "network/extensions/json_body.h"
#include "screens/customer_request_screen/customer_request_bloc.h"
#include "screens/customer_request_screen/customer_request_services.h"

#include <QQmlEngine>
#include <QVariantList>

#include <boost/json.hpp>

CustomerRequestScreenAdapter::CustomerRequestScreenAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

CustomerRequestScreenAdapter::CustomerRequestScreenAdapter(CustomerRequestServices &services, QObject *parent)
    : BlocAdapter(parent)
    , m_services(&services)
{
}

CustomerRequestScreenAdapter::~CustomerRequestScreenAdapter() = default;

void CustomerRequestScreenAdapter::componentComplete()
{
    // Without a QML engine the services given to the constructor stay in use; start dereferences
    // m_services, so one of the two must have set it.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<CustomerRequestServices>().get();
    start();
}

void CustomerRequestScreenAdapter::start()
{
    m_bloc = makeBloc<CustomerRequestBloc>(m_services->api);
    follow(*m_bloc, [this](const CustomerRequestState &state) { return viewOf(state); });
    bool numeric = false;
    // An unset id skips the conversion, and text such as "ABC-1" leaves numeric false; both send
    // -1, which the bloc answers with a failure on Data Center and ignores on Cloud.
    const qint64 id = m_issueId.isValid() ? m_issueId.toLongLong(&numeric) : -1;
    LoadCustomerRequestTypes load;
    load.issueId = numeric ? id : -1;
    if (!m_serviceDeskId.isEmpty())
        load.serviceDeskId = m_serviceDeskId;
    m_bloc->add(load);
}

QString CustomerRequestScreenAdapter::iconUrl(const model::RequestType &type, const QString &baseUrl)
{
    if (type.iconUrls)
        return SiteHelpers::getImageUrl(type.iconUrls->x48);
    if (!type.icon)
        return {};
    // With icon 7 the address ends in "avatarId=7&format=png".
    return SiteHelpers::getImageUrl(baseUrl + QStringLiteral("/servicedesk/customershim/secure/viewavatar?avatarType=SD_REQTYPE&avatarId=")
                                    + QString::number(*type.icon) + QStringLiteral("&format=png"));
}

QString CustomerRequestScreenAdapter::resultJson(const model::RequestType &type)
{
    boost::json::object json;
    if (type.id)
        json["id"] = *type.id;
    // Pointers into the given type, used only within this call; a text without a value leaves its
    // key out instead of writing null.
    const std::pair<const char *, const model::OptString *> texts[] = {
        {"key", &type.key}, {"name", &type.name}, {"descriptionHtml", &type.descriptionHtml}};
    for (const auto &[key, value] : texts) {
        if (*value)
            json[key] = JsonBody::string(**value);
    }
    // "icon" takes one of two shapes: an object with the addresses under _links.iconUrls, or the
    // bare number. The addresses win when both are there, as in iconUrl.
    if (type.iconUrls)
        json["icon"] = boost::json::object{{"_links", {{"iconUrls", type.iconUrls->toJson()}}}};
    else if (type.icon)
        json["icon"] = *type.icon;
    return QString::fromStdString(boost::json::serialize(json));
}

StateView CustomerRequestScreenAdapter::viewOf(const CustomerRequestState &state) const
{
    // Indexed by state.index(), so the names must stand in the order of the alternatives in
    // CustomerRequestState.
    static const char *const kinds[] = {"CustomerRequestInitial", "CustomerRequestTypesLoaded", "CustomerRequestTypesFailed"};
    QVariantMap data;
    if (const auto *loaded = std::get_if<CustomerRequestTypesLoaded>(&state)) {
        const QString baseUrl = m_services->api.currentBaseUrl();
        QVariantList rows;
        for (const model::RequestType &type : loaded->types)
            rows << QVariantMap{{QStringLiteral("name"), type.name.value_or(QString())},
                                {QStringLiteral("descriptionHtml"), type.descriptionHtml.value_or(QString())},
                                {QStringLiteral("icon"), iconUrl(type, baseUrl)}};
        data.insert(QStringLiteral("types"), rows);
    } else if (const auto *failed = std::get_if<CustomerRequestTypesFailed>(&state)) {
        const QString fallback = m_services->translate
                                   ? m_services->translate(QStringLiteral("somethingWentWrong"), QStringLiteral("Something went wrong"))
                                   : QStringLiteral("Something went wrong");
        data.insert(QStringLiteral("message"), failed->message.isEmpty() ? fallback : failed->message);
    }
    return {QString::fromLatin1(kinds[state.index()]), data};
}

void CustomerRequestScreenAdapter::choose(int row)
{
    // Before start, or in a state without a list, a tap does nothing; with three types only rows 0
    // to 2 are taken.
    const auto *loaded = m_bloc ? std::get_if<CustomerRequestTypesLoaded>(&m_bloc->state()) : nullptr;
    if (!loaded || row < 0 || row >= loaded->types.size())
        return;
    m_services->navigator.pop(resultJson(loaded->types.at(row)));
}
