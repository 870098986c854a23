#pragma once

#include "core/bloc/bloc.h"
#include "model/boards/reports_response.h"
#include "network/extensions/boards/reports_api_calls.h"
#include "screens/reports/bloc/reports_event.h"
#include "screens/reports/bloc/reports_state.h"

#include <optional>

/// The reports of the project screen's board. A failed load shows the last
/// reports of the same board, none of another; an answer overtaken by a
/// newer load (another board, say) is dropped.
class ReportsBloc : public Bloc<ReportsEvent, ReportsState>
{
public:
    explicit ReportsBloc(ApiService &api);

protected:
    ~ReportsBloc() override = default;

    QCoro::Task<> onEvent(ReportsEvent event) override;

private:
    ReportsApiCalls m_calls;
    /// The last successful answer and the board it was for.
    std::optional<model::ReportsResponse> m_last;
    std::optional<qint64> m_lastBoard;
    quint64 m_loads = 0;
};
