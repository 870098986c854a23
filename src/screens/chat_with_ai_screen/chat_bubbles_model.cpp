#include "screens/chat_with_ai_screen/chat_bubbles_model.h"

QVariantList ChatBubblesModel::runsOf(const QString &text)
{
    QVariantList runs;
    for (const ChatTextRun &run : ChatMarkup::runs(text)) {
        runs << QVariantMap{{QStringLiteral("text"), run.text},
                            {QStringLiteral("bold"), run.bold},
                            {QStringLiteral("italic"), run.italic},
                            {QStringLiteral("underline"), run.underline},
                            {QStringLiteral("isLink"), run.isLink},
                            {QStringLiteral("link"), run.link}};
    }
    return runs;
}

void ChatBubblesModel::setRows(const QList<ChatBubbleRow> &rows)
{
    const qsizetype before = m_rows.size();
    // Messages only come and go at the end, so rows are matched by position.
    if (before > rows.size()) {
        beginRemoveRows({}, int(rows.size()), int(before - 1));
        m_rows.resize(rows.size());
        endRemoveRows();
    }
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        Shown &shown = m_rows[i];
        const ChatBubbleRow &row = rows.at(i);
        if (shown.row == row)
            continue;
        if (shown.row.text != row.text)
            shown.runs = runsOf(row.text);
        shown.row = row;
        const QModelIndex changed = index(int(i));
        Q_EMIT dataChanged(changed, changed);
    }
    if (rows.size() > before) {
        beginInsertRows({}, int(before), int(rows.size() - 1));
        for (qsizetype i = before; i < rows.size(); ++i)
            m_rows.append(Shown{rows.at(i), runsOf(rows.at(i).text)});
        endInsertRows();
    }
    if (before != m_rows.size())
        Q_EMIT countChanged();
}

int ChatBubblesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ChatBubblesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Shown &shown = m_rows.at(index.row());
    switch (role) {
    case TextRole:
        return shown.row.text;
    case IsUserRole:
        return shown.row.isUser;
    case IsLastMessageRole:
        return shown.row.isLastMessage;
    case IsStreamingRole:
        return shown.row.isStreaming;
    case RunsRole:
        return shown.runs;
    default:
        return {};
    }
}

QHash<int, QByteArray> ChatBubblesModel::roleNames() const
{
    return {{TextRole, "text"},
            {IsUserRole, "isUser"},
            {IsLastMessageRole, "isLastMessage"},
            {IsStreamingRole, "isStreaming"},
            {RunsRole, "runs"}};
}
