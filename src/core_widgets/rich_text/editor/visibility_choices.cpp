/*
 * Stores both texts, then sends a single textsChanged for the two.
 */
#include "core_widgets/rich_text/editor/visibility_choices.h"

void VisibilityChoices::setTexts(QString tip, QString failedText)
{
    m_tip = std::move(tip);
    m_failedText = std::move(failedText);
    Q_EMIT textsChanged();
}
