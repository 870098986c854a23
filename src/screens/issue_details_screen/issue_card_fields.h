#pragma once

#include "local_data/preferences/preference_records.h"
#include "model/instance_field.h"
#include "model/issue.h"
#include "screens/issue_details_screen/view/issue_fields/field_view_inputs.h"
#include "screens/issue_details_screen/view/issue_fields/issue_fields_widget.h"

#include <QList>
#include <QVariantList>

#include <functional>
#include <optional>

struct IssueDetailsScreenServices;

/// The fields an issue list's roomy cards show: those the user chose for the cards, each in
/// the card form of its details view.
namespace issue_card_fields {

/// The entries of the fields chosen for the cards (`isSelected`), in the list's order, for
/// the issue: a copy of the field record holding the issue's value under the field's id, or
/// the record's own value when the issue has none there, and the field's kind. Cozy and
/// compact cards show no fields.
QList<IssueFieldsWidget> chosenFields(stored::IssueListViewEnum viewType,
                                      const QList<model::InstanceField> &instanceFields, const model::IssuePtr &issue);

/// What a card draws of the entries: a row per view that shows something, in its card form
/// (see fieldRow).
QVariantList rows(const QList<IssueFieldsWidget> &entries, const FieldViewContext &context, const FieldViewer &viewer,
                  const FieldViewText &text);

/// One entry in its details form (see fieldRow), for other screens that lay out values as the
/// details screen does; none when its view takes no room.
std::optional<QVariantMap> detailRow(const IssueFieldsWidget &entry, const FieldViewContext &context,
                                     const FieldViewer &viewer, const FieldViewText &text);

/// The signed-in account as the field views see it.
FieldViewer viewerOf(const IssueDetailsScreenServices &services);

/// A card's rows of its chosen fields, for the signed-in account of the services.
using CardRows = std::function<QVariantList(stored::IssueListViewEnum viewType, const model::IssuePtr &issue,
                                            const QList<model::InstanceField> &instanceFields)>;
CardRows cardRowsFor(const IssueDetailsScreenServices &services);

} // namespace issue_card_fields
