// Serves the fake Jira's seed on 127.0.0.1 until killed, for trying the app without a
// real site: ./dev fake-jira [--port N] [--cloud] [--password SECRET]

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/push_routes.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fake_jira"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A fake Jira site with demo content, on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (default: any free port)."),
                                        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption cloudOption(QStringLiteral("cloud"), QStringLiteral("Act as Jira Cloud instead of Data Center."));
    const QCommandLineOption passwordOption(
        QStringLiteral("password"),
        QStringLiteral("The demo user's password (default: $FAKE_JIRA_PASSWORD, else the built-in demo password)."),
        QStringLiteral("password"));
    parser.addOptions({portOption, cloudOption, passwordOption});
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        std::fprintf(stderr, "fake_jira: --port must be a number from 0 to 65535\n");
        return 2;
    }

    fake_jira::FakeJira::Options options;
    options.deployment = parser.isSet(cloudOption) ? fake_jira::FakeJira::Deployment::Cloud
                                                   : fake_jira::FakeJira::Deployment::DataCenter;
    fake_jira::FakeJira jira(options);
    if (parser.isSet(passwordOption))
        jira.login().password = parser.value(passwordOption);
    else if (const QString fromEnvironment = qEnvironmentVariable("FAKE_JIRA_PASSWORD"); !fromEnvironment.isEmpty())
        jira.login().password = fromEnvironment;

    if (!jira.start(quint16(port))) {
        std::fprintf(stderr, "fake_jira: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }

    // Cloud accounts register for push with the brand's backend, not the site: a stand-in serves it.
    fake_jira::FakeJira::Options backendOptions;
    backendOptions.seed = false;
    // The app sends credentials to its backend over HTTPS only; the backend checks none itself.
    backendOptions.https = true;
    backendOptions.requireLogin = false;
    fake_jira::FakeJira backend(backendOptions);
    if (parser.isSet(cloudOption)) {
        fake_jira::PushRoutes::installCloudBackend(backend);
        if (!backend.start()) {
            std::fprintf(stderr, "fake_jira: cannot start the cloud backend stand-in\n");
            return 1;
        }
    }

    const fake_jira::FakeJira::Login &login = jira.login();
    const QString text = QStringLiteral(
        "Fake Jira (%1) at %2\n"
        "  user name: %3   password: %4\n"
        "  e-mail: %5   API token: %6\n"
        "  personal access token: %7\n")
        .arg(parser.isSet(cloudOption) ? QStringLiteral("Cloud") : QStringLiteral("Data Center"),
             jira.baseUrl().toString(), login.username, login.password, login.email, login.apiToken,
             login.personalAccessToken);
    std::fputs(qPrintable(text), stdout);
    if (parser.isSet(cloudOption))
        std::fputs(qPrintable(QStringLiteral("  cloud backend stand-in: %1/\n").arg(backend.baseUrl().toString())), stdout);
    std::fflush(stdout);
    return app.exec();
}
