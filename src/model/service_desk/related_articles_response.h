#pragma once

#include "model/json_types.h"

#include <boost/json/array.hpp>

namespace model {

/// The knowledge-base articles related to a request; the articles stay JSON.
struct RelatedArticlesResponse
{
    boost::json::array results;

    static RelatedArticlesResponse fromJson(const boost::json::value &json);
};

} // namespace model
