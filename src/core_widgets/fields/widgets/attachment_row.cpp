#include "core_widgets/fields/widgets/attachment_row.h"

#include "core_widgets/attachments/attachment_sheet.h"
#include "core_widgets/fields/configs/attachment_field_rules.h"
#include "core_widgets/fields/functions/field_functions.h"
#include "core_widgets/fields/models/attachment_field_model.h"
#include "core_widgets/fields/skeletons/field_session.h"
#include "core_widgets/fields/skeletons/form_host.h"
#include "core_widgets/fields/widgets/field_view_services.h"

#include <QFile>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(attachmentFieldLog, "trelliq.fields.attachments")

AttachmentRow::AttachmentRow(std::shared_ptr<AttachmentFieldModel> model, int index, FieldViewServices &services,
                             QObject *parent)
    : FieldRow(model, index, services, parent)
    , m_attachments(std::move(model))
{
}

QVariantList AttachmentRow::tiles() const
{
    QVariantList out;
    const int shown = AttachmentFieldRules::tileCount(int(m_attachments->entries.size()));
    for (int i = 0; i < shown; ++i)
        out << m_attachments->entries[i].toTile();
    return out;
}

int AttachmentRow::moreCount() const
{
    return AttachmentFieldRules::moreCount(int(m_attachments->entries.size()));
}

QString AttachmentRow::trailingControl() const
{
    return AttachmentFieldRules::trailingName(AttachmentFieldRules::trailingFor(*m_attachments));
}

bool AttachmentRow::empty() const
{
    return m_attachments->entries.isEmpty();
}

QString AttachmentRow::addText() const
{
    return m_services.fields.session.translate(QStringLiteral("add")).value_or(QStringLiteral("Add"));
}

void AttachmentRow::add()
{
    addFiles();
}

QCoro::Task<> AttachmentRow::addFiles()
{
    if (!m_services.attachments.pick)
        co_return;
    // The form may draw its fields anew while the sheet is open: the files go to the
    // model, and the form hears of them through its host, whether this row still stands or not.
    const std::shared_ptr<AttachmentFieldModel> model = m_attachments;
    FormHost &host = m_services.fields.host;
    const int index = m_index;
    const std::weak_ptr<bool> alive = m_alive;
    auto picking = m_services.attachments.pick();
    const QList<PickedAttachment> files = co_await std::move(picking);
    if (files.isEmpty())
        co_return;
    model->entries.append(files);
    FieldFunctions::updateUi(host, model, index);
    if (alive.lock())
        refresh();
}

void AttachmentRow::removeAt(int index)
{
    if (index < 0 || index >= m_attachments->entries.size())
        return;
    m_attachments->entries.removeAt(index);
    report();
    refresh();
}

void AttachmentRow::editAt(int index)
{
    editImage(index);
}

QCoro::Task<> AttachmentRow::editImage(int index)
{
    if (index < 0 || index >= m_attachments->entries.size() || !m_services.attachments.editImage)
        co_return;
    const PickedAttachment entry = m_attachments->entries[index];
    if (entry.kind != QLatin1String("image") && entry.type != QLatin1String("image"))
        co_return;
    QFile source(entry.file);
    if (!source.open(QIODevice::ReadOnly)) {
        qCDebug(attachmentFieldLog) << "The image to edit could not be read:" << source.errorString();
        co_return;
    }
    const std::shared_ptr<AttachmentFieldModel> model = m_attachments;
    const std::weak_ptr<bool> alive = m_alive;
    const QString folder = m_services.attachments.editedImagesFolder;
    auto editing = m_services.attachments.editImage(source.readAll());
    const std::optional<QByteArray> edited = co_await std::move(editing);
    if (!edited || !alive.lock())
        co_return;
    const QString path = AttachmentSheet::storeEditedImage(*edited, folder);
    // The list may have changed while the editor was open: the entry is found again by its file.
    const qsizetype at = model->entries.indexOf(entry);
    if (path.isEmpty() || at < 0) {
        qCDebug(attachmentFieldLog) << "The edited image was not kept";
        co_return;
    }
    PickedAttachment replaced = entry;
    replaced.file = path;
    replaced.name.clear();
    replaced.fileSize = -1;
    replaced.uploading = false;
    replaced.uploaded = false;
    model->entries[at] = replaced;
    report();
    refresh();
}

void AttachmentRow::retry()
{
    if (m_attachments->screensType)
        m_services.fields.host.retryFailedUploads(*m_attachments->screensType, m_attachments);
}

void AttachmentRow::openAll()
{
    if (m_services.attachments.openAll)
        m_services.attachments.openAll(m_attachments, m_index);
}
