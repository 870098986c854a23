#pragma once

#include "model/assets/insight/insight_details_response.h"
#include "screens/issue_details_screen/issue_card_fields.h"

#include <QVariantList>

#include <optional>

/// The rows of an Assets object's attributes, drawn by the issue details' field views.
namespace insight_detail_rows {

/// The field one attribute's row is built for: named as the attribute, typed by its default
/// type's name (no type for a reference, so a plain text), valued with the first value's
/// display text. None for a row that shows nothing.
std::optional<IssueFieldsWidget> entryOf(const model::assets::insight::Attribute &attribute, const model::IssuePtr &issue);

/// One row per attribute, in the object's order: a detail row (see detailRow) with "empty"
/// false, or one with "empty" true, no name and no view where the attribute shows nothing.
QVariantList rowsOf(const model::assets::insight::InsightDetailsResponse &object, const FieldViewContext &context,
                    const FieldViewer &viewer, const FieldViewText &text);

} // namespace insight_detail_rows
