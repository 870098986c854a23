/*
 * Takes the "results" array over as JSON without reading the articles into records, so their
 * members are not checked here.
 */
#include "model/service_desk/related_articles_response.h"

#include "model/json_parts.h"

namespace model {

RelatedArticlesResponse RelatedArticlesResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "RelatedArticlesResponse");
    RelatedArticlesResponse value;
    value.results = JsonParts::array(r, "results");
    return value;
}

} // namespace model
