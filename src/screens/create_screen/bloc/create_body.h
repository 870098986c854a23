#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"

#include <QList>
#include <QString>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <optional>

/// How a create form's fields become the body of a new issue or request,
/// and which required fields are left empty.
namespace CreateBody {

/// What the body reads of one field model.
struct FormField
{
    enum class Kind { RichText, Select, Label, Attachment, LinkedIssues, Other };
    QString fieldId;
    QString label;
    bool required = false;
    Kind kind = Kind::Other;
    std::optional<FieldApiTypeEnum> apiType;
    ServerValue value;
    /// The attachment field holds files to upload.
    bool hasItems = false;
    /// A text field whose text is a number, a decimal one with isFloat.
    bool isNumber = false;
    bool isFloat = false;

    static FormField of(const MainFieldsInterface &model);
};

struct Built
{
    /// {"fields", "update"} for an issue, {"serviceDeskId", "requestTypeId",
    /// "requestFieldValues", "raiseOnBehalfOf"} for a request.
    boost::json::object body;
    /// Positions of the required fields left empty, in form order.
    QList<int> missing;
    /// The attachment field's position when it has files.
    std::optional<int> attachmentIndex;
    /// The linked-issues field's value when it has one.
    std::optional<boost::json::value> linkedIssues;
};

/// Puts each field's value into `fields` (the frame's selectors already in
/// it); a request moves them to "requestFieldValues".
Built build(boost::json::object frame, const QList<FormField> &fields, bool requestMode);

/// "Field : A is required" or "Fields : A, B are required".
QString requiredMessage(const QList<QString> &labels);

/// Jira's field errors ("customfield_10210 : text, summary : text") with each
/// field named as the form labels it; ids the form does not hold stay.
QString namedErrors(QString text, const QList<FormField> &fields);

/// The recent item's name: a summary over 100 characters is cut to 90.
QString recentItemName(const QString &summary);

} // namespace CreateBody
