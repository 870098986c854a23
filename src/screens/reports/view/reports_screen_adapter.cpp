/*
 * Feeds the reports tab from a ReportsBloc and handles the taps on its tiles. Once QML has set the
 * properties, componentComplete finds the services and calls start, which makes the bloc, follows
 * its states and asks for the board's reports. viewOf turns a state into tiles and keeps the same
 * list in m_shown; tapReport looks its row up there, so both must keep the same order.
 */
#include "screens/reports/view/reports_screen_adapter.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "network/app_service/api_service.h"
#include "screens/reports/bloc/reports_bloc.h"
#include "screens/reports/reports_screens.h"
#include "screens/reports/reports_services.h"
#include "screens/reports/view/report_page.h"

#include <QQmlEngine>
#include <QVariantList>

ReportsScreenAdapter::ReportsScreenAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

ReportsScreenAdapter::ReportsScreenAdapter(ReportsServices &services, QObject *parent)
    : BlocAdapter(parent)
    , m_services(&services)
{
}

ReportsScreenAdapter::~ReportsScreenAdapter() = default;

void ReportsScreenAdapter::componentComplete()
{
    // Without an engine the services given to the constructor stay in use. One of the two ways
    // must have set m_services before start, which dereferences it.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<ReportsServices>().get();
    start();
}

void ReportsScreenAdapter::start()
{
    m_bloc = makeBloc<ReportsBloc>(m_services->api);
    // Followed before the event is added, so that the states of this first load reach the view.
    follow(*m_bloc, [this](const ReportsState &state) { return viewOf(state); });
    model::Board board;
    bool hasId = false;
    const qint64 id = m_board.value(QStringLiteral("id")).toLongLong(&hasId);
    // A record whose "id" is missing or not a number leaves board.id untouched.
    if (hasId)
        board.id = id;
    m_bloc->add(GetReportsOfABoardInAProject{board});
}

StateView ReportsScreenAdapter::viewOf(const ReportsState &state)
{
    const auto *loaded = std::get_if<ReportsLoaded>(&state);
    if (!loaded) {
        // Emptied together with the tiles, so a tap that arrives during a load finds no row and
        // does nothing.
        m_shown.clear();
        return {QStringLiteral("ReportsInitial"), {}};
    }
    m_shown = loaded->reports;
    QVariantList tiles;
    for (const model::Report &report : m_shown) {
        // There are three cases: true is shown plainly, false is faded and gives its reason, and
        // an unset value is faded without one. Only an explicit false stops tapReport from opening
        // the page.
        const bool inapplicable = report.isApplicable == false;
        tiles << QVariantMap{{QStringLiteral("name"), report.name.value_or(QString())},
                             {QStringLiteral("description"), report.description.value_or(QString())},
                             {QStringLiteral("image"), report.imageUri.value_or(QString())},
                             {QStringLiteral("faded"), report.isApplicable != true},
                             {QStringLiteral("inapplicable"), inapplicable},
                             {QStringLiteral("reason"), inapplicable ? report.inapplicableReason.value_or(QString())
                                                                     : QString()}};
    }
    return {QStringLiteral("ReportsLoaded"), {{QStringLiteral("reports"), tiles}}};
}

void ReportsScreenAdapter::tapReport(int row)
{
    if (row < 0 || row >= m_shown.size())
        return;
    const model::Report report = m_shown.at(row);
    if (report.isApplicable == false) {
        run(m_services->dialogs.alertDialog(report.inapplicableReason.value_or(QString()),
                                            report.inapplicableDescription.value_or(QString()),
                                            {QString(), QStringLiteral("okay")}),
            [](Dialogs::Answer) {});
        return;
    }
    const QString url = reportPageUrl(m_services->api.currentBaseUrl(), m_project.value(QStringLiteral("key")).toString(),
                                      m_board.value(QStringLiteral("id")).toLongLong(), report.urlName.value_or(QString()));
    SheetOptions options;
    options.showTitleBar = false;
    options.useSafeArea = true;
    run(m_services->navigator.showDialogOrBottomSheet(
            reports_screens::pageSheetName,
            {{QStringLiteral("url"), url}, {QStringLiteral("title"), report.name.value_or(QString())}}, options),
        [](const QVariant &) {});
}
