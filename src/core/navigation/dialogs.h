#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QJSEngine;
class QQmlEngine;

/// The keys of an alert's two buttons; an empty key leaves its button out.
struct DialogButtons
{
    QString cancelText = QStringLiteral("cancel");
    QString submitText = QStringLiteral("ok");
    /// The submit button destroys something (a deletion): it is drawn in red.
    bool destructive = false;
};

/// The open alert dialog as data; the QML root shows it. It has up to two
/// buttons, cancel then submit, labelled with the localised texts of their
/// keys. Opening a dialog while another is open dismisses the other one.
class Dialogs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    /// A question above the message, in the title's weight; empty for most dialogs.
    Q_PROPERTY(QString question READ question NOTIFY changed)
    /// Empty when the dialog has no such button.
    Q_PROPERTY(QString cancelLabel READ cancelLabel NOTIFY changed)
    Q_PROPERTY(QString submitLabel READ submitLabel NOTIFY changed)
    /// The submit button destroys something: it is drawn in red.
    Q_PROPERTY(bool submitDestructive READ submitDestructive NOTIFY changed)
public:
    /// How a dialog was closed.
    enum class Answer { Dismissed, Cancelled, Submitted };
    Q_ENUM(Answer)

    /// The text of a key in the current language, else the fallback given.
    using Translate = std::function<QString(const QString &key, const QString &fallback)>;

    Dialogs(Translate translate, QObject *parent);
    ~Dialogs() override;

    /// The app's dialogs from the engine's service scope; QML does not own them.
    static Dialogs *create(QQmlEngine *, QJSEngine *engine);

    /// Opens the alert and completes when it closes: Submitted by the submit
    /// button (the caller then runs its action), Cancelled by the cancel
    /// button, Dismissed by a tap outside or a newer dialog.
    QCoro::Task<Answer> alertDialog(const QString &title, const QString &message, DialogButtons buttons = {});
    /// The alert with a question of its own above the message.
    QCoro::Task<Answer> questionDialog(const QString &title, const QString &question, const QString &message,
                                       DialogButtons buttons);
    /// The alert of the advanced search: one button, "ok" ("Ok" untranslated).
    QCoro::Task<Answer> alertDialogForAdvanced(const QString &title, const QString &message);

    Q_INVOKABLE void submit();
    Q_INVOKABLE void cancel();
    /// A tap outside the dialog.
    Q_INVOKABLE void dismiss();

    bool isOpen() const { return m_pending.has_value(); }
    QString title() const { return m_title; }
    QString message() const { return m_message; }
    QString question() const { return m_question; }
    QString cancelLabel() const { return m_cancelLabel; }
    QString submitLabel() const { return m_submitLabel; }
    bool submitDestructive() const { return m_submitDestructive; }

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<Answer> open(const QString &title, const QString &question, const QString &message,
                             QString cancelLabel, QString submitLabel, bool destructive = false);
    void close(Answer answer);

    Translate m_translate;
    QString m_title;
    QString m_message;
    QString m_question;
    QString m_cancelLabel;
    QString m_submitLabel;
    bool m_submitDestructive = false;
    std::optional<QPromise<Answer>> m_pending;
};
