#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "screens/login/customer_app/switch_to_vantry_controller.h"

#include "support/manual_clock.h"
#include "support/recording_url_opener.h"

#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

QString untranslatedText(const QString &, const QString &english)
{
    return english;
}

struct LayoutCase
{
    double width, height;
    const char *variant;
    const char *background;
    const char *picture;
};

/// A shipped picture that draws: in the resources and a valid SVG.
bool drawable(const QUrl &url)
{
    QSvgRenderer renderer(QLatin1Char(':') + url.path());
    return url.scheme() == QLatin1String("qrc") && renderer.isValid() && !renderer.defaultSize().isEmpty();
}

TEST(SwitchToVantry, TabletsTurnBetweenTheirVariantsAndPhonesKeepOne)
{
    for (const LayoutCase &c : {LayoutCase{390, 844, "phone", "bg.svg", "trelliqToVantry1.svg"},
                                LayoutCase{844, 390, "phone", "bg.svg", "trelliqToVantry1.svg"},
                                LayoutCase{600, 1000, "phone", "bg.svg", "trelliqToVantry1.svg"},
                                LayoutCase{820, 1180, "tabletPortrait", "bgTabletP.svg", "trelliqToVantry2.svg"},
                                LayoutCase{1180, 820, "tabletLandscape", "bgTabletL.svg", "trelliqToVantry3.svg"},
                                LayoutCase{601, 601, "tabletPortrait", "bgTabletP.svg", "trelliqToVantry2.svg"}}) {
        const QVariantMap layout = SwitchToVantryController::layoutFor(c.width, c.height);
        EXPECT_EQ(layout.value(QStringLiteral("variant")).toString(), QLatin1String(c.variant))
            << c.width << "x" << c.height;
        const QUrl background = layout.value(QStringLiteral("background")).toUrl();
        const QUrl picture = layout.value(QStringLiteral("picture")).toUrl();
        EXPECT_EQ(background.fileName(), QLatin1String(c.background)) << c.width << "x" << c.height;
        EXPECT_EQ(picture.fileName(), QLatin1String(c.picture)) << c.width << "x" << c.height;
        EXPECT_TRUE(drawable(background)) << background.toString().toStdString();
        EXPECT_TRUE(drawable(picture)) << picture.toString().toStdString();
    }
}

class SwitchToVantryTest : public ::testing::Test
{
protected:
    ManualClock clock;
    Navigator navigator{nullptr};
    Toasts toasts{clock, nullptr};
    RecordingUrlOpener opener;
    const QUrl store{QStringLiteral("https://store.example.com/vantry")};
    SwitchToVantryController controller{navigator, toasts, opener, store, untranslatedText};
};

TEST_F(SwitchToVantryTest, InstallOpensTheStorePageOrSaysTheStoreIsOutOfReach)
{
    controller.install();
    EXPECT_EQ(opener.opened, QList<QUrl>{store});
    EXPECT_TRUE(toasts.text().isEmpty());

    opener.opens = false;
    controller.install();
    EXPECT_EQ(toasts.text(), QStringLiteral("Oops! We're Having Trouble Accessing the Store"));
}

TEST_F(SwitchToVantryTest, SkipLeavesTheLoginThatFoundTheCustomerToo)
{
    navigator.reset(QStringLiteral("url"));
    navigator.push(QStringLiteral("credentials"));
    navigator.push(QStringLiteral("switchToVantry"));
    controller.skip();
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(navigator.currentName(), QStringLiteral("url"));
    EXPECT_EQ(controller.texts().value(QStringLiteral("skip")).toString(), QStringLiteral("SKIP"));
}

} // namespace
