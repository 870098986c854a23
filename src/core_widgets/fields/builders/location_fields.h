#pragma once

#include "core_widgets/fields/skeletons/field_location.h"
#include "core_widgets/fields/skeletons/main_fields_interface.h"

#include <QString>

#include <memory>
#include <optional>

class CreateTextFieldModel;
class FieldAnalytics;
class FieldSession;
class FormHost;

/// The latitude and longitude fields of one form: filled from the device's
/// position or a point picked on the map, cleared together, and reported to
/// the form on every change, also long after the form got its list. The
/// models' actions keep this alive; it holds the models weakly.
class LocationFields : public std::enable_shared_from_this<LocationFields>
{
public:
    /// The two configured field ids, when the device location is switched on.
    struct Config
    {
        QString latitudeFieldId;
        QString longitudeFieldId;
    };
    /// The first entry of the stored configuration; none without one or with GPS off.
    static std::optional<Config> configOf(const QList<boost::json::object> &entries);

    struct Services
    {
        FieldLocation &location;
        const FieldSession &session;
        FieldAnalytics &analytics;
        FormHost &host;
    };
    /// `building` is the form's list while it is built (see formBuilt).
    LocationFields(Services services, Config config, ScreensEnum screen, bool hasPrefill, const FieldModels &building);

    bool isLocationField(const QString &fieldId) const;
    /// Asks for the location service without waiting; a position read then is kept.
    void prepare();
    /// Takes a built text model as the location field of its id: wires its
    /// actions, starts it on the last position unless it was prefilled, and
    /// asks for permission without waiting.
    void adopt(const std::shared_ptr<CreateTextFieldModel> &model, bool prefilled);
    /// The form's list is final: later reports use the positions in it.
    void formBuilt();

    /// The my-location button: service request, then the device's position.
    QCoro::Task<> myLocationPressed();
    /// The row tap and the map button: the map picker on the fields' point.
    QCoro::Task<> openMapScreen();
    /// Empties both fields and reports them.
    void clearLocationFields();

private:
    QCoro::Task<> setMyLocation(bool clicked);
    void setSelectedLocation(FieldPosition position);
    void refreshSelectedLocationFields();
    FieldLocation::OnPosition keepPosition();
    /// The existing location fields, latitude first.
    std::vector<std::shared_ptr<CreateTextFieldModel>> models() const;
    int indexOf(const FieldModelPtr &model) const;
    double coordinateOf(const std::shared_ptr<CreateTextFieldModel> &model, bool latitude) const;
    QString text(const char *key, const char *fallback) const;

    Services m_services;
    Config m_config;
    ScreensEnum m_screen;
    bool m_hasPrefill;
    const FieldModels *m_building;
    std::vector<std::weak_ptr<MainFieldsInterface>> m_form;
    std::weak_ptr<CreateTextFieldModel> m_latitude;
    std::weak_ptr<CreateTextFieldModel> m_longitude;
    std::optional<FieldPosition> m_currentPosition;
    bool m_permitted = false;
};
