#include "core_widgets/core_widget_services.h"
#include "core_widgets/image/image_loader.h"
#include "core_widgets/seach_bottom_sheet/base_search_bottom_sheet.h"
#include "core_widgets/seach_bottom_sheet/search_calls.h"
#include "network/app_service/http_client.h"
#include "support/await.h"
#include "support/memory_key_value_store.h"
#include "support/theme_scope.h"
#include "theme_manager/app_fonts.h"

#include <boost/json.hpp>

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Trelliq_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Trelliq_CoreWidgetsPlugin)

namespace {

using testing_support::waitUntil;

QStringList &warnings()
{
    static QStringList list;
    return list;
}

QtMessageHandler previousHandler = nullptr;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type >= QtWarningMsg)
        warnings() << message;
    previousHandler(type, context, message);
}

struct GalleryCase
{
    const char *name;
    bool dark;
    QSize size;
};

class CoreWidgetsGallery : public testing::TestWithParam<GalleryCase>
{
protected:
    static void SetUpTestSuite()
    {
        AppFonts::registerAll();
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    void SetUp() override
    {
        theme.theme->setDark(GetParam().dark);
        ThemeScope::settle();
        ASSERT_EQ(theme.theme->dark(), GetParam().dark);
        theme.services.registerSingleton<CoreWidgetServices>(std::make_shared<CoreWidgetServices>(
            theme.clock, theme.manager, store, std::make_shared<ImageLoader>([] { return std::make_shared<HttpClient>(); })));
        warnings().clear();
        previousHandler = qInstallMessageHandler(collect);
    }

    void TearDown() override { qInstallMessageHandler(previousHandler); }

    /// Shows the item in a window of the case's size; saves it when screenshots are asked for.
    void showAndSave(QQuickItem *item, const QString &name)
    {
        QQuickWindow window;
        item->setParentItem(window.contentItem());
        window.resize(GetParam().size);
        item->setSize(window.size());
        window.show();
        ASSERT_TRUE(waitUntil([&] { return window.isExposed(); }));
        const QImage image = window.grabWindow();
        ASSERT_FALSE(image.isNull());
        const QString folder = qEnvironmentVariable("TRELLIQ_SCREENSHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            EXPECT_TRUE(image.save(QDir(folder).filePath(name + QLatin1Char('_') + QLatin1String(GetParam().name)
                                                         + QStringLiteral(".png"))));
        }
        item->setParentItem(nullptr);
    }

    void watch(QQmlEngine &engine)
    {
        theme.attach(engine);
        engine.addImportPath(QStringLiteral("qrc:/"));
        QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                warnings() << error.toString();
        });
    }

    ThemeScope theme;
    std::shared_ptr<MemoryKeyValueStore> store = std::make_shared<MemoryKeyValueStore>();
};

TEST_P(CoreWidgetsGallery, LoadsWithoutWarnings)
{
    {
        QQmlEngine engine;
        watch(engine);
        QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(TRELLIQ_CORE_WIDGETS_GALLERY_QML)));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        std::unique_ptr<QObject> object(component.create());
        auto *gallery = qobject_cast<QQuickItem *>(object.get());
        ASSERT_NE(gallery, nullptr);
        showAndSave(gallery, QStringLiteral("core_widgets"));
    }
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

// Answers nothing: the sheet here filters its offered items locally.
class NoCalls final : public SearchCalls
{
public:
    QCoro::Task<std::optional<boost::json::value>> searchInBottomSheet(QString) override { co_return std::nullopt; }
    QCoro::Task<std::optional<boost::json::value>> searchGroupsInBottomSheet(QString) override
    {
        co_return std::nullopt;
    }
};

TEST_P(CoreWidgetsGallery, SearchSheetLoadsWithoutWarnings)
{
    NoCalls calls;
    ArraySearchBottomSheetParams params;
    params.apiType = FieldApiTypeEnum::GetVersions;
    params.searchArray = boost::json::parse(R"([{"name":"1.0","released":true},{"name":"2.0","released":false}])")
                             .as_array();
    BaseSearchBottomSheet sheet(std::move(params), theme.clock, calls, {});
    {
        QQmlEngine engine;
        watch(engine);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Trelliq/CoreWidgets/qml/SearchBottomSheet.qml")));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        std::unique_ptr<QObject> object(
            component.createWithInitialProperties({{QStringLiteral("sheet"), QVariant::fromValue(&sheet)}}));
        auto *view = qobject_cast<QQuickItem *>(object.get());
        ASSERT_NE(view, nullptr);
        showAndSave(view, QStringLiteral("search_bottom_sheet"));
    }
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modes, CoreWidgetsGallery,
                         testing::Values(GalleryCase{"phone_light", false, {375, 1800}},
                                         GalleryCase{"phone_dark", true, {375, 1800}},
                                         GalleryCase{"tablet_light", false, {820, 1800}},
                                         GalleryCase{"tablet_dark", true, {820, 1800}}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
