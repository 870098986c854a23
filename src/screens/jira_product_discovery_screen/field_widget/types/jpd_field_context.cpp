/*
 * Turns the raw JSON values of idea fields into the maps, lists and texts that the QML field views
 * draw, and carries out part of their taps. A rule typically passes the value's JSON, with the
 * field definition and screen size where they matter, to a jpd_field_views function and packs the
 * answer under string keys. The component is looked up through the adapter on each use, so the
 * code that needs it has an answer for when there is none. Changes of adapter, size, opened idea
 * or link preview all end in bump(), whose one signal makes the QML bindings read again.
 */
#include "screens/jira_product_discovery_screen/field_widget/types/jpd_field_context.h"

#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"
#include "screens/jira_product_discovery_screen/field_widget/jira_product_discovery_field_factory.h"
#include "screens/jira_product_discovery_screen/field_widget/types/jpd_chip_field_views.h"
#include "screens/jira_product_discovery_screen/field_widget/types/jpd_interval_field.h"
#include "screens/jira_product_discovery_screen/field_widget/types/jpd_simple_field_views.h"
#include "screens/jira_product_discovery_screen/styles/jpd_field_values_text_style.h"
#include "screens/jira_product_discovery_screen/view/jira_product_discovery_adapter.h"
#include "screens/comments_screen/comments_screens.h"

#include "app_util/common_functions.h"
#include "core/navigation/navigator.h"

#include "app_util/status_colors.h"
#include "theme_manager/color_key.h"

#include <QUrl>

#include <algorithm>

using namespace jpd_field_views;

JpdFieldContext::JpdFieldContext(QObject *parent)
    : QObject(parent)
{
    // A preview can change after linkPreview() has already answered, and this connection is what
    // makes the views ask for it again.
    connect(&m_previews, &JpdLinkPreviews::changed, this, &JpdFieldContext::bump);
    // These three requests are handled by the object that emits them. The edit, status, interval
    // and card options requests have no handler in this class, so whoever owns the sheets and
    // dialogs must connect to them.
    connect(this, &JpdFieldContext::detailsRequested, this, &JpdFieldContext::showDetails);
    connect(this, &JpdFieldContext::commentsRequested, this, &JpdFieldContext::showComments);
    connect(this, &JpdFieldContext::pageRequested, this, &JpdFieldContext::showPage);
}

void JpdFieldContext::showDetails(const QString &ideaKey, bool insights)
{
    if (JiraProductDiscoveryBloc *component = bloc())
        component->add(jpd::OpenIssueDetails{ideaKey, insights});
}

void JpdFieldContext::showComments(const QString &ideaKey)
{
    // Both the adapter and its navigator may be absent, and the tap then does nothing. The adapter
    // is held in a QPointer, so it reads as null once it has been destroyed.
    if (Navigator *navigator = m_adapter ? m_adapter->navigator() : nullptr)
        navigator->push(commentsListScreen, {{QStringLiteral("issueKey"), ideaKey},
                                             {QStringLiteral("projectTypeKey"), QStringLiteral("product_discovery")}});
}

void JpdFieldContext::showPage(const QString &url)
{
    // The page is someone else's: it gets no credentials.
    if (Navigator *navigator = m_adapter ? m_adapter->navigator() : nullptr)
        navigator->push(CommonFunctions::webViewScreen, {{QStringLiteral("url"), url},
                                                         {QStringLiteral("title"), url},
                                                         {QStringLiteral("withAuthHeader"), false}});
}

void JpdFieldContext::setAdapter(JiraProductDiscoveryAdapter *adapter)
{
    if (m_adapter == adapter)
        return;
    // The old adapter has to be let go before the new one is stored, or its state changes would go
    // on bumping this context. On the first call the handle is still empty and disconnecting it
    // does nothing.
    disconnect(m_follow);
    m_adapter = adapter;
    // A null adapter is accepted: nothing is followed, and the rules fall back to their answers
    // for no component.
    if (adapter)
        m_follow = connect(adapter, &BlocAdapter::changed, this, &JpdFieldContext::bump);
    bump();
}

