/*
 * Serves the attachment field's view from a model it shares with the form: each read works out the
 * tiles, the overflow count and the trailing control afresh from the model's entries, so no copy
 * can go stale. Adding, removing and editing are handed to a member that works on the same model
 * and signals back when the files change. The page of all files gets a handler of its own, as it
 * can outlast the row.
 */
#include "core_widgets/fields/widgets/attachment_row.h"

#include "core_widgets/fields/configs/attachment_field_rules.h"
#include "core_widgets/fields/models/attachment_field_model.h"
#include "core_widgets/fields/skeletons/field_session.h"
#include "core_widgets/fields/skeletons/form_host.h"
#include "core_widgets/fields/widgets/field_view_services.h"

AttachmentRow::AttachmentRow(std::shared_ptr<AttachmentFieldModel> model, int index, FieldViewServices &services,
                             QObject *parent)
    : FieldRow(model, index, services, parent)
    , m_attachments(model)
    , m_files(std::move(model), index, services.fields.host, services.attachments)
{
    // The row is brought up to date first, so whoever hears the report finds it already refreshed.
    connect(&m_files, &AttachmentFieldFiles::changed, this, [this] {
        refresh();
        Q_EMIT reported();
    });
}

QVariantList AttachmentRow::tiles() const
{
    QVariantList out;
    // The loop indexes the entries directly, so this count must not exceed their number.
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
    m_files.add();
}

void AttachmentRow::removeAt(int index)
{
    m_files.removeAt(index);
}

void AttachmentRow::editAt(int index)
{
    m_files.editAt(index);
}

void AttachmentRow::retry()
{
    // Without a screen type there is no upload target to name, and the call does nothing.
    if (m_attachments->screensType)
        m_services.fields.host.retryFailedUploads(*m_attachments->screensType, m_attachments);
}

void AttachmentRow::openAll()
{
    showAllFiles();
}

QCoro::Task<> AttachmentRow::showAllFiles()
{
    if (!m_services.attachments.openAll)
        co_return;
    // The page's own hold on the files: the form may draw this row anew while the page is open.
    AttachmentFieldFiles files(m_attachments, m_index, m_services.fields.host, m_services.attachments);
    // Taken before the wait, because afterwards the row may be gone and no member may be read
    // until this local pointer locks.
    const std::weak_ptr<bool> alive = m_alive;
    auto showing = m_services.attachments.openAll(&files);
    co_await std::move(showing);
    if (alive.lock())
        refresh();
}
