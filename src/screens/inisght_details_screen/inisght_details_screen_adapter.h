#pragma once

#include "core/bloc/bloc_base.h"
#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/inisght_details_screen/insight_details_screen_state.h"

#include <QQmlParserStatus>

class InsightDetailsScreenBloc;
struct InsightDetailsServices;

/// The Assets object screen over a component of its own, closed with the screen: it asks for
/// the object when shown and again on a pull from the error state, and lays each attribute
/// out as the issue details' field view of its type.
class InisghtDetailsScreenAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString objectId MEMBER m_objectId NOTIFY inputsChanged)
    Q_PROPERTY(QString workspaceId MEMBER m_workspaceId NOTIFY inputsChanged)
    Q_PROPERTY(QString assetId MEMBER m_id NOTIFY inputsChanged)
public:
    explicit InisghtDetailsScreenAdapter(QObject *parent = nullptr);
    ~InisghtDetailsScreenAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    void start(InsightDetailsServices &services);

    /// How far beyond its top the error page is pulled before it asks again.
    static constexpr qreal kPullDistance = 60;

    /// The error page let go `overshoot` beyond its top (negative): pulled further than
    /// kPullDistance, the same object is asked for again.
    Q_INVOKABLE void pulled(qreal overshoot);
    /// Opens the loaded object's own Assets page; nothing before it loaded.
    Q_INVOKABLE void openObject();

Q_SIGNALS:
    void inputsChanged();

private:
    void load();
    StateView viewOf(const InsightDetailsScreenState &state) const;

    InsightDetailsServices *m_services = nullptr;
    BlocPtr<InsightDetailsScreenBloc> m_bloc;
    QString m_objectId;
    QString m_workspaceId;
    QString m_id;
};
