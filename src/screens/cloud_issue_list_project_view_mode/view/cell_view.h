#pragma once

#include "model/list_view/jira_field.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// What the list's cell of one field shows and what a tap on it opens. QML reads a
/// table row's cells as these values, which it wraps without converting them.
struct CellView
{
    Q_GADGET
    QML_VALUE_TYPE(cellView)
    QML_UNCREATABLE("Cells come from the list's rows.")
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(int categoryId MEMBER categoryId CONSTANT)
    Q_PROPERTY(QStringList chips MEMBER chips CONSTANT)
    Q_PROPERTY(QString tap MEMBER tap CONSTANT)
    Q_PROPERTY(bool elides MEMBER elides CONSTANT)
    Q_PROPERTY(QString fieldId MEMBER fieldId CONSTANT)
    Q_PROPERTY(bool missing MEMBER missing CONSTANT)
    /// The status badge's colour keys by its category.
    Q_PROPERTY(QString statusBackground READ statusBackground CONSTANT)
    Q_PROPERTY(QString statusForeground READ statusForeground CONSTANT)
    // What the view draws, as flags: a view that compared the kind's text in each of its
    // bindings made a new script string for every comparison of every cell it rebound.
    Q_PROPERTY(bool shown READ shown CONSTANT)
    Q_PROPERTY(bool badge READ badge CONSTANT)
    Q_PROPERTY(bool pictured READ pictured CONSTANT)
    Q_PROPERTY(bool round READ round CONSTANT)
    Q_PROPERTY(bool chipped READ chipped CONSTANT)
    Q_PROPERTY(bool textShown READ textShown CONSTANT)
    Q_PROPERTY(bool tappable READ tappable CONSTANT)
    Q_PROPERTY(bool optionChips READ optionChips CONSTANT)
    Q_PROPERTY(bool chipsLead READ chipsLead CONSTANT)

public:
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
    /// The column's field id in a table row; empty otherwise.
    QString fieldId;
    /// A table row without the column's field.
    bool missing = false;

    QString statusBackground() const;
    QString statusForeground() const;
    /// Anything at all: the kind is not "none".
    bool shown() const { return kind != u"none"; }
    /// A status badge.
    bool badge() const { return kind == u"status"; }
    /// A picture before the text: an icon or a user's avatar.
    bool pictured() const { return kind == u"icon" || kind == u"user"; }
    /// The picture is a user's, round.
    bool round() const { return kind == u"user"; }
    /// Chips, none or more: a cell the view hands another issue's labels keeps its chip row.
    bool chipped() const { return kind == u"chips"; }
    /// The text shows beside the picture or alone (not on a badge or as chips).
    bool textShown() const { return kind == u"text" || pictured(); }
    /// A tap opens something.
    bool tappable() const { return !tap.isEmpty(); }
    /// Chips of check-box options, whose slots differ from labels'.
    bool optionChips() const { return chipped() && tap == u"checkbox"; }
    /// Chips that sit at the leading end of their boxes, the right one in a right-to-left app:
    /// custom labels' and options'; the labels field's stay at the left.
    bool chipsLead() const { return chipped() && tap != u"labels"; }
    /// Every member by its name, the two colour keys and the flags.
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
