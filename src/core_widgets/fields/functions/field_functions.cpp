/*
 * Forwards a field change to the host, and drops it when the model is null or has no
 * `screensType`.
 */
#include "core_widgets/fields/functions/field_functions.h"

#include "core_widgets/fields/skeletons/form_host.h"

void FieldFunctions::updateUi(FormHost &host, const FieldModelPtr &model, int index)
{
    if (model && model->screensType)
        host.fieldUpdated(*model->screensType, index, model);
}
