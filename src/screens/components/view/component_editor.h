#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

/// One opening of the component editor sheet, to add a component or change
/// one: its texts and the one submit it sends. A blank name sends nothing; a
/// second submit of the same sheet sends nothing either.
class ComponentEditor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the components tab for each editor it opens")
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QString submitLabel MEMBER m_submitLabel CONSTANT)
    Q_PROPERTY(QString initialName MEMBER m_initialName CONSTANT)
    Q_PROPERTY(QString initialDescription MEMBER m_initialDescription CONSTANT)
    /// Set by the submit: the buttons are off and a busy circle replaces the submit label.
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)
public:
    struct Inputs
    {
        QString title;
        QString submitLabel;
        QString initialName;
        QString initialDescription;
        /// Sends the trimmed name and description.
        std::function<void(const QString &name, const QString &description)> submit;
        std::function<void()> close;
    };

    explicit ComponentEditor(Inputs inputs, QObject *parent = nullptr);

    bool submitting() const { return m_submitting; }

    /// False when nothing was sent.
    Q_INVOKABLE bool submit(const QString &name, const QString &description);
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void submittingChanged();

private:
    QString m_title;
    QString m_submitLabel;
    QString m_initialName;
    QString m_initialDescription;
    std::function<void(const QString &, const QString &)> m_submit;
    std::function<void()> m_close;
    bool m_submitting = false;
    bool m_closed = false;
};
