#include "screens/certificates/certificate_form.h"

#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "network/certificates_manager/certificates_manager.h"
#include "screens/certificates/certificate_file.h"
#include "screens/certificates/certificates_manager_ui.h"

#include <QPointer>

CertificateForm::CertificateForm(CertificatesManagerUi &ui, bool isEditMode, std::optional<ClientCertificate> stored,
                                 QObject *parent)
    : QObject(parent)
    , m_ui(ui)
    , m_isEditMode(isEditMode)
    , m_stored(std::move(stored))
    , m_texts{
          {QStringLiteral("tag"), ui.text("tag", "Tag")},
          {QStringLiteral("enterTag"), ui.text("enterTag", "Enter tag (name it as you want..)")},
          {QStringLiteral("certificate"), ui.text("certificate", "Certificate")},
          {QStringLiteral("chooseClientCertificate"), ui.text("chooseClientCertificate", "Choose Client Certificate")},
          {QStringLiteral("password"), ui.text("password", "Password")},
          {QStringLiteral("enterPassword"), ui.text("enterPassword", "Enter password")},
          {QStringLiteral("reset"), ui.text("reset", "Reset")},
          {QStringLiteral("confirm"), ui.text("confirm", "Confirm")},
      }
{
    reset();
}

void CertificateForm::setTag(const QString &tag)
{
    if (m_tag == tag)
        return;
    m_tag = tag;
    Q_EMIT changed();
}

void CertificateForm::setPassword(const QString &password)
{
    if (m_password == password)
        return;
    m_password = password;
    Q_EMIT changed();
}

QString CertificateForm::fileName() const
{
    return CertificateFile::displayName(m_path);
}

void CertificateForm::reset()
{
    const bool fromStored = m_isEditMode && m_stored;
    m_tag = fromStored ? m_stored->tag.value_or(QString()) : QString();
    m_password = fromStored ? m_stored->password.value_or(QString()) : QString();
    m_path = fromStored ? m_stored->path.value_or(QString()) : QString();
    Q_EMIT changed();
}

void CertificateForm::clearFile()
{
    m_path.clear();
    Q_EMIT changed();
}

void CertificateForm::pickFile()
{
    [[maybe_unused]] auto task = pickFileTask();
}

QCoro::Task<> CertificateForm::pickFileTask()
{
    QPointer<CertificateForm> self(this);
    auto pick = m_ui.pickCertificate();
    const std::optional<QString> copy = co_await std::move(pick);
    if (!copy)
        co_return;
    if (!self) {
        // The dialog went while the file was copied: the copy is nobody's.
        auto remove = m_ui.removeCopy(*copy);
        co_await std::move(remove);
        co_return;
    }
    m_copies.append(*copy);
    m_path = *copy;
    Q_EMIT changed();
}

void CertificateForm::confirm()
{
    [[maybe_unused]] auto task = confirmTask();
}

QCoro::Task<> CertificateForm::confirmTask()
{
    if (m_saving)
        co_return;
    if (m_path.isEmpty() || m_tag.isEmpty() || m_password.isEmpty()) {
        m_ui.services().toasts.show(m_ui.text("fillAllRequiredField", "Please fill the required fields!"));
        co_return;
    }
    m_saving = true;
    QPointer<CertificateForm> self(this);
    CertificatesManager &manager = m_ui.services().manager;
    std::optional<ClientCertificate> saved;
    const bool editing = m_isEditMode && m_stored;
    if (editing) {
        m_ui.log(AnalyticsEventKey::certificateManagerEditCertificateButton, CertificatesManagerUi::tagProperty(m_stored));
        ClientCertificate copy = *m_stored;
        copy.tag = m_tag;
        copy.path = m_path;
        copy.password = m_password;
        auto edit = manager.editCertificate(copy);
        co_await std::move(edit);
        saved = copy;
    } else {
        m_ui.log(AnalyticsEventKey::certificateManagerCreateCertificateButton);
        ClientCertificate certificate;
        certificate.tag = m_tag;
        certificate.path = m_path;
        certificate.password = m_password;
        certificate.baseUrlsEncoded = QString();
        auto add = manager.addCertificate(certificate);
        const qint64 id = co_await std::move(add);
        // By the new row's id: another certificate may carry the same tag.
        for (const ClientCertificate &entry : manager.certificates()) {
            if (entry.id == id)
                saved = entry;
        }
    }
    if (editing && m_stored->path && *m_stored->path != m_path) {
        // The replaced copy holds a private key nobody uses any more.
        auto remove = m_ui.removeCopy(*m_stored->path);
        co_await std::move(remove);
    }
    if (!self || !m_open)
        co_return;
    m_saving = false;
    m_result = saved;
    m_ui.services().navigator.pop();
}

QStringList CertificateForm::unusedCopies() const
{
    QStringList unused = m_copies;
    // A save still running keeps the file it stores.
    if (m_saving)
        unused.removeAll(m_path);
    if (m_result && m_result->path)
        unused.removeAll(*m_result->path);
    return unused;
}
