#pragma once

#include "core/bloc/bloc_base.h"
#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/customer_request_screen/customer_request_state.h"

#include <QQmlParserStatus>
#include <QVariant>

class CustomerRequestBloc;
struct CustomerRequestServices;

/// `CustomerRequestScreen` over a `CustomerRequestBloc` of its own: loads the types as it
/// opens, shows them (icon, name, description) or why they are missing, and closes the sheet
/// with the tapped type as JSON text.
class CustomerRequestScreenAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The issue's numeric id; none when it has no numeric id.
    Q_PROPERTY(QVariant issueId MEMBER m_issueId NOTIFY inputsChanged)
    /// The issue's service desk (Cloud lists its types).
    Q_PROPERTY(QString serviceDeskId MEMBER m_serviceDeskId NOTIFY inputsChanged)
public:
    explicit CustomerRequestScreenAdapter(QObject *parent = nullptr);
    /// For tests: the services given.
    explicit CustomerRequestScreenAdapter(CustomerRequestServices &services, QObject *parent = nullptr);
    ~CustomerRequestScreenAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    void start();

    /// The row's type goes back to the opener.
    Q_INVOKABLE void choose(int row);

    /// A type as the sheet's result carries it: what `RequestType::fromJson` reads.
    static QString resultJson(const model::RequestType &type);
    /// The address of a type's icon: Cloud's 48-pixel image, else Data Center's avatar as PNG.
    static QString iconUrl(const model::RequestType &type, const QString &baseUrl);

Q_SIGNALS:
    void inputsChanged();

private:
    StateView viewOf(const CustomerRequestState &state) const;

    CustomerRequestServices *m_services = nullptr;
    BlocPtr<CustomerRequestBloc> m_bloc;
    QVariant m_issueId;
    QString m_serviceDeskId;
};
