/*
 * Keeps the selection of a multi-select picker and turns it, with the offered or searched items,
 * into the blocks of rows the view shows. Text goes either through a local filter or, for a remote
 * kind, through typedSearch, run and ask to a request, whose answer itemsOf unpacks and intake
 * turns into rows. m_selected holds the picked values, while the main, search and selected row
 * lists are views built around it. User actions change m_selected first, then pass it to the field
 * and the caller, then call refresh, which emits changed. m_generation, m_closed and m_alive
 * decide whether a finished request may still touch the sheet.
 */
#include "core_widgets/seach_bottom_sheet/multi_box_search_bottom_sheet.h"

#include "core_widgets/fields/functions/dynamic_item_builder.h"
#include "core_widgets/seach_bottom_sheet/add_on_searches.h"
#include "core_widgets/seach_bottom_sheet/search_calls.h"
#include "core_widgets/seach_bottom_sheet/sheet_items.h"
#include "core_widgets/seach_bottom_sheet/sheet_requests.h"

#include <QUrl>

#include <boost/json.hpp>

#include <algorithm>

namespace {

using Row = MultiBoxSearchBottomSheet::Row;

// Rows are shared pointers, so a tick set through one list shows in any other list that holds the
// same row. Rebuilding a list makes new row objects, and pointers taken earlier then no longer
// reach what is shown.
Row rowOf(const boost::json::value &item, bool ticked)
{
    return std::make_shared<MultiSelectSearchModel>(MultiSelectSearchModel{item, ticked});
}

// A map whose "disabled" entry is present and not false cannot be picked.
bool isDisabled(const boost::json::value &item)
{
    // Only a boolean false leaves the item selectable: a "disabled" entry holding null, 0 or the
    // text "false" disables it as well.
    const auto disabled = SheetRequests::memberOf(item, "disabled");
    return disabled && !(disabled->is_bool() && !disabled->get_bool());
}

// A missing label and one that is not a string both come back as an empty string, so callers need
// no separate check.
QString labelOf(const boost::json::value &item)
{
    const auto label = SheetRequests::memberOf(item, "label");
    return label && label->is_string() ? QString::fromUtf8(label->get_string().c_str()) : QString();
}

} // namespace

// m_selected is read from m_params because the params argument has already been moved from. This
// relies on m_params being declared before m_selected in the class.
MultiBoxSearchBottomSheet::MultiBoxSearchBottomSheet(ArraySearchBottomSheetParams params, Clock &clock,
                                                     SearchCalls &calls, Options options, QObject *parent)
    : QObject(parent), m_params(std::move(params)), m_clock(clock), m_calls(calls), m_options(std::move(options)),
      m_selected(m_params.selectedItem)
{
    if (!m_params.searchArray.empty())
        updateMainList();
    // For a remote kind this replaces the rows just built from searchArray, so until an answer
    // arrives the list shows what is already picked.
    if (isRemote())
        mainRowsFromSelection();
    refresh();
}

// A suspended run holds its own copy of this pointer. Clearing the flag tells it, once it resumes,
// that its members can no longer be read.
MultiBoxSearchBottomSheet::~MultiBoxSearchBottomSheet()
{
    *m_alive = false;
}

QString MultiBoxSearchBottomSheet::translated(const char *key, const char *fallback) const
{
    const QString text = QString::fromLatin1(fallback);
    return m_options.translate ? m_options.translate(QString::fromLatin1(key), text) : text;
}

