#pragma once

#include "core/bloc/owned_tasks.h"
#include "local_data/records/client_certificate.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class CertificatesManagerUi;

/// One open add or edit dialog: its three fields and its buttons.
class CertificateForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The dialog gets its form from C++.")
    Q_PROPERTY(bool isEditMode READ isEditMode CONSTANT)
    Q_PROPERTY(QString tag READ tag WRITE setTag NOTIFY changed)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY changed)
    Q_PROPERTY(QString path READ path NOTIFY changed)
    Q_PROPERTY(QString fileName READ fileName NOTIFY changed)
    Q_PROPERTY(bool hasFile READ hasFile NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    CertificateForm(CertificatesManagerUi &ui, bool isEditMode, std::optional<ClientCertificate> stored,
                    QObject *parent = nullptr);

    bool isEditMode() const { return m_isEditMode; }
    QString tag() const { return m_tag; }
    void setTag(const QString &tag);
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    QString path() const { return m_path; }
    QString fileName() const;
    bool hasFile() const { return !m_path.isEmpty(); }
    QVariantMap texts() const { return m_texts; }

    /// The certificate the dialog closed with after a valid Confirm.
    const std::optional<ClientCertificate> &result() const { return m_result; }

    /// A tap on the file field: the file pick.
    Q_INVOKABLE void pickFile();
    /// Clearing the file field.
    Q_INVOKABLE void clearFile();
    /// Add mode: empty fields; edit mode: the stored values.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void confirm();

    /// The same, ending when the form has taken the outcome.
    QCoro::Task<> pickFileTask();
    QCoro::Task<> confirmTask();

    /// The sheet has gone: nothing closes it any more.
    void sheetClosed() { m_open = false; }
    /// Copies picked in this dialog that no stored certificate uses.
    QStringList unusedCopies() const;

Q_SIGNALS:
    void changed();

private:
    /// Stores `entered` (over `stored` when editing); the part that outlives the dialog.
    static QCoro::Task<std::optional<ClientCertificate>> save(CertificatesManagerUi &ui,
                                                              std::optional<ClientCertificate> stored,
                                                              ClientCertificate entered);

    CertificatesManagerUi &m_ui;
    bool m_isEditMode;
    std::optional<ClientCertificate> m_stored;
    QString m_tag;
    QString m_password;
    QString m_path;
    QVariantMap m_texts;
    QStringList m_copies;
    bool m_saving = false;
    bool m_open = true;
    std::optional<ClientCertificate> m_result;
    OwnedTasks m_tasks;
};
