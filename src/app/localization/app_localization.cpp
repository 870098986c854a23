/*
 * Reads one language's JSON file into a key-to-text table and answers lookups from it. A locale
 * name is first reduced to a language code, then to a file code; loadJson tries that file, then
 * English. Until a load succeeds the table is empty, and text() hands back the caller's English.
 */
#include "app/localization/app_localization.h"

#include <boost/json.hpp>

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

// The text form of a non-text value: numbers and flags as written in the file,
// nested values as their JSON text.
QString textOf(const boost::json::value &value)
{
    // Strings leave early because serialize() below would wrap them in quotes and escape them.
    if (value.is_string())
        return QString::fromUtf8(value.get_string().data(), qsizetype(value.get_string().size()));
    if (value.is_double()) {
        const double d = value.get_double();
        // Shortest formatting would turn 2.0 into "2"; this branch keeps "2.0". The bound also
        // keeps the cast within qint64's range, and larger values take the general form below.
        if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 1e15)
            return QString::number(qint64(d)) + QStringLiteral(".0");
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    return QString::fromStdString(boost::json::serialize(value));
}

} // namespace

QString AppLocalization::defaultRoot()
{
    return QStringLiteral(":/assets/lang");
}

AppLocalization::AppLocalization(QString locale, QString root)
    : m_locale(std::move(locale))
    , m_root(std::move(root))
{
}

QString AppLocalization::languageCode(const QString &locale)
{
    static const QHash<QString, QString> withdrawn{
        {QStringLiteral("iw"), QStringLiteral("he")}, {QStringLiteral("in"), QStringLiteral("id")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")},
    };
    // Cuts at the first separator of either kind: "pt_BR" gives "pt", "zh-Hans-CN" gives "zh", and
    // a name without a separator stays whole.
    const QString code = locale.section(QRegularExpression(QStringLiteral("[_-]")), 0, 0).toLower();
    return withdrawn.value(code, code);
}

QString AppLocalization::fileCode(const QString &locale)
{
    QString code = languageCode(locale);
    if (code == QLatin1String("zh"))
        code = QStringLiteral("ch");
    return code;
}

bool AppLocalization::loadFile(const QString &code)
{
    QFile file(m_root + QLatin1Char('/') + code + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    boost::system::error_code error;
    const boost::json::value document = boost::json::parse(std::string_view(bytes.constData(), size_t(bytes.size())), error);
    if (error || !document.is_object())
        return false;
    // Filled apart from the member and moved in at the end, so a failed load leaves the earlier
    // table as it was.
    QHash<QString, QString> translations;
    for (const auto &member : document.get_object())
        translations.insert(QString::fromUtf8(member.key().data(), qsizetype(member.key().size())), textOf(member.value()));
    m_translations = std::move(translations);
    return true;
}

void AppLocalization::loadJson()
{
    // English is tried only after the first load fails. m_locale is not changed by that, so
    // locale() still names the language asked for.
    if (loadFile(fileCode(m_locale)) || loadFile(QStringLiteral("en")))
        return;
    throw LocalizationError("the English language file cannot be read");
}

std::optional<QString> AppLocalization::getTranslatedValues(const QString &key) const
{
    const auto found = m_translations.constFind(key);
    if (found == m_translations.constEnd())
        return std::nullopt;
    return *found;
}

QString AppLocalization::text(const QString &key, const QString &english) const
{
    // Only a missing key brings in the English text; a key stored with an empty text returns that
    // empty text.
    return getTranslatedValues(key).value_or(english);
}

bool AppLocalization::isRightToLeft(const QString &languageCode)
{
    return languageCode == QLatin1String("ar");
}
