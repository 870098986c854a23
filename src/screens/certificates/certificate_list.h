#pragma once

#include "core/bloc/owned_tasks.h"
#include "core/clock/clock.h"
#include "local_data/records/client_certificate.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class CertificatesManagerUi;

/// The list's split of the certificates: the selected one (the first that
/// passes the mode's test) and the others in list order.
struct CertificateListLayout
{
    std::optional<ClientCertificate> selected;
    QList<ClientCertificate> others;

    /// Account mode: the first whose links hold `activeBaseUrl` exactly;
    /// login mode: the first equal to `loginChoice`.
    static CertificateListLayout of(const QList<ClientCertificate> &certificates, bool isLogin,
                                    const std::optional<ClientCertificate> &loginChoice,
                                    const std::optional<QString> &activeBaseUrl);

    bool operator==(const CertificateListLayout &) const = default;
};

/// One open certificate list sheet: what it shows and what its tiles do.
/// Tiles are maps with "id", "tag", "selected" and "swipeHint".
class CertificateList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The list sheet gets its list from C++.")
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(bool hasSelected READ hasSelected NOTIFY changed)
    Q_PROPERTY(QVariantMap selectedTile READ selectedTile NOTIFY changed)
    Q_PROPERTY(QVariantList otherTiles READ otherTiles NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    CertificateList(CertificatesManagerUi &ui, bool isLogin, std::optional<ClientCertificate> loginChoice,
                    QObject *parent = nullptr);

    const CertificateListLayout &layout() const { return m_layout; }
    bool isEmpty() const { return !m_layout.selected && m_layout.others.isEmpty(); }
    bool hasSelected() const { return m_layout.selected.has_value(); }
    QVariantMap selectedTile() const;
    QVariantList otherTiles() const;
    QVariantMap texts() const { return m_texts; }

    /// What the list was closed with (login mode's switch).
    const std::optional<ClientCertificate> &result() const { return m_result; }

    /// "Add New": the add dialog, then a rebuild.
    Q_INVOKABLE void addNew();
    /// A tap on a tile or the menu's Edit: the edit dialog, then a rebuild.
    Q_INVOKABLE void edit(qint64 id);
    /// A swipe past the threshold or the menu's Delete: asks, and deletes
    /// when confirmed; `deleteAnswered` tells the tile either way.
    Q_INVOKABLE void requestDelete(qint64 id);
    /// The tile's switch.
    Q_INVOKABLE void toggle(qint64 id, bool on);

    /// The same, ending when the list has taken the outcome.
    QCoro::Task<> addNewTask();
    QCoro::Task<> editTask(qint64 id);
    QCoro::Task<> deleteTask(qint64 id);
    QCoro::Task<> toggleTask(qint64 id, bool on);

    /// Draws the list again from the manager's list.
    void rebuild();

Q_SIGNALS:
    void changed();
    void deleteAnswered(int id, bool deleted);

private:
    // The parts that outlive the sheet: they reach only the manager's services.
    static QCoro::Task<bool> askAndDelete(CertificatesManagerUi &ui, std::optional<ClientCertificate> certificate);
    static QCoro::Task<> switchLink(CertificatesManagerUi &ui, QString baseUrl, ClientCertificate certificate, bool on);

    std::optional<ClientCertificate> find(qint64 id) const;
    QVariantMap tile(const ClientCertificate &certificate, bool selected, bool swipeHint) const;
    void rebuildLater();
    void close(std::optional<ClientCertificate> result);

    CertificatesManagerUi &m_ui;
    bool m_isLogin;
    std::optional<ClientCertificate> m_loginChoice;
    CertificateListLayout m_layout;
    QVariantMap m_texts;
    std::optional<ClientCertificate> m_result;
    ScheduledCall m_rebuild;
    OwnedTasks m_tasks;
};
