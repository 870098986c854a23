#pragma once

#include "core/bloc/bloc_base.h"
#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/dashboard_screen/bloc/dashboard_screen_state.h"

class DashboardScreenBloc;

/// An in-app Jira page view's own DashboardScreenBloc, made with the view and
/// closed with it, and what the view draws over its page by the bloc's state.
///
/// Kinds: "DashboardScreenInitial" and "DashboardScreenLoaded", with data
/// "overlay": "none" (nothing over the page) or "box" (an empty box as high
/// as the page).
class DashboardScreenAdapter : public BlocAdapter
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit DashboardScreenAdapter(QObject *parent = nullptr);
    ~DashboardScreenAdapter() override;

    DashboardScreenBloc &bloc() { return *m_bloc; }

    static StateView viewOf(const dashboard_screen::DashboardScreenState &state);

private:
    BlocPtr<DashboardScreenBloc> m_bloc;
};
