// Serves the fake Jira's store on 127.0.0.1 until killed, for trying the app without a
// real site: ./dev fake-jira [--cloud | --data-center] [--issues N] [--projects N] [--filters N] [--fields N]
// [--latency MS] [--page-cap N] [--business-rows N] [--calendar-issues N] [--ideas N] [--assets-objects N] [--assets-types N] [--port N] [--password SECRET]. Without --cloud or --data-center it serves one site of each; with a
// Cloud site also the AI backend's socket.

#include "core/clock/clock.h"
#include "support/fake_jira/ai_socket_host.h"
#include "support/fake_jira/assets/asset_field_seed.h"
#include "support/fake_jira/attachment_seed.h"
#include "support/fake_jira/create_routes.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/fake_tempo_cloud.h"
#include "support/fake_jira/field_view_seeds.h"
#include "support/fake_jira/filter_seed.h"
#include "support/fake_jira/project_seed.h"
#include "support/fake_jira/reference_seed.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/push_routes.h"
#include "support/fake_jira/transition_screen_routes.h"
#include "support/fake_jira/test_certificates.h"
#include "support/fake_jira/update_document_routes.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>

#include <cstdio>
#include <memory>

namespace {

using fake_jira::FakeJira;

/// A whole-number option: its name, what it means, the name of its value, its default and its largest value.
struct CountOption
{
    const char *name;
    const char *help;
    const char *valueName;
    const char *fallback;
    uint limit;
};

const CountOption kCountOptions[] = {
    {"port", "Port of the first site; a second site takes the next one (default: free ports).", "port", "0", 65534},
    {"issues", "Issues in each site's store (default: 300).", "count", "300", 1000000},
    {"projects", "Projects in each site's store, the four demo ones included (default: 4).", "count", "4", 100000},
    {"filters", "Saved filters on each site, the five demo ones included (default: 30).", "count", "30", 10000},
    {"fields", "Custom fields in each site's store, the demo ones included (default: the demo ones alone).", "count", "0",
     100000},
    {"versions", "Versions TRL holds beside its own (default: 0).", "count", "0", 100000},
    {"latency", "Milliseconds every answer waits (default: 0).", "ms", "0", 600000},
    {"page-cap", "Most issues a search page holds, fewer than asked when lower (default: 0, no cap).", "count", "0", 1000},
    {"business-rows", "Further issues of the business project BP, for its List tab (default: 0).", "count", "0", 100000},
    {"calendar-issues", "Dated issues of BP around today, for its calendar (default: 0).", "count", "0", 100000},
    {"ideas", "Ideas of the Cloud product-discovery project PD; 0: no such project (default: 40).", "count", "40", 100000},
    {"assets-objects", "Laptops of the Assets store (default: 60).", "count", "60", 100000},
    {"assets-types", "Further top-level object types of the IT schema (default: 0).", "count", "0", 100000},
};

/// The whole-number options' values, or none when one is not a whole number in its range.
std::optional<QHash<QString, uint>> countsOf(const QCommandLineParser &parser)
{
    QHash<QString, uint> counts;
    for (const CountOption &count : kCountOptions) {
        bool ok = false;
        const uint value = parser.value(QString::fromLatin1(count.name)).toUInt(&ok);
        if (!ok || value > count.limit)
            return std::nullopt;
        counts.insert(QString::fromLatin1(count.name), value);
    }
    return counts;
}

QString describe(FakeJira &site)
{
    const FakeJira::Login &demo = site.login();
    const FakeJira::Login &sam = site.restrictedLogin();
    if (site.options().deployment == FakeJira::Deployment::Cloud) {
        return QStringLiteral("Fake Jira Cloud at %1\n"
                              "  e-mail: %2   API token: %3\n"
                              "  second user, who cannot see the OPS project: %4   API token: %5\n"
                              "  to sign in with a token on this loopback site: TRELLIQ_CLOUD_HOST_SUFFIXES=127.0.0.1 ./dev run\n"
                              "  Assets: cookie accounts read through the site's gateway %1/gateway/api; for token accounts'\n"
                              "    attachments the same: TRELLIQ_ASSETS_GATEWAY_URL=%1/gateway/api\n")
            .arg(site.baseUrl().toString(), demo.email, demo.apiToken, sam.email, sam.apiToken);
    }
    return QStringLiteral("Fake Jira Data Center at %1\n"
                          "  user name: %2   password: %3   personal access token: %4\n"
                          "  second user, who cannot see the OPS project: %5   password: %6\n")
        .arg(site.baseUrl().toString(), demo.username, demo.password, demo.personalAccessToken, sam.username, sam.password);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fake_jira"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Fake Jira sites with demo content, on 127.0.0.1."));
    parser.addHelpOption();
    for (const CountOption &count : kCountOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(count.name), QString::fromLatin1(count.help),
                                            QString::fromLatin1(count.valueName), QString::fromLatin1(count.fallback)));
    const QCommandLineOption cloudOption(QStringLiteral("cloud"), QStringLiteral("Serve only the Jira Cloud site."));
    const QCommandLineOption dataCenterOption(QStringLiteral("data-center"), QStringLiteral("Serve only the Data Center site."));
    const QCommandLineOption passwordOption(
        QStringLiteral("password"),
        QStringLiteral("The demo user's password (default: $FAKE_JIRA_PASSWORD, else the built-in demo password)."),
        QStringLiteral("password"));
    parser.addOptions({cloudOption, dataCenterOption, passwordOption});
    parser.process(app);

    const std::optional<QHash<QString, uint>> counts = countsOf(parser);
    if (!counts) {
        QStringList names;
        for (const CountOption &count : kCountOptions)
            names << QStringLiteral("--") + QString::fromLatin1(count.name);
        std::fprintf(stderr, "fake_jira: %s take whole numbers in range\n", qPrintable(names.join(QStringLiteral(", "))));
        return 2;
    }
    const auto count = [&](const char *name) { return int(counts->value(QString::fromLatin1(name))); };

    SystemClock clock;
    QList<FakeJira::Deployment> deployments;
    if (!parser.isSet(cloudOption))
        deployments << FakeJira::Deployment::DataCenter;
    if (!parser.isSet(dataCenterOption))
        deployments << FakeJira::Deployment::Cloud;
    QString password = parser.value(passwordOption);
    if (password.isEmpty())
        password = qEnvironmentVariable("FAKE_JIRA_PASSWORD");

    std::vector<std::unique_ptr<FakeJira>> sites;
    for (FakeJira::Deployment deployment : deployments) {
        FakeJira::Options options;
        options.deployment = deployment;
        options.issues = count("issues");
        options.clock = &clock;
        options.latency = std::chrono::milliseconds(count("latency"));
        options.pageCap = count("page-cap");
        options.businessRows = count("business-rows");
        options.calendarIssues = count("calendar-issues");
        options.ideas = count("ideas");
        options.assetsObjects = count("assets-objects");
        options.assetsTypes = count("assets-types");
        auto site = std::make_unique<FakeJira>(options);
        fake_jira::CreateRoutes::install(*site);
        if (!password.isEmpty())
            site->login().password = password;
        // The workflow steps with a screen, so that the transition screen can be reached by taps.
        fake_jira::TransitionScreenRoutes::install(*site);
        // An epic with its children, so that epic links and the epic views have something to show.
        fake_jira::EpicSeed::add(*site->seed(), 4);
        // An issue with one attachment of every kind of tile.
        fake_jira::AttachmentSeed::add(*site->seed());
        // An Assets field on TRL-1, so that its chip opens the object's screen.
        fake_jira::AssetFieldSeed::add(*site->seed());
        fake_jira::ProjectSeed::add(*site->seed(), count("projects"));
        fake_jira::FilterSeed::add(*site->seed()->savedFilters, count("filters"));
        fake_jira::ReferenceSeed::addFields(*site->seed(), count("fields"));
        site->seed()->tools->addVersions(count("versions"));
        const quint16 wanted = count("port") == 0 ? 0 : quint16(count("port") + int(sites.size()));
        if (!site->start(wanted)) {
            std::fprintf(stderr, "fake_jira: cannot listen on 127.0.0.1:%u\n", unsigned(wanted));
            return 1;
        }
        std::fputs(qPrintable(describe(*site)), stdout);
        sites.push_back(std::move(site));
    }

    // Cloud accounts register for push with the brand's backend, not the site: a stand-in serves it.
    FakeJira::Options backendOptions;
    backendOptions.seed = false;
    // The app sends credentials to its backend over HTTPS only; the backend checks none itself.
    backendOptions.https = true;
    backendOptions.requireLogin = false;
    FakeJira backend(backendOptions);
    if (deployments.contains(FakeJira::Deployment::Cloud)) {
        fake_jira::PushRoutes::installCloudBackend(backend);
        if (!backend.start()) {
            std::fprintf(stderr, "fake_jira: cannot start the cloud backend stand-in\n");
            return 1;
        }
        std::fputs(qPrintable(QStringLiteral("  cloud backend stand-in: %1/\n").arg(backend.baseUrl().toString())), stdout);
    }
    // The maker's update-information file, which the app reads from its file host over HTTPS.
    FakeJira fileHost(backendOptions);
    fake_jira::UpdateDocumentRoutes::install(fileHost);
    if (!fileHost.start()) {
        std::fprintf(stderr, "fake_jira: cannot start the update file host stand-in\n");
        return 1;
    }
    std::fputs(qPrintable(QStringLiteral("  update file host stand-in: TRELLIQ_UPDATE_FILE_HOST=%1\n"
                                         "    its certificate is signed by the test CA %2, which the system must trust\n")
                              .arg(fileHost.baseUrl().toString(), fake_jira::TestCertificates::caPath())),
               stdout);
    // The AI chat of Cloud accounts streams its answers from this socket.
    fake_jira::AiSocketHost aiBackend;
    if (deployments.contains(FakeJira::Deployment::Cloud)) {
        if (!aiBackend.start()) {
            std::fprintf(stderr, "fake_jira: cannot start the AI backend stand-in\n");
            return 1;
        }
        std::fputs(qPrintable(QStringLiteral("  AI backend stand-in (wss): TRELLIQ_AI_BACKEND_HOST=%1\n"
                                             "    its certificate is signed by the test CA %2, which the system must trust\n")
                                  .arg(aiBackend.host(), fake_jira::TestCertificates::caPath())),
                   stdout);
    }
    // Tempo Cloud: its API and app hosts over HTTPS, with the week of today seeded.
    const QDate today = QDate::currentDate();
    fake_jira::FakeTempoCloud tempoCloud(today.addDays(1 - today.dayOfWeek()));
    if (deployments.contains(FakeJira::Deployment::Cloud)) {
        if (!tempoCloud.start()) {
            std::fprintf(stderr, "fake_jira: cannot start the Tempo Cloud stand-in\n");
            return 1;
        }
        std::fputs(qPrintable(QStringLiteral("  Tempo Cloud stand-in: TRELLIQ_TEMPO_CLOUD_API_URL=%1 TRELLIQ_TEMPO_CLOUD_APP_URL=%2\n"
                                             "    its demo token: %3 (its certificate is signed by the test CA %4)\n")
                                  .arg(tempoCloud.apiUrl().toString(), tempoCloud.appUrl().toString(),
                                       fake_jira::FakeTempoCloud::demoToken, fake_jira::TestCertificates::caPath())),
                   stdout);
    }
    std::fputs(qPrintable(QStringLiteral("Each site holds %1 issues in %2 projects%3.\n")
                              .arg(count("issues"))
                              .arg(sites.front()->seed()->projects.size())
                              .arg(count("latency") ? QStringLiteral(" and answers after %1 ms").arg(count("latency")) : QString())),
               stdout);
    std::fflush(stdout);
    return app.exec();
}
