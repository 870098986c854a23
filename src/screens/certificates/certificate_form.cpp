/*
 * Holds what is entered in one certificate dialog and turns it into a stored certificate on
 * confirm. Picking a file yields a copy of it, and the form notes each copy it receives so that
 * unusedCopies can tell afterwards which ones nothing refers to. Confirm checks the fields, runs
 * save as an owned task, and then keeps the outcome in m_result before popping the dialog.
 */
#include "screens/certificates/certificate_form.h"

#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "network/certificates_manager/certificates_manager.h"
#include "screens/certificates/certificate_file.h"
#include "screens/certificates/certificates_manager_ui.h"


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
    // Returning on an equal value keeps a two-way binding in the view from notifying itself again.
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

// Edit mode without a stored certificate also starts empty. m_copies is left alone, so a file
// picked before the reset is still reported by unusedCopies.
void CertificateForm::reset()
{
    const bool fromStored = m_isEditMode && m_stored;
    m_tag = fromStored ? m_stored->tag.value_or(QString()) : QString();
    m_password = fromStored ? m_stored->password.value_or(QString()) : QString();
    m_path = fromStored ? m_stored->path.value_or(QString()) : QString();
    Q_EMIT changed();
}

// Only the path is forgotten; the copy stays on disk and in m_copies.
void CertificateForm::clearFile()
{
    m_path.clear();
    Q_EMIT changed();
}

void CertificateForm::pickFile()
{
    pickFileTask();
}

QCoro::Task<> CertificateForm::pickFileTask()
{
    return m_tasks.run(
        m_ui.pickCertificate(),
        [this](const std::optional<QString> &copy) {
            // A pick without a copy leaves the earlier file in place.
            if (!copy)
                return;
            // Earlier picks stay listed: after picking A and then B, m_path is B and A is left for
            // unusedCopies to report.
            m_copies.append(*copy);
            m_path = *copy;
            Q_EMIT changed();
        },
        [ui = &m_ui](const std::optional<QString> &copy) {
            // The dialog went while the file was copied: the copy is nobody's.
            if (copy)
                ui->removeCopy(*copy);
        });
}

void CertificateForm::confirm()
{
    confirmTask();
}

QCoro::Task<> CertificateForm::confirmTask()
{
    // A second Confirm during a running save must not store the certificate twice.
    if (m_saving)
        return OwnedTasks::finished();
    if (m_path.isEmpty() || m_tag.isEmpty() || m_password.isEmpty()) {
        m_ui.services().toasts.show(m_ui.text("fillAllRequiredField", "Please fill the required fields!"));
        return OwnedTasks::finished();
    }
    m_saving = true;
    // Starting from the stored certificate carries over what the dialog does not show, such as the
    // id and the linked addresses.
    ClientCertificate entered = m_isEditMode && m_stored ? *m_stored : ClientCertificate();
    entered.tag = m_tag;
    entered.path = m_path;
    entered.password = m_password;
    if (!m_isEditMode || !m_stored)
        entered.baseUrlsEncoded = QString();
    // Without a stored certificate, save takes its add branch, even in edit mode.
    return m_tasks.run(save(m_ui, m_isEditMode ? m_stored : std::nullopt, entered),
                       [this](const std::optional<ClientCertificate> &saved) {
                           m_saving = false;
                           // With the sheet already gone, pop would close some other page.
                           if (!m_open)
                               return;
                           m_result = saved;
                           m_ui.services().navigator.pop();
                       });
}

QCoro::Task<std::optional<ClientCertificate>> CertificateForm::save(CertificatesManagerUi &ui,
                                                                    std::optional<ClientCertificate> stored,
                                                                    ClientCertificate entered)
{
    CertificatesManager &manager = ui.services().manager;
    if (stored) {
        ui.log(AnalyticsEventKey::certificateManagerEditCertificateButton, CertificatesManagerUi::tagProperty(stored));
        auto edit = manager.editCertificate(entered);
        co_await std::move(edit);
        // The old file goes only after the edit has finished; an edit that throws never gets here,
        // so the file is kept. An unchanged path is still in use and must stay.
        if (stored->path && *stored->path != entered.path) {
            // The replaced copy holds a private key nobody uses any more.
            auto remove = ui.removeCopy(*stored->path);
            co_await std::move(remove);
        }
        co_return entered;
    }
    ui.log(AnalyticsEventKey::certificateManagerCreateCertificateButton);
    auto add = manager.addCertificate(entered);
    const qint64 id = co_await std::move(add);
    // By the new row's id: another certificate may carry the same tag.
    for (const ClientCertificate &entry : manager.certificates()) {
        if (entry.id == id)
            co_return entry;
    }
    // The new row was not found: the dialog still closes, with an empty result.
    co_return std::nullopt;
}

// With copies A and B picked and B confirmed, the answer is A; after a cancel it is both. The file
// a certificate had before editing is not in m_copies, so it is not reported here.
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
