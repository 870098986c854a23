#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

struct TempoServices;

/// The Tempo menu: showing it makes the timesheets the home page; each entry
/// replaces the home shell's page.
class TempoMenuAdapter : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
public:
    explicit TempoMenuAdapter(QObject *parent = nullptr);
    explicit TempoMenuAdapter(TempoServices &services, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    void start();

    Q_INVOKABLE void openMyWork();
    Q_INVOKABLE void openSubmitTimesheets();
    Q_INVOKABLE void openTracker();
    Q_INVOKABLE void openHomeSheet();

private:
    TempoServices *m_services = nullptr;
};
