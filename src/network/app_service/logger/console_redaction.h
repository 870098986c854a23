#pragma once

#include <QStringList>

/// Hides the signed-in account's secret values in everything the process
/// prints through Qt's message handler (qDebug, qWarning, QML's console),
/// whoever prints it and whatever name the value stands under. While any
/// instance lives, each message loses the secrets of every live one before
/// it reaches the handler that was installed before the first.
class ConsoleRedaction
{
public:
    ConsoleRedaction();
    ~ConsoleRedaction();
    ConsoleRedaction(const ConsoleRedaction &) = delete;
    ConsoleRedaction &operator=(const ConsoleRedaction &) = delete;

    /// The values to hide from now on (see LogRedaction::secretsOf).
    void setSecrets(const QStringList &secrets);
};
