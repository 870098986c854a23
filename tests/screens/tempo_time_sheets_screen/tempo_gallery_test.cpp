// The Tempo screens signed in to the fake Cloud site at phone, tablet and desktop sizes
// in both modes: the menu, the timesheet frame with its add sheet, the token pages
// (empty, typed, checking, invalid) and the trackers' page. Each shot goes through
// the shared checks. With TRELLIQ_SCREENSHOTS=DIR each is saved as DIR/tempo_<case>_<mode>.png.
#include "../project_mode_view_screen/project_app_flow_test.h"

#include "core/navigation/navigator.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"
#include "qml/app_gallery.h"
#include "qml/shot_checks.h"
#include "support/fake_jira/fake_tempo_cloud.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/test_certificates.h"
#include "support/scoped_env.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using fake_jira::FakeTempoCloud;
using testing_support::waitUntil;

class TempoGallery : public testing_support::AppGallery<ProjectAppFlowTest>
{
protected:
    TempoGallery()
        : AppGallery(QStringLiteral("tempo"))
    {
        useCloud();
    }

    void prepare() override
    {
        AppGallery::prepare();
        ASSERT_TRUE(tempo.start());
        apiHost.emplace("TRELLIQ_TEMPO_CLOUD_API_URL", tempo.apiUrl().toString().toUtf8());
        scope->app->api().setTrust({{}, {fake_jira::TestCertificates::ca()}});
        scope->app->api().setTokenHosts({tempo.apiUrl(), tempo.appUrl()});
    }

    void open(const QString &name, const QString &shown)
    {
        scope->app->navigator().push(name);
        ASSERT_TRUE(waitForItem(shown));
    }

    FakeTempoCloud tempo{QDate(2024, 3, 11)};
    std::optional<testing_support::ScopedEnv> apiHost;
};

TEST_P(TempoGallery, MenuFrameTokenPagesAndTrackers)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingSkip")));
    // The menu and the frame are home page content, as the shell shows them, once it shows its own.
    ASSERT_TRUE(waitForItem(QStringLiteral("issueListTitleTap")));
    TempoServices &services = *scope->services.get<TempoServices>();
    services.setHomeScreen(HomePages::fresh(QStringLiteral("tempoMenu")));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoMyWork")));
    ASSERT_NO_FATAL_FAILURE(shoot("menu"));
    tap(QStringLiteral("tempoMyWork"));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoAdd")));
    ASSERT_NO_FATAL_FAILURE(shoot("timesheets"));
    tap(QStringLiteral("tempoAdd"));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoPlanTime")));
    ASSERT_NO_FATAL_FAILURE(shoot("addSheet", false));
    tap(QStringLiteral("tempoPlanTime"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("planTempoTimeScreen"); }));

    ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("tempoToken"), QStringLiteral("tempoAuthenticate")));
    ASSERT_NO_FATAL_FAILURE(shoot("authenticate"));
    ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("tempoGenerateToken"), QStringLiteral("tempoTokenField")));
    ASSERT_NO_FATAL_FAILURE(shoot("tokenEmpty"));
    type(QStringLiteral("logTimeFieldInput"), QStringLiteral("not-the-token"));
    ASSERT_NO_FATAL_FAILURE(shoot("tokenTyped"));
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    tempo.api().addFault("GET", QStringLiteral("/4/globalconfiguration"), fake_jira::Fault::normal().heldBy(hold).times(1));
    tap(QStringLiteral("tempoTokenSave"));
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    ASSERT_TRUE(waitForItem(QStringLiteral("tempoTokenChecking")));
    ASSERT_NO_FATAL_FAILURE(shoot("tokenChecking"));
    hold->release();
    ASSERT_TRUE(waitForItem(QStringLiteral("dialogSubmit")));
    ASSERT_NO_FATAL_FAILURE(shoot("tokenInvalid", false));
    tap(QStringLiteral("dialogSubmit"));
    ASSERT_TRUE(waitForDialogGone());

    ASSERT_NO_FATAL_FAILURE(open(QStringLiteral("tempoTrackers"), QStringLiteral("tempoTrackersClose")));
    ASSERT_NO_FATAL_FAILURE(shoot("trackers"));
}

INSTANTIATE_TEST_SUITE_P(Modes, TempoGallery, testing_support::galleryModes(), testing_support::galleryModeName);

} // namespace
