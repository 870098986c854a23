pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Trelliq.Theme

// A test-only page that shows the running brand's theme in the current mode:
// the toggle, the controls, the text styles and every colour key.
Rectangle {
    id: gallery

    implicitWidth: 480
    implicitHeight: content.implicitHeight
    color: Theme.themeData.scaffoldBackground

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.themeData.primaryColor
    Material.accent: Theme.themeData.colorScheme.secondary
    Material.background: Theme.themeData.scaffoldBackground
    Material.foreground: Theme.themeData.colorScheme.onBackground

    component SectionTitle: AppText {
        Layout.topMargin: 12
        textStyle: Theme.themeData.textTheme.titleMedium
        color: Theme.colors.DashboardTitle
    }

    component Lozenge: Rectangle {
        id: lozenge
        property alias text: label.text
        property color foreground
        implicitWidth: label.implicitWidth + 16
        implicitHeight: 22
        radius: 4
        Text {
            id: label
            anchors.centerIn: parent
            font.family: Theme.themeData.textTheme.labelSmall.font.family
            font.pixelSize: 11
            font.weight: Font.Bold
            color: lozenge.foreground
        }
    }

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 0

        AppBar {
            Layout.fillWidth: true
            title: qsTr("Theme gallery")
            AnimatedThemeToggle {
                Layout.rightMargin: 16
                dark: Theme.dark
                onThemeChosen: dark => Theme.setDark(dark)
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 10

            AppCard {
                Layout.fillWidth: true
                ColumnLayout {
                    anchors.fill: parent
                    spacing: 8
                    RowLayout {
                        spacing: 8
                        AppText {
                            text: "TRQ-142"
                            textStyle: Theme.themeData.textTheme.labelMedium
                            color: Theme.colors.BlueLink
                        }
                        Lozenge {
                            text: qsTr("IN PROGRESS")
                            color: Theme.colors.FirstStatusCategoryBackground
                            foreground: Theme.colors.FirstStatusCategoryForeground
                        }
                        Item { Layout.fillWidth: true }
                        Rectangle {
                            implicitWidth: counter.implicitWidth + 14
                            implicitHeight: 20
                            radius: 10
                            color: Theme.colors.IssueListCounter
                            Text {
                                id: counter
                                anchors.centerIn: parent
                                text: "12"
                                font.pixelSize: 11
                                font.bold: true
                                color: Theme.colors.IssueListCounterText
                            }
                        }
                    }
                    AppText {
                        Layout.fillWidth: true
                        text: qsTr("Sync board columns when a sprint starts")
                        textStyle: Theme.themeData.textTheme.titleMedium
                        wrapMode: Text.WordWrap
                    }
                    AppText {
                        Layout.fillWidth: true
                        text: qsTr("Updated 2 hours ago by Ada Lovelace")
                        textStyle: Theme.themeData.textTheme.bodySmall
                    }
                    RowLayout {
                        spacing: 6
                        Lozenge {
                            text: qsTr("TO DO")
                            color: Theme.colors.ThirdStatusCategoryBackground
                            foreground: Theme.colors.ThirdStatusCategoryForeground
                        }
                        Lozenge {
                            text: qsTr("DONE")
                            color: Theme.colors.SecondStatusCategoryBackground
                            foreground: Theme.colors.SecondStatusCategoryForeground
                        }
                        Lozenge {
                            text: qsTr("SLA BREACHED")
                            color: Theme.colors.BreachedSla
                            foreground: Theme.colors.BreachedSlaText
                        }
                    }
                }
            }

            SectionTitle { text: qsTr("Controls") }
            TabBar {
                Layout.fillWidth: true
                spacing: 6
                background: Item {}
                AppTabButton { text: qsTr("Details") }
                AppTabButton { text: qsTr("Comments") }
                AppTabButton { text: qsTr("History") }
            }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                AppButton { text: qsTr("Create issue") }
                AppTextButton { text: qsTr("Cancel") }
                AppChip { text: qsTr("Assigned to me"); checked: true }
                AppChip { text: qsTr("Open sprints") }
            }
            RowLayout {
                spacing: 12
                AppSwitch { text: qsTr("Notify"); checked: true }
                AppCheckBox { text: qsTr("Watch"); checked: true }
                AppRadioButton { text: qsTr("High"); checked: true }
                AppRadioButton { text: qsTr("Low") }
            }
            RowLayout {
                Layout.fillWidth: true
                AppSlider { Layout.fillWidth: true; value: 0.6 }
                AppFab { text: "+" }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 40
                radius: 8
                color: Theme.colors.TextFieldBackground
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 12
                    text: qsTr("Search issues")
                    color: Theme.colors.Hint
                }
            }

            SectionTitle { text: qsTr("Text styles") }
            Repeater {
                model: ["displaySmall", "headlineMedium", "headlineSmall", "titleLarge", "titleMedium", "titleSmall",
                        "bodyLarge", "bodyMedium", "bodySmall", "labelLarge", "labelMedium", "labelSmall"]
                delegate: AppText {
                    required property string modelData
                    text: modelData
                    textStyle: Theme.themeData.textTheme[modelData]
                }
            }
            AppText {
                text: qsTr("Screen title")
                textStyle: Theme.themeData.bars.appBarTitle
            }

            SectionTitle { text: qsTr("Palette") }
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 8
                rowSpacing: 6
                Repeater {
                    model: Theme.colorKeys
                    delegate: RowLayout {
                        id: swatch
                        required property string modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        spacing: 8
                        Rectangle {
                            implicitWidth: 22
                            implicitHeight: 22
                            radius: 6
                            color: Theme.colors[swatch.modelData]
                            border.width: 1
                            border.color: Theme.colors.TableBorder
                        }
                        AppText {
                            Layout.fillWidth: true
                            text: swatch.modelData
                            textStyle: Theme.themeData.textTheme.labelSmall
                            // The longest keys take a second line.
                            wrapMode: Text.WrapAnywhere
                        }
                    }
                }
            }
        }
    }
}
