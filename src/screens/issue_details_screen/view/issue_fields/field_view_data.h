#pragma once

#include "screens/issue_details_screen/view/issue_fields/field_view_inputs.h"

#include <QString>
#include <QVariantMap>

struct FieldView;
struct IssueFieldsWidget;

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
