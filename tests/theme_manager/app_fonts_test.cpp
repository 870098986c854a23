/*
 * Checks that registering the app's fonts reports missing files without failing, and that text
 * styles resolve to the intended Montserrat faces once the fonts are installed.
 */
#include "theme_manager/app_fonts.h"
#include "theme_manager/theme_data.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(AppFonts, MissingFilesAreReportedNotFatal)
{
    QTemporaryDir empty;
    const QStringList missing = AppFonts::registerAll(empty.path());
    // With an empty folder, everything that registerAll() looks for comes back in the list.
    EXPECT_EQ(missing.size(), 4);
    // Styles still build fonts, from whatever family is there.
    TextStyle style;
    style.size = 14;
    style.weight = 500;
    EXPECT_EQ(style.font().pixelSize(), 14);
}

TEST(AppFonts, InstalledMontserratServesEveryWeight)
{
    // Fonts are optional on a development machine, so their absence skips the test instead of
    // failing it.
    if (!QFileInfo::exists(QDir(AppFonts::defaultFolder()).filePath(QStringLiteral("montserrat"))))
        GTEST_SKIP() << "fonts not installed; ./dev setup installs them";
    EXPECT_TRUE(AppFonts::registerAll().isEmpty());
    EXPECT_TRUE(QFontDatabase::hasFamily(QStringLiteral("Montserrat")));
    TextStyle title;
    title.family = QStringLiteral("MontserratMedium");
    title.size = 20;
    title.weight = 500;
    // QFontInfo tells which font was really matched, whereas QFont would only repeat the requested
    // family.
    EXPECT_EQ(QFontInfo(title.font()).family(), QStringLiteral("Montserrat Medium"));
    TextStyle body;
    body.size = 14;
    body.weight = 500;
    // No family is set on this style, so the app font must come from the default.
    EXPECT_EQ(QFontInfo(body.font()).family(), QStringLiteral("Montserrat Medium")) << "the app font's medium weight";
    body.weight = 600;
    EXPECT_EQ(QFontInfo(body.font()).weight(), 600) << "the semi-bold of titles and field labels";
    body.weight = 700;
    EXPECT_EQ(QFontInfo(body.font()).family(), QStringLiteral("Montserrat"));
    EXPECT_EQ(QFontInfo(body.font()).weight(), 700);
}

} // namespace
