// The first frame of a create form's 150 field views, built from their models and shown
// offscreen, against 150 plain TextFields in the same column of the same window.
//
// Each kind runs several times in this process, each in a new engine and window; the medians
// and their ratio are printed.

#include "core/clock/clock.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core_widgets/core_widget_services.h"
#include "core_widgets/fields/builders/handle_fields_screen.h"
#include "core_widgets/fields/skeletons/field_analytics.h"
#include "core_widgets/fields/skeletons/field_dates.h"
#include "core_widgets/fields/skeletons/field_session.h"
#include "core_widgets/fields/skeletons/form_host.h"
#include "core_widgets/fields/widgets/field_form_view.h"
#include "core_widgets/fields/widgets/field_view_services.h"
#include "core_widgets/image/image_loader.h"
#include "core_widgets/seach_bottom_sheet/api_search_calls.h"
#include "local_data/preferences/key_value_store.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "network/app_service/api_service.h"
#include "network/extensions/attachments/issue_links_api_calls.h"
#include "network/extensions/search/element_connect_api_calls.h"
#include "network/extensions/search/search_api_calls.h"
#include "theme/theme.h"
#include "theme_manager/theme_cubit.h"
#include "theme_manager/theme_manager.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <boost/json.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace json = boost::json;

// Compares two QML scenes by the time to their first complete frame. `createMeta` writes the
// form's description as JSON, the builder turns it into field models, and `BenchHost` keeps them
// for main. Main then puts theme, images and stores into one scope and calls `firstFrameMs` in
// turn for the plain scene and for a `FieldFormView` over those models. The small classes before
// it give the builder and views fixed answers, without a real session or disk. The models must be
// built and counted before the first timed run.
constexpr int kFields = 150;
// Odd, so the median is a real middle run: index 7 / 2 = 3 of the sorted times.
constexpr int kRuns = 7;

// Texts, numbers, choices, multiple choices, users, dates and date-times, as a busy screen mixes them.
std::string createMeta()
{
    // The list is walked with n % 7, so the 7 must follow its length. 150 fields make 21 full
    // rounds and 3 more, which gives the first three kinds 22 fields and the others 21.
    static const char *customs[] = {"textfield", "float", "select", "multiselect", "userpicker", "datepicker", "datetime"};
    json::object fields;
    for (int n = 0; n < kFields; ++n) {
        const std::string id = "customfield_" + std::to_string(10000 + n);
        json::array options;
        // Option ids are n * 100 + o, so they stay distinct across fields: field 3 has 300 to 307.
        // Text, number and date fields get the eight options too.
        for (int o = 0; o < 8; ++o)
            options.push_back({{"value", "Option " + std::to_string(o)}, {"id", std::to_string(n * 100 + o)}});
        // The object's key, `key` and `fieldId` are the same id, from customfield_10000 to
        // customfield_10149, and `customId` is its number. Each fifth field is required, 30 in
        // total.
        fields[id] = json::object{
            {"required", n % 5 == 0},
            {"schema", {{"type", "option"},
                        {"custom", std::string("com.atlassian.jira.plugin.system.customfieldtypes:") + customs[n % 7]},
                        {"customId", 10000 + n}}},
            {"name", "Field " + std::to_string(n)},
            {"key", id},
            {"fieldId", id},
            {"operations", {"set"}},
            {"allowedValues", std::move(options)}};
    }
    json::object issueType{{"id", "10001"}, {"name", "Task"}, {"fields", std::move(fields)}};
    json::object project{{"id", "10000"}, {"key", "OPS"}, {"issuetypes", json::array{std::move(issueType)}}};
    return json::serialize(json::object{{"projects", json::array{std::move(project)}}});
}

class BenchSession final : public FieldSession
{
public:
    bool isCloud() const override { return true; }
    QString baseUrl() const override { return QStringLiteral("https://jira.example.com"); }
    FieldUser currentUser() const override { return {}; }
    std::optional<QString> translate(const QString &) const override { return std::nullopt; }
};

