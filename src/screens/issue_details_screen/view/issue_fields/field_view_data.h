#pragma once

#include "screens/issue_details_screen/view/issue_fields/field_view_inputs.h"

#include "screens/issue_details_screen/view/issue_fields/issue_fields_widget.h"

#include <QString>
#include <QVariantMap>

#include <optional>

/// What the details list draws for one built view: the QML file (empty while the view has only
/// the default form: the title) and what that file reads.
struct DrawnField
{
    QString source;
    QVariantMap data;
    /// The field takes no room (no value to show).
    bool hidden = false;
};

DrawnField drawField(const IssueFieldsWidget &entry, const FieldView &view, const FieldViewer &viewer,
                     const FieldViewText &text);

/// One row of a field list (the details screen's, a card's chosen fields): the entry's "id",
/// "name", view name, "loading", QML "source" and its "data"; none when the view takes no room.
std::optional<QVariantMap> fieldRow(const IssueFieldsWidget &entry, const IssueFieldsWidget::Options &options,
                                    const FieldViewContext &context, const FieldViewer &viewer, const FieldViewText &text);
