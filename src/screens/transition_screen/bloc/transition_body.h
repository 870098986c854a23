#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <boost/json/object.hpp>

#include <memory>
#include <optional>

class AttachmentFieldModel;
class PendingChanges;

/// One issue link a form asks for; sent once the main request succeeded.
struct PendingLink
{
    boost::json::object linkType;
    QString otherIssueKey;
    QString issueKey;
    bool operator==(const PendingLink &) const = default;
};

/// What a transition form sends: the request body and what goes apart from it.
struct TransitionRequest
{
    boost::json::object fields;
    boost::json::object update;
    /// The labels of the required fields left empty; nothing is sent while there is one.
    QStringList missingRequired;
    /// On a service-desk project the comment goes in a request of its own.
    std::optional<QString> serviceDeskComment;
    bool serviceDeskCommentInternal = false;
    std::shared_ptr<AttachmentFieldModel> attachmentField;
    QList<PendingLink> links;

    /// {"fields": ..., "update": ...}
    boost::json::object body() const;
};

/// How one transition form turns its fields into a request.
namespace transition_body {

struct Context
{
    bool isServiceDesk = false;
    /// Appended to a comment after " \n \n ".
    QString signature;
};

/// Adds one field's share of the request: a required empty field is named and
/// left out; an untouched empty field adds nothing; a field the user cleared
/// sends null; the epic, sprint and request type go to `pending`.
void addField(TransitionRequest &request, const FieldModelPtr &field, PendingChanges &pending, const Context &context);

/// Every field of the form in order.
TransitionRequest build(const FieldModels &fields, PendingChanges &pending, const Context &context);

/// Jira's refusal as one text: the error messages joined by " , ", then the
/// field errors one after the other.
QString errorMessage(const boost::json::value &answer);

} // namespace transition_body
