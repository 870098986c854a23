#pragma once

#include "model/version_model.h"
#include "screens/releases/view/version_texts.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The version cards of the releases tab. A new list changes only the rows
/// that differ: a search removes and inserts cards instead of building every
/// card again, and a card's texts are made when the view asks for them, so
/// a project's hundreds of versions cost only the cards on screen.
class VersionCardsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the releases tab's adapter")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        DescriptionRole,
        StatusLabelRole,
        StatusColorKeyRole,
        DateLineRole,
        BusyRole,
    };

    explicit VersionCardsModel(QObject *parent = nullptr);

    /// The texts of the status labels; until it is given the labels are the English ones.
    void setTranslate(version_texts::Translate translate);
    /// The cards to show, and the version whose change runs (its card turns busy).
    void setVersions(const QList<model::VersionModel> &versions, const std::optional<QString> &busyId);
    const QList<model::VersionModel> &versions() const { return m_versions; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    /// Removes the rows whose ids the new list lacks and inserts the ones it adds; false when
    /// the two lists cannot be matched that way (ids held twice, the kept rows in another order).
    bool moveTowards(const QList<model::VersionModel> &versions);
    bool busy(const model::VersionModel &version) const;

    version_texts::Translate m_translate;
    QList<model::VersionModel> m_versions;
    std::optional<QString> m_busyId;
};
