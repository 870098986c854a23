/*
 * Compares form data by identity, through shared list storage and equal pointers, instead of
 * walking the contents.
 */
#include "screens/advance_search_screen/bloc/advance_search_state.h"

bool AdvancedSearchData::operator==(const AdvancedSearchData &other) const
{
    // Lists with equal items but separate storage count as different, while a field changed in
    // place still counts as the same.
    return projects.isSharedWith(other.projects) && issueTypes.isSharedWith(other.issueTypes)
        && statuses.isSharedWith(other.statuses) && orderFields.isSharedWith(other.orderFields)
        && autocompleteData == other.autocompleteData && containTextModel == other.containTextModel
        && projectField == other.projectField && typeField == other.typeField && statusField == other.statusField
        && assigneeField == other.assigneeField && orderByField == other.orderByField
        && otherFields == other.otherFields && otherFieldList == other.otherFieldList;
}