class BenchDates final : public FieldDates
{
public:
    QTimeZone timeZone() const override { return QTimeZone::utc(); }
    QString formatCommonDate(const QString &isoText, bool) const override { return isoText; }
    QString shortTime(QTime time) const override { return time.toString(); }
};

class BenchAnalytics final : public FieldAnalytics
{
public:
    void logEvent(const QString &, const QVariantMap &) override {}
};

// Catches the builder's result. The list stays here after the builder is gone, and main reads it
// from `models`.
class BenchHost final : public FormHost
{
public:
    FieldModels models;
    void fieldsBuilt(ScreensEnum, FieldModels built, const QList<model::screen_order::SortedTabs> &,
                     std::function<void()>) override
    {
        // The sorted tabs and the callback are dropped, and the callback is never run.
        models = std::move(built);
    }
    void fieldUpdated(ScreensEnum, int, FieldModelPtr) override {}
    FieldModels formModels(ScreensEnum) const override { return models; }
    void rebuildFields(ScreensEnum, FieldModels) override {}
};

class MemoryStore final : public KeyValueStore
{
public:
    std::optional<QVariant> value(const QString &key) const override
    {
        const auto found = m_values.constFind(key);
        // A missing key gives nullopt, while a stored null variant still comes back as a value.
        return found == m_values.constEnd() ? std::nullopt : std::optional<QVariant>(*found);
    }
    void setValue(const QString &key, const QVariant &value) override { m_values.insert(key, value); }
    void remove(const QString &key) override { m_values.remove(key); }
    // The order is that of the hash, thus unspecified, and an empty prefix matches each key.
    QStringList keysStartingWith(const QString &prefix) const override
    {
        QStringList keys;
        for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it) {
            if (it.key().startsWith(prefix))
                keys << it.key();
        }
        return keys;
    }

private:
    QHash<QString, QVariant> m_values;
};

/// Milliseconds from making the scene's component to the window's first frame
/// once `ready` holds (a form hands its rows to the views a slice at a time).
double firstFrameMs(GetIt &scope, const QByteArray &qml, const QVariantMap &properties,
                    const std::function<bool()> &ready = [] { return true; })
{
    // Started before the engine exists, so engine start-up, QML compilation, object creation and
    // layout all count, for both kinds of scene alike.
    QElapsedTimer timer;
    timer.start();
    QQmlEngine engine;
    // Has to come before the component is created, since the views look up their services in the
    // scope.
    attachScope(engine, scope);
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    // The text comes from `qml`; the address only serves as the base for relative names and in
    // error messages.
    component.setData(qml, QUrl(QStringLiteral("qrc:/bench/Scene.qml")));
    std::unique_ptr<QObject> root(component.createWithInitialProperties(properties));
    auto *item = qobject_cast<QQuickItem *>(root.get());
    // Null when the QML did not compile or its root is no Item. The -1 returned is what main
    // checks for.
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return -1;
    }
    QQuickWindow window;
    // This sets the visual parent only; `root` still owns the item.
    item->setParentItem(window.contentItem());
    window.resize(400, 1000);
    // The root does not follow the window's size by itself, so it is sized by hand before the
    // first frame.
    item->setSize(window.size());
    QEventLoop loop;
    // Connected before `show` so that the first frame is not missed. While `ready` is false,
    // another frame is requested, since an unchanged scene would draw no more and the loop would
    // wait on. `ready` must come true in the end, as there is no time limit.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (ready())
            loop.quit();
        else
            window.update();
    });
    window.show();
    loop.exec();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    // The scene goes while its window and engine still exist, and after the time is taken, so
    // teardown is not counted.
    root.reset();
    return ms;
}

