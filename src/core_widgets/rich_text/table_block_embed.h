#pragma once

#include "core_widgets/rich_text/block_embed.h"

#include <boost/json/object.hpp>

#include <memory>

/// A table in a document. It holds the table map itself, not a copy, so that a
/// cell edited in the table view changes the document.
///
/// The map: "columns" ({"name", "index", "isHeader"} each), "rows" ({"index",
/// "isHeader"} each), "cells" (keyed "row_column": {"content", "isHeader"}),
/// "hasHeaderRow", "hasHeaderColumn" and "tableId".
class TableBlockEmbed final : public BlockEmbed
{
public:
    /// Gives a map without a "tableId" (or with a null one) the id `nowMs` + "_" +
    /// the map's hash; an id already there stays.
    TableBlockEmbed(std::shared_ptr<boost::json::object> table, qint64 nowMs);

    boost::json::value data() const override { return *m_table; }
    const std::shared_ptr<boost::json::object> &table() const { return m_table; }

private:
    std::shared_ptr<boost::json::object> m_table;
};
