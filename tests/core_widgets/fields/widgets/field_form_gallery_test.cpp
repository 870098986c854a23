#include "field_form_fixture.h"

#include "support/screenshots.h"

#include <QImage>
#include <QSignalSpy>

// The field views of a create form from the fake Cloud site at phone and tablet sizes, light and
// dark: empty, filled, with an error line, with each sheet and picker open, and the rich-text
// editor as a page (phone) or embedded (tablet), each without QML warnings. With
// TRELLIQ_SCREENSHOTS=DIR each is also saved as DIR/field_views_<state>_<mode>.png.
namespace {

using testing_support::itemNamed;
using testing_support::waitUntil;
using testing_support::warnings;

struct FormMode
{
    const char *name;
    bool dark;
    bool wide;
    QSize size;
};

class FieldViewsGallery : public FieldFormFixture, public testing::WithParamInterface<FormMode>
{
protected:
    void SetUp() override
    {
        windowSize = GetParam().size;
        services.wideLayout = GetParam().wide;
        formQml = "import QtQuick\nimport Trelliq.Theme\nimport Trelliq.FieldWidgets\n"
                  "Rectangle { id: page; required property FieldFormView form; color: Theme.colors.Background\n"
                  "    FieldForm { anchors.fill: parent; form: page.form } }";
        FieldFormFixture::SetUp();
        theme.theme->setDark(GetParam().dark);
        ThemeScope::settle();
        ASSERT_EQ(theme.theme->dark(), GetParam().dark);
    }

    /// The first item on show named `name`: each date field has pickers of its own, hidden until opened.
    QQuickItem *shown(const char *name) const { return shownUnder(window.contentItem(), QLatin1String(name)); }

    static QQuickItem *shownUnder(QQuickItem *from, const QString &name)
    {
        if (!from || !from->isVisible())
            return nullptr;
        if (from->objectName() == name)
            return from;
        for (QQuickItem *child : from->childItems()) {
            if (QQuickItem *found = shownUnder(child, name))
                return found;
        }
        return nullptr;
    }

    /// Grabs the window after a frame, with the state's own item on show.
    void shoot(const char *state, const char *name) { shoot(state, [this, name] { return shown(name); }); }

    void shoot(const char *state, const std::function<QQuickItem *()> &stateItem)
    {
        SCOPED_TRACE(state);
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem *item = stateItem();
            return item && item->isVisible();
        }));
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        window.update();
        ASSERT_TRUE(waitUntil([&] { return !frames.isEmpty(); }));
        const QImage image = window.grabWindow();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
        const QString file = QStringLiteral("field_views_%1_%2.png").arg(QLatin1String(state), QLatin1String(GetParam().name));
        EXPECT_TRUE(testing_support::saveScreenshot(image, file)) << file.toStdString();
        lastShot = image;
    }

    QImage lastShot;
};

TEST_P(FieldViewsGallery, EveryViewInEachOfItsStates)
{
    // Beside the metadata's fields: a date and time, and a search date.
    auto when = std::make_shared<DateTimeFieldModel>(QStringLiteral("customfield_10070"), true, false,
                                                     FieldBasics::labelled(QStringLiteral("Starts")));
    FieldBasics searchBasics = FieldBasics::labelled(QStringLiteral("Created"));
    searchBasics.fieldType = FieldType::SearchDateField;
    auto created = std::make_shared<CreateTextFieldModel>(QStringLiteral("created"), std::move(searchBasics),
                                                          CreateTextFieldSettings{});
    FieldModels models = build();
    ASSERT_FALSE(models.empty());
    models.push_back(when);
    models.push_back(created);
    host.models = models;
    for (const FieldModelPtr &model : models)
        model->screensType = ScreensEnum::CreateScreen;
    ASSERT_NO_FATAL_FAILURE(showForm(models));

    ASSERT_NO_FATAL_FAILURE(shoot("empty", [this] { return itemNamed(root, QStringLiteral("field_summary")); }));
    const QColor page = theme.theme->colors().Background;
    EXPECT_EQ(lastShot.pixelColor(2, lastShot.height() - 2).rgb(), page.rgb()) << "the page is the theme's";

    // The single choice's sheet, then a pick.
    click(part(QStringLiteral("priority"), QStringLiteral("fieldCard")));
    ASSERT_TRUE(waitUntil([&] { return form->sheet() != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return itemWithText(window.contentItem(), QStringLiteral("Medium")) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(shoot("select_sheet", "fieldSheetBox"));
    form->sheet()->pick(0, 1);
    ASSERT_TRUE(waitUntil([&] { return form->sheet() == nullptr; }));

    // The multiple choice's sheet.
    click(part(QStringLiteral("labels"), QStringLiteral("multiFieldCard")));
    ASSERT_TRUE(waitUntil([&] { return form->multiSheet() != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(shoot("multi_sheet", "multiSheetDone"));
    click(shown("multiSheetDone"));
    ASSERT_TRUE(waitUntil([&] { return form->multiSheet() == nullptr; }));

    // The day and time pickers.
    click(part(QStringLiteral("customfield_10070"), QStringLiteral("fieldCard")));
    ASSERT_NO_FATAL_FAILURE(shoot("day_picker", "dayPickerGrid"));
    click(itemWithText(shown("dayPickerGrid"), QStringLiteral("15")));
    ASSERT_NO_FATAL_FAILURE(shoot("time_picker", "timePickerHours"));
    click(shown("timePickerOk"));
    ASSERT_TRUE(waitUntil([&] { return shown("timePickerHours") == nullptr; }));

    // The search date options.
    click(part(QStringLiteral("created"), QStringLiteral("textFieldCalendar")));
    ASSERT_NO_FATAL_FAILURE(shoot("search_dates", "searchDateBox"));
    click(shown("searchDateOption2"));
    ASSERT_TRUE(waitUntil([&] { return shown("searchDateBox") == nullptr; }));

    // Filled, then with an error line under the summary.
    type(part(QStringLiteral("summary"), QStringLiteral("textFieldInput")), QStringLiteral("Fix login"));
    ASSERT_NO_FATAL_FAILURE(shoot("filled", [this] { return part(QStringLiteral("customfield_10070"), QStringLiteral("dateFieldClear")); }));
    modelOf(QStringLiteral("summary"))->setErrorMessage({QStringLiteral("Summary is required")});
    for (QObject *field : form->fields()) {
        if (field->property("fieldId").toString() == QLatin1String("summary"))
            QMetaObject::invokeMethod(field, "refresh");
    }
    ASSERT_NO_FATAL_FAILURE(shoot("error", [this] { return part(QStringLiteral("summary"), QStringLiteral("textFieldError")); }));

    // The rich-text editor: a page on phones, in the field on tablets.
    if (!GetParam().wide)
        click(part(QStringLiteral("description"), QStringLiteral("markdownOpen")));
    ASSERT_NO_FATAL_FAILURE(shoot("editor", "fieldWritingPage"));
    EXPECT_EQ(shown("markdownCard") == nullptr, GetParam().wide);

    object.reset();
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modes, FieldViewsGallery,
                         testing::Values(FormMode{"phone_light", false, false, {375, 812}},
                                         FormMode{"phone_dark", true, false, {375, 812}},
                                         FormMode{"tablet_light", false, true, {820, 1180}},
                                         FormMode{"tablet_dark", true, true, {820, 1180}}),
                         [](const testing::TestParamInfo<FormMode> &info) { return std::string(info.param.name); });

} // namespace
