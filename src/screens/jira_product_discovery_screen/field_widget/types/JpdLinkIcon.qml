import QtQuick
import Trelliq.CoreWidgets

// The chain link an idea without delivery tickets shows; white on the opened idea's card.
SvgImage {
    property bool openedCard: false

    objectName: "jpdDeliveryNone"
    width: 16.597
    height: 16.597
    svg: "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'><path fill='" + (openedCard ? "white" : "#4c6166")
         + "' d='M3.9 12a3.1 3.1 0 0 1 3.1-3.1h4V7H7a5 5 0 0 0 0 10h4v-1.9H7A3.1 3.1 0 0 1 3.9 12zM8 13h8v-2H8v2zm9-6h-4v1.9h4a3.1 3.1 0 0 1 0 6.2h-4V17h4a5 5 0 0 0 0-10z'/></svg>"
}
