#include "theme/theme.h"
#include "theme_manager/theme_manager.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ThemeColorsTest : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        ThemeManager::instance().configure(FlavorType::trelliq, ThemeType::LightMode);
        Theme::instance().setSource(ThemeManager::instance(), nullptr);
        Theme::instance().setDark(GetParam());
    }

    void TearDown() override
    {
        ThemeManager::instance().configure(FlavorType::trelliq, ThemeType::LightMode);
        Theme::instance().setSource(ThemeManager::instance(), nullptr);
    }
};

TEST_P(ThemeColorsTest, EveryKeyIsAPropertyWithTheManagersColour)
{
    const ThemeColors colors = Theme::instance().colors();
    const QMetaObject &meta = ThemeColors::staticMetaObject;
    EXPECT_EQ(meta.propertyCount(), kColorKeyCount) << "no property without a key";
    for (const ColorKey key : allColorKeys()) {
        const QString name = colorKeyName(key);
        const QMetaProperty property = meta.property(meta.indexOfProperty(name.toLatin1().constData()));
        ASSERT_TRUE(property.isValid()) << name.toStdString();
        EXPECT_EQ(property.readOnGadget(&colors).value<QColor>(), ThemeManager::instance().getColor(key))
            << name.toStdString();
    }
}

TEST_P(ThemeColorsTest, QmlReadsColoursByPropertyAndByName)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Trelliq.Theme\n"
                      "QtObject {\n"
                      "    property color direct: Theme.colors.SelectedChipFg\n"
                      "    property string key: \"TableBorder\"\n"
                      "    property color byName: Theme.colors[key]\n"
                      "}\n",
                      QUrl());
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->property("direct").value<QColor>(), ThemeManager::instance().getColor(ColorKey::SelectedChipFg));
    EXPECT_EQ(object->property("byName").value<QColor>(), ThemeManager::instance().getColor(ColorKey::TableBorder));
}

INSTANTIATE_TEST_SUITE_P(Modes, ThemeColorsTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "Dark" : "Light"; });

} // namespace
