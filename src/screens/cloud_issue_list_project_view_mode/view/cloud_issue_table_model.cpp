/*
 * Holds the issues and shown columns behind the list, and decides how little the views must be
 * told when a new list arrives. The entry is show(): it either resets the model or hands the list
 * to extendWith(), which appends rows and tells the held rows that draw differently, and after
 * that it compares the updating issue. Reads go through data(), cellAt() and cellViews(), which
 * build cells from an issue's fields by column id. The cells kept in m_cells are matched to
 * m_issues by row number, so both lists must keep the same length.
 */
#include "screens/cloud_issue_list_project_view_mode/view/cloud_issue_table_model.h"

#include "screens/cloud_issue_list_project_view_mode/bloc/list_view_rules.h"
#include "screens/cloud_issue_list_project_view_mode/view/cell_view.h"

using namespace model;

namespace {

// Order and length count too: the same columns in another order are a different table. A changed
// name alone also forces a reset, since the header texts are read from these columns.
bool sameColumns(const QList<JiraProjectField> &a, const QList<JiraProjectField> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto &x, const auto &y) { return x.fieldId == y.fieldId && x.name == y.name; });
}

// Whether a row read again shows what it showed: the same fields, each drawn alike.
bool showsAlike(const JiraIssue &a, const JiraIssue &b)
{
    // Two lists sharing one buffer are equal without a look at the fields, which spares making two
    // cells for each field below.
    if (a.fields.constData() == b.fields.constData() && a.fields.size() == b.fields.size())
        return true;
    return std::equal(a.fields.begin(), a.fields.end(), b.fields.begin(), b.fields.end(),
                      [](const JiraField &x, const JiraField &y) {
                          // The cheap comparisons come first, so cells are made only for fields
                          // that already agree in id, name and type.
                          return x.fieldId == y.fieldId && x.name == y.name && x.type == y.type
                                 && cell_view::cellFor(x) == cell_view::cellFor(y);
                      });
}

} // namespace

CloudIssueTableModel::CloudIssueTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    // A row's cells read as maps in C++ too (QVariant::toMap).
    static const bool mapsCells = QMetaType::registerConverter<CellView, QVariantMap>(&CellView::toMap);
    // Being static, the converter is registered once, with the first model; Qt refuses a second
    // one for the same pair of types.
    Q_UNUSED(mapsCells);
}

void CloudIssueTableModel::show(const QList<JiraIssue> &issues, const QList<JiraProjectField> &columns,
                                const std::optional<JiraIssue> &updating)
{
    // Held rows 1, 2, 3 followed by a list 1, 3 cannot be told as an insertion or a change, so
    // that resets; 1, 2, 3, 4 does not.
    if (!sameColumns(columns, m_columns) || !extendsHeld(issues)) {
        // All four members change between begin and end, so that a view asking again at the end
        // finds rows, columns and cells that belong together.
        beginResetModel();
        m_issues = issues;
        m_cells = QList<std::optional<QList<CellView>>>(issues.size());
        m_columns = columns;
        m_updating = updating;
        endResetModel();
        Q_EMIT shapeChanged();
        return;
    }
    // The component hands the same list on when only its flags change: the
    // rows are shared then, and the cells stay as they are.
    if (issues.constData() != m_issues.constData() || issues.size() != m_issues.size())
        extendWith(issues);
    if (updating == m_updating)
        return;
    // The former row has to be looked up before m_updating is overwritten. When the flag moves
    // from row 2 to row 5 both are told; when nothing was updating, this is -1 and is skipped.
    const int before = rowOf(m_updating);
    m_updating = updating;
    for (const int row : {before, rowOf(m_updating)})
        if (row >= 0)
            Q_EMIT dataChanged(index(row, 0), index(row, std::max(0, int(m_columns.size()) - 1)), {UpdatingRole});
}

// An empty model is extended by any list, so first rows under unchanged columns arrive as an
// insertion.
bool CloudIssueTableModel::extendsHeld(const QList<JiraIssue> &issues) const
{
    // This also keeps issues.at(i) below within range.
    if (issues.size() < m_issues.size())
        return false;
    if (issues.constData() == m_issues.constData())
        return true;
    // Only ids are compared here; a held row with the same id but other contents is left for
    // extendWith() to tell.
    for (qsizetype i = 0; i < m_issues.size(); ++i)
        if (issues.at(i).id != m_issues.at(i).id)
            return false;
    return true;
}

