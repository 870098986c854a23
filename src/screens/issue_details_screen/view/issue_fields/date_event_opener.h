#pragma once

#include "core/bloc/owned_tasks.h"

#include <QDateTime>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <optional>

class DateActions;

/// A touched date chip: offers a calendar event for the field's date, titled with the issue's
/// summary. A date reads as its midnight; a text that is no date offers nothing.
class DateEventOpener : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
public:
    explicit DateEventOpener(QObject *parent = nullptr);
    /// For tests: the actions given.
    DateEventOpener(DateActions &actions, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    /// The start of the event for a Jira date or date-time text; none for another text.
    static std::optional<QDateTime> eventStart(const QString &value);

    Q_INVOKABLE void open(const QString &value, const QString &title);

private:
    DateActions *m_actions = nullptr;
    OwnedTasks m_tasks;
};
