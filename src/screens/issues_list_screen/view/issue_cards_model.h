#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// The rows of an issue list: one card per issue and, while more pages
/// follow, a last row for the loading indicator. A new list changes only
/// the rows that differ (appended pages, a changed or removed card), so the
/// view keeps its scroll position across selections and page loads.
class IssueCardsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the issue list screen")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role { CardRole = Qt::UserRole + 1, IsLoaderRole };

    using QAbstractListModel::QAbstractListModel;

    /// The cards (see issue_card::row) and whether the loader row follows them.
    void setRows(const QList<QVariantMap> &cards, bool withLoader);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<QVariantMap> m_rows;
};
