/*
 * Drives real form views through a row of states and takes a checked picture of each, in six
 * window modes. The test parameter fixes size, layout and darkness during set-up; a test then
 * shows its field models, brings on each state by clicks, model changes or held answers, and calls
 * shoot. That waits for an item which proves the state is there before the window is grabbed, so a
 * state that does not arrive fails under its own name. The states of a test build on one another,
 * so a sheet or picker has to be closed before the next card is clicked. Each test ends by
 * destroying the form and then reading the warnings gathered on the way.
 */
#include "field_form_fixture.h"

#include "core_widgets/fields/models/element_connect_read_only_model.h"
#include "core_widgets/fields/models/select_field_model.h"

#include "support/fake_jira/element_connect_routes.h"
#include "support/fake_jira/fake_jira.h"
#include "qml/shot_checks.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

// The field views of a create form from the fake Cloud site at phone and tablet sizes, light and
// dark: empty, filled, with an error line, with each sheet and picker open, and the rich-text
// editor as a page (phone) or embedded (tablet); the read-only external-data field; the
// attachment field empty, with 3 and 12 files, uploading, uploaded and failed; the external-data
// field of three columns before and after its picks; each without QML warnings. With
// TRELLIQ_SCREENSHOTS=DIR each is also saved as DIR/field_views_<state>_<mode>.png.
namespace {

using testing_support::itemNamed;
using testing_support::waitUntil;
using testing_support::warnings;

// One row of the test matrix. The name ends both the test's name and the picture's file name, so
// it must be unique among the rows and, for GoogleTest, made of letters, digits and underscores.
struct FormMode
{
    const char *name;
    bool dark;
    // Set apart from the size: the layout is not worked out from the width here but handed to the
    // services as given.
    bool wide;
    QSize size;
};

// Runs the form fixture under one FormMode. Each test body runs once per mode, so three tests in
// six modes make eighteen runs, each with a fixture object of its own.
class FieldViewsGallery : public FieldFormFixture, public testing::WithParamInterface<FormMode>
{
protected:
    // GoogleTest does not call the SetUp of a base class by itself, so this override has to. Size,
    // layout and QML are put in place before that call, the darkness after it.
    void SetUp() override
    {
        windowSize = GetParam().size;
        services.wideLayout = GetParam().wide;
        // The form is a required property, so the component cannot be made without a FieldFormView
        // among its initial properties. The Rectangle paints the theme's background behind the
        // form, which the corner pixel in the first test is compared with.
        formQml = "import QtQuick\nimport Trelliq.Theme\nimport Trelliq.FieldWidgets\n"
                  "Rectangle { id: page; required property FieldFormView form; color: Theme.colors.Background\n"
                  "    FieldForm { anchors.fill: parent; form: page.form } }";
        FieldFormFixture::SetUp();
        theme.theme->setDark(GetParam().dark);
        ThemeScope::settle();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no picture is
        // taken in the wrong theme.
        ASSERT_EQ(theme.theme->dark(), GetParam().dark);
    }

    /// The first item on show named `name`: each date field has pickers of its own, hidden until opened.
    QQuickItem *shown(const char *name) const { return shownUnder(window.contentItem(), QLatin1String(name)); }

    // Searches depth first in the order of childItems. A hidden item ends its whole branch, so a
    // closed picker with the same object name is passed over; of two visible matches the first one
    // wins. A null start gives null, so the result of a failed lookup can be passed in.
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

    // Takes a function rather than an item because the view may not exist yet when shoot is
    // called: it is asked again on each look and may return null until then. A failed ASSERT
    // leaves this method but not the test, which is why the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void shoot(const char *state, const std::function<QQuickItem *()> &stateItem)
    {
        SCOPED_TRACE(state);
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem *item = stateItem();
            return item && item->isVisible();
        }));
        // The state "select_sheet" in the mode "phone_dark" gives
        // field_views_select_sheet_phone_dark.png.
        const QString file = QStringLiteral("field_views_%1_%2.png").arg(QLatin1String(state), QLatin1String(GetParam().name));
        testing_support::checkShot(window, file, GetParam().dark, warnings(), std::nullopt, testing_support::AllShotChecks,
                                   &lastShot);
    }

    // The picture of the latest shoot. The next call writes over it, so pixel checks have to come
    // before another picture is taken.
    QImage lastShot;
};

