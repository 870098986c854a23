#pragma once

#include <QStringList>

/// Hides the secret values of the accounts signed in (and of the credentials
/// the requests carried) in everything the process prints through Qt's
/// message handler (qDebug, qWarning, QML's console), whoever prints it and
/// whatever name the value stands under, and applies LogRedaction::text's
/// rules to it. While any instance lives, each message loses the secrets of
/// every live one before it reaches the handler that was installed before the first.
class ConsoleRedaction
{
public:
    ConsoleRedaction();
    ~ConsoleRedaction();
    ConsoleRedaction(const ConsoleRedaction &) = delete;
    ConsoleRedaction &operator=(const ConsoleRedaction &) = delete;

    /// Values to hide from now on (see LogRedaction::secretsOf), beside those given
    /// before: an account's values stay hidden after it is signed out, as the answer
    /// that signed it out (an expired session, say) may still be printed.
    void addSecrets(const QStringList &secrets);
};
