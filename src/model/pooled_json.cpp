#include "model/pooled_json.h"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>

namespace model {

boost::json::value PooledJson::parse(std::string_view text, boost::system::error_code &error)
{
    // A parsed answer takes somewhat more room than its text; a first block of about that size
    // saves most of the later block requests.
    boost::json::storage_ptr pool =
        boost::json::make_shared_resource<boost::json::monotonic_resource>(text.size() + text.size() / 2 + 1024);
    return boost::json::parse(text, error, std::move(pool), options());
}

boost::json::parse_options PooledJson::options()
{
    boost::json::parse_options options;
    options.max_depth = maxDepth;
    return options;
}

} // namespace model
