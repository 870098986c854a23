#pragma once

#include "core/bloc_adapter/bloc_adapter.h"

#include <QCoroTask>
#include <QQmlParserStatus>
#include <QVariantList>

class Navigator;
struct BoardViewServices;

/// Opens the quick-filter sheet of the board (or of the backlog) and completes when it closes.
QCoro::Task<QVariant> showFilterDialog(Navigator &navigator, bool isBacklog = false);

/// The quick-filter sheet: one check box per quick filter of the board's (or the backlog's)
/// loaded state, in its order; a toggle sends that filter's choice and the row follows the
/// component's next state. Empty while the component is not loaded.
class BoardFilterSheetAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool isBacklog MEMBER m_isBacklog NOTIFY inputsChanged)
    /// Each { name, selected }.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
public:
    explicit BoardFilterSheetAdapter(QObject *parent = nullptr);
    explicit BoardFilterSheetAdapter(BoardViewServices &services, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    void start();

    QVariantList rows() const;
    Q_INVOKABLE void toggle(int row);

Q_SIGNALS:
    void inputsChanged();

private:
    BoardViewServices *m_services = nullptr;
    bool m_isBacklog = false;
};
