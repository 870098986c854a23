#include "network/data_models/jira_error_data_model.h"

#include <boost/json.hpp>

#include <stdexcept>
#include <string_view>

namespace {

QString textOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

JiraErrorDataModel JiraErrorDataModel::fromJson(const boost::json::value &body)
{
    JiraErrorDataModel model;
    const auto *object = body.if_object();
    if (!object)
        return model;
    if (const auto *errors = object->if_contains("errors"); errors && errors->is_object())
        for (const auto &entry : errors->get_object())
            if (entry.value().is_string())
                model.errors.append({textOf(entry.key()), textOf(entry.value().get_string())});
    const auto *messages = object->if_contains("errorMessages");
    if (!messages || messages->is_null())
        return model;
    if (!messages->is_array())
        throw std::runtime_error("errorMessages is not a list");
    for (const auto &item : messages->get_array()) {
        if (!item.is_string())
            throw std::runtime_error("errorMessages holds a value that is not text");
        model.errorMessages.append(textOf(item.get_string()));
    }
    return model;
}