// Maps the API type to the way it is queried and its answer is read. An unset type and any type
// not named here count as a user search.
MultiBoxSearchBottomSheet::Source MultiBoxSearchBottomSheet::source() const
{
    if (!m_params.apiType)
        return Source::Users;
    switch (*m_params.apiType) {
    case FieldApiTypeEnum::GetLabels:
        return Source::Labels;
    case FieldApiTypeEnum::GetIssuePicker:
        return Source::IssuePicker;
    case FieldApiTypeEnum::GetGroups:
        return Source::Groups;
    case FieldApiTypeEnum::GetDataAuto:
        return Source::OtherField;
    case FieldApiTypeEnum::GetInsightDefaults:
        return Source::Insight;
    case FieldApiTypeEnum::GetInsightCloud:
        return Source::InsightCloud;
    case FieldApiTypeEnum::GetElementConnect:
        return Source::ElementConnect;
    case FieldApiTypeEnum::VLinksAPI:
        return Source::Vlinks;
    case FieldApiTypeEnum::GetObjectTypeAttribute:
    case FieldApiTypeEnum::GetObjectTypeAttributeGroup:
    case FieldApiTypeEnum::GetObjectTypeAttributeProject:
    case FieldApiTypeEnum::GetObjectTypeAttributeBitbucketRepo:
        return Source::AttributeGet;
    case FieldApiTypeEnum::GetObjectTypeAttributeUser:
        return Source::AttributeUser;
    case FieldApiTypeEnum::GetObjectTypeAttributeObjRef:
        return Source::AttributeObjRef;
    default:
        return Source::Users;
    }
}

// Sources listed here wait kDebounceMs (900 ms) after a text change before asking; the others send
// a request on every change.
bool MultiBoxSearchBottomSheet::isDebounced() const
{
    switch (source()) {
    case Source::Users:
    case Source::Labels:
    case Source::IssuePicker:
    case Source::Groups:
    case Source::OtherField:
        return true;
    default:
        return false;
    }
}

// The field id is tested before the API type, so a version field keeps its version sections even
// when its type is GetLabels.
MultiBoxSearchBottomSheet::Layout MultiBoxSearchBottomSheet::layout() const
{
    const QString &id = m_options.field.fieldId;
    if (id == QLatin1String("fixVersions") || id == QLatin1String("version")
        || id == QLatin1String("com.atlassian.jira.plugin.system.customfieldtypes:multiversion"))
        return Layout::Versions;
    if (m_params.apiType == FieldApiTypeEnum::GetLabels)
        return Layout::Labels;
    return Layout::Plain;
}

// An empty search list doubles as "not searching". A local filter or a remote answer that yields
// no rows therefore also brings the main rows back into view.
const std::vector<Row> &MultiBoxSearchBottomSheet::rowsInView() const
{
    return m_searchRows.empty() ? m_mainRows : m_searchRows;
}

// Disabled rows are left out of the count: ticked, disabled, ticked gives true. A view that is
// empty or holds only disabled rows gives false, so the label then stays at "Select All".
bool MultiBoxSearchBottomSheet::allInViewSelected() const
{
    const auto &rows = rowsInView();
    bool anySelectable = false;
    for (const Row &row : rows) {
        if (isDisabled(row->object))
            continue;
        if (!row->isSelected)
            return false;
        anySelectable = true;
    }
    return anySelectable;
}

// Compares whole JSON values, so two items that share an id but differ in another field are
// different here. The order of keys within an object does not matter.
bool MultiBoxSearchBottomSheet::containsEqual(const boost::json::value &item) const
{
    return std::find(m_selected.begin(), m_selected.end(), item) != m_selected.end();
}

// Builds the list afresh on each call, but with the shared rows themselves. The positions in the
// result are the block and row numbers that toggle expects, so view and toggle must both go by
// this method.
std::vector<MultiBoxSearchBottomSheet::Block> MultiBoxSearchBottomSheet::blocks() const
{
    const std::vector<Row> &rows = rowsInView();
    switch (layout()) {
    case Layout::Versions: {
        Block open{translated("unreleasedVersions", "Unreleased"), {}};
        Block done{translated("releasedVersions", "Released"), {}};
        for (const Row &row : rows) {
            // Only an explicit false puts a version under "Unreleased"; one without a boolean
            // "released" entry lands under "Released".
            const auto released = SheetRequests::memberOf(row->object, "released");
            (released && released->is_bool() && !released->get_bool() ? open : done).rows.push_back(row);
        }
        // Empty sections are dropped, which shifts the numbering: when every version is released,
        // "Released" is block 0.
        std::vector<Block> out;
        for (Block *block : {&open, &done}) {
            if (!block->rows.empty())
                out.push_back(std::move(*block));
        }
        return out;
    }
    case Layout::Labels: {
        if (m_searchRows.empty())
            return {Block{QString(), m_mainRows}};
        std::vector<Block> out;
        if (!m_selectedRows.empty())
            out.push_back(Block{QStringLiteral("Selected Items"), m_selectedRows});
        // Ticked results are left out here because the selected section stands for them. This
        // block is added even when it has no rows.
        Block other{QStringLiteral("Other"), {}};
        std::copy_if(m_searchRows.begin(), m_searchRows.end(), std::back_inserter(other.rows),
                     [](const Row &row) { return !row->isSelected; });
        out.push_back(std::move(other));
        return out;
    }
    case Layout::Plain:
        break;
    }
    Block plain;
    // Null items are hidden only while search rows are in view, whereas disabled ones are hidden
    // in this layout at all times.
    const bool searching = !m_searchRows.empty();
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(plain.rows), [searching](const Row &row) {
        return !(searching && row->object.is_null()) && !isDisabled(row->object);
    });
    return {std::move(plain)};
}

