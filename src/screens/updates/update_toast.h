#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

/// The update toast bar as data: a message that stays until closed, with an
/// optional action button. A new toast takes the place of the one shown.
class UpdateToast : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the update manager")
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY changed)
    Q_PROPERTY(bool showActionButton READ showActionButton NOTIFY changed)
public:
    using QObject::QObject;

    void show(const QString &message, const QString &actionLabel, std::function<void()> onAction,
              bool showActionButton);
    /// Closes the toast, then runs its action.
    Q_INVOKABLE void runAction();
    Q_INVOKABLE void close();

    bool isVisible() const { return m_visible; }
    QString message() const { return m_message; }
    QString actionLabel() const { return m_actionLabel; }
    bool showActionButton() const { return m_showActionButton; }

Q_SIGNALS:
    void changed();

private:
    QString m_message;
    QString m_actionLabel;
    std::function<void()> m_onAction;
    bool m_showActionButton = false;
    bool m_visible = false;
};
