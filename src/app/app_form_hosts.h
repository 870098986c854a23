#pragma once

#include "core_widgets/fields/skeletons/form_host.h"

#include <QHash>

/// The form host the field system talks to: it hands each event to the form
/// of its screen kind that is open now. A form attaches its component while
/// it is shown; events for a form that is not open are dropped.
class AppFormHosts final : public FormHost
{
public:
    void attach(ScreensEnum screen, FormHost &form);
    /// Only the form that is attached is taken off.
    void detach(ScreensEnum screen, const FormHost &form);

    void fieldsBuilt(ScreensEnum screen, FieldModels models, const QList<model::screen_order::SortedTabs> &sortedTabs,
                     std::function<void()> onAiEditDescription) override;
    void fieldUpdated(ScreensEnum screen, int index, FieldModelPtr model) override;
    FieldModels formModels(ScreensEnum screen) const override;
    void rebuildFields(ScreensEnum screen, FieldModels models) override;

private:
    QHash<ScreensEnum, FormHost *> m_forms;
};
