#pragma once

#include "core/bloc/bloc_base.h"
#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/reports/bloc/reports_state.h"

#include <QQmlParserStatus>

class ReportsBloc;
struct ReportsServices;

/// The reports tab over a ReportsBloc of its own, made with the tab (one per
/// board) and closed with it: a tile per report; a tap opens the report's page
/// in a sheet, or says why it does not apply.
///
/// Kinds: "ReportsInitial" (placeholder rows) and "ReportsLoaded" with
/// "reports": per tile "name", "description", "image", "faded" (not marked
/// applicable) and "reason" (shown after the name when it does not apply; empty otherwise).
class ReportsScreenAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The project record: "key" is used.
    Q_PROPERTY(QVariantMap project MEMBER m_project NOTIFY inputsChanged)
    /// The selected board: "id" is used.
    Q_PROPERTY(QVariantMap board MEMBER m_board NOTIFY inputsChanged)
public:
    explicit ReportsScreenAdapter(QObject *parent = nullptr);
    explicit ReportsScreenAdapter(ReportsServices &services, QObject *parent = nullptr);
    ~ReportsScreenAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    void start();

    ReportsBloc *bloc() const { return m_bloc.get(); }

    /// A tap on a tile, by its place in "reports".
    Q_INVOKABLE void tapReport(int row);

Q_SIGNALS:
    void inputsChanged();

private:
    StateView viewOf(const ReportsState &state);

    ReportsServices *m_services = nullptr;
    BlocPtr<ReportsBloc> m_bloc;
    QVariantMap m_project;
    QVariantMap m_board;
    QList<model::Report> m_shown;
};
