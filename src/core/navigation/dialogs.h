#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

/// The open alert dialog as data; the QML root shows it. Opening a dialog
/// while another is open dismisses the other one.
class Dialogs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QStringList buttons READ buttons NOTIFY changed)
public:
    /// The answer of a dialog closed without choosing a button.
    static constexpr int kDismissed = -1;

    // No default argument: Qt 6.4 registers a default-constructible
    // singleton by construction per engine and would never call create().
    explicit Dialogs(QObject *parent);
    ~Dialogs() override;

    /// The process-wide dialogs, handed to QML without giving QML ownership.
    static Dialogs *create(QQmlEngine *, QJSEngine *);
    static Dialogs &instance();

    /// Opens the dialog and completes with the index of the chosen button,
    /// or kDismissed.
    QCoro::Task<int> ask(const QString &title, const QString &message, const QStringList &buttons);

    /// Closes the dialog with the button at `index`; an index out of range
    /// leaves it open.
    Q_INVOKABLE void answer(int index);
    Q_INVOKABLE void dismiss();

    bool isOpen() const { return m_pending.has_value(); }
    QString title() const { return m_title; }
    QString message() const { return m_message; }
    QStringList buttons() const { return m_buttons; }

Q_SIGNALS:
    void changed();

private:
    void close(int answer);

    QString m_title;
    QString m_message;
    QStringList m_buttons;
    std::optional<QPromise<int>> m_pending;
};
