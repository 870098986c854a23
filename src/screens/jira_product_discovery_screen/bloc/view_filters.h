#pragma once

#include "model/jira_product_discovery/jira_product_discovery_field.h"
#include "model/jira_product_discovery/jpd_view_parts.h"

#include <boost/json/value.hpp>

#include <QList>

#include <optional>

/// A view's saved filter and the filter choices on the project's field records, both ways.
namespace view_filters {

/// Clears the filter choices of the field, as before a view is read.
void resetFilterChoices(model::jpd_fields::JiraProductDiscoveryField &field);

/// The update input of one filter choice. A field kind the screen cannot filter on has no input
/// form of its own: its saved filter (from `saved`, by key) is written back unchanged; none
/// when there is none.
std::optional<boost::json::value> filterInput(const model::jpd_fields::JiraProductDiscoveryField &choice,
                                              const QList<model::jpd_views::PolarisFilteringField> &saved);

/// Sets the choices of the project's field records from the saved filter and returns those
/// records, one per saved filter that names a project field. A saved label, person or status
/// the project no longer lists stays a choice of its bare id, so the next save keeps it.
QList<model::jpd_fields::FieldPtr> read(const QList<model::jpd_views::PolarisFilteringField> &saved,
                                        const QList<model::jpd_fields::FieldPtr> &projectFields,
                                        const QList<std::optional<model::jpd_search::JPDUsers>> &users,
                                        const QList<model::jpd_search::JPDStatus> &statuses);

} // namespace view_filters
