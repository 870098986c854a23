#pragma once

#include "core/bloc/owned_tasks.h"

#include <QDateTime>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

struct AddEventServices;

/// The add-event page's form: the title (the summary until edited), a description and
/// the reminder in minutes; the start is the field's date and cannot change. Create writes the
/// event as a calendar file and hands it to the desktop; the page stays open.
class AddEventController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QDateTime start MEMBER m_start NOTIFY changed)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY changed)
    Q_PROPERTY(QString reminderMinutes MEMBER m_reminderMinutes NOTIFY changed)
    /// The start as "MM-dd-yyyy" in the stored language; empty until that is read.
    Q_PROPERTY(QString startText READ startText NOTIFY changed)
    /// The calendar file last written; empty before the first.
    Q_PROPERTY(QString lastFile READ lastFile NOTIFY changed)
public:
    explicit AddEventController(QObject *parent = nullptr);
    explicit AddEventController(AddEventServices &services, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    /// Logs the page and reads the stored language for the start's text.
    void start();

    /// Refuses an empty title with a toast; else writes the event and opens it.
    Q_INVOKABLE void create();

    QString startText() const { return m_startText; }
    QString lastFile() const { return m_lastFile; }

Q_SIGNALS:
    void changed();

private:
    AddEventServices *m_services = nullptr;
    QDateTime m_start;
    QString m_title;
    QString m_description;
    QString m_reminderMinutes = QStringLiteral("30");
    QString m_startText;
    QString m_lastFile;
    OwnedTasks m_tasks;
};
