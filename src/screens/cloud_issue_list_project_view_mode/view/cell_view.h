#pragma once

#include "model/list_view/jira_field.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

/// What the list's cell of one field shows and what a tap on it opens.
struct CellView
{
    /// How the value is drawn: "none" (nothing), "text", "status", "icon" (a
    /// type's or priority's icon and name), "user" (a round avatar and name),
    /// "chips" (labels or options).
    QString kind = QStringLiteral("none");
    QString text;
    /// A picture address for the image loader, or empty.
    QString icon;
    /// The status category, -1 for none.
    int categoryId = -1;
    QStringList chips;
    /// What a tap opens: "" (nothing), "summary", "priority", "assignee",
    /// "select", "checkbox", "labels", "date", "transition".
    QString tap;
    /// A text shown on one line and cut with an ellipsis.
    bool elides = false;

    QVariantMap toMap() const;
    bool operator==(const CellView &) const = default;
};

namespace cell_view {

/// The cell of the field, by its type.
CellView cellFor(const model::JiraField &field);

/// Whether the field draws nothing at all, in rows and in cells (rank, status category, description).
bool isHidden(const model::JiraField &field);

/// A date and time written "dd MMM yyyy"; a text that does not read as one is shown as it came.
QString dayText(const QString &received);
/// A date picker's value written "yyyy-MM-dd"; empty when it does not read.
QString pickerDay(const QString &received);
/// The day a date field holds, as written; invalid when absent or unreadable.
QDate dayOf(const model::JiraField &field);

} // namespace cell_view
