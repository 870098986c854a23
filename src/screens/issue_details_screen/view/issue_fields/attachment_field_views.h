#pragma once

#include "screens/issue_details_screen/view/issue_fields/field_view_inputs.h"

#include <QList>
#include <QVariantMap>

namespace model {
struct Attachment;
struct InstanceField;
}

/// What the attachments field draws: its tiles (at most nine places, the last one "more"
/// past nine), the phone grid's height, and the Add action.
namespace attachment_field_views {

/// The field's attachments, in order; entries that cannot be read are left out.
QList<model::Attachment> attachmentsOf(const model::InstanceField &field);
QVariantMap attachments(const model::InstanceField &field, const FieldViewText &text);

} // namespace attachment_field_views
