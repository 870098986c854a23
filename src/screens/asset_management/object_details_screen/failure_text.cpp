/*
 * Picks the text for a failed request, trying its message as a JSON error body before using it as
 * plain text.
 */
#include "screens/asset_management/object_details_screen/failure_text.h"

#include <boost/json.hpp>

QString failureText(const ErrorDataModel &error)
{
    boost::system::error_code failed;
    const boost::json::value body = boost::json::parse(error.message.toStdString(), failed);
    if (!failed && body.is_object()) {
        try {
            const QString message = ErrorDataModel::fromJson(body).message;
            if (!message.isEmpty())
                return message;
        } catch (const std::exception &) {
            // Not the server's error shape: the text as it came.
        }
    }
    // An empty message is not valid JSON and ends here: status 404 gives "Error 404".
    return error.message.isEmpty() ? QStringLiteral("Error %1").arg(error.statusCode) : error.message;
}
