#pragma once

#include "core/bloc/owned_tasks.h"
#include "model/assets/entry/attribute_entrie.h"
#include "screens/asset_management/objects_list_screen/object_filters.h"
#include "screens/asset_management/objects_list_screen/objects_list_event.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

struct AssetBrowseServices;

/// The value sheet of an attribute chip: the values the attribute takes in the type, ticked
/// where applied, with a search over them; Done gives the new filter.
namespace object_value_sheet {

inline const QString screenName = QStringLiteral("objectFilterValues");

/// Asks the attribute's values; none found is said in a toast ("No values found"), a failure
/// says nothing. With values, opens the sheet and completes with its Done, or none.
QCoro::Task<std::optional<objects_list::ApplyFilter>> pick(AssetBrowseServices &services, ObjectFilterChip chip,
                                                         QString objectTypeId, QString workspaceId);

/// The filter a sheet's result stands for; none for a dismissed sheet.
std::optional<objects_list::ApplyFilter> filterOf(const QVariant &result);

} // namespace object_value_sheet

/// The sheet's list: ticks are kept by server value, across search answers; only the newest
/// search's answer is shown, and a failed one ends the spinner with the list unchanged.
class ObjectValueSheetController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString attributeId MEMBER m_attributeId NOTIFY inputsChanged)
    Q_PROPERTY(QString objectTypeId MEMBER m_objectTypeId NOTIFY inputsChanged)
    Q_PROPERTY(QString workspaceId MEMBER m_workspaceId NOTIFY inputsChanged)
    /// The first answer's choices, as their JSON texts.
    Q_PROPERTY(QStringList choices MEMBER m_choiceTexts NOTIFY inputsChanged)
    Q_PROPERTY(QStringList applied MEMBER m_applied NOTIFY inputsChanged)
    /// Maps of "title", "icon", "checked".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY rowsChanged)
public:
    explicit ObjectValueSheetController(QObject *parent = nullptr);
    ObjectValueSheetController(AssetBrowseServices &services, QObject *parent = nullptr);
    ~ObjectValueSheetController() override;

    /// Reads the inputs; the view calls it once they are set.
    Q_INVOKABLE void start();
    QVariantList rows() const;
    bool searching() const { return m_searching; }

    /// Each change of the field's text, at once.
    Q_INVOKABLE void setText(const QString &text);
    Q_INVOKABLE void tick(int row, bool checked);
    Q_INVOKABLE void done();
    Q_INVOKABLE void back();

Q_SIGNALS:
    void inputsChanged();
    void rowsChanged();

private:
    const QList<model::assets::entry::AttributeEntrie> &shown() const;
    AssetBrowseServices &services();

    AssetBrowseServices *m_services = nullptr;
    QString m_attributeId;
    QString m_objectTypeId;
    QString m_workspaceId;
    QStringList m_choiceTexts;
    QStringList m_applied;
    QList<model::assets::entry::AttributeEntrie> m_first;
    QList<model::assets::entry::AttributeEntrie> m_found;
    QString m_text;
    bool m_searching = false;
    quint64 m_searches = 0;
    /// The ticked choices' server values and shown texts, in the order they were ticked.
    QStringList m_values;
    QStringList m_displayValues;
    OwnedTasks m_tasks;
};
