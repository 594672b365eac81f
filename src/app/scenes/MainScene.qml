import QtQuick
import Korvato.App
import Korvato.Backend
import Korvato.Device
import Korvato.Shell

FrameworkRoot {
    entrance: InitUserDataProcedure {}
    canvasObjects: WebHostView {}

    BluetoothComponent {}
    WebSocketMessageComponent {}
    BuriedPoint_UseDuration {}
    LogoutListen {}
    MainLoading {}

    Item {
        objectName: "ALiPayMobileCall"

        ALiPayMobileCall {}
    }
}
