// The project, type, status and order-by fields choose one item each, from
// a search sheet over the field's reference list.
#include "screens/advance_search_screen/bloc/advance_search_bloc.h"

#include "core_widgets/fields/configs/multi_select_value_rule.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/skeletons/field_session.h"

#include <QPointer>

namespace {

// Follows the keys down through nested objects. With the path avatarUrls, 48x48 it reads the inner
// object's text. A missing key, a step that is not an object or a final value that is not a string
// gives an empty string.
QString textAt(const boost::json::value &item, std::initializer_list<std::string_view> path)
{
    const boost::json::value *at = &item;
    for (const std::string_view key : path) {
        const auto *map = at->if_object();
        at = map ? map->if_contains(key) : nullptr;
        if (!at)
            return {};
    }
    return at->is_string() ? QString::fromUtf8(at->get_string().data(), qsizetype(at->get_string().size())) : QString();
}

} // namespace

void AdvanceSearchBloc::giveSheet(const FieldModelPtr &field, Pick pick)
{
    // A null field also ends here, so load can pass fields whose list never arrived.
    auto *select = dynamic_cast<MultiSelectFieldModel *>(field.get());
    if (!select)
        return;
    // The field keeps its tap action: it holds itself weakly, and the
    // component only while it lives.
    select->onWidgetTap = [component = QPointer<AdvanceSearchBloc>(this), weak = std::weak_ptr(field), pick] {
        // Holding the field strongly inside its own action would form a cycle, and the field would
        // never be freed.
        const FieldModelPtr shown = weak.lock();
        const auto *tapped = dynamic_cast<const MultiSelectFieldModel *>(shown.get());
        if (!component || !tapped || !component->m_openSheet)
            return;
        ArraySearchBottomSheetParams params;
        // The default is used because selectFieldParam holds the chosen item's name after a first
        // choice.
        params.hintText = tapped->defaultSelectFieldParam.value;
        params.searchArray = tapped->items;
        // The list is all there is: the sheet's search filters it.
        params.isLocalSearch = true;
        // The sheet can outlast the component, so it is checked again. The handler looks the field
        // up in m_data, so a choice made after a reload reaches the new field.
        params.onClick = [component, pick](const boost::json::value &item) {
            if (component)
                (component.data()->*pick)(item);
        };
        component->m_openSheet(std::move(params));
    };
}

void AdvanceSearchBloc::choose(const FieldModelPtr &field, const boost::json::value &item, const QString &iconUrl)
{
    auto *select = dynamic_cast<MultiSelectFieldModel *>(field.get());
    if (!select || !item.is_object())
        return;
    // The selection is replaced, not extended, which keeps it to one item. It is set before the
    // server value, which is worked out on the same model.
    select->selection = {PickerItem(item)};
    MultiSelectValueRule::setServerValue(*select, m_services.session.isCloud());
    // The item's name takes the place of the hint on the field, while defaultSelectFieldParam
    // stays untouched.
    select->selectFieldParam = SelectFieldParam{textAt(item, {"name"}), iconUrl};
}

void AdvanceSearchBloc::onProjectFieldTap(const boost::json::value &project)
{
    choose(m_data.projectField, project, textAt(project, {"avatarUrls", "48x48"}));
}

void AdvanceSearchBloc::onTypeFieldTap(const boost::json::value &type)
{
    choose(m_data.typeField, type, textAt(type, {"iconUrl"}));
}

void AdvanceSearchBloc::onStatusFieldTap(const boost::json::value &status)
{
    choose(m_data.statusField, status, textAt(status, {"iconUrl"}));
}

void AdvanceSearchBloc::onOrderByFieldTap(const boost::json::value &field)
{
    choose(m_data.orderByField, field, QString());
}
