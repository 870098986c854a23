/*
 * Adds, removes and replaces the files of one attachment field, working directly on the entries of
 * the shared model. Each change follows the same order: the model is altered, the form is told
 * through FieldFunctions::updateUi, then changed() makes the tiles be read again. Adding and
 * editing are coroutines that wait for a sheet or an editor, and this object may be gone when they
 * resume, so they hold the model themselves and check m_alive.
 */
#include "core_widgets/fields/widgets/attachment_field_files.h"

#include "core_widgets/attachments/attachment_sheet.h"
#include "core_widgets/fields/functions/field_functions.h"
#include "core_widgets/fields/models/attachment_field_model.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(attachmentFieldLog, "trelliq.fields.attachments")

AttachmentFieldFiles::AttachmentFieldFiles(std::shared_ptr<AttachmentFieldModel> model, int index, FormHost &host,
                                           FieldAttachmentServices services, QObject *parent)
    : QObject(parent)
    , m_model(std::move(model))
    , m_index(index)
    , m_host(host)
    , m_services(std::move(services))
{
}

QVariantList AttachmentFieldFiles::tiles() const
{
    QVariantList out;
    for (const PickedAttachment &entry : m_model->entries) {
        // Named after the file itself, sized by its length, without an upload state.
        QVariantMap tile = entry.toTile();
        // The name comes from the path, so "/tmp/a/photo.png" shows as "photo.png" whatever the
        // entry's own name is.
        tile.insert(QStringLiteral("name"), QFileInfo(entry.file).fileName());
        tile.insert(QStringLiteral("fileSize"), -1.0);
        tile.insert(QStringLiteral("uploading"), false);
        tile.insert(QStringLiteral("uploaded"), false);
        out << tile;
    }
    return out;
}

void AttachmentFieldFiles::add()
{
    // The returned task can be dropped: a QCoro task starts at once and runs on without its
    // handle.
    addFiles();
}

QCoro::Task<> AttachmentFieldFiles::addFiles()
{
    if (!m_services.pick)
        co_return;
    // The form may draw its fields anew while the sheet is open: the files go to the
    // model, and the form hears of them through its host, whether this still stands or not.
    const std::shared_ptr<AttachmentFieldModel> model = m_model;
    // Taken before the wait, since no member may be touched after it. The host is only a reference
    // and must outlive the open sheet.
    FormHost &host = m_host;
    const int index = m_index;
    const std::weak_ptr<bool> alive = m_alive;
    auto picking = m_services.pick();
    const QList<PickedAttachment> files = co_await std::move(picking);
    if (files.isEmpty())
        co_return;
    model->entries.append(files);
    // Runs even when this object is gone; only the signal below needs it alive.
    FieldFunctions::updateUi(host, model, index);
    if (alive.lock())
        Q_EMIT changed();
}

void AttachmentFieldFiles::removeAt(int index)
{
    // The index comes from QML and may be out of date, so one outside the list is ignored.
    if (index < 0 || index >= m_model->entries.size())
        return;
    m_model->entries.removeAt(index);
    // m_index is the field's place in the form, while index is the file's place within the field.
    FieldFunctions::updateUi(m_host, m_model, m_index);
    Q_EMIT changed();
}

void AttachmentFieldFiles::editAt(int index)
{
    editImage(index);
}

QCoro::Task<> AttachmentFieldFiles::editImage(int index)
{
    if (index < 0 || index >= m_model->entries.size() || !m_services.editImage)
        co_return;
    // A copy, because the list can change during the wait; it also serves to find the entry again
    // afterwards.
    const PickedAttachment entry = m_model->entries[index];
    // Either member may carry the word "image", so both are tested.
    if (entry.kind != QLatin1String("image") && entry.type != QLatin1String("image"))
        co_return;
    QFile source(entry.file);
    if (!source.open(QIODevice::ReadOnly)) {
        qCDebug(attachmentFieldLog) << "The image to edit could not be read:" << source.errorString();
        co_return;
    }
    const std::shared_ptr<AttachmentFieldModel> model = m_model;
    const std::weak_ptr<bool> alive = m_alive;
    const QString folder = m_services.editedImagesFolder;
    auto editing = m_services.editImage(source.readAll());
    const std::optional<QByteArray> edited = co_await std::move(editing);
    // No result leaves the entry as it was. Unlike addFiles, this also stops when the object is
    // gone, which lets the lines below use members again.
    if (!edited || !alive.lock())
        co_return;
    const QString path = AttachmentSheet::storeEditedImage(*edited, folder);
    // The list may have changed while the editor was open: the entry is found again by its file.
    const qsizetype at = model->entries.indexOf(entry);
    // The search compares every member, so at is -1 when the entry was removed or altered
    // meanwhile. Of several equal entries the first is replaced.
    if (path.isEmpty() || at < 0) {
        qCDebug(attachmentFieldLog) << "The edited image was not kept";
        co_return;
    }
    // Starts from the old entry to keep its kind and key; the name and size described the old file
    // and are reset.
    PickedAttachment replaced = entry;
    replaced.file = path;
    replaced.name.clear();
    replaced.fileSize = -1;
    replaced.uploading = false;
    replaced.uploaded = false;
    model->entries[at] = replaced;
    FieldFunctions::updateUi(m_host, m_model, m_index);
    Q_EMIT changed();
}
