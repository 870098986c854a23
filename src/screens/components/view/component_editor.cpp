/*
 * Lets one editor sheet end only once: a submit sends and then closes, a cancel just closes, and
 * whichever comes first turns away later calls of both.
 */
#include "screens/components/view/component_editor.h"

ComponentEditor::ComponentEditor(Inputs inputs, QObject *parent)
    : QObject(parent)
    , m_title(std::move(inputs.title))
    , m_submitLabel(std::move(inputs.submitLabel))
    , m_initialName(std::move(inputs.initialName))
    , m_initialDescription(std::move(inputs.initialDescription))
    , m_submit(std::move(inputs.submit))
    , m_close(std::move(inputs.close))
{
}

bool ComponentEditor::submit(const QString &name, const QString &description)
{
    const QString trimmed = name.trimmed();
    if (m_submitting || m_closed || trimmed.isEmpty())
        return false;
    // Raised before m_submit runs, so that a submit or cancel arriving during that call is
    // refused; it stays raised, since the sheet closes right after.
    m_submitting = true;
    Q_EMIT submittingChanged();
    m_submit(trimmed, description.trimmed());
    m_closed = true;
    m_close();
    return true;
}

void ComponentEditor::cancel()
{
    if (m_submitting || m_closed)
        return;
    m_closed = true;
    m_close();
}