// Flattens blocks() into maps for QML without reordering or skipping rows, so a delegate's indexes
// can be handed straight to toggle.
QVariantList MultiBoxSearchBottomSheet::blocksForView() const
{
    const bool displayNames = m_params.apiType == FieldApiTypeEnum::GetCustomUser;
    const QString baseUrl = m_options.baseUrl ? m_options.baseUrl() : QString();
    QVariantList out;
    for (const Block &block : blocks()) {
        QVariantList rows;
        for (const Row &row : block.rows) {
            const PickerItem item = SheetItems::pickerItemOf(row->object, m_params.recordKind);
            const QString name = displayNames ? DynamicItemBuilder::checkTypeAndReturnDisplayName(item).value_or(QString())
                                              : DynamicItemBuilder::checkTypeAndReturnName(item);
            // HTML options carry their picture in the markup of their name.
            const std::optional<PickerItem> pictured =
                m_options.field.isHtml ? std::optional(PickerItem(item.entry("name") ? *item.entry("name")
                                                                                      : boost::json::value()))
                                       : std::optional(item);
            rows << QVariantMap{{QStringLiteral("name"), name},
                                {QStringLiteral("iconUrl"), DynamicItemBuilder::getImageURL(pictured, baseUrl)},
                                {QStringLiteral("selected"), row->isSelected}};
        }
        out << QVariantMap{{QStringLiteral("title"), block.title}, {QStringLiteral("rows"), rows}};
    }
    return out;
}

// The version layout offers the row even with an empty list; the other layouts need at least one
// row in view.
bool MultiBoxSearchBottomSheet::selectAllShown() const
{
    return layout() == Layout::Versions || !m_searchRows.empty() || !m_mainRows.empty();
}

bool MultiBoxSearchBottomSheet::selectAllChecked() const
{
    return allInViewSelected();
}

QString MultiBoxSearchBottomSheet::selectAllLabel() const
{
    return allInViewSelected() ? translated("unselectAll", "Unselect All") : translated("selectAll", "Select All");
}

// Offers to add the typed text only when it is not blank, nothing is loading and no equal label
// exists. Search rows are compared exactly and selected items without regard to case: typing "Bug"
// is still offered when the results hold "bug", but not when "bug" is already selected.
bool MultiBoxSearchBottomSheet::addShown() const
{
    if (m_isLoading || layout() != Layout::Labels || m_text.trimmed().isEmpty())
        return false;
    const auto sameAsText = [this](const Row &row) { return labelOf(row->object) == m_text; };
    if (std::any_of(m_searchRows.begin(), m_searchRows.end(), sameAsText))
        return false;
    return std::none_of(m_selected.begin(), m_selected.end(), [this](const boost::json::value &item) {
        return labelOf(item).compare(m_text, Qt::CaseInsensitive) == 0;
    });
}

bool MultiBoxSearchBottomSheet::clearShown() const
{
    return !m_isLoading && layout() != Layout::Labels && !m_text.isEmpty();
}

