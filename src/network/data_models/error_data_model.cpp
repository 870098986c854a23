#include "network/data_models/error_data_model.h"

#include "network/data_models/jira_error_data_model.h"

#include <boost/json.hpp>

#include <stdexcept>

ErrorDataModel ErrorDataModel::fromJson(const boost::json::value &body)
{
    const auto *object = body.if_object();
    if (!object)
        throw std::runtime_error("the error body is not a JSON object");
    ErrorDataModel model;
    if (const auto *status = object->if_contains("statusCode")) {
        if (!status->is_int64() && !status->is_uint64())
            throw std::runtime_error("statusCode is not an integer");
        model.statusCode = int(status->to_number<std::int64_t>());
    }
    const auto jira = JiraErrorDataModel::fromJson(body);
    // A refused write often says why only per field ({"errorMessages": [], "errors":
    // {"summary": "You must specify a summary of the issue."}}).
    QStringList said;
    if (!jira.errorMessages.isEmpty())
        said << jira.errorMessages.first();
    for (const auto &fieldError : jira.errors)
        said << fieldError.second;
    if (!said.isEmpty()) {
        model.message = said.join(QStringLiteral(", "));
    } else if (const auto *message = object->if_contains("message")) {
        if (!message->is_string())
            throw std::runtime_error("message is not text");
        const auto &text = message->get_string();
        model.message = QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    return model;
}
