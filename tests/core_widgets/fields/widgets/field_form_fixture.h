#pragma once

#include "core_widgets/core_widget_services.h"
#include "core_widgets/fields/builders/handle_fields_screen.h"
#include "core_widgets/fields/models/attachment_field_model.h"
#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/fields/models/date_time_field_model.h"
#include "core_widgets/fields/widgets/field_form_view.h"
#include "core_widgets/fields/widgets/field_row.h"
#include "core_widgets/fields/widgets/form_sheet_form.h"
#include "core_widgets/image/image_loader.h"
#include "core_widgets/seach_bottom_sheet/base_search_bottom_sheet.h"
#include "network/extensions/create/create_api_calls.h"
#include "screens/create_screen/bloc/create_body.h"

#include "field_view_fixture.h"

#include "qml/loaded_view.h"

#include "support/await.h"
#include "support/fake_jira/issue_road_routes.h"
#include "support/memory_key_value_store.h"
#include "support/theme_scope.h"
#include "support/view_probes.h"
#include "support/warning_log.h"
#include "theme_manager/app_fonts.h"

#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimeZone>
#include <QtQml/qqmlextensionplugin.h>

#include <boost/json.hpp>

#include <gtest/gtest.h>

// The first visible item under `from` whose text is `text`.
inline QQuickItem *itemWithText(QQuickItem *from, const QString &text)
{
    if (!from || !from->isVisible())
        return nullptr;
    if (from->property("text").toString() == text)
        return from;
    for (QQuickItem *child : from->childItems()) {
        if (QQuickItem *found = itemWithText(child, text))
            return found;
    }
    return nullptr;
}