void JpdFieldContext::setScreenWidth(double width)
{
    // An unchanged size emits nothing, so a binding that writes the same number again does not
    // make every view read its rules anew.
    if (m_screen.width == width)
        return;
    m_screen.width = width;
    bump();
}

void JpdFieldContext::setScreenHeight(double height)
{
    if (m_height == height)
        return;
    // The height is kept outside m_screen because the size rules never see it directly; it only
    // takes part in the shortest side worked out by screen().
    m_height = height;
    bump();
}

void JpdFieldContext::setOpenedIdeaKey(const QString &key)
{
    if (m_openedIdeaKey == key)
        return;
    m_openedIdeaKey = key;
    bump();
}

void JpdFieldContext::bump()
{
    // The count goes up before the signal, so a handler that reads revision already finds the new
    // number.
    ++m_revision;
    Q_EMIT changed();
}

JiraProductDiscoveryBloc *JpdFieldContext::bloc() const
{
    // Asked of the adapter each time and never stored, so no pointer to a component is kept here
    // after its adapter is gone.
    return m_adapter ? m_adapter->bloc() : nullptr;
}

bool JpdFieldContext::grouped() const
{
    const JiraProductDiscoveryBloc *component = bloc();
    return component && !component->swimlanes.isEmpty();
}

JpdViewScreen JpdFieldContext::screen() const
{
    // The member holds only the width; the shortest side and the grouping are filled in on this
    // copy. Rules must therefore be given screen() and not m_screen. A screen of 800 by 500 has a
    // shortest side of 500 and is no tablet, while 800 by 1000 gives 800 and is one. Until both
    // sizes are set the shortest side is 0, which selects the phone forms.
    JpdViewScreen screen = m_screen;
    screen.shortestSide = std::min(m_screen.width, m_height);
    screen.grouped = grouped();
    return screen;
}

double JpdFieldContext::fieldsWidth() const
{
    // QML gets a plain number here, so -1 stands for the case where the theme gives no fixed
    // width.
    return JPDTheme::getJpdFieldsWidth(screen().shortestSide, grouped()).value_or(-1);
}

QVariantMap JpdFieldContext::caption(bool isDetails) const
{
    const Caption look = captionOf(screen(), isDetails);
    return {{QStringLiteral("shown"), look.shown}, {QStringLiteral("width"), look.width},
            {QStringLiteral("weight"), look.weight}};
}

QString JpdFieldContext::plainText(const JpdValue &value) const
{
    // The qualifier is needed: inside this class the bare name finds this member, which hides the
    // namespace's function.
    return jpd_field_views::plainText(value.json);
}

QString JpdFieldContext::text(const JpdValue &value) const
{
    return textOf(value.json);
}

QString JpdFieldContext::wholeNumber(const JpdValue &value) const
{
    return wholeNumberText(value.json);
}

QString JpdFieldContext::dateTime(const JpdValue &value) const
{
    return dateTimeText(value.json);
}

QString JpdFieldContext::issueTypeIcon(const JpdValue &value) const
{
    return issueTypeIconUrl(value.json);
}

QString JpdFieldContext::interval(const JpdValue &value) const
{
    const std::optional<jpd_interval::Interval> read = jpd_interval::readInterval(value.json);
    return read ? jpd_interval::displayText(*read) : QString();
}

QVariantMap JpdFieldContext::summary() const
{
    const SummaryLook look = summaryLook(screen());
    return {{QStringLiteral("maxLines"), look.maxLines},
            {QStringLiteral("width"), look.width},
            {QStringLiteral("maxWidth"), look.maxWidth},
            {QStringLiteral("expandButton"), look.expandButton}};
}

