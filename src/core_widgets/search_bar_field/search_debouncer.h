#pragma once

#include "core/clock/clock.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// Hands text changes on: at once, or, with a delay, only the latest one once
/// no change has come for that long. Time comes from the scope's clock.
class SearchDebouncer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int delayMs MEMBER m_delayMs NOTIFY delayMsChanged)

public:
    explicit SearchDebouncer(QObject *parent = nullptr);
    explicit SearchDebouncer(Clock &clock, QObject *parent = nullptr);

    /// A change of the text; fires now without a delay, else restarts the wait.
    Q_INVOKABLE void push(const QString &text);
    Q_INVOKABLE void cancel() { m_pending.cancel(); }

Q_SIGNALS:
    void fired(const QString &text);
    void delayMsChanged();

private:
    Clock &clock();

    Clock *m_clock = nullptr;
    int m_delayMs = 0;
    QString m_latest;
    ScheduledCall m_pending;
};
