#pragma once

#include "model/saved_filter/single_filter.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

/// One row of the saved filters screen, as its inputs are given.
struct FilterRow
{
    QString title;
    QString jql;
    QString filterId;
    QString svgIcon;
    /// One of the app's own icons, drawn in the theme's colours.
    QString iconName;
    QString iconPath;
    std::optional<bool> isEditable;
    bool isFav = false;
    bool isFavEnabled = false;
    bool isLoading = false;
    /// The owner's 48x48 avatar, when the row carries its owner.
    QString ownerAvatar;

    /// Absent or true: the row can be swiped to edit or delete.
    bool swipeable() const { return isEditable.value_or(true); }
    /// What the icon shows: "svg", "name", "avatar" or "picture".
    QString iconKind() const;
    QVariantMap toMap() const;
};

namespace filter_rows {

inline const QString defaultIcon = QStringLiteral("filterDefault.png");

/// The built-in rows, titled by their keys' translations (no text of their own).
QList<FilterRow> defaults(const std::function<QString(const QString &key)> &translate);

/// The favourites' rows: while a star or an edit runs (`busyId` set) they
/// carry neither their editable flag nor their owner, and the busy one shows progress.
QList<FilterRow> favourites(const QList<model::SingleFilter> &filters, const std::optional<QString> &busyId);

/// The other filters' rows, each opening its filter by id.
QList<FilterRow> others(const QList<model::SingleFilter> &filters, const std::optional<QString> &busyId);

} // namespace filter_rows
