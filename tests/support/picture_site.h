#pragma once

#include "core_widgets/core_widget_services.h"
#include "core_widgets/image/image_loader.h"
#include "network/app_service/api_service.h"
#include "support/fake_jira/fake_jira.h"
#include "support/memory_key_value_store.h"
#include "support/theme_scope.h"

#include <QBuffer>
#include <QImage>
#include <QQuickWindow>

#include <memory>
#include <optional>

namespace testing_support {

/// The pictures of the signed-in account's site for the scope's image loader, for picture
/// items in a shown window: "/avatar" is blue, its answers held until a test lets them go,
/// "/other" red.
struct PictureSite
{
    /// Starts the site and gives `engine` the theme's scope with the loader; false when the
    /// site did not start.
    bool start(QObject &engine)
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        fake_jira::FakeJira::Options options;
        options.seed = false;
        site = std::make_unique<fake_jira::FakeJira>(options);
        if (!site->start())
            return false;
        site->route("GET", QStringLiteral("/avatar"), [](const auto &, const auto &) { return png(Qt::blue); });
        site->route("GET", QStringLiteral("/other"), [](const auto &, const auto &) { return png(Qt::red); });
        site->addFault("GET", QStringLiteral("/avatar"), fake_jira::Fault::normal().heldBy(hold));
        ApiAccount signedIn;
        signedIn.baseUrl = site->baseUrl().toString();
        signedIn.authenticationType = QStringLiteral("Basic");
        signedIn.authentication = QString::fromLatin1(site->basicAuthorization());
        account = signedIn;
        api.resetSharedClient();
        theme.services.registerSingleton<CoreWidgetServices>(std::make_shared<CoreWidgetServices>(
            theme.clock, theme.manager, store, std::make_shared<ImageLoader>(api)));
        theme.attach(engine);
        return true;
    }

    /// A PNG of one colour, 8 x 8.
    static fake_jira::FakeResponse png(Qt::GlobalColor colour)
    {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(colour);
        fake_jira::FakeResponse response;
        QBuffer buffer(&response.body);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        response.withHeader("Content-Type", "image/png");
        return response;
    }

    qsizetype asked(const char *path) const { return site->requestsTo(QString::fromLatin1(path)).size(); }

    std::unique_ptr<fake_jira::FakeJira> site;
    std::shared_ptr<fake_jira::AnswerHold> hold = std::make_shared<fake_jira::AnswerHold>();
    std::optional<ApiAccount> account;
    ApiService api{{[this] { return account; }, {}, {}}};
    ThemeScope theme;
    std::shared_ptr<MemoryKeyValueStore> store = std::make_shared<MemoryKeyValueStore>();
};

} // namespace testing_support