// One form goes through all the steps, and what is picked on the way stays in it: the priority,
// the label and the date are part of the later "filled" picture. Moving a step therefore changes
// the pictures after it.
TEST_P(FieldViewsGallery, EveryViewInEachOfItsStates)
{
    // Beside the metadata's fields: a date and time, and a search date.
    auto when = std::make_shared<DateTimeFieldModel>(QStringLiteral("customfield_10070"), true, false,
                                                     FieldBasics::labelled(QStringLiteral("Starts")));
    FieldBasics searchBasics = FieldBasics::labelled(QStringLiteral("Created"));
    // The type has to be set before the basics are moved into the model below; after that the
    // local object must not be read.
    searchBasics.fieldType = FieldType::SearchDateField;
    auto created = std::make_shared<CreateTextFieldModel>(QStringLiteral("created"), std::move(searchBasics),
                                                          CreateTextFieldSettings{});
    FieldModels models = build();
    // Stops here when the metadata gave no fields, as the clicks below would then have no parts to
    // land on.
    ASSERT_FALSE(models.empty());
    models.push_back(when);
    models.push_back(created);
    // Host and form get the same shared models, so a change made on a model is a change for both.
    host.models = models;
    for (const FieldModelPtr &model : models)
        model->screensType = ScreensEnum::CreateScreen;
    ASSERT_NO_FATAL_FAILURE(showForm(models));

    ASSERT_NO_FATAL_FAILURE(shoot("empty", [this] { return itemNamed(root, QStringLiteral("field_summary")); }));
    const QColor page = theme.theme->colors().Background;
    // The point lies two pixels from the left edge and two from the bottom, where the page's own
    // colour is expected to show. Comparing rgb() leaves the alpha value out.
    EXPECT_EQ(lastShot.pixelColor(2, lastShot.height() - 2).rgb(), page.rgb()) << "the page is the theme's";

    // The single choice's sheet, then a pick.
    click(part(QStringLiteral("priority"), QStringLiteral("fieldCard")));
    ASSERT_TRUE(waitUntil([&] { return form->sheet() != nullptr; }));
    // The sheet object is there before its rows are drawn, so a second wait looks for the text of
    // a row; otherwise the picture could show a sheet without choices.
    ASSERT_TRUE(waitUntil([&] { return itemWithText(window.contentItem(), QStringLiteral("Medium")) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(shoot("select_sheet", "fieldSheetBox"));
    form->sheet()->pick(0, 1);
    ASSERT_TRUE(waitUntil([&] { return form->sheet() == nullptr; }));

    // The multiple choice's sheet.
    click(part(QStringLiteral("labels"), QStringLiteral("multiFieldCard")));
    ASSERT_TRUE(waitUntil([&] { return form->multiSheet() != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(shoot("multi_sheet", "multiSheetDone"));
    // A typed label added: the field shows it as a chip from here on.
    MultiBoxSearchBottomSheet *labels = form->multiSheet();
    labels->onTextChanged(QStringLiteral("backend"));
    // The search for the typed text waits for a pause measured on the test's clock. Moving that
    // clock by the whole pause makes the search due at once, without sleeping.
    clock.advanceMs(MultiBoxSearchBottomSheet::kDebounceMs);
    ASSERT_TRUE(waitUntil([&] { return labels->addShown(); }));
    labels->addTypedLabel();
    click(shown("multiSheetDone"));
    ASSERT_TRUE(waitUntil([&] { return form->multiSheet() == nullptr; }));

    // The day and time pickers.
    click(part(QStringLiteral("customfield_10070"), QStringLiteral("fieldCard")));
    ASSERT_NO_FATAL_FAILURE(shoot("day_picker", "dayPickerGrid"));
    // A click on the day leads straight on to the time picker. The number 15 can stand in a
    // month's grid just once, even in a six-week grid that also shows days of the months beside
    // it, so the text lookup is not ambiguous.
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
    // The date field's clear button is the sign that the picked date and time have reached the
    // view.
    ASSERT_NO_FATAL_FAILURE(shoot("filled", [this] { return part(QStringLiteral("customfield_10070"), QStringLiteral("dateFieldClear")); }));
    modelOf(QStringLiteral("summary"))->setErrorMessage({QStringLiteral("Summary is required")});
    // The message was set on the model, and the row that draws it is told to read it again.
    // fields() hands out plain QObjects, so the property and the method are reached by name.
    for (QObject *field : form->fields()) {
        if (field->property("fieldId").toString() == QLatin1String("summary"))
            QMetaObject::invokeMethod(field, "refresh");
    }
    ASSERT_NO_FATAL_FAILURE(shoot("error", [this] { return part(QStringLiteral("summary"), QStringLiteral("textFieldError")); }));

    // The rich-text editor: a page on phones, in the field on tablets.
    if (!GetParam().wide)
        click(part(QStringLiteral("description"), QStringLiteral("markdownOpen")));
    ASSERT_NO_FATAL_FAILURE(shoot("editor", "fieldWritingPage"));
    // On a phone the card that opened the page is still on show in the form; in the wide layout
    // the editor takes its place, so no card may be found.
    EXPECT_EQ(shown("markdownCard") == nullptr, GetParam().wide);

    // The form is destroyed before the warnings are read, so that bindings which complain while
    // they are torn down count as well.
    object.reset();
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_P(FieldViewsGallery, ExternalDataAndAttachmentFieldsInTheirStates)
{
    int allOpened = 0;
    // The co_return makes the lambda a coroutine that ends at once. Such a lambda reaches its
    // captures through the lambda object, which services keeps here; the counter is a local of the
    // test and is used while the test runs.
    services.attachments.openAll = [&](AttachmentFieldFiles *) -> QCoro::Task<> {
        ++allOpened;
        co_return;
    };
    // Read-only external data: a text, an HTML page behind a link, and one that waits on its parent's answer.
    const auto readOnly = [this](const char *id, const char *label, const char *display, QStringList parents) {
        ElementConnectReadOnlySettings settings;
        settings.readonlyDisplay = QString::fromUtf8(display);
        // Worked out before the list is moved on the next line; the other way round it would be
        // read from a moved-from list.
        settings.hasParents = !parents.isEmpty();
        settings.directParentIds = std::move(parents);
        auto model = std::make_shared<ElementConnectReadOnlyModel>(QString::fromLatin1(id),
                                                                   FieldBasics::labelled(QString::fromUtf8(label)),
                                                                   settings, session);
        return model;
    };
    auto region = std::make_shared<SelectFieldModel>(QStringLiteral("customfield_1"), FieldBasics::labelled(QStringLiteral("Region")),
                                                     SelectFieldSettings{}, session);
    // This field is the parent named by customfield_33, and it has its value before the form is
    // shown.
    region->setServerValue(boost::json::value("EU"));
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site->route("POST", QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/options"),
                [](const auto &, const auto &) { return fake_jira::FakeResponse::json("{}"); });
    // The answer to one request is held back until release is called, so the loading state lasts
    // as long as its picture needs. Without the hold it could be over before the first look.
    site->addFault("POST", QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/options"),
                   fake_jira::Fault::normal().heldBy(hold).times(1));
    auto files = std::make_shared<AttachmentFieldModel>(QStringLiteral("attachment"),
                                                        FieldBasics::labelled(QStringLiteral("Attachment")), false);
    FieldModels models{readOnly("customfield_31", "Plan", "Gold plan", {}),
                       readOnly("customfield_32", "Terms", "<p>Terms of <b>service</b></p>", {}),
                       readOnly("customfield_33", "Contract", "", {QStringLiteral("customfield_1")}),
                       region,
                       files};
    host.models = models;
    for (const FieldModelPtr &model : models)
        model->screensType = ScreensEnum::CreateScreen;
    ASSERT_NO_FATAL_FAILURE(showForm(models));
    EXPECT_TRUE(part(QStringLiteral("customfield_31"), QStringLiteral("readOnlyText")));
    EXPECT_TRUE(part(QStringLiteral("customfield_32"), QStringLiteral("readOnlyPreviewLink"))->isVisible());
    ASSERT_NO_FATAL_FAILURE(shoot("external_loading", [this] { return part(QStringLiteral("customfield_33"), QStringLiteral("readOnlyLoading")); }));
    EXPECT_TRUE(part(QStringLiteral("attachment"), QStringLiteral("attachmentEmptyBox"))->isVisible());

    // The answer holds no text.
    hold->release();
    // Gives null until the text reads as expected, so shoot goes on waiting while the released
    // answer is on its way and does not take the field as it was before.
    ASSERT_NO_FATAL_FAILURE(shoot("external_no_data", [this] {
        QQuickItem *text = part(QStringLiteral("customfield_33"), QStringLiteral("readOnlyText"));
        return text && text->property("text") == QStringLiteral("No data selected") ? text : nullptr;
    }));

    // The attachment field with files, while they upload, once uploaded and after a failure.
    QTemporaryDir folder;
    for (int i = 0; i < 3; ++i) {
        PickedAttachment file;
        file.file = folder.filePath(QStringLiteral("report%1.pdf").arg(i));
        // The file is closed and its content written out when this object leaves the scope at the
        // end of the pass.
        QFile out(file.file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("%PDF-1.4");
        file.kind = QStringLiteral("application");
        file.type = QStringLiteral("pdf");
        file.name = QFileInfo(file.file).fileName();
        // The length of the "%PDF-1.4" written above, which is eight bytes.
        file.fileSize = 8;
        // The keys run from 1 to 3 here and from 4 to 12 in the later loop, so no two entries
        // share one.
        file.key = i + 1;
        files->entries << file;
    }
    // One step in the life of an upload: the flags to set, and the control whose appearance proves
    // that the view followed them.
    struct UploadState
    {
        const char *shot;
        const char *control;
        bool uploading;
        bool uploaded;
        bool failed;
    };
    // In the last row uploaded and failed are both true, and the retry control is still expected:
    // a failure has to show even though the upload is over.
    for (const UploadState &state : {UploadState{"attachments_files", "attachmentAddLink", false, false, false},
                                     UploadState{"attachments_uploading", "attachmentUploading", true, false, false},
                                     UploadState{"attachments_uploaded", "attachmentUploaded", false, true, false},
                                     UploadState{"attachments_failed", "attachmentRetry", false, true, true}}) {
        // The flags are written straight into the model, so no upload has to run; the refresh
        // below brings them to the view.
        files->uploading = state.uploading;
        files->uploaded = state.uploaded;
        files->hasFailedUploads = state.failed;
        for (QObject *field : form->fields()) {
            if (field->property("fieldId").toString() == QLatin1String("attachment"))
                QMetaObject::invokeMethod(field, "refresh");
        }
        const QString control = QString::fromLatin1(state.control);
        ASSERT_NO_FATAL_FAILURE(shoot(state.shot, [this, control] {
            QQuickItem *shownControl = part(QStringLiteral("attachment"), control);
            return shownControl && shownControl->isVisible() ? shownControl : nullptr;
        }));
        // The tiles have to stay on show in each of the states, whichever control goes with them.
        QQuickItem *tiles = part(QStringLiteral("attachment"), QStringLiteral("attachmentTiles"));
        ASSERT_TRUE(tiles);
        EXPECT_TRUE(tiles->isVisible());
    }

    // Twelve files: eight tiles and the slot counting the four others.
    files->uploaded = false;
    files->hasFailedUploads = false;
    // Adds nine entries, numbers 3 to 11, to the three already there. Each is a copy of the first
    // one with a name and key of its own, so they share its file on the disk.
    for (int i = 3; i < 12; ++i) {
        PickedAttachment more = files->entries.front();
        more.name = QStringLiteral("report%1.pdf").arg(i);
        more.key = i + 1;
        files->entries << more;
    }
    for (QObject *field : form->fields()) {
        if (field->property("fieldId").toString() == QLatin1String("attachment"))
            QMetaObject::invokeMethod(field, "refresh");
    }
    ASSERT_NO_FATAL_FAILURE(shoot("attachments_twelve", [this] {
        QQuickItem *more = part(QStringLiteral("attachment"), QStringLiteral("attachmentMore"));
        return more && more->isVisible() && itemWithText(more, QStringLiteral("4")) ? more : nullptr;
    }));
    // The slot opens the page of every file.
    click(part(QStringLiteral("attachment"), QStringLiteral("attachmentMore")));
    EXPECT_TRUE(waitUntil([&] { return allOpened == 1; }));

    object.reset();
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_P(FieldViewsGallery, AFieldOfThreeColumnsBeforeAndAfterItsPicks)
{
    using fake_jira::ElementConnectRoutes;
    // The field of three columns belongs to another project than the fixture's usual one, so the
    // project is changed before the form is shown.
    projectKey = QString::fromLatin1(ElementConnectRoutes::placeProjectKey);
    projectId = QString::fromLatin1(ElementConnectRoutes::placeProjectId);
    const QString place = QString::fromLatin1(ElementConnectRoutes::placeFieldId);
    ASSERT_NO_FATAL_FAILURE(showForm());
    QQuickItem *field = itemNamed(root, QStringLiteral("field_") + place);
    ASSERT_TRUE(field);
    // The form scrolled to the field, so that the shot shows it whole.
    reveal(field);

    // Columns are counted from 0, so this waits for the last of the three.
    ASSERT_NO_FATAL_FAILURE(shoot("multi_column_empty", [&] { return columnOf(place, 2); }));
    expectColumnsShow(place, {QStringLiteral("Filter With"), QStringLiteral("Filter With"), QStringLiteral("Please Select")});
    // A rule under the last column closes the field.
    QQuickItem *rule = shownUnder(field, QStringLiteral("groupDivider"));
    ASSERT_TRUE(rule);
    // An item's own position is relative to its parent, so the column and the rule are both mapped
    // to the scene before they are compared.
    const QRectF last = columnOf(place, 2)->mapRectToScene(QRectF(0, 0, columnOf(place, 2)->width(), columnOf(place, 2)->height()));
    const QRectF drawn = rule->mapRectToScene(QRectF(0, 0, rule->width(), rule->height()));
    EXPECT_GT(drawn.top(), last.bottom()) << "the rule lies under the columns";
    EXPECT_EQ(drawn.height(), 1);
    EXPECT_NEAR(drawn.width(), last.width(), 1);

    // The picks go from the first column to the last, because a pick decides what the next column
    // offers: Europe leads to France, and France to Paris and Lyon.
    ASSERT_NO_FATAL_FAILURE(pickInColumn(place, 0, {QStringLiteral("Europe"), QStringLiteral("Asia")}, QStringLiteral("Europe")));
    ASSERT_NO_FATAL_FAILURE(pickInColumn(place, 1, {QStringLiteral("France")}, QStringLiteral("France")));
    // The last column's sheet, offering the two cities of France.
    ASSERT_NO_FATAL_FAILURE(openColumnSheet(place, 2, {QStringLiteral("Paris"), QStringLiteral("Lyon")}));
    ASSERT_NO_FATAL_FAILURE(shoot("multi_column_sheet", [&] { return itemWithText(openSheet(), QStringLiteral("Lyon")); }));
    form->sheet()->pick(0, 0);
    ASSERT_TRUE(waitUntil([&] { return form->sheet() == nullptr; }));
    reveal(field);
    ASSERT_NO_FATAL_FAILURE(shoot("multi_column_picked", [&] { return itemWithText(columnOf(place, 2), QStringLiteral("Paris")); }));
    expectColumnsShow(place, {QStringLiteral("Europe"), QStringLiteral("France"), QStringLiteral("Paris")});

    object.reset();
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

// Three sizes, each light and dark; tablet and desktop both use the wide layout. The generator
// puts the mode into the test's name, as in
// Modes/FieldViewsGallery.EveryViewInEachOfItsStates/phone_light, so that one mode can be run with
// a filter.
INSTANTIATE_TEST_SUITE_P(Modes, FieldViewsGallery,
                         testing::Values(FormMode{"phone_light", false, false, {375, 812}},
                                         FormMode{"phone_dark", true, false, {375, 812}},
                                         FormMode{"tablet_light", false, true, {820, 1180}},
                                         FormMode{"tablet_dark", true, true, {820, 1180}},
                                         FormMode{"desktop_light", false, true, {1280, 800}},
                                         FormMode{"desktop_dark", true, true, {1280, 800}}),
                         [](const testing::TestParamInfo<FormMode> &info) { return std::string(info.param.name); });

} // namespace
