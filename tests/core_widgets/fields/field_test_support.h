#pragma once

#include "core_widgets/fields/skeletons/field_analytics.h"
#include "core_widgets/fields/skeletons/field_dates.h"
#include "core_widgets/fields/skeletons/field_session.h"
#include "core_widgets/fields/skeletons/form_host.h"

#include <QLocale>
#include <QMap>

#include <functional>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

/// The account and language a form runs under, set by the test.
class TestSession final : public FieldSession
{
public:
    bool cloud = true;
    QString site = QStringLiteral("https://jira.example");
    FieldUser user{QStringLiteral("acc-1"), QStringLiteral("jdoe"), QStringLiteral("John Doe"),
                   QStringLiteral("https://a/48.png")};
    QMap<QString, QString> translations;
    /// Runs whenever a form asks for the signed-in user, as a build does for its reporter field.
    std::function<void()> onCurrentUser;

    bool isCloud() const override { return cloud; }
    QString baseUrl() const override { return site; }
    FieldUser currentUser() const override
    {
        if (onCurrentUser)
            onCurrentUser();
        return user;
    }
    std::optional<QString> translate(const QString &key) const override
    {
        return translations.contains(key) ? std::optional(translations.value(key)) : std::nullopt;
    }
};

/// The events a form received, in order.
class RecordingHost final : public FormHost
{
public:
    struct Built
    {
        ScreensEnum screen;
        FieldModels models;
        int tabs;
        std::function<void()> onAiEditDescription;
    };
    std::vector<Built> built;
    std::vector<std::pair<ScreensEnum, int>> updates;

    void fieldsBuilt(ScreensEnum screen, FieldModels models,
                     const QList<model::screen_order::SortedTabs> &sortedTabs,
                     std::function<void()> onAiEditDescription) override
    {
        built.push_back({screen, std::move(models), int(sortedTabs.size()), std::move(onAiEditDescription)});
    }
    void fieldUpdated(ScreensEnum screen, int index, FieldModelPtr) override { updates.emplace_back(screen, index); }
    FieldModels formModels(ScreensEnum screen) const override
    {
        return screen == formScreen ? models : FieldModels();
    }
    void rebuildFields(ScreensEnum screen, FieldModels list) override { rebuilds.emplace_back(screen, std::move(list)); }
    void retryFailedUploads(ScreensEnum screen, std::shared_ptr<AttachmentFieldModel> field) override
    {
        retries.emplace_back(screen, std::move(field));
    }

    /// The open form and its list, as the views read it.
    ScreensEnum formScreen = ScreensEnum::CreateScreen;
    FieldModels models;
    std::vector<std::pair<ScreensEnum, FieldModels>> rebuilds;
    std::vector<std::pair<ScreensEnum, std::shared_ptr<AttachmentFieldModel>>> retries;
};

class RecordingFieldAnalytics final : public FieldAnalytics
{
public:
    QStringList events;
    /// Each event's properties, in the order logged.
    QList<QVariantMap> properties;
    using FieldAnalytics::logEvent;
    void logEvent(const QString &eventKey, const QVariantMap &carried) override
    {
        events << eventKey;
        properties << carried;
    }
};

/// A user in a fixed zone, in English, showing dates as their ISO text.
class TestDates final : public FieldDates
{
public:
    QTimeZone zone = QTimeZone(2 * 3600);

    QTimeZone timeZone() const override { return zone; }
    QString formatCommonDate(const QString &isoText, bool dateAndTime) const override
    {
        return (dateAndTime ? QStringLiteral("dt:") : QStringLiteral("d:")) + isoText;
    }
    QString shortTime(QTime time) const override
    {
        return QLocale(QLocale::English).toString(time, QStringLiteral("h:mm AP"));
    }
};

inline boost::json::value json(const char *text)
{
    return boost::json::parse(text);
}
