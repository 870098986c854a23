#pragma once

#include <QString>

#include <functional>

class ToastBars;

/// The notice that a server wants a client certificate, shown as a toast bar:
/// it stays until the user closes it or chooses its action, which opens the
/// certificate picker.
class CertificatePrompt
{
public:
    explicit CertificatePrompt(ToastBars &bars);

    /// Shows the notice with `text` and the action `actionLabel`, replacing
    /// one still shown; `openPicker` runs when the user chooses the action.
    /// `onClosed` runs once, when the notice goes.
    void show(const QString &text, const QString &actionLabel, std::function<void()> openPicker,
              std::function<void()> onClosed);

    bool isVisible() const;
    QString text() const { return m_text; }

    /// Closes the notice and opens the certificate picker.
    void configure();
    /// Closes the notice.
    void dismiss();

private:
    ToastBars &m_bars;
    quint64 m_id = 0;
    QString m_text;
    std::function<void()> m_openPicker;
};
