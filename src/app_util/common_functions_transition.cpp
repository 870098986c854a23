#include "app_util/common_functions.h"

#include "app_util/transition_picker.h"
#include "core/navigation/navigator.h"

#include <memory>

QCoro::Task<std::optional<QVariantMap>> CommonFunctions::issueTransition(QuickTransitionServices &services,
                                                                         TransitionTarget target)
{
    // The sheet's view holds the picker until it has gone, so the picker goes later.
    const std::shared_ptr<TransitionPicker> picker(new TransitionPicker(services, target),
                                                   [](TransitionPicker *gone) { gone->deleteLater(); });
    picker->load();
    SheetOptions options;
    options.title = target.issueKey + QStringLiteral(" - ")
                    + services.translate(QStringLiteral("transition"), QStringLiteral("Issue Transition"));
    options.showDialogOnTablet = true;
    options.dialogMinHeight = 150;
    options.useSafeArea = true;
    options.enableDrag = false;
    // Built before co_await: GCC 12 mishandles literals made inside one.
    const QVariantMap arguments{{QStringLiteral("picker"), QVariant::fromValue(picker.get())}};
    const QVariant closed = co_await services.navigator.showDialogOrBottomSheet(TransitionPicker::sheetName, arguments, options);
    if (picker->screenAfterwards()) {
        // A refused transition that has a screen: its answer is the outcome.
        const QVariantMap screen = picker->screenArguments(true);
        const QVariant answer = co_await services.navigator.openScreen(TransitionPicker::transitionScreen, screen);
        co_return picker->resultOfScreen(answer);
    }
    if (!closed.isValid() || closed.isNull())
        co_return std::nullopt;
    co_return closed.toMap();
}
