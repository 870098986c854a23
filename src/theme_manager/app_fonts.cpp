/*
 * Registers the theme's font files with Qt and maps the theme's family names onto families that Qt
 * can find. registerAll() needs a running QGuiApplication; a file that fails to load is logged and
 * returned rather than stopping the rest. familyFor() then depends on which families are
 * available.
 */
#include "theme_manager/app_fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcFonts, "trelliq.fonts")

const QString kMontserrat = QStringLiteral("Montserrat");
const QString kMontserratMedium = QStringLiteral("Montserrat Medium");
// Apple's SF Arabic cannot ship here; Noto Sans Arabic (a Debian fonts
// package) stands in under the theme's family name.
const QString kArabicStandIn = QStringLiteral("Noto Sans Arabic");

const QStringList kFiles = {
    QStringLiteral("montserrat/montserrat-latin-400-normal.woff"),
    QStringLiteral("montserrat/montserrat-latin-500-normal.woff"),
    QStringLiteral("montserrat/montserrat-latin-600-normal.woff"),
    QStringLiteral("montserrat/montserrat-latin-700-normal.woff"),
};
} // namespace

QString AppFonts::defaultFolder()
{
    return QStringLiteral(":/fonts");
}

QStringList AppFonts::registerAll(const QString &folder)
{
    const QDir dir(folder.isEmpty() ? defaultFolder() : folder);
    QStringList missing;
    for (const QString &file : kFiles) {
        const QString path = dir.filePath(file);
        if (QFontDatabase::addApplicationFont(path) < 0) {
            qCWarning(lcFonts) << "font not loaded, run ./dev setup:" << path;
            missing << path;
        }
    }
    // Qt consults a substitution only when the asked-for family is not there, so a real font of
    // that name still wins.
    QFont::insertSubstitution(QStringLiteral("MontserratMedium"), kMontserratMedium);
    QFont::insertSubstitution(QStringLiteral("SFArabicRegular"), kArabicStandIn);
    if (!QFontDatabase::hasFamily(kArabicStandIn))
        qCWarning(lcFonts) << "font family not installed:" << kArabicStandIn;
    if (QFontDatabase::hasFamily(kMontserrat)) {
        // Starts from the current application font, so its size and other attributes stay.
        QFont font = QGuiApplication::font();
        font.setFamily(kMontserrat);
        QGuiApplication::setFont(font);
    }
    return missing;
}

QString AppFonts::familyFor(const QString &family, int weight)
{
    // Covers weights 500 to 599: 500 gives the medium family, while 600 keeps the family it came
    // with. Without the medium family the name is returned unchanged.
    if (family == kMontserrat && weight >= QFont::Medium && weight < QFont::DemiBold
        && QFontDatabase::hasFamily(kMontserratMedium))
        return kMontserratMedium;
    return family;
}
