#pragma once

#include <QMap>
#include <QString>

#include <optional>
#include <variant>

/// Loads both lists; the search field's text, if it still shows one, applies
/// to them.
struct RequestFilter
{
    QString searchText;
};

/// The search field's text as typed.
struct SearchFilterList
{
    QString searchText;
};

/// Stars (favorite true) or unstars a filter.
struct FavorizeFilter
{
    std::optional<QString> filterId;
    bool favorite = false;
};

struct DeleteFilter
{
    QString filterId;
};

/// The new "name", "description" and "jql" of a filter; a key left out is sent as null.
struct EditFilter
{
    std::optional<QString> filterId;
    QMap<QString, QString> changes;
};

using FilterEvent = std::variant<RequestFilter, SearchFilterList, FavorizeFilter, DeleteFilter, EditFilter>;
