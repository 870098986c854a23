/*
 * Registers the picker sheet's QML page under the same adapter constant that
 * showIssuePickerBottomSheet passes to the navigator when it opens the sheet.
 */
#include "screens/issue_picker/issue_picker_screens.h"

#include "core/navigation/navigator.h"
#include "screens/issue_picker/issue_picker_sheet_adapter.h"

#include <QUrl>

namespace issue_picker_screens {

void registerScreens(Navigator &navigator)
{
    navigator.registerScreen(IssuePickerSheetAdapter::sheetName,
                             QUrl(QStringLiteral("qrc:/Trelliq/IssuePicker/qml/IssuePickerBottomSheet.qml")));
}

} // namespace issue_picker_screens
