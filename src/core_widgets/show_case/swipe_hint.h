#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class KeyValueStore;

/// Whether a tile still has to show its swipe hint: a device-wide flag under a
/// preference key, absent meaning yes. The view asks after its first frame and
/// reports when the hint has played in full.
class SwipeHint : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString preferenceKey MEMBER m_key NOTIFY dueChanged)
    Q_PROPERTY(bool due READ due NOTIFY dueChanged)

public:
    explicit SwipeHint(QObject *parent = nullptr);
    SwipeHint(KeyValueStore &store, QObject *parent = nullptr);

    bool due() const { return m_due; }
    /// Reads the flag; answers whether the hint is due.
    Q_INVOKABLE bool read();
    /// The hint has played: it never runs again on this device.
    Q_INVOKABLE void played();

Q_SIGNALS:
    void dueChanged();

private:
    KeyValueStore &store();

    KeyValueStore *m_store = nullptr;
    QString m_key;
    bool m_due = false;
};
