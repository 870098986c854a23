#pragma once

#include <boost/json/value.hpp>

/// One tick row of the multi-select picker: the item and whether it is ticked.
/// Rows are shared and compared by identity: the same item may stand in
/// several rows.
struct MultiSelectSearchModel
{
    boost::json::value object;
    bool isSelected = false;
};
