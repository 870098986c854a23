#include "app/certificate_prompt.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"

#include <QQmlEngine>

CertificatePrompt::CertificatePrompt(QObject *parent)
    : QObject(parent)
{
}

CertificatePrompt *CertificatePrompt::create(QQmlEngine *engine, QJSEngine *)
{
    CertificatePrompt *prompt = scopeOf(engine).get<CertificatePrompt>().get();
    QQmlEngine::setObjectOwnership(prompt, QQmlEngine::CppOwnership);
    return prompt;
}

void CertificatePrompt::show(const QString &text, std::function<void()> openPicker, std::function<void()> onClosed)
{
    // A card already up is replaced: its close is reported first.
    dismiss();
    m_text = text;
    m_openPicker = std::move(openPicker);
    m_onClosed = std::move(onClosed);
    m_visible = true;
    Q_EMIT changed();
}

void CertificatePrompt::configure()
{
    auto openPicker = m_openPicker;
    dismiss();
    if (openPicker)
        openPicker();
}

void CertificatePrompt::dismiss()
{
    if (!m_visible)
        return;
    m_visible = false;
    m_openPicker = {};
    auto onClosed = std::exchange(m_onClosed, {});
    Q_EMIT changed();
    if (onClosed)
        onClosed();
}
