#include "core_widgets/rich_text/table_block_embed.h"

#include <QHash>

TableBlockEmbed::TableBlockEmbed(std::shared_ptr<boost::json::object> table, qint64 nowMs)
    : BlockEmbed(QStringLiteral("table"))
    , m_table(std::move(table))
{
    const boost::json::value *id = m_table->if_contains("tableId");
    if (id && !id->is_null())
        return;
    // The hash is the map's identity, so two equal tables made at once still differ.
    const size_t identity = qHash(quintptr(m_table.get()), 0);
    (*m_table)["tableId"] = (QString::number(nowMs) + QLatin1Char('_') + QString::number(identity)).toStdString();
}
