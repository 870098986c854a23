#pragma once

#include "model/issue.h"

#include <QString>
#include <QVariantMap>

/// What an issue card shows of one issue, as the card's QML reads it.
namespace issue_card {

/// The colour keys of a status chip: background and text.
struct StatusColours
{
    QString background;
    QString foreground;
    bool operator==(const StatusColours &) const = default;
};

/// By status category id: 2 and 3 have their own colours, any other the first ones.
StatusColours statusColours(std::optional<qint64> categoryId);

/// The comments of the issue's comment page: the page's total when it has one,
/// else the entries it holds.
qint64 commentCount(const model::Issue &issue);

/// The entries of the issue's "attachment" list.
qint64 attachmentCount(const model::Issue &issue);

/// The card row: texts, picture URLs, chip colours, counters and marks.
/// `highlighted` is the selection as shown (tablets only), `updating` the
/// spinner in place of the menu button.
QVariantMap row(const model::Issue &issue, bool highlighted, bool updating);

} // namespace issue_card
