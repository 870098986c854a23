#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class JiraProductDiscoveryAdapter;
class JiraProductDiscoveryBloc;

/// What the sort, group-by and fields sheets have in common: the screen they open over, set at
/// each opening (which starts the sheet's lists afresh), the search text and the evaluation that
/// follows each change. The sheet's state is gone with it; its changes stand in the component.
class JpdSheetController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A sheet's controller is one of the sheets.")
    Q_PROPERTY(JiraProductDiscoveryAdapter *discovery READ discovery WRITE setDiscovery NOTIFY changed)
    /// The search field's text; emptied by the sheet itself after some taps.
    Q_PROPERTY(QString searchText READ searchText NOTIFY changed)
public:
    using QObject::QObject;

    JiraProductDiscoveryAdapter *discovery() const;
    void setDiscovery(JiraProductDiscoveryAdapter *discovery);
    QString searchText() const { return m_search; }

    /// The app's text of the key, else the fallback.
    Q_INVOKABLE QString text(const QString &key, const QString &fallback) const;
    /// A user's edit of the search text.
    Q_INVOKABLE void search(const QString &text);

Q_SIGNALS:
    void changed();

protected:
    JiraProductDiscoveryBloc *bloc() const;
    /// The lists at opening, from the component's present state.
    virtual void open() = 0;
    /// The search text changed: to `m_search`.
    virtual void searched() = 0;
    /// Has the component evaluate the view again (and save it when the view saves itself).
    void evaluate();

    QString m_search;

private:
    QPointer<JiraProductDiscoveryAdapter> m_discovery;
};
