#pragma once

#include "model/boards/sprint.h"

#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

struct BacklogScreenServices;

/// The sprint picker of the active board: the loaded board's sprints (the all-sprints entry
/// first), each titled by its name as a text key, else the name itself; a tap closes the sheet
/// and selects that sprint for the board. Empty while the board is not loaded.
class SprintsSheetController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(QStringList titles READ titles NOTIFY changed)
public:
    explicit SprintsSheetController(QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    void start(BacklogScreenServices &services);

    bool loaded() const { return m_loaded; }
    QStringList titles() const;

    Q_INVOKABLE void select(int index);

Q_SIGNALS:
    void changed();

private:
    void follow();

    BacklogScreenServices *m_services = nullptr;
    bool m_loaded = false;
    QList<model::Sprint> m_sprints;
    bool m_closed = false;
};