// Relies on extendsHeld() having accepted the list: it is at least as long as the held one, with
// the same ids in front.
void CloudIssueTableModel::extendWith(const QList<JiraIssue> &issues)
{
    const qsizetype held = m_issues.size();
    // Collected before m_issues is replaced, because the comparison needs the old and the new
    // issue side by side.
    QList<int> changed;
    for (qsizetype i = 0; i < held; ++i)
        if (!showsAlike(m_issues.at(i), issues.at(i)))
            changed << int(i);
    // With 50 rows held and 75 given, rows 50 to 74 are inserted; the resize gives them empty cell
    // entries, to be made on demand.
    if (issues.size() > held) {
        // Rows a person sees stay where they are; only the new ones are made.
        beginInsertRows({}, int(held), int(issues.size()) - 1);
        m_issues = issues;
        m_cells.resize(issues.size());
        endInsertRows();
        Q_EMIT shapeChanged();
    } else {
        m_issues = issues;
    }
    const int last = std::max(0, int(m_columns.size()) - 1);
    for (const int row : std::as_const(changed)) {
        // The old cells go before the signal: a row item reads cellViews() again from within it
        // and would otherwise get the stale ones.
        m_cells[row].reset();
        Q_EMIT dataChanged(index(row, 0), index(row, last));
    }
}

int CloudIssueTableModel::rowOf(const std::optional<JiraIssue> &issue) const
{
    return issue ? int(m_issues.indexOf(*issue)) : -1;
}

// The pointer leads into the held list, so it must not be kept across a call to show().
const JiraIssue *CloudIssueTableModel::issueAt(int row) const
{
    return row >= 0 && row < m_issues.size() ? &m_issues.at(row) : nullptr;
}

const JiraField *CloudIssueTableModel::fieldAt(int row, const QString &fieldId) const
{
    const JiraIssue *issue = issueAt(row);
    return issue ? list_view_rules::fieldOf(*issue, fieldId) : nullptr;
}

QStringList CloudIssueTableModel::columnNames() const
{
    QStringList names;
    for (const JiraProjectField &column : m_columns)
        names << column.name.value_or(QString());
    return names;
}

int CloudIssueTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_issues.size());
}

int CloudIssueTableModel::columnCount(const QModelIndex &parent) const
{
    // A card is one row of one column, whatever is shown.
    return parent.isValid() ? 0 : std::max(1, int(m_columns.size()));
}

QVariant CloudIssueTableModel::data(const QModelIndex &index, int role) const
{
    // An invalid index and a row out of range both end as an empty value.
    const JiraIssue *issue = index.isValid() ? issueAt(index.row()) : nullptr;
    if (!issue)
        return {};
    switch (role) {
    case CellRole:
        // Made anew at each read, whereas CellsRole goes through the cells kept by cellViews().
        return cellOf(*issue, index.column()).toMap();
    case FieldsRole: {
        QVariantList fields;
        for (qsizetype at = 0; at < issue->fields.size(); ++at) {
            const JiraField &field = issue->fields.at(at);
            if (cell_view::isHidden(field))
                continue;
            QVariantMap row = cell_view::cellFor(field).toMap();
            row.insert(QStringLiteral("name"), field.name.value_or(QStringLiteral("Field name")));
            row.insert(QStringLiteral("fieldId"), field.fieldId.value_or(QString()));
            // Whether it is the issue's first field: when a hidden one comes first, no card row is.
            row.insert(QStringLiteral("firstField"), at == 0);
            fields << row;
        }
        return fields;
    }
    case CellsRole: {
        QVariantList cells;
        for (const CellView &cell : cellViews(index.row()))
            cells << QVariant::fromValue(cell);
        return cells;
    }
    case KeyRole:
        return list_view_rules::issueKey(*issue);
    case UpdatingRole:
        return m_updating && *m_updating == *issue;
    default:
        return {};
    }
}

CellView CloudIssueTableModel::cellOf(const JiraIssue &issue, int column) const
{
    CellView cell;
    cell.missing = true;
    // Reached with no columns shown, as columnCount() still reports one.
    if (column >= m_columns.size())
        return cell;
    // The cell shows the row's field of the column's id, wherever the row holds it.
    const QString id = m_columns.at(column).fieldId.value_or(QString());
    if (const JiraField *field = list_view_rules::fieldOf(issue, id))
        cell = cell_view::cellFor(*field);
    // Set last because the assignment above replaces the whole cell; a missing cell thus carries
    // its column's id as well.
    cell.fieldId = id;
    return cell;
}

// Const for its callers, yet it fills the mutable m_cells on a row's first read.
QList<CellView> CloudIssueTableModel::cellViews(int row) const
{
    if (row < 0 || row >= m_issues.size())
        return {};
    std::optional<QList<CellView>> &cells = m_cells[row];
    if (!cells) {
        // Made once: a row the view shows again, or hands to another delegate, reuses them.
        QList<CellView> made;
        made.reserve(m_columns.size());
        for (int column = 0; column < m_columns.size(); ++column)
            made << cellOf(m_issues.at(row), column);
        cells = std::move(made);
    }
    return *cells;
}

QVariantMap CloudIssueTableModel::cellAt(int row, int column) const
{
    return data(index(row, column), CellRole).toMap();
}

QVariant CloudIssueTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_columns.size())
        return {};
    return m_columns.at(section).name.value_or(QString());
}

QHash<int, QByteArray> CloudIssueTableModel::roleNames() const
{
    return {{CellRole, "cell"},       {FieldsRole, "fields"},        {CellsRole, "cells"},
            {KeyRole, "issueKey"},    {UpdatingRole, "updating"}};
}
