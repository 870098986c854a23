#pragma once

#include "model/json_types.h"

namespace model::element_connect {

/// The add-on's own texts of an Elements Connect input.
struct I18n
{
    OptString noResultsText;
    OptString pleaseSelectText;

    static I18n fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model::element_connect
