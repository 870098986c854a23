#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// One message of the chat as the screen shows it.
struct ChatBubbleRow
{
    QString text;
    bool isUser = false;
    bool isLastMessage = false;
    bool isStreaming = false;
    bool operator==(const ChatBubbleRow &) const = default;
};

/// The chat's bubbles. A new conversation changes only the rows that differ,
/// so while an answer streams only its own bubble is read and drawn again
/// per token (the bubble writes the markup, `ChatAnswerText`).
class ChatBubblesModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chat's adapter")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role { TextRole = Qt::UserRole + 1, IsUserRole, IsLastMessageRole, IsStreamingRole };

    using QAbstractListModel::QAbstractListModel;

    void setRows(const QList<ChatBubbleRow> &rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<ChatBubbleRow> m_rows;
};
