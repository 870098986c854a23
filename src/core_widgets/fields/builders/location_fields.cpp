/*
 * Keeps a latitude and a longitude text field in step with a position from the device or the map.
 * Positions arrive through the callback made by keepPosition, which stores them and, once
 * permission is known, starts setMyLocation to fill or clear the fields. Changes then go to the
 * form host with the model's index in the form. While the form is being built that index comes
 * from the caller's list, and after formBuilt from a weak copy. The object must be owned by a
 * shared_ptr, because callbacks and coroutines take weak or shared pointers to it.
 */
#include "core_widgets/fields/builders/location_fields.h"

#include "core_widgets/fields/functions/value_text.h"
#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/fields/skeletons/field_analytics.h"
#include "core_widgets/fields/skeletons/field_session.h"
#include "core_widgets/fields/skeletons/form_host.h"

#include <QLocale>

#include <algorithm>

namespace json = boost::json;

namespace {

QString coordinateText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString locationConfigText(const json::object &entry, std::string_view key)
{
    // A missing or non-string id becomes an empty string, which isLocationField later refuses to
    // match.
    const json::value *value = entry.if_contains(key);
    return value && value->is_string() ? ValueText::textOf(*value) : QString();
}

void showCoordinate(CreateTextFieldModel &model, const QString &text)
{
    // Shown text and server value are set together, so the form sends exactly the digits it
    // displays. The value is sent as a string, not as a number.
    model.setText(text);
    model.setServerValue(json::value(json::string(text.toStdString())));
}

} // namespace

std::optional<LocationFields::Config> LocationFields::configOf(const QList<json::object> &entries)
{
    if (entries.isEmpty())
        return std::nullopt;
    // Later entries are ignored. The flag must be a real boolean true; the text "true" does not
    // switch the fields on.
    const json::object &first = entries.front();
    const json::value *gps = first.if_contains("isGpsEnabled");
    if (!gps || !gps->is_bool() || !gps->get_bool())
        return std::nullopt;
    return Config{locationConfigText(first, "latitudeFieldId"), locationConfigText(first, "longitudeFieldId")};
}

// The list is kept as a pointer, not copied, so it must stay valid until formBuilt is called.
LocationFields::LocationFields(Services services, Config config, ScreensEnum screen, bool hasPrefill,
                               const FieldModels &building)
    : m_services(services)
    , m_config(std::move(config))
    , m_screen(screen)
    , m_hasPrefill(hasPrefill)
    , m_building(&building)
{
}

bool LocationFields::isLocationField(const QString &fieldId) const
{
    // The empty check matters because an unconfigured coordinate has an empty id, which would
    // otherwise match a field without an id.
    return !fieldId.isEmpty() && (fieldId == m_config.latitudeFieldId || fieldId == m_config.longitudeFieldId);
}

FieldLocation::OnPosition LocationFields::keepPosition()
{
    // A weak pointer lets a late answer from the location service find the object gone and do
    // nothing.
    const std::weak_ptr<LocationFields> weak = weak_from_this();
    return [weak](FieldPosition position, bool permitted) {
        const auto self = weak.lock();
        if (!self)
            return;
        self->m_currentPosition = position;
        // Permission is only ever raised here: a later answer without it does not take it back.
        if (permitted)
            self->m_permitted = true;
        // The returned task is not awaited. It runs on by itself and holds its own shared pointer,
        // so the object survives until it ends.
        if (self->m_permitted)
            self->setMyLocation(false);
    };
}

void LocationFields::prepare()
{
    m_services.location.requestLocationService(keepPosition());
}

void LocationFields::adopt(const std::shared_ptr<CreateTextFieldModel> &model, bool prefilled)
{
    // Any id other than the longitude one is taken as latitude, so callers should check
    // isLocationField first.
    const bool isLongitude = model->fieldId == m_config.longitudeFieldId;
    (isLongitude ? m_longitude : m_latitude) = model;
    // The model's actions hold this object strongly while it holds the model weakly. A strong
    // pointer in both directions would form a cycle and neither would be freed.
    const std::shared_ptr<LocationFields> self = shared_from_this();
    model->clearLocationFields = [self] { self->clearLocationFields(); };
    model->onWidgetTap = [self] { self->openMapScreen(); };
    model->onAddLocation = model->onWidgetTap;
    model->onMyLocation = [self] { self->myLocationPressed(); };
    // Without a position yet, the field starts at 0. A prefilled model keeps its value.
    if (!prefilled) {
        const double coordinate = !m_currentPosition ? 0
            : isLongitude                            ? m_currentPosition->longitude
                                                     : m_currentPosition->latitude;
        showCoordinate(*model, coordinateText(coordinate));
    }
    // Asked last, because the answer may lead to setMyLocation, which reaches the model through
    // the weak pointer stored above.
    m_services.location.requestLocationPermission(keepPosition());
}

void LocationFields::formBuilt()
{
    if (!m_building)
        return;
    // The copy is weak, so it does not keep the form's models alive. A second call finds
    // m_building null and returns early.
    m_form.assign(m_building->begin(), m_building->end());
    m_building = nullptr;
}

std::vector<std::shared_ptr<CreateTextFieldModel>> LocationFields::models() const
{
    std::vector<std::shared_ptr<CreateTextFieldModel>> found;
    for (const auto &weak : {m_latitude, m_longitude})
        if (auto model = weak.lock())
            found.push_back(std::move(model));
    return found;
}

