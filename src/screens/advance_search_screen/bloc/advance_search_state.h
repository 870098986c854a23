#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"
#include "model/advanced_search/advanced_search_field.h"
#include "model/advanced_search/advanced_search_project.h"
#include "model/advanced_search/advanced_search_status.h"
#include "model/advanced_search/advanced_search_type.h"
#include "model/advanced_search/fields_search_response.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <variant>

/// A search result shown beside the form: a screen by its navigator name.
struct ResultView
{
    QString screen;
    QVariantMap arguments;
    bool operator==(const ResultView &) const = default;
};

/// What every state carries: the result beside the form, and whether a search runs.
struct AdvanceSearchStateBase
{
    std::optional<ResultView> resultView;
    bool searching = false;
    bool operator==(const AdvanceSearchStateBase &) const = default;
};

/// The reference data and the builder's fields. Lists of records and models
/// compare by identity of their elements.
struct AdvancedSearchData
{
    QList<model::advanced_search::AdvancedSearchProject> projects;
    QList<model::advanced_search::AdvancedSearchType> issueTypes;
    QList<model::advanced_search::AdvancedSearchStatus> statuses;
    QList<model::advanced_search::AdvancedSearchField> orderFields;
    /// None hides "Add another field".
    std::shared_ptr<const model::advanced_search::FieldsSearchResponse> autocompleteData;
    FieldModelPtr containTextModel;
    FieldModelPtr projectField;
    FieldModelPtr typeField;
    FieldModelPtr statusField;
    FieldModelPtr assigneeField;
    FieldModelPtr orderByField;
    /// The extra field made last.
    FieldModelPtr otherFields;
    FieldModels otherFieldList;

    bool operator==(const AdvancedSearchData &other) const;
};

struct AdvanceSearchInitial : AdvanceSearchStateBase
{
    bool operator==(const AdvanceSearchInitial &) const = default;
};

struct LoadAdvancedSearchData : AdvanceSearchStateBase
{
    bool operator==(const LoadAdvancedSearchData &) const = default;
};

struct AdvancedSearchDataLoaded : AdvanceSearchStateBase
{
    AdvancedSearchData data;
    bool operator==(const AdvancedSearchDataLoaded &) const = default;
};

struct ErrorLoadAdvancedSearchData : AdvanceSearchStateBase
{
    QString message;
    bool operator==(const ErrorLoadAdvancedSearchData &) const = default;
};

/// Between clearing and setting the result when an issue opens beside the form.
struct LoadingSearchIssue : AdvanceSearchStateBase
{
    bool operator==(const LoadingSearchIssue &) const = default;
};

using AdvanceSearchState = std::variant<AdvanceSearchInitial, LoadAdvancedSearchData, AdvancedSearchDataLoaded,
                                        ErrorLoadAdvancedSearchData, LoadingSearchIssue>;