bool MultiBoxSearchBottomSheet::hasAddress() const
{
    // The external-data options have an address of their own.
    return source() == Source::ElementConnect || !m_params.url.isEmpty();
}

// Sends the first request of a remote sheet. Local, closed and address-less sheets return before
// the loading flag is set, since nothing would clear it again for them.
void MultiBoxSearchBottomSheet::start()
{
    if (!isRemote() || m_closed || !hasAddress())
        return;
    // These three kinds load nothing up front; their first request comes from onTextChanged.
    const auto kind = m_params.apiType;
    if (kind == FieldApiTypeEnum::GetSprints || kind == FieldApiTypeEnum::GetEpics
        || kind == FieldApiTypeEnum::GetAccounts)
        return;
    m_isLoading = true;
    Q_EMIT changed();
    switch (source()) {
    case Source::IssuePicker:
    case Source::OtherField:
        // These first load after the pause, with the text then current.
        m_debounceTimer = m_clock.schedule(kDebounceMs, this, [this] { typedSearch(); });
        return;
    case Source::Users:
    case Source::Groups:
        // The blank query reaches the URL as "%20". Passing true for initial allows run to make
        // its second attempt with "a".
        run(QStringLiteral(" "), true, ++m_generation);
        return;
    case Source::Labels:
        run(QString(), true, ++m_generation);
        return;
    default:
        run(m_text, true, ++m_generation);
    }
}

// A local sheet filters and refreshes at once. A remote one shows the loading state immediately,
// even if the request itself waits for the pause.
void MultiBoxSearchBottomSheet::onTextChanged(const QString &text)
{
    if (m_closed)
        return;
    m_text = text;
    if (!isRemote()) {
        // The filter starts from the full searchArray each time, not from the previous result, so
        // deleting a letter brings rows back. Ticks come from m_selected and thus survive the
        // rebuild.
        m_searchRows.clear();
        for (const auto &item : SheetItems::filter(m_params.searchArray, text, m_params.recordKind))
            m_searchRows.push_back(rowOf(item, containsEqual(item)));
        refresh();
        return;
    }
    // Every change starts a new request: an answer to an earlier one no longer counts.
    ++m_generation;
    // The number is raised before the pause starts, so an answer that arrives during those 900 ms
    // is already out of date and gets dropped.
    m_isLoading = true;
    Q_EMIT changed();
    if (isDebounced())
        m_debounceTimer = m_clock.schedule(kDebounceMs, this, [this] { typedSearch(); });
    else
        typedSearch();
}

void MultiBoxSearchBottomSheet::typedSearch()
{
    // The caller has already set the loading flag, and with no request to follow it must be
    // cleared here.
    if (!hasAddress()) {
        m_isLoading = false;
        Q_EMIT changed();
        return;
    }
    // Uses the number current when the timer fires instead of raising it, because onTextChanged
    // has already done so for this text.
    run(m_text, false, m_generation);
}

// An empty result means that ask builds the URL itself from the sheet's address and the text.
std::optional<AddOnSearches::Kind> MultiBoxSearchBottomSheet::addOnOf(Source source)
{
    using Kind = AddOnSearches::Kind;
    switch (source) {
    case Source::Insight:
        return Kind::Insight;
    case Source::InsightCloud:
        return Kind::InsightCloud;
    case Source::Vlinks:
        return Kind::Vlinks;
    case Source::ElementConnect:
        return Kind::ElementConnect;
    case Source::AttributeUser:
        return Kind::AttributeUser;
    case Source::AttributeObjRef:
        return Kind::AttributeObjRef;
    default:
        return std::nullopt;
    }
}