int LocationFields::indexOf(const FieldModelPtr &model) const
{
    // A model not yet in the list gets the list's size, which is the index it will have if it is
    // appended next: with four models present, 4.
    if (m_building) {
        const auto at = std::find(m_building->begin(), m_building->end(), model);
        return int(at - m_building->begin());
    }
    // Expired entries stay in place, so the positions of the remaining models do not shift.
    const auto at = std::find_if(m_form.begin(), m_form.end(), [&model](const auto &weak) { return weak.lock() == model; });
    return int(at - m_form.begin());
}

QString LocationFields::text(const char *key, const char *fallback) const
{
    return m_services.session.translate(QString::fromLatin1(key)).value_or(QString::fromLatin1(fallback));
}

QCoro::Task<> LocationFields::myLocationPressed()
{
    // Holds the object through both waits, since the model whose action started this may be
    // destroyed meanwhile. The service's answer is not used here; setMyLocation judges by the
    // stored state.
    const std::shared_ptr<LocationFields> self = shared_from_this();
    co_await m_services.location.requestLocationService(keepPosition());
    co_await setMyLocation(true);
}

QCoro::Task<> LocationFields::setMyLocation(bool clicked)
{
    const std::shared_ptr<LocationFields> self = shared_from_this();
    const std::optional<FieldPosition> read = co_await m_services.location.currentPosition();
    m_services.analytics.logEvent(QStringLiteral("getCurrentLocation"),
                                  {{QStringLiteral("latitude"), read ? coordinateText(read->latitude) : QString()},
                                   {QStringLiteral("longitude"), read ? coordinateText(read->longitude) : QString()}});
    QString message;
    // Missing permission is reported before a missing position. Both cases empty the fields, even
    // prefilled ones. With a position at hand, prefilled fields are overwritten only on a click.
    if (!m_permitted) {
        message = text("locationPermissionNotPermitted", "Location permission denied.");
        clearLocationFields();
    } else if (!m_currentPosition) {
        message = text("locationServiceNotEnabledErrorMessage", "Location Service Required.");
        clearLocationFields();
    } else if (!m_hasPrefill || clicked) {
        // A failed reading keeps the last position rather than blanking the fields.
        setSelectedLocation(read.value_or(*m_currentPosition));
    }
    // On success the empty message is written as well, replacing an earlier error. The refresh
    // comes afterwards so that the form is told about the final state.
    for (const auto &model : models())
        model->setErrorMessage({message});
    refreshSelectedLocationFields();
}

double LocationFields::coordinateOf(const std::shared_ptr<CreateTextFieldModel> &model, bool latitude) const
{
    // The field's own value comes first, then the stored device position, then 0. Text that is not
    // a number also gives 0, so the map always gets a point to show.
    QString shown = QStringLiteral("0");
    const ServerValue value = model ? model->getServerValue() : std::nullopt;
    if (value && !value->is_null())
        shown = ValueText::textOf(*value);
    else if (m_currentPosition)
        shown = coordinateText(latitude ? m_currentPosition->latitude : m_currentPosition->longitude);
    bool ok = false;
    const double parsed = shown.toDouble(&ok);
    return ok ? parsed : 0;
}

QCoro::Task<> LocationFields::openMapScreen()
{
    const std::shared_ptr<LocationFields> self = shared_from_this();
    const bool on = co_await m_services.location.requestLocationService(keepPosition());
    if (!on)
        co_return;
    // A fresh reading is made only when no position is stored, and it may fail too, so the map can
    // be opened without a device position.
    std::optional<FieldPosition> device = m_currentPosition;
    if (!device)
        device = co_await m_services.location.currentPosition();
    const FieldPosition shown{coordinateOf(m_latitude.lock(), true), coordinateOf(m_longitude.lock(), false)};
    // The picker's callback is weak, so a point chosen after the object is gone is dropped.
    const std::weak_ptr<LocationFields> weak = self;
    std::function<void(FieldPosition)> onChosen = [weak](FieldPosition picked) {
        if (const auto fields = weak.lock()) {
            fields->setSelectedLocation(picked);
            fields->refreshSelectedLocationFields();
        }
    };
    co_await m_services.location.openLocation(device, shown, std::move(onChosen));
}

void LocationFields::setSelectedLocation(FieldPosition position)
{
    // Either model may be missing or already destroyed; the other one is still filled. Reporting
    // is left to the caller.
    if (const auto longitude = m_longitude.lock())
        showCoordinate(*longitude, coordinateText(position.longitude));
    if (const auto latitude = m_latitude.lock())
        showCoordinate(*latitude, coordinateText(position.latitude));
}

void LocationFields::clearLocationFields()
{
    const auto existing = models();
    if (existing.empty())
        return;
    for (const auto &model : existing) {
        model->setText(QString());
        // With no server value, coordinateOf falls back to the device position, so the map does
        // not open on the cleared point.
        model->setServerValue(std::nullopt);
    }
    refreshSelectedLocationFields();
}

void LocationFields::refreshSelectedLocationFields()
{
    // On this screen the fields change without a report to the host.
    if (m_screen == ScreensEnum::ObjectCreateScreen)
        return;
    for (const auto &model : models())
        m_services.host.fieldUpdated(m_screen, indexOf(model), model);
}
