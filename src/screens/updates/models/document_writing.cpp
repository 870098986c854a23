#include "screens/updates/models/document_writing.h"

#include <boost/json/serialize.hpp>
#include <boost/json/string.hpp>

namespace DocumentWriting {

QString jsonText(const boost::json::object &map)
{
    return QString::fromStdString(boost::json::serialize(map));
}

boost::json::value textOrNull(const std::optional<QString> &text)
{
    return text ? boost::json::value(boost::json::string(text->toStdString())) : boost::json::value(nullptr);
}

} // namespace DocumentWriting
