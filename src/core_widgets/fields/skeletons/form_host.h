#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"

#include "model/screen_order/sorted_tabs.h"

#include <QList>

#include <functional>
#include <memory>

class AttachmentFieldModel;

/// The business-logic side of the create, edit, transition and asset create
/// forms, as the field system talks to it.
class FormHost
{
public:
    virtual ~FormHost() = default;

    /// The finished list of a form, once, in display order. The edit form gets
    /// back the AI description step it asked the build to run after it.
    virtual void fieldsBuilt(ScreensEnum screen, FieldModels models,
                             const QList<model::screen_order::SortedTabs> &sortedTabs,
                             std::function<void()> onAiEditDescription) = 0;
    /// One field changed; `index` is its position in the form's list.
    virtual void fieldUpdated(ScreensEnum screen, int index, FieldModelPtr model) = 0;
    /// The form's list as it stands; empty when that form is not open.
    virtual FieldModels formModels(ScreensEnum screen) const = 0;
    /// Asks the form to draw its views again from this list (with its own tabs),
    /// after a field changed others.
    virtual void rebuildFields(ScreensEnum screen, FieldModels models) = 0;
    /// Uploads again the files of the field whose last upload failed; only the
    /// create form keeps failed uploads, so the others take no action.
    virtual void retryFailedUploads(ScreensEnum, std::shared_ptr<AttachmentFieldModel>) {}
};
