/*
 * Answers each request with a loading state, then awaits the call and ends in a loaded or an error
 * state.
 */
#include "screens/inisght_details_screen/insight_details_screen_bloc.h"

#include "network/extensions/search/element_connect_api_calls.h"

InsightDetailsScreenBloc::InsightDetailsScreenBloc(ApiService &api)
    : Bloc(InsightDetailsScreenInitial{})
    , m_api(api)
{
}

QCoro::Task<> InsightDetailsScreenBloc::onEvent(InsightDetailsScreenEvent event)
{
    const LoadDetailsRequest request = std::get<LoadDetailsRequest>(event);
    emit(InsightDetailsScreenLoading{});
    ElementConnectApiCalls calls(m_api);
    const Result<model::assets::insight::InsightDetailsResponse> read =
        co_await calls.getInsightNew(request.id, request.objectId, request.workspaceId);
    // The serial rises with each success: loading the same object twice gives 1, then 2, so the
    // two states compare unequal.
    if (read.isError())
        emit(InsightDetailsScreenError{});
    else
        emit(InsightDetailsScreenLoaded{read.value(), ++m_serial});
}
