#pragma once

#include "model/list_view/jira_issue.h"
#include "model/list_view/jira_project_field.h"
#include "screens/cloud_issue_list_project_view_mode/view/cell_view.h"

#include <QAbstractTableModel>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The list's rows by the shown columns. A cell is made when the view asks
/// for it. A list that begins with the held rows adds its further rows (a page
/// read) and changes only the held rows that show otherwise (a list read again);
/// any other list resets the model. A row that starts or stops updating changes
/// alone, and a state that only flips the busy flag changes nothing.
class CloudIssueTableModel : public QAbstractTableModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the list's adapter")
    Q_PROPERTY(int rows READ rows NOTIFY shapeChanged)
    /// The shown columns' names, in their order.
    Q_PROPERTY(QStringList columns READ columnNames NOTIFY shapeChanged)
public:
    enum Role {
        /// The cell of the column's field: a CellView map, with "missing" when the row lacks the field.
        CellRole = Qt::UserRole + 1,
        /// The row's own fields in their order, each a CellView map with its "name", "fieldId" and
        /// "firstField", whether it is the issue's first (a card).
        FieldsRole,
        /// The row's cells, one per shown column, as CellView values (a table row). Each reads
        /// as its CellRole map in C++ too.
        CellsRole,
        KeyRole,
        UpdatingRole,
    };

    explicit CloudIssueTableModel(QObject *parent = nullptr);

    void show(const QList<model::JiraIssue> &issues, const QList<model::JiraProjectField> &columns,
              const std::optional<model::JiraIssue> &updating);
    const model::JiraIssue *issueAt(int row) const;
    /// The row's field with the id, or none.
    const model::JiraField *fieldAt(int row, const QString &fieldId) const;

    int rows() const { return int(m_issues.size()); }
    /// The cell at a row and column, as CellRole gives it (made when asked).
    QVariantMap cellAt(int row, int column) const;
    QStringList columnNames() const;
    /// The row's cells, one per shown column; made once a row, until the row or the
    /// columns change. None for a row that is not there.
    QList<CellView> cellViews(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void shapeChanged();

private:
    int rowOf(const std::optional<model::JiraIssue> &issue) const;
    /// Whether the list holds the held rows first, in their order.
    bool extendsHeld(const QList<model::JiraIssue> &issues) const;
    /// Takes a list that extends the held rows: the new rows inserted, the changed ones told.
    void extendWith(const QList<model::JiraIssue> &issues);
    /// The row's cell in the column: its field's, or a missing one.
    CellView cellOf(const model::JiraIssue &issue, int column) const;

    QList<model::JiraIssue> m_issues;
    QList<model::JiraProjectField> m_columns;
    std::optional<model::JiraIssue> m_updating;
    /// Each row's cells once made, beside the rows; an empty entry is not made yet.
    mutable QList<std::optional<QList<CellView>>> m_cells;
};
