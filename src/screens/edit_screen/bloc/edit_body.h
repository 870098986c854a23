#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"

#include <QHash>
#include <QList>
#include <QString>

#include <boost/json/object.hpp>

#include <memory>
#include <optional>

class AttachmentFieldModel;
class PendingChanges;

/// What an edit sends: the edit request's body and what goes apart from it.
struct EditRequest
{
    boost::json::object fields;
    boost::json::object update;
    std::shared_ptr<AttachmentFieldModel> attachmentField;
    QList<boost::json::object> links;

    /// {"fields": ..., "update": ...}
    boost::json::object body() const;
};

/// How an edit form turns its fields into the edit request. Only what the
/// person changed is sent: a field the form filled from the issue and left
/// alone keeps its value on the issue, whatever the prefill could read.
namespace edit_body {

/// The value of each field when the form was shown, by field id.
using Snapshot = QHash<QString, ServerValue>;

Snapshot snapshotOf(const FieldModels &fields);

/// Whether the person changed the field: it reported a change, or its value
/// is no longer the one it was shown with.
bool isChanged(const MainFieldsInterface &field, const Snapshot &shown);

/// One field's share: epic, sprint and request type go to `pending`; new links
/// and picked files go apart; a changed text that was emptied is sent as "",
/// an emptied number is left out, a cleared choice is sent as null.
void addField(EditRequest &request, const FieldModelPtr &field, const Snapshot &shown, PendingChanges &pending);

/// Every changed field of the form in order.
EditRequest build(const FieldModels &fields, const Snapshot &shown, PendingChanges &pending);

/// The AI road: the new description alone, when the form has a description.
EditRequest descriptionOnly(const FieldModels &fields, const QString &newDescription);

/// Puts `field` at `index`; an index equal to the count appends it. False for any other index.
bool place(FieldModels &fields, int index, FieldModelPtr field);

} // namespace edit_body