// Sends one request and returns its raw answer; an empty optional is treated by run as a failed
// request. The query is taken by value so that it lives in the coroutine's frame across the wait.
QCoro::Task<std::optional<boost::json::value>> MultiBoxSearchBottomSheet::ask(QString query)
{
    // Add-on searches get the query unencoded together with the parameters, so this branch has to
    // come before the encoding below.
    if (const auto addOn = addOnOf(source())) {
        QCoro::Task<std::optional<boost::json::value>> search = AddOnSearches::ask(m_calls, *addOn, query, m_params);
        co_return co_await std::move(search);
    }
    // The text is appended directly to the address, which must therefore end where the search
    // value belongs. Encoding keeps the text from breaking the query: "a b&c" becomes "a%20b%26c".
    const QString url = m_params.url + QString::fromLatin1(QUrl::toPercentEncoding(query));
    switch (source()) {
    case Source::Groups:
        co_return co_await m_calls.searchGroupsInBottomSheet(url);
    case Source::OtherField:
        co_return co_await m_calls.searchOtherFieldInBottomSheet(url);
    case Source::AttributeGet:
        co_return co_await m_calls.searchInBottomSheet(url);
    // Labels and issue pickers share this call with the user search; their answers differ only in
    // how they are used afterwards.
    default:
        co_return co_await m_calls.searchUsersInBottomSheet(url);
    }
}

// Unpacks the list of items from the answer's source-specific shape. No value means "nothing
// usable" and makes run leave the current rows alone, while an empty list is a result that clears
// the search rows.
std::optional<boost::json::array> MultiBoxSearchBottomSheet::itemsOf(const boost::json::value &answer) const
{
    // For sources that use this helper, an empty list counts as nothing usable, so the previous
    // rows stay on screen.
    const auto nonEmpty = [](std::optional<boost::json::value> list) -> std::optional<boost::json::array> {
        if (!list || !list->is_array() || list->get_array().empty())
            return std::nullopt;
        return list->get_array();
    };
    switch (source()) {
    case Source::ElementConnect: {
        if (!answer.is_object() || answer.get_object().empty())
            return std::nullopt;
        // The field learns the number of columns as a side effect of reading the answer; a missing
        // or malformed "columnNames" reports 0.
        if (m_options.field.setColumnCount) {
            const auto columns = SheetRequests::memberOf(answer, "columnNames");
            m_options.field.setColumnCount(columns && columns->is_array() ? int(columns->get_array().size()) : 0);
        }
        return SheetRequests::elementConnectRows(answer.get_object(), m_options.field.isHtml);
    }
    case Source::Vlinks: {
        auto issues = nonEmpty(answer);
        if (issues)
            issues = SheetRequests::withoutTotalNumber(*issues);
        return issues;
    }
    case Source::AttributeGet: {
        // source() returns AttributeGet only for a set API type, so the dereference has a value
        // here.
        switch (*m_params.apiType) {
        case FieldApiTypeEnum::GetObjectTypeAttributeGroup:
            return nonEmpty(SheetRequests::memberOf(answer, "groups"));
        case FieldApiTypeEnum::GetObjectTypeAttributeProject:
        case FieldApiTypeEnum::GetObjectTypeAttributeBitbucketRepo:
            return nonEmpty(SheetRequests::memberOf(answer, "values"));
        default:
            return nonEmpty(answer);
        }
    }
    case Source::AttributeUser:
        return nonEmpty(SheetRequests::memberOf(answer, "users"));
    case Source::AttributeObjRef:
        return nonEmpty(boost::json::value(SheetItems::assetObjects(answer)));
    default:
        // Any list is taken, an empty one too.
        if (!answer.is_array())
            return std::nullopt;
        return answer.get_array();
    }
}

// Asks, unpacks and applies one answer. Query and generation are copies, so later typing cannot
// change what this request stands for.
QCoro::Task<> MultiBoxSearchBottomSheet::run(QString query, bool initial, int generation)
{
    // The copy must be taken before the first wait: afterwards the sheet may be destroyed, and
    // reading m_alive itself would touch freed memory.
    const std::shared_ptr<bool> alive = m_alive;
    std::optional<boost::json::value> answer = co_await ask(query);
    std::optional<boost::json::array> items = *alive && answer ? itemsOf(*answer) : std::nullopt;
    // The first user and group loads try "a" when the blank found no list;
    // a failed request ends the load.
    // A sheet closed while its request ran is gone: nothing of it is read.
    const bool retry = *alive && initial && (source() == Source::Users || source() == Source::Groups);
    // An empty list still counts as a list for these sources, so "[]" ends the load, while an
    // answer that is not a list leads to the second attempt.
    if (*alive && retry && answer && !items) {
        const QString second = QStringLiteral("a");
        answer = co_await ask(second);
        items = *alive && answer ? itemsOf(*answer) : std::nullopt;
    }
    // The order matters: alive is tested first because the other two conditions read members. An
    // outdated run also leaves the loading flag alone, as it now belongs to the newer request.
    if (!*alive || m_closed || generation != m_generation)
        co_return;
    if (items)
        intake(*items);
    // Reached after a failed request too, so the loading state ends while the old rows remain.
    m_isLoading = false;
    refresh();
}

