#pragma once

#include "model/advanced_search/visible_field_names.h"

#include <QList>
#include <QStringList>

/// The advanced search screen's layout and the builder tab's field offer.
namespace SearchLayout {

struct Panes
{
    /// Wider than 640: the result opens beside the form.
    bool isDesktopLarge = false;
    /// Wider than 600 and narrower than 780.
    bool isDesktopSmall = false;
    /// The form's share of the width.
    double startShare = 1.0;
};

Panes panesFor(double width);

/// The fields "Add another field" offers: of the site's fields, in order,
/// those of a date, text or number type or with suggestions, never the
/// assignee, and none whose name a field on the form already has (any case).
QList<model::advanced_search::VisibleFieldNames> candidates(
    const QList<model::advanced_search::VisibleFieldNames> &fields, const QStringList &labelsOnForm);

} // namespace SearchLayout
