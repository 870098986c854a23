#include "app/certificate_prompt.h"

#include "core/navigation/toast_bars.h"

#include <utility>

CertificatePrompt::CertificatePrompt(ToastBars &bars) : m_bars(bars) {}

void CertificatePrompt::show(const QString &text, const QString &actionLabel, std::function<void()> openPicker,
                             std::function<void()> onClosed)
{
    // A notice already up is replaced: its close is reported first.
    dismiss();
    m_text = text;
    m_openPicker = std::move(openPicker);
    // A copy: the picker may show a new notice, which replaces m_openPicker.
    m_id = m_bars.show({text, actionLabel, true, [this] {
                            const std::function<void()> open = m_openPicker;
                            if (open)
                                open();
                        },
                        std::move(onClosed)});
}

bool CertificatePrompt::isVisible() const
{
    return m_id != 0 && m_bars.isShown(m_id);
}

void CertificatePrompt::configure()
{
    if (!isVisible())
        return;
    const std::function<void()> openPicker = m_openPicker;
    dismiss();
    if (openPicker)
        openPicker();
}

void CertificatePrompt::dismiss()
{
    m_bars.remove(std::exchange(m_id, 0));
}
