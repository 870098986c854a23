#pragma once

#include "core_widgets/fields/widgets/field_view_services.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

#include <memory>

class AttachmentFieldModel;
class FormHost;

/// The files of one attachment field and what is done to them: files added from the
/// attachment sheet (handing them back), one removed, an image replaced by its edited copy.
/// The field's row and its page of every file both work through one; each change goes to
/// the form at once.
class AttachmentFieldFiles : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the attachment field")
    /// Every file as the page's tile: named after its file, measured by the tile, no upload state.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)

public:
    AttachmentFieldFiles(std::shared_ptr<AttachmentFieldModel> model, int index, FormHost &host,
                         FieldAttachmentServices services, QObject *parent = nullptr);

    QVariantList tiles() const;
    const std::shared_ptr<AttachmentFieldModel> &model() const { return m_model; }

    /// The attachment sheet; its files are appended.
    Q_INVOKABLE void add();
    Q_INVOKABLE void removeAt(int index);
    /// An image goes to the editor and its edited copy takes its place.
    Q_INVOKABLE void editAt(int index);

    /// What `add` and `editAt` run; done once the sheet or the editor is closed.
    QCoro::Task<> addFiles();
    QCoro::Task<> editImage(int index);

Q_SIGNALS:
    /// The files changed and the form was told.
    void changed();

private:
    std::shared_ptr<AttachmentFieldModel> m_model;
    int m_index;
    FormHost &m_host;
    FieldAttachmentServices m_services;
    /// Cleared when this goes, for the sheet and the editor that outlive it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
