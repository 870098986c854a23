/*
 * Defines the four states of an object's details as one variant, so exactly one of them holds at a
 * time. The defaulted comparisons make two states equal only when they are the same alternative
 * with equal contents.
 */
#pragma once

#include "screens/asset_management/object_details_screen/object_detail_rows.h"

#include <variant>

struct ObjectDetailsInitial
{
    bool operator==(const ObjectDetailsInitial &) const = default;
};

/// A load runs, or the rows are being redrawn.
struct ObjectDetailsLoading
{
    bool operator==(const ObjectDetailsLoading &) const = default;
};

struct ObjectDetailsLoaded
{
    QList<object_details::DynamicIssueField> rows;

    bool operator==(const ObjectDetailsLoaded &) const = default;
};

struct ObjectDetailsLoadingError
{
    QString message;

    bool operator==(const ObjectDetailsLoadingError &) const = default;
};

using ObjectDetailsState =
    std::variant<ObjectDetailsInitial, ObjectDetailsLoading, ObjectDetailsLoaded, ObjectDetailsLoadingError>;
