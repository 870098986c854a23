#pragma once

#include "model/json_types.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <variant>

/// Loads the reference data and the account's stored extra fields.
struct GetAllAdvancedSearchData
{
    /// The account's base URL, "_", user name.
    QString accountKey;
    bool operator==(const GetAllAdvancedSearchData &) const = default;
};

/// A field picked in "Add another field": one of the site's visible fields.
struct AddNewField
{
    model::OptString name;
    /// "true" when the site offers value suggestions.
    model::OptString autoComplete;
    model::OptString cfid;
    /// The field's JQL name.
    model::OptString value;
    /// The field's first value type.
    model::OptString type;
    bool operator==(const AddNewField &) const = default;
};

/// "Remove saved fields".
struct RemoveSavedEvent
{
    bool operator==(const RemoveSavedEvent &) const = default;
};

/// The remove action of one extra field, by its JQL name.
struct RemoveSingleSavedEvent
{
    QString value;
    bool operator==(const RemoveSingleSavedEvent &) const = default;
};

/// The Search button.
struct SearchEvent
{
    /// The selected tab: 0 the builder, 1 natural language, 2 JQL.
    int tabController = 0;
    /// The texts of the natural-language and the JQL tabs, in tab order.
    QString naturalLanguageText;
    QString jqlText;
    /// The files shared into the app that the result is for; none from the home shell.
    std::optional<QVariantList> sharedFiles;
    bool operator==(const SearchEvent &) const = default;
};

using AdvanceSearchEvent =
    std::variant<GetAllAdvancedSearchData, AddNewField, RemoveSavedEvent, RemoveSingleSavedEvent, SearchEvent>;