/// A create form built from the fake Jira's create metadata, drawn offscreen,
/// on a Cloud (`cloud`) or Data Center site.
class FieldFormFixture : public FieldViewFixture
{
protected:
    static void SetUpTestSuite()
    {
        AppFonts::registerAll();
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    void SetUp() override
    {
        FieldViewFixture::SetUp();
        fake_jira::IssueRoadRoutes::install(*site);
        session.cloud = cloud;
        clock.setNowMs(QDateTime(QDate(2025, 6, 10), QTime(9, 0), QTimeZone::utc()).toMSecsSinceEpoch());
        theme.services.registerSingleton<CoreWidgetServices>(std::make_shared<CoreWidgetServices>(
            theme.clock, theme.manager, std::make_shared<MemoryKeyValueStore>(), std::make_shared<ImageLoader>(api)));
        testing_support::collectWarnings();
    }

    void TearDown() override
    {
        testing_support::stopCollectingWarnings();
        FieldViewFixture::TearDown();
    }

    /// The form's models from the metadata of `projectKey`'s Task, Cloud or Data Center style,
    /// with the issue's values of `prefill`.
    FieldModels build()
    {
        CreateApiCalls create(api);
        const auto meta =
            cloud ? testing_support::await(create.getCreateMetaData(projectKey, QStringLiteral("10001")))
                  : testing_support::await(create.getCreateMetaDataV9(projectKey, QStringLiteral("10001")));
        if (!meta || !*meta || !**meta)
            return {};
        FieldsScreenInput input;
        input.createMeta = **meta;
        input.isVersion9OrUp = !cloud;
        input.issueTypeId = QStringLiteral("10001");
        input.projectId = projectId;
        input.projectKey = projectKey;
        input.prefillValues = prefill;
        HandleFieldsScreen builder(input, services.fields);
        if (!testing_support::awaitDone(builder.showScreenFields()) || host.built.empty())
            return {};
        return host.built.back().models;
    }

    /// Builds the form from the metadata and draws it in the window.
    void showForm()
    {
        const FieldModels models = build();
        ASSERT_FALSE(models.empty());
        host.models = models;
        for (const FieldModelPtr &model : models)
            model->screensType = ScreensEnum::CreateScreen;
        showForm(models);
    }

    FieldModelPtr modelOf(const QString &id) const
    {
        for (const FieldModelPtr &model : host.models) {
            if (model->fieldId == id)
                return model;
        }
        return nullptr;
    }

    int indexOf(const QString &id) const
    {
        for (std::size_t i = 0; i < host.models.size(); ++i) {
            if (host.models[i]->fieldId == id)
                return int(i);
        }
        return -1;
    }

    QQuickItem *part(const QString &field, const QString &name) const
    {
        using testing_support::itemNamed;
        return itemNamed(itemNamed(root, QStringLiteral("field_") + field), name);
    }

    /// The view of column `column` of a field of several single-choice columns.
    QQuickItem *columnOf(const QString &field, int column) const
    {
        QList<QQuickItem *> columns;
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            if (!item)
                return;
            if (item->objectName() == QLatin1String("part_select"))
                columns << item;
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        collect(testing_support::itemNamed(root, QStringLiteral("field_") + field));
        return column < columns.size() ? columns[column] : nullptr;
    }

    /// The open picker sheet's frame, with its rows; none while no sheet is open.
    QQuickItem *openSheet() const
    {
        QQuickItem *box = testing_support::itemNamed(window.contentItem(), QStringLiteral("fieldSheetBox"));
        return box ? box->parentItem() : nullptr;
    }

    /// Opens the sheet of a column of `field` and checks that it offers exactly `offered`.
    void openColumnSheet(const QString &field, int column, const QStringList &offered)
    {
        using testing_support::waitUntil;
        // The columns are drawn anew after each pick: the new ones are laid out before a tap finds them.
        QQuickItem *view = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            view = columnOf(field, column);
            return view && view->isVisible() && (column == 0 || view->y() > 0);
        }));
        click(testing_support::itemNamed(view, QStringLiteral("fieldCard")));
        ASSERT_TRUE(waitUntil([&] { return form->sheet() != nullptr; }));
        // The sheet's rows draw the offered texts.
        ASSERT_TRUE(waitUntil([&] { return itemWithText(openSheet(), offered.value(0)) != nullptr; }));
        const std::vector<SheetSection> sections = form->sheet()->sections();
        ASSERT_EQ(sections.size(), 1u);
        QStringList listed;
        for (const boost::json::value &item : sections.front().items)
            listed << QString::fromUtf8(item.as_string().c_str());
        EXPECT_EQ(listed, offered);
    }

    /// Opens the sheet of a column of `field`, checks that it offers exactly `offered`, and picks `text`.
    void pickInColumn(const QString &field, int column, const QStringList &offered, const QString &text)
    {
        SCOPED_TRACE(QStringLiteral("column %1: %2").arg(column).arg(text).toStdString());
        ASSERT_NO_FATAL_FAILURE(openColumnSheet(field, column, offered));
        ASSERT_TRUE(offered.contains(text));
        form->sheet()->pick(0, int(offered.indexOf(text)));
        ASSERT_TRUE(testing_support::waitUntil([&] { return form->sheet() == nullptr; }));
    }

    /// Whether each column of `field` shows its text of `shown` (a choice or a placeholder).
    void expectColumnsShow(const QString &field, const QStringList &shown) const
    {
        for (int column = 0; column < shown.size(); ++column) {
            EXPECT_TRUE(itemWithText(columnOf(field, column), shown[column]))
                << "column " << column << " shows no " << shown[column].toStdString();
        }
    }

    /// Sends the form's values to Jira as the create screen does, and returns the
    /// "fields" of the body the fake Jira received.
    boost::json::object sendCreate()
    {
        boost::json::object frame{{"fields", boost::json::object{{"project", {{"key", projectKey.toStdString()}}},
                                                                 {"issuetype", {{"id", "10001"}}}}},
                                  {"update", boost::json::object()}};
        QList<CreateBody::FormField> fields;
        for (const FieldModelPtr &model : host.models)
            fields << CreateBody::FormField::of(*model);
        const CreateBody::Built built = CreateBody::build(std::move(frame), fields, false);
        EXPECT_TRUE(built.missing.isEmpty());
        const qsizetype before = site->requestsTo(QStringLiteral("/rest/api/2/issue")).size();
        CreateApiCalls create(api);
        const auto created = testing_support::await(create.createIssue(built.body));
        const auto requests = site->requestsTo(QStringLiteral("/rest/api/2/issue"));
        if (!created || !*created || requests.size() != before + 1) {
            ADD_FAILURE() << "the create request did not reach Jira once";
            return {};
        }
        const QByteArray &sent = requests.last().body;
        const boost::json::value body = boost::json::parse(std::string_view(sent.constData(), std::size_t(sent.size())));
        return body.at("fields").as_object();
    }

    /// Scrolls the form so that a field's item lies in the window, as a person would.
    void reveal(QQuickItem *item)
    {
        QQuickItem *flick = testing_support::itemNamed(root, QStringLiteral("fieldFormFlick"));
        if (!flick || !flick->isAncestorOf(item))
            return;
        const QPointF at = item->mapToItem(flick, QPointF(0, 0));
        if (at.y() >= 0 && at.y() + item->height() <= flick->height())
            return;
        // As far as a finger could scroll it: the field's top near the form's top, or the form's end.
        const auto number = [flick](const char *name) { return flick->property(name).toDouble(); };
        const double first = number("originY") - number("topMargin");
        const double last = number("originY") + number("contentHeight") + number("bottomMargin") - flick->height();
        const double wanted = number("contentY") + at.y() - 16;
        flick->setProperty("contentY", std::max(first, std::min(wanted, last)));
        QCoreApplication::processEvents();
    }

    void click(QQuickItem *item)
    {
        ASSERT_TRUE(item);
        reveal(item);
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    }

    void type(QQuickItem *input, const QString &text)
    {
        ASSERT_TRUE(input);
        input->forceActiveFocus();
        for (const QChar c : text)
            QTest::keyClick(&window, c.toLatin1());
    }

    /// Draws the models as the create form, offscreen.
    void showForm(const FieldModels &models)
    {
        services.sheetForm = std::make_shared<FormSheetForm>(host, ScreensEnum::CreateScreen, projectId,
                                                             QStringLiteral("10001"), projectKey);
        form = std::make_unique<FieldFormView>(services);
        form->show(models);

        theme.attach(engine);
        engine.addImportPath(QStringLiteral("qrc:/"));
        QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                testing_support::warnings() << error.toString();
        });
        component = std::make_unique<QQmlComponent>(&engine);
        component->setData(formQml, QUrl(QStringLiteral("qrc:/test/Form.qml")));
        ASSERT_TRUE(component->isReady()) << component->errorString().toStdString();
        object.reset(
            component->createWithInitialProperties({{QStringLiteral("form"), QVariant::fromValue(form.get())}}));
        root = qobject_cast<QQuickItem *>(object.get());
        ASSERT_TRUE(root);
        // Into the application window's own content item, where the app's pages lie (the
        // views close the keyboard within it).
        root->setParentItem(window.property("contentItem").value<QQuickItem *>());
        window.resize(windowSize);
        root->setSize(window.size());
        window.show();
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    bool cloud = true;
    QString projectKey = QStringLiteral("TRL");
    QString projectId = QStringLiteral("10000");
    /// The issue's values the form starts from (field id to "value" and "wantedValue").
    boost::json::object prefill;
    /// The scene the form is drawn in; it is given the form as `form`.
    QByteArray formQml = "import Trelliq.FieldWidgets\nFieldForm {}";
    QSize windowSize{400, 1000};
    ThemeScope theme;
    std::unique_ptr<FieldFormView> form;
    QQmlEngine engine;
    /// The app's own themed window: the controls' style, font and colours, and those of the
    /// popups the sheets open, follow the theme's mode as in the app.
    std::unique_ptr<QQuickWindow> hostWindow = [this] {
        theme.attach(engine);
        engine.addImportPath(QStringLiteral("qrc:/"));
        return themedWindow(engine);
    }();
    QQuickWindow &window = *hostWindow;
    std::unique_ptr<QQmlComponent> component;
    std::unique_ptr<QObject> object;
    QQuickItem *root = nullptr;
};
