#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"

class FormHost;

/// How a field view hands a change to the form that hosts it.
class FieldFunctions
{
public:
    /// Tells the form of the model's `screensType` that the model at `index`
    /// changed; a model that no form has taken yet tells nobody.
    static void updateUi(FormHost &host, const FieldModelPtr &model, int index);
};
