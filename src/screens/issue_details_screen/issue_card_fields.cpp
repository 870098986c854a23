/*
 * Turns the fields chosen for an issue card into rows the card can draw. Control starts in the
 * function made by cardRowsFor: chosenFields picks the entries and gives them the issue's values,
 * viewerOf describes the account, and rows passes each entry to fieldRow with the card option set.
 * detailRow takes the same last step for a single entry, but with default options and no "entry"
 * key.
 */
#include "screens/issue_details_screen/issue_card_fields.h"

#include "screens/issue_details_screen/issue_details_screen_services.h"
#include "screens/issue_details_screen/view/issue_fields/field_view_data.h"

#include <boost/json.hpp>

namespace issue_card_fields {

namespace {

/// The issue's own value of the field; none when its field map lacks it or holds null.
const boost::json::value *issueValue(const model::Issue &issue, const QString &id)
{
    const boost::json::object *raw = issue.fields ? issue.fields->fields.get() : nullptr;
    const boost::json::value *value = raw ? raw->if_contains(id.toStdString()) : nullptr;
    return value && !value->is_null() ? value : nullptr;
}

} // namespace

QList<IssueFieldsWidget> chosenFields(stored::IssueListViewEnum viewType,
                                      const QList<model::InstanceField> &instanceFields, const model::IssuePtr &issue)
{
    QList<IssueFieldsWidget> entries;
    // A null issue gives an empty list too, so the loop below can dereference it freely.
    if (viewType != stored::IssueListViewEnum::roomy || !issue)
        return entries;
    for (const model::InstanceField &field : instanceFields) {
        if (!field.isSelected.value_or(false))
            continue;
        IssueFieldsWidget entry;
        entry.field = field;
        // The entry has its own copy of the field, so this overwrites nothing in the caller's
        // list. A null in the issue counts as no value and leaves the record's own in place.
        if (const boost::json::value *own = issueValue(*issue, field.id.value_or(QString())))
            entry.field.value = *own;
        // The kind is worked out after the value is replaced, because the whole field, value
        // included, is what gets classified.
        entry.kind = getIssueFieldType(entry.field);
        entry.issue = issue;
        entries << std::move(entry);
    }
    return entries;
}

QVariantList rows(const QList<IssueFieldsWidget> &entries, const FieldViewContext &context, const FieldViewer &viewer,
                  const FieldViewText &text)
{
    IssueFieldsWidget::Options options;
    options.isIssueList = true;
    QVariantList drawn;
    for (const IssueFieldsWidget &entry : entries) {
        // Entries without a row are skipped, so the result can be shorter than the entries and
        // positions in the two lists need not match.
        if (auto row = fieldRow(entry, options, context, viewer, text)) {
            // A card has no details screen: its field actions take the entry from the row.
            row->insert(QStringLiteral("entry"), QVariant::fromValue(entry));
            drawn << *row;
        }
    }
    return drawn;
}

std::optional<QVariantMap> detailRow(const IssueFieldsWidget &entry, const FieldViewContext &context,
                                     const FieldViewer &viewer, const FieldViewText &text)
{
    return fieldRow(entry, {}, context, viewer, text);
}

FieldViewer viewerOf(const IssueDetailsScreenServices &services)
{
    const auto user = services.details.currentUser ? services.details.currentUser() : std::nullopt;
    FieldViewer viewer;
    // With no account, isCloud is false and the three texts below are left unset.
    viewer.isCloud = user && user->isCloud;
    if (user) {
        viewer.accountId = user->accountId.value_or(QString());
        viewer.userName = user->username.value_or(QString());
        viewer.baseUrl = user->baseUrl.value_or(QString());
    }
    viewer.formatDate = services.formatDate;
    return viewer;
}

CardRows cardRowsFor(const IssueDetailsScreenServices &services)
{
    // The services are captured by reference and must outlive the returned function. Account,
    // brand and texts are read on each call that has entries, so a change of account shows at the
    // next one.
    return [&services](stored::IssueListViewEnum viewType, const model::IssuePtr &issue,
                       const QList<model::InstanceField> &instanceFields) {
        const QList<IssueFieldsWidget> entries = chosenFields(viewType, instanceFields, issue);
        if (entries.isEmpty())
            return QVariantList{};
        const FieldViewer viewer = viewerOf(services);
        const FieldViewContext context{services.brandKey ? services.brandKey() : QString(), viewer.isCloud};
        const FieldViewText text = services.details.text
            ? services.details.text
            : FieldViewText([](const QString &, const QString &english) { return english; });
        return rows(entries, context, viewer, text);
    };
}

} // namespace issue_card_fields
