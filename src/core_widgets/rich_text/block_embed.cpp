/*
 * Wraps the data a subclass supplies under its kind's name.
 */
#include "core_widgets/rich_text/block_embed.h"

#include <boost/json/object.hpp>

boost::json::value BlockEmbed::toJson() const
{
    return boost::json::object{{m_type.toStdString(), data()}};
}
