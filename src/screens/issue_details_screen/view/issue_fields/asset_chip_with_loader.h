#pragma once

#include "core/bloc/owned_tasks.h"
#include "network/extensions/assets/asset_endpoints.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class ApiService;
class Navigator;

/// One chip of an Assets object field. A chip that loads reads its object once when made and
/// shows the object's label (else its name, else the fallback); a failed read shows the
/// fallback. A tap opens the object's screen, loaded or not.
class AssetChipWithLoader : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString workspaceId MEMBER m_workspaceId NOTIFY changed)
    Q_PROPERTY(QString objectId MEMBER m_objectId NOTIFY changed)
    Q_PROPERTY(QString objectKey MEMBER m_objectKey NOTIFY changed)
    Q_PROPERTY(QString fallbackLabel MEMBER m_fallbackLabel NOTIFY changed)
    /// Whether the chip reads its object; a plain chip shows its fallback at once.
    Q_PROPERTY(bool loads MEMBER m_loads NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
public:
    explicit AssetChipWithLoader(QObject *parent = nullptr);
    /// For tests: the services and the Assets hosts given; `load()` starts it.
    AssetChipWithLoader(ApiService &api, Navigator &navigator, AssetOrigins origins, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    void load();

    bool loading() const { return m_loading; }
    QString label() const { return m_label; }

    /// Opens the object's details screen with its key and ids.
    Q_INVOKABLE void open();

Q_SIGNALS:
    void changed();

private:
    void finish(const QString &label);

    ApiService *m_api = nullptr;
    Navigator *m_navigator = nullptr;
    AssetOrigins m_origins;
    QString m_workspaceId;
    QString m_objectId;
    QString m_objectKey;
    QString m_fallbackLabel;
    bool m_loads = false;
    bool m_started = false;
    bool m_loading = true;
    QString m_label;
    OwnedTasks m_tasks;
};