QVariantMap JpdFieldContext::select(const JpdValue &value, const JpdFieldRef &field) const
{
    // A missing definition and a value without a look both answer with "present" alone, so a view
    // has to test that key before it reads the others.
    if (!field.field)
        return {{QStringLiteral("present"), false}};
    const std::optional<ChipLook> look = selectLook(value.json, *field.field, screen());
    if (!look)
        return {{QStringLiteral("present"), false}};
    // A colour that is not set becomes an invalid QVariant, which QML sees as undefined rather
    // than as an empty text.
    return {{QStringLiteral("present"), true},
            {QStringLiteral("text"), look->text},
            {QStringLiteral("background"), look->background ? QVariant(*look->background) : QVariant()},
            {QStringLiteral("foreground"), look->foreground ? QVariant(*look->foreground) : QVariant()},
            {QStringLiteral("maxWidth"), look->maxWidth}};
}

QVariantMap JpdFieldContext::status(const JpdValue &value) const
{
    // Without a component the lookup still runs, on an empty list of statuses.
    const JiraProductDiscoveryBloc *component = bloc();
    const std::optional<StatusLook> look =
        statusLook(value.json, component ? component->statuses : QList<model::jpd_search::JPDStatus>(), screen());
    if (!look)
        return {{QStringLiteral("known"), false}};
    return {{QStringLiteral("known"), true},
            {QStringLiteral("text"), look->text},
            {QStringLiteral("background"), colorKeyName(StatusColors::backgroundKey(look->category))},
            {QStringLiteral("foreground"), colorKeyName(StatusColors::foregroundKey(look->category))},
            {QStringLiteral("maxWidth"), look->maxWidth}};
}

QVariantMap JpdFieldContext::user(const JpdValue &value) const
{
    const JiraProductDiscoveryBloc *component = bloc();
    const std::optional<UserLook> look =
        userLook(value.json, component ? component->users : QList<std::optional<model::jpd_search::JPDUsers>>());
    // "present" and "known" are separate answers. A value with an account id for which userLook()
    // finds nobody is present but not known, and its avatar and name are empty.
    return {{QStringLiteral("present"), !accountIdOf(value.json).isEmpty()},
            {QStringLiteral("known"), look.has_value()},
            {QStringLiteral("avatar"), look ? look->avatarUrl : QString()},
            {QStringLiteral("name"), look ? look->displayName : QString()}};
}

QVariantMap JpdFieldContext::rating(const JpdValue &value, const JpdFieldRef &field) const
{
    // Without a definition the view gets the values of a default RatingLook, so both keys are
    // there in either case.
    const RatingLook look = field.field ? ratingLook(value.json, *field.field) : RatingLook{};
    return {{QStringLiteral("filled"), look.filled}, {QStringLiteral("color"), look.color}};
}

// The shared body of labelChips() and checkBoxChips(). The kind is a ChipField carried as an int
// and cast back below, so callers must pass one of that enum's values.
QVariantList JpdFieldContext::chips(int kind, const JpdValue &value, const JpdFieldRef &field, double givenWidth) const
{
    if (!field.field)
        return {};
    const auto chipKind = ChipField(kind);
    // Only the phone form takes the widths, both the row's and the whole screen's; on a tablet
    // givenWidth has no effect.
    const QList<ValueChip> chips = tablet() ? tabletChips(chipKind, value.json, *field.field)
                                            : phoneChips(chipKind, value.json, *field.field, givenWidth, m_screen.width);
    QVariantList rows;
    for (const ValueChip &chip : chips)
        rows.append(QVariantMap{{QStringLiteral("text"), chip.text},
                                {QStringLiteral("background"), chip.background ? QVariant(*chip.background) : QVariant()},
                                {QStringLiteral("foreground"), chip.foreground ? QVariant(*chip.foreground) : QVariant()},
                                {QStringLiteral("summary"), chip.summary}});
    return rows;
}

QVariantList JpdFieldContext::labelChips(const JpdValue &value, const JpdFieldRef &field, double givenWidth) const
{
    return chips(int(ChipField::labels), value, field, givenWidth);
}

QVariantList JpdFieldContext::checkBoxChips(const JpdValue &value, const JpdFieldRef &field, double givenWidth) const
{
    return chips(int(ChipField::checkBoxes), value, field, givenWidth);
}

