#include "network/data_models/jira_error_data_model.h"

#include <boost/json.hpp>

#include <stdexcept>

JiraErrorDataModel JiraErrorDataModel::fromJson(const boost::json::value &body)
{
    JiraErrorDataModel model;
    const auto *object = body.if_object();
    if (!object)
        return model;
    const auto *messages = object->if_contains("errorMessages");
    if (!messages || messages->is_null())
        return model;
    if (!messages->is_array())
        throw std::runtime_error("errorMessages is not a list");
    for (const auto &item : messages->get_array()) {
        if (!item.is_string())
            throw std::runtime_error("errorMessages holds a value that is not text");
        const auto &text = item.get_string();
        model.errorMessages.append(QString::fromUtf8(text.data(), qsizetype(text.size())));
    }
    return model;
}
