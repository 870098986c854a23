/*
 * Routes field events through a hash from screen kind to the form attached for it; a lookup
 * without a form gives null, which drops the event.
 */
#include "app/app_form_hosts.h"

void AppFormHosts::attach(ScreensEnum screen, FormHost &form)
{
    // A second attach for the same screen replaces the first. The pointer is borrowed, so a form
    // must detach before it is destroyed.
    m_forms.insert(screen, &form);
}

void AppFormHosts::detach(ScreensEnum screen, const FormHost &form)
{
    // If form B attaches before form A of the same screen detaches, A's late call finds B and
    // leaves it in place.
    if (m_forms.value(screen) == &form)
        m_forms.remove(screen);
}

void AppFormHosts::fieldsBuilt(ScreensEnum screen, FieldModels models,
                               const QList<model::screen_order::SortedTabs> &sortedTabs,
                               std::function<void()> onAiEditDescription)
{
    if (FormHost *form = m_forms.value(screen))
        form->fieldsBuilt(screen, std::move(models), sortedTabs, std::move(onAiEditDescription));
}

void AppFormHosts::fieldUpdated(ScreensEnum screen, int index, FieldModelPtr model)
{
    if (FormHost *form = m_forms.value(screen))
        form->fieldUpdated(screen, index, std::move(model));
}

FieldModels AppFormHosts::formModels(ScreensEnum screen) const
{
    const FormHost *form = m_forms.value(screen);
    return form ? form->formModels(screen) : FieldModels();
}

void AppFormHosts::rebuildFields(ScreensEnum screen, FieldModels models)
{
    if (FormHost *form = m_forms.value(screen))
        form->rebuildFields(screen, std::move(models));
}