QVariantMap JpdFieldContext::delivery(const JpdValue &value) const
{
    const std::optional<QList<double>> progress = deliveryProgressOf(value.json);
    if (!progress)
        return {{QStringLiteral("present"), false}};
    // Used for the parts and the bubbles alike, so both lists carry the same keys and one kind of
    // QML delegate can read either.
    const auto rows = [](const QList<DeliveryPart> &parts) {
        QVariantList list;
        for (const DeliveryPart &part : parts)
            list.append(QVariantMap{{QStringLiteral("amount"), part.amount},
                                    {QStringLiteral("color"), colorKeyName(StatusColors::foregroundKey(part.category))},
                                    {QStringLiteral("roundStart"), part.roundStart},
                                    {QStringLiteral("roundEnd"), part.roundEnd}});
        return list;
    };
    const JiraProductDiscoveryBloc *component = bloc();
    const std::optional<SingleTicket> single =
        singleTicket(*progress, component ? component->statusCategories : QList<model::StatusCategory>());
    return {{QStringLiteral("present"), true},
            {QStringLiteral("parts"), rows(progressParts(*progress))},
            {QStringLiteral("single"), single ? QVariant(QVariantMap{{QStringLiteral("text"), single->text},
                                                                      {QStringLiteral("background"),
                                                                       colorKeyName(StatusColors::backgroundKey(single->category))},
                                                                      {QStringLiteral("foreground"),
                                                                       colorKeyName(StatusColors::foregroundKey(single->category))}})
                                              : QVariant()},
            {QStringLiteral("bubbles"), rows(statusBubbles(*progress))}};
}

QVariantMap JpdFieldContext::linkPreview(const JpdValue &value)
{
    // The API is handed over before the preview is asked for, and on each call, because the
    // component may have been absent or a different one the last time.
    if (JiraProductDiscoveryBloc *component = bloc())
        m_previews.setApi(&component->api());
    return m_previews.preview(textOf(value.json));
}

void JpdFieldContext::openPage(const JpdValue &value)
{
    // QUrl puts the scheme in lower case, so "HTTPS" passes as well. A text without a scheme, or
    // one with another such as "file" or "mailto", drops the tap without a signal.
    const QUrl url(textOf(value.json));
    if (url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https"))
        Q_EMIT pageRequested(url.toString());
}

bool JpdFieldContext::checked(const JpdValue &value) const
{
    // The JSON keeps number types apart, so each form of one is tested: the integer 1, the double
    // 1.0 and true. Everything else is unticked, including 0, 2, 0.5, null and the text "1".
    const boost::json::value &json = value.json;
    return (json.is_int64() && json.as_int64() == 1) || (json.is_double() && json.as_double() == 1.0)
           || (json.is_bool() && json.as_bool());
}

bool JpdFieldContext::saving(const QString &ideaKey, const JpdFieldRef &field) const
{
    const JiraProductDiscoveryBloc *component = bloc();
    return component && component->isSaving(ideaKey, field.key());
}

QString JpdFieldContext::translate(const QString &key, const QString &fallback) const
{
    // Without an adapter the caller's fallback is shown, so a view has a text even before the
    // adapter is set.
    return m_adapter ? m_adapter->translate(key, fallback) : fallback;
}

void JpdFieldContext::edit(const QString &ideaKey, const JpdFieldRef &field, const JpdValue &value)
{
    // A reference without a definition counts as not editable, so listeners of editRequested get a
    // field with a definition from here.
    if (field.isEditable())
        Q_EMIT editRequested(ideaKey, field, value);
}

void JpdFieldContext::toggle(const QString &ideaKey, const JpdFieldRef &field, const JpdValue &value)
{
    // The component gets the value as it is drawn now; the new value is not worked out here, and
    // without a component nothing happens.
    if (JiraProductDiscoveryBloc *component = bloc())
        component->toggleBoolean(ideaKey, field.field, value.json);
}