// Replaces the search rows with the answer's items and resets the main rows to the selection,
// which is what shows if the answer was empty.
void MultiBoxSearchBottomSheet::intake(const boost::json::array &items)
{
    // Besides full equality, an equal non-empty name is enough for a tick, so a picked item is
    // recognised when the server returns it with other fields. The empty-name test keeps nameless
    // items from all matching each other.
    const auto ticked = [this](const boost::json::value &item) {
        const QString name = SheetItems::nameOf(item);
        return std::any_of(m_selected.begin(), m_selected.end(), [&](const boost::json::value &chosen) {
            return chosen == item || (!name.isEmpty() && SheetItems::nameOf(chosen) == name);
        });
    };
    m_searchRows.clear();
    for (const auto &item : items) {
        // An item with an "issues" list is a group and is replaced by its members: a group of A
        // and B followed by C gives the rows A, B, C.
        const auto issues = SheetRequests::memberOf(item, "issues");
        if (issues && issues->is_array()) {
            for (const auto &issue : issues->get_array())
                m_searchRows.push_back(rowOf(issue, ticked(issue)));
        } else {
            m_searchRows.push_back(rowOf(item, ticked(item)));
        }
    }
    mainRowsFromSelection();
}

// Makes new row objects from the offered items and takes their ticks from m_selected, so it has to
// run after the selection has changed.
void MultiBoxSearchBottomSheet::updateMainList()
{
    m_mainRows.clear();
    for (const auto &item : m_params.searchArray)
        m_mainRows.push_back(rowOf(item, containsEqual(item)));
}

void MultiBoxSearchBottomSheet::mainRowsFromSelection()
{
    m_mainRows.clear();
    for (const auto &item : m_selected)
        m_mainRows.push_back(rowOf(item, true));
}

// Hands the field its new value. Label fields get the bare labels, other fields the complete
// items.
void MultiBoxSearchBottomSheet::setServerValue()
{
    if (!m_options.field.setServerValue)
        return;
    if (m_params.apiType != FieldApiTypeEnum::GetLabels) {
        m_options.field.setServerValue(m_selected);
        return;
    }
    boost::json::array labels;
    for (const auto &item : m_selected) {
        const auto label = SheetRequests::memberOf(item, "label");
        // An item without a label contributes null, which keeps the list as long as the selection.
        labels.push_back(label ? *label : boost::json::value());
    }
    m_options.field.setServerValue(labels);
}

void MultiBoxSearchBottomSheet::report()
{
    if (m_params.onClick)
        m_params.onClick(m_selected);
}

// Last step of a change: brings the label section in line and tells the view to read all its
// properties again.
void MultiBoxSearchBottomSheet::refresh()
{
    // The label sections show one ticked row per selected item.
    if (layout() == Layout::Labels && m_selectedRows.size() != m_selected.size()) {
        // Only the counts are compared. Code that swaps a selected item for another without
        // changing the count has to update m_selectedRows itself.
        m_selectedRows.clear();
        for (const auto &item : m_selected)
            m_selectedRows.push_back(rowOf(item, true));
    }
    Q_EMIT changed();
}

