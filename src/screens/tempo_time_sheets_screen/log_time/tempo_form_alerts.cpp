/*
 * Turns a failed answer into readable text and shows a form's alert in a dialog. The two functions
 * are independent of each other; show waits for the dialog call to finish.
 */
#include "screens/tempo_time_sheets_screen/log_time/tempo_form_alerts.h"

#include "core/navigation/dialogs.h"
#include "network/app_service/api_response.h"
#include "screens/tempo_time_sheets_screen/pickers/picker_values.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"

#include <boost/json.hpp>

namespace json = boost::json;

namespace tempo_form_alerts {

QString errorsText(const ApiResponse &answer)
{
    // `errors` points into this local copy, so it must live until the text is built.
    const json::value body = answer.bodyValue();
    const json::value *errors = body.is_object() ? body.as_object().if_contains("errors") : nullptr;
    if (!errors)
        return answer.bodyText();
    if (errors->is_string())
        return QString::fromUtf8(errors->get_string().c_str());
    QStringList parts;
    // A string is taken as it is, an object with "message" gives that member, and anything else is
    // written out as JSON.
    const auto add = [&parts](const json::value &part) {
        parts << (part.is_string() ? QString::fromUtf8(part.get_string().c_str())
                                   : part.is_object() && part.as_object().contains("message")
                                       ? picker_values::text(part, "message")
                                       : QString::fromStdString(json::serialize(part)));
    };
    if (errors->is_array())
        for (const json::value &part : errors->as_array())
            add(part);
    else if (errors->is_object())
        for (const auto &entry : errors->as_object())
            add(entry.value());
    else
        add(*errors);
    return parts.join(QStringLiteral(", "));
}

QCoro::Task<> show(TempoServices &services, TempoFormAlert alert)
{
    // An empty key marks a text to show untranslated. The alert is taken by value, so it outlives
    // the suspension below.
    const QString message = alert.key.isEmpty() ? alert.english : services.translate(alert.key, alert.english);
    co_await services.dialogs.alertDialog(services.translate(QStringLiteral("error"), QStringLiteral("Error")), message,
                                          DialogButtons{QString(), QStringLiteral("ok")});
}

} // namespace tempo_form_alerts
