#pragma once

#include "core_widgets/fields/widgets/attachment_field_files.h"
#include "core_widgets/fields/widgets/field_row.h"

#include <QVariantList>

#include <QCoroTask>

class AttachmentFieldModel;

/// The attachment field: the chosen files as tiles (at most nine slots, the
/// last one counting the rest once there are more), the control beside the
/// label by the upload state, and the adding, removing and image editing of
/// files. Every change goes to the form at once.
class AttachmentRow : public FieldRow
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the form's view for each attachment field")
    /// The tiles shown, each a map of the tile's properties.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    /// The number on the "more" slot; 0 without it.
    Q_PROPERTY(int moreCount READ moreCount NOTIFY changed)
    /// "none", "add", "retry", "progress" or "done".
    Q_PROPERTY(QString trailingControl READ trailingControl NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(QString addText READ addText CONSTANT)

public:
    AttachmentRow(std::shared_ptr<AttachmentFieldModel> model, int index, FieldViewServices &services,
                  QObject *parent = nullptr);

    QString kind() const override { return QStringLiteral("attachments"); }
    QVariantList tiles() const;
    int moreCount() const;
    QString trailingControl() const;
    bool empty() const;
    QString addText() const;

    /// The empty box and the Add link: the attachment sheet, whose files are appended.
    Q_INVOKABLE void add();
    Q_INVOKABLE void removeAt(int index);
    /// A tile's edit action: an image goes to the editor and its edited copy takes its place.
    Q_INVOKABLE void editAt(int index);
    /// The retry button: the form uploads the failed files again.
    Q_INVOKABLE void retry();
    /// The "more" slot: the page of every file of the field.
    Q_INVOKABLE void openAll();

    /// What `add`, `editAt` and `openAll` run; done once the sheet, the editor or the page is closed.
    QCoro::Task<> addFiles() { return m_files.addFiles(); }
    QCoro::Task<> editImage(int index) { return m_files.editImage(index); }
    QCoro::Task<> showAllFiles();

private:
    std::shared_ptr<AttachmentFieldModel> m_attachments;
    AttachmentFieldFiles m_files;
    /// Cleared when the row goes, for the page that outlives it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