// Flips one row, named by its position in blocks(). Positions outside the current list are
// ignored, which covers a tap that arrives after the list has shrunk.
void MultiBoxSearchBottomSheet::toggle(int block, int row)
{
    const std::vector<Block> shown = blocks();
    if (m_closed || block < 0 || std::size_t(block) >= shown.size() || row < 0
        || std::size_t(row) >= shown[std::size_t(block)].rows.size())
        return;
    // Copying the shared pointer keeps the row alive while the lists that hold it are rebuilt
    // below.
    const Row tapped = shown[std::size_t(block)].rows[std::size_t(row)];
    tapped->isSelected = !tapped->isSelected;
    if (tapped->isSelected) {
        m_selected.push_back(tapped->object);
        m_selectedRows.push_back(tapped);
    } else {
        // Removes one equal entry at most, so an item that was selected twice stays in once.
        if (const auto found = std::find(m_selected.begin(), m_selected.end(), tapped->object);
            found != m_selected.end())
            m_selected.erase(found);
        std::erase(m_selectedRows, tapped);
    }
    if (!m_selected.empty())
        setServerValue();
    report();
    updateMainList();
    refresh();
}

void MultiBoxSearchBottomSheet::tapSelectAll()
{
    if (m_closed)
        return;
    if (selectAllChecked())
        unselectAll();
    else
        selectAll();
}

// Ticks every selectable row in view and adds it to the selection. Rows already ticked are
// skipped, which keeps them from being added a second time.
void MultiBoxSearchBottomSheet::selectAll()
{
    // Only the rows in view are ticked; a selection outside a narrowed search stays.
    for (const Row &row : rowsInView()) {
        if (row->isSelected || isDisabled(row->object))
            continue;
        row->isSelected = true;
        m_selected.push_back(row->object);
        m_selectedRows.push_back(row);
        setServerValue();
    }
    // The caller is told once, after the loop, with the full selection. The main list is also
    // rebuilt only now, because the loop may be walking that very list and clearing it would
    // invalidate the iteration.
    report();
    updateMainList();
    refresh();
}

void MultiBoxSearchBottomSheet::unselectAll()
{
    // Like Select All, only the rows in view: a selection outside a narrowed search stays.
    for (const Row &row : rowsInView()) {
        if (!row->isSelected || isDisabled(row->object))
            continue;
        row->isSelected = false;
        if (const auto found = std::find(m_selected.begin(), m_selected.end(), row->object); found != m_selected.end())
            m_selected.erase(found);
        std::erase(m_selectedRows, row);
    }
    // With nothing left selected the field is given an empty list explicitly, so its value is
    // cleared and does not keep the last item.
    if (!m_selected.empty())
        setServerValue();
    else if (m_options.field.setServerValue)
        m_options.field.setServerValue(boost::json::array());
    report();
    updateMainList();
    refresh();
}

// Builds a label item from the typed text and selects it at once. addShown is checked again here,
// so a call while loading, with blank text or for an existing label does nothing.
void MultiBoxSearchBottomSheet::addTypedLabel()
{
    if (m_closed || !addShown())
        return;
    // The suggestion markup: the first letter in bold, then the text up to
    // that letter's next occurrence.
    const QString first = m_text.left(1);
    const QString rest = m_text.mid(1);
    // The search is case-sensitive and covers only the text after the first letter. For "label" it
    // finds the second "l" at 3, giving a bold "l" followed by "abe"; for "banana" there is no
    // second "b" and the text stays whole.
    const qsizetype again = rest.indexOf(first);
    const QString html = QStringLiteral("<b>") + first + QStringLiteral("</b>") + (again < 0 ? rest : rest.left(again));
    const boost::json::value label =
        boost::json::object{{"label", boost::json::string(m_text.toStdString())},
                            {"html", boost::json::string(html.toStdString())}};
    // m_selected grows here but m_selectedRows does not; in the labels layout refresh notices the
    // differing counts and rebuilds the section with the new label in it.
    m_selected.push_back(label);
    m_mainRows.push_back(rowOf(label, true));
    setServerValue();
    report();
    refresh();
}

// The flag is set before the signal goes out, so a handler of closed that calls back into the
// sheet finds it already inert. A request still under way is not stopped; run drops its answer.
void MultiBoxSearchBottomSheet::close()
{
    m_closed = true;
    // Without this a pending pause would still end in typedSearch, which does not check m_closed,
    // and send a request.
    m_debounceTimer.cancel();
    Q_EMIT closed();
}
