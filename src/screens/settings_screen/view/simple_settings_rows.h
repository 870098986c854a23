#pragma once

#include "screens/settings_screen/view/settings_rows_model.h"

#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <vector>

struct SettingsServices;

/// The rows of the short settings sheet, offered outside the settings tab
/// (the login screens): shake feedback, dark mode, the support mail, the
/// languages, the branded edition (main brand only) and about.
class SimpleSettingsRows : public SettingsRowsModel, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
public:
    /// For QML: the services come from the engine's scope once it is built.
    explicit SimpleSettingsRows(QObject *parent = nullptr);
    explicit SimpleSettingsRows(SettingsServices &services, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    /// The sheet's rows, in their order.
    static std::vector<SingleSettingsRow> rowsFor(SettingsServices &services);

private:
    void fill(SettingsServices &services);
};
