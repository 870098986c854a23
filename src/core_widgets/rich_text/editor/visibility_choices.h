#pragma once

#include "core/bloc_adapter/bloc_adapter.h"

/// The list behind a software composer's padlock, over the app-wide roles of the issue's
/// project: the kind is "Initial", "Loading", "Failed" or "Loaded", whose data's "entries" are
/// maps of "kind" ("choice", "heading" or "divider"), "text" and "value" ("All Users" or a role
/// name). The composer's host makes it; the composer only shows it.
class VisibilityChoices : public BlocAdapter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a composer's host over the app's roles")
    /// The padlock's tip and the list's failure line, in the app's language.
    Q_PROPERTY(QString tip READ tip NOTIFY textsChanged)
    Q_PROPERTY(QString failedText READ failedText NOTIFY textsChanged)
public:
    using BlocAdapter::BlocAdapter;

    /// The list opens: the roles are fetched again.
    Q_INVOKABLE virtual void load() = 0;

    QString tip() const { return m_tip; }
    QString failedText() const { return m_failedText; }

Q_SIGNALS:
    void textsChanged();

protected:
    void setTexts(QString tip, QString failedText);

private:
    QString m_tip;
    QString m_failedText;
};