// Takes a copy, so the caller's order is kept. The list must not be empty; an even count gives the
// upper of the two middle values.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // Read when the application object is made, so it must be set before that; the graphics API
    // likewise must be chosen before the first window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);

    BenchSession session;
    BenchDates dates;
    BenchAnalytics analytics;
    BenchHost host;
    ApiService api;
    SearchApiCalls searches(api);
    IssueLinksApiCalls issueLinks(api);
    ElementConnectApiCalls elementConnect(api);
    ApiSearchCalls sheetSearches(api, QStringLiteral("Bench"));
    SystemClock clock;
    FieldContext context{session, dates, analytics, host, searches, issueLinks, elementConnect, clock};
    {
        FieldsScreenInput input;
        input.createMeta = model::field_meta::ScreenMetaResponse::fromJson(json::parse(createMeta()));
        // Both ids repeat those written by `createMeta` and must change together with them.
        input.projectId = QStringLiteral("10000");
        input.issueTypeId = QStringLiteral("10001");
        HandleFieldsScreen builder(std::move(input), context);
        // No field of this form waits for a request; the builder only yields to the event loop.
        QCoro::waitFor(builder.showScreenFields());
    }
    // A wrong count would make the comparison uneven, and the form's `ready` test, which waits for
    // exactly kFields rows, would never hold.
    if (host.models.size() != std::size_t(kFields)) {
        std::fprintf(stderr, "the form holds %zu fields, not %d\n", host.models.size(), kFields);
        return 1;
    }
    for (const FieldModelPtr &model : host.models)
        model->screensType = ScreensEnum::CreateScreen;

    // The scope the views read their theme, clock and images from.
    MemoryStore store;
    SharedPreferenceWrapper preferences(store, clock, {});
    ThemeManager manager;
    manager.configure(FlavorType::trelliq, ThemeType::LightMode);
    BlocPtr<ThemeCubit> cubit = makeBloc<ThemeCubit>(manager, preferences);
    auto theme = std::make_shared<Theme>(manager, *cubit);
    theme->setAnimated(false);
    GetIt scope;
    scope.registerSingleton<Theme>(theme);
    // These services get a store of their own, apart from the one behind the preferences. The
    // scope is shared by all runs, though each run has a new engine.
    scope.registerSingleton<CoreWidgetServices>(std::make_shared<CoreWidgetServices>(
        clock, manager, std::make_shared<MemoryStore>(), std::make_shared<ImageLoader>(api)));

    // The 150 here must equal kFields. A Repeater creates all its delegates at once, including
    // those below the 1000 pixel window, so the plain side pays for the full column. The 32 is the
    // margin of 16 above and below.
    const QByteArray plain = "import QtQuick\nimport QtQuick.Controls\n"
                             "Flickable { contentHeight: column.implicitHeight + 32; clip: true\n"
                             "  Column { id: column; x: 16; y: 16; width: parent.width - 32; spacing: 16\n"
                             "    Repeater { model: 150; TextField { width: parent ? parent.width : 0;"
                             " placeholderText: \"Field \" + index } } } }";
    const QByteArray views = "import Trelliq.FieldWidgets\nFieldForm {}";

    std::vector<double> plainMs;
    std::vector<double> viewMs;
    // The kinds alternate, so a slow spell of the machine touches both lists. One-time costs of
    // the process fall mostly on the first pass, which the median evens out.
    for (int run = 0; run < kRuns; ++run) {
        plainMs.push_back(firstFrameMs(scope, plain, {}));
        FieldViewServices services{context, sheetSearches, clock, nullptr, {}, false, false, {}};
        FieldFormView form(services);
        // Called before the timer starts; rows the form hands over later, in the event loop, are
        // timed. `form` outlives the scene, because `firstFrameMs` destroys root and engine before
        // it returns.
        form.show(host.models);
        viewMs.push_back(firstFrameMs(scope, views, {{QStringLiteral("form"), QVariant::fromValue(&form)}},
                                      [&form] { return form.fields().size() == kFields; }));
    }
    // One failed run is enough to stop: its -1 would sort to the front and shift the median
    // unnoticed.
    if (*std::min_element(plainMs.begin(), plainMs.end()) < 0 || *std::min_element(viewMs.begin(), viewMs.end()) < 0)
        return 1;
    const double plainMedian = median(plainMs);
    const double viewMedian = median(viewMs);
    std::printf("first frame of %d fields, median of %d runs: plain TextFields %.1f ms, field views %.1f ms, "
                "field views / plain %.2fx\n",
                kFields, kRuns, plainMedian, viewMedian, viewMedian / plainMedian);
    return 0;
}
