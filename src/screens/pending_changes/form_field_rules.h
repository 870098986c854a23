#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"

#include <boost/json/value.hpp>

/// What the edit and transition bodies read alike from a form's fields.
namespace form_field_rules {

/// A select, cascade, multi-select or labels field (the attachment field never):
/// its value goes into the body as a choice.
bool isChoiceField(const MainFieldsInterface &field);

/// A field whose choices are Assets objects, sent as a list.
bool isAssetsSource(const MainFieldsInterface &field);

/// The "Select a Value" entry a select shows before anything is picked.
bool isSelectPlaceholder(const boost::json::value &value);

} // namespace form_field_rules
