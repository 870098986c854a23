#pragma once

#include "core/bloc/owned_tasks.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

struct SettingsViewServices;

/// The languages page: the stored language's row selected once it is read,
/// a tap selecting a row, and the update action applying the selected
/// language. Logs the page's analytics event on opening and after every
/// selection.
class LanguagesScreenController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    /// Set when the page stands in the settings tab's detail pane.
    Q_PROPERTY(bool isTablet MEMBER m_isTablet NOTIFY isTabletChanged)
    /// -1 until the stored language has been read.
    Q_PROPERTY(int selectedId READ selectedId NOTIFY selectedIdChanged)
    /// The rows as {id, name, code} maps, in display order.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
public:
    explicit LanguagesScreenController(QObject *parent = nullptr);

    /// Finds the pages' services of the engine's scope, before any binding reads the controller.
    void classBegin() override;
    void componentComplete() override;

    int selectedId() const { return m_selectedId; }
    QString storedCode() const { return m_storedCode; }
    static QVariantList languages();

    Q_INVOKABLE void select(int id);
    /// Applies the selected language, confirms it and closes the page; with
    /// nothing selected only says so.
    Q_INVOKABLE void update();
    Q_INVOKABLE void back();

Q_SIGNALS:
    void isTabletChanged();
    void selectedIdChanged();

private:
    void logShown();

    /// Leaves the page: empties the detail pane, or closes the page.
    void leave();

    SettingsViewServices *m_services = nullptr;
    bool m_isTablet = false;
    int m_selectedId = -1;
    QString m_storedCode;
    OwnedTasks m_tasks;
};
