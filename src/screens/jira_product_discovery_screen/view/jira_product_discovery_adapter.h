#pragma once

#include "core/bloc/bloc_base.h"
#include "core/bloc_adapter/bloc_adapter.h"

#include <QQmlParserStatus>
#include <QVariantList>

class JiraProductDiscoveryBloc;
struct JpdServices;

/// One product-discovery screen over a component of its own, made with the screen and closed
/// with it: the title, the view picker's entries, the cards' summaries and the states (loading,
/// loaded, empty, failed with Retry). Every rule of what to show and send is here.
class JiraProductDiscoveryAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// A number as QML holds it.
    Q_PROPERTY(double projectId MEMBER m_projectId NOTIFY inputsChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY inputsChanged)
    /// The shown view's name, else the project's title, else "Jira Product Discovery".
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    /// The cards: { key, summary }.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
    /// The lanes of a grouped view: { text, emoji, color, onLight, cards: [{ key, summary }] };
    /// empty when the view has no swimlane field.
    Q_PROPERTY(QVariantList lanes READ lanes NOTIFY changed)
    /// The picker's rows: { id, name, section, current, available }; a view of a kind not yet
    /// shown here is listed but not available.
    Q_PROPERTY(QVariantList views READ views NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
public:
    explicit JiraProductDiscoveryAdapter(QObject *parent = nullptr);
    /// For tests: the services given, the inputs set before `start`.
    explicit JiraProductDiscoveryAdapter(JpdServices &services, QObject *parent = nullptr);
    ~JiraProductDiscoveryAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    void start();

    JiraProductDiscoveryBloc *bloc() const { return m_bloc.get(); }
    QString heading() const;
    QVariantList cards() const;
    QVariantList lanes() const;
    QVariantList views() const;
    QString message() const;

    Q_INVOKABLE void retry();
    /// Shows the view unless it is not available.
    Q_INVOKABLE void changeView(const QString &viewId);
    Q_INVOKABLE void search(const QString &text);
    /// The app's text of the key, else the fallback.
    QString translate(const QString &key, const QString &fallback) const;

Q_SIGNALS:
    void inputsChanged();

private:
    void load();

    JpdServices *m_services = nullptr;
    double m_projectId = -1;
    QString m_title;
    BlocPtr<JiraProductDiscoveryBloc> m_bloc;
};
