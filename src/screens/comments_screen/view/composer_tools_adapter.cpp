/*
 * Puts uploaded files, canned responses and the device text into the document of a rich-text
 * controller. The services are looked up when QML completes the object, and until then the buttons
 * do nothing. The attachment sheet and the canned list answer later, through callbacks that edit
 * the document and then place the caret. Whether the device text is ticked is read from the
 * document itself, so edits made by hand count as well.
 */
#include "screens/comments_screen/view/composer_tools_adapter.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "core_widgets/attachments/attachment_sheet_opener.h"
#include "core_widgets/rich_text/html_to_delta_converter.h"
#include "screens/comments_screen/bloc/canned_bloc.h"
#include "screens/comments_screen/bloc/canned_placeholders.h"
#include "screens/comments_screen/composer_tool_services.h"

#include <QQmlEngine>

ComposerToolsAdapter::ComposerToolsAdapter(QObject *parent)
    : QObject(parent)
{
}

ComposerToolsAdapter::~ComposerToolsAdapter() = default;

void ComposerToolsAdapter::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<ComposerToolServices>().get();
    // Without services the tick reads as false, so bindings evaluated before this point have to
    // read it again.
    Q_EMIT deviceTickedChanged();
}

const QString &ComposerToolsAdapter::cannedScreenName()
{
    static const QString name = QStringLiteral("selectCannedResponse");
    return name;
}

void ComposerToolsAdapter::setController(RichTextController *controller)
{
    if (m_controller == controller)
        return;
    // Edits in the old document must no longer move this object's tick. A controller already
    // destroyed reads as null here, and Qt has dropped its connections.
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (m_controller) {
        // Runs on every edit but signals only when the answer flips: typing a word beside the
        // device text leaves the tick equal to m_ticked and returns early.
        connect(m_controller, &RichTextController::documentChanged, this, [this] {
            const bool ticked = deviceTicked();
            if (ticked == m_ticked)
                return;
            m_ticked = ticked;
            Q_EMIT deviceTickedChanged();
        });
    }
    // Later edits are compared with the new document's own tick, not with the one left by the
    // previous controller.
    m_ticked = deviceTicked();
    Q_EMIT controllerChanged();
    Q_EMIT deviceTickedChanged();
}

void ComposerToolsAdapter::setIssueKey(const QString &key)
{
    if (m_issueKey == key)
        return;
    m_issueKey = key;
    Q_EMIT issueKeyChanged();
}

bool ComposerToolsAdapter::deviceTicked() const
{
    return m_services && m_controller
        && composer_inserts::DeviceText::isTicked(m_controller->plainText(), m_services->deviceSpecs());
}

bool ComposerToolsAdapter::isCloud() const
{
    return m_services && m_services->isCloud();
}

void ComposerToolsAdapter::attach()
{
    if (!m_services)
        return;
    AttachmentSheet::Options options;
    options.issueKey = m_issueKey;
    // Called for each file once Jira holds it; the text may have gone by then.
    options.updateToolbar = [controller = m_controller](const PickedAttachment &file) {
        // The captured copy is a QPointer to the controller set when the sheet opened. A later
        // setController() does not redirect the file, and a destroyed controller reads as null.
        if (!controller)
            return;
        composer_inserts::insertUploadedFile(controller->editor(), file.file);
        controller->placeCaret(controller->selectionStart());
    };
    // The final list is ignored because updateToolbar has already handled the files one by one.
    m_tasks.run(m_services->sheets.attachmentBottomSheet(std::move(options)), [](const QList<PickedAttachment> &) {});
}

void ComposerToolsAdapter::chooseCanned()
{
    if (!m_services)
        return;
    SheetOptions shape;
    shape.dialogMinHeight = 400;
    shape.isScrollable = true;
    shape.showDialogOnTablet = true;
    shape.showTitleBar = false;
    shape.useSafeArea = true;
    m_tasks.run(m_services->navigator.showDialogOrBottomSheet(cannedScreenName(), {{QStringLiteral("issueKey"), m_issueKey}}, shape),
                [this](const QVariant &chosen) {
                    // Only a string is a choice; a list closed without one leaves the text as it
                    // was.
                    if (chosen.typeId() == QMetaType::QString)
                        insertCanned(chosen.toString());
                });
}

// Reached only from chooseCanned(), which has checked the services; the controller is checked here
// because it may have gone while the list was open. Placeholders are filled in the HTML before the
// conversion, so their values are converted together with the response.
void ComposerToolsAdapter::insertCanned(const QString &html)
{
    if (!m_controller)
        return;
    const CannedBloc &canned = m_services->canned();
    const QString filled = comments::fillCannedPlaceholders(html, canned.values(), m_issueKey);
    const Delta response =
        HtmlToDeltaConverter::htmlToDelta(filled, HtmlSite{m_services->isCloud(), m_services->baseUrl()}, m_services->clock);
    composer_inserts::insertCanned(m_controller->editor(), response);
    m_controller->placeCaretAtEnd();
}

void ComposerToolsAdapter::setDeviceTicked(bool ticked)
{
    // Compared with the document, so asking for the state it already has changes nothing. The
    // change signal is left to the documentChanged handler.
    if (!m_services || !m_controller || ticked == deviceTicked())
        return;
    if (ticked)
        m_device.tick(m_controller->editor(), m_services->deviceSpecs());
    else
        m_device.untick(m_controller->editor(), m_services->deviceSpecs());
    m_controller->placeCaret(m_controller->selectionStart());
    // The box's press may have taken the keyboard from the text: typing goes on there.
    m_controller->focusEditor();
}
