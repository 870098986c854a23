#pragma once

#include "core_widgets/fields/functions/picker_item.h"
#include "core_widgets/fields/widgets/field_row.h"

#include <QCoroTask>

#include <functional>

class SelectFieldModel;

/// The view of a single choice: the row tap that opens the single-select
/// sheet, the pick, the clear control, the Assets fields that depend on it
/// and, for an external-data field that holds a value, its shown text loaded
/// from the add-on.
class SelectRow : public FieldRow
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the form's view for each single choice")
    Q_PROPERTY(bool clearShown READ clearShown NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool actionShown READ actionShown NOTIFY changed)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY changed)

public:
    SelectRow(std::shared_ptr<SelectFieldModel> model, int index, FieldViewServices &services,
              QObject *parent = nullptr);
    ~SelectRow() override;

    QString kind() const override { return QStringLiteral("select"); }
    bool clearShown() const { return clearShownFor(*m_select); }
    bool loading() const { return m_loading; }
    bool actionShown() const;
    QString actionLabel() const;

    /// Whether the row offers its clear control: the field may be cleared
    /// and holds a value, or is a column of a cascading field.
    static bool clearShownFor(const SelectFieldModel &model);

    /// Opens the single-select sheet, or runs the field's own tap.
    Q_INVOKABLE void tap();
    Q_INVOKABLE void clear();
    Q_INVOKABLE void actionClicked();
    /// Applies a picked item: the sheet's pick.
    void itemTapped(const PickerItem &item);
    /// Hands each picked item (a Tempo user) to `picked` instead of the
    /// model: the user choice of the Tempo screens, which keep the user.
    void setTempoUserPicked(std::function<void(const PickerItem &)> picked) { m_tempoUserPicked = std::move(picked); }
    /// Loads the shown text of an external-data field that holds a value;
    /// only the newest load's answer is shown.
    QCoro::Task<> loadElementConnectText();

private:
    /// Clears the Assets fields of a create or edit form that filter on this one.
    void clearDependents(bool afterPick);
    std::optional<boost::json::value> storedOptionId() const;

    std::shared_ptr<SelectFieldModel> m_select;
    std::function<void(const PickerItem &)> m_tempoUserPicked;
    bool m_loading = false;
    bool m_loaded = false;
    int m_loadGeneration = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
