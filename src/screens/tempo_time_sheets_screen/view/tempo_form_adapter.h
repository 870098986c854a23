#pragma once

#include "core/bloc_adapter/bloc_adapter.h"

#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

struct TempoServices;

/// A Tempo form's adapter: made by its QML page, it starts over the Tempo services of the
/// page's engine once the page has set its inputs; tests start it over their own.
class TempoFormAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)
public:
    using BlocAdapter::BlocAdapter;

    void classBegin() override {}
    void componentComplete() override;
    virtual void start(TempoServices &services) = 0;
};
