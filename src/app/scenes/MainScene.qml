import QtQuick
import Korvato.Account
import Korvato.App
import Korvato.Backend
import Korvato.Device
import Korvato.Shell
import Korvato.Training

FrameworkRoot {
    entrance: InitUserDataProcedure {}
    canvasObjects: WebHostView {}

    BluetoothComponent {}
    WebSocketMessageComponent {}
    BuriedPoint_UseDuration {}
    LogoutListen {}
    MainLoading {}
    ReplayCamera {}

    Item {
        objectName: "ALiPayMobileCall"

        ALiPayMobileCall {}
    }

    Item {
        objectName: "PushHost"

        PushRegistration {}
        PushRequestSender {}
        PushStartup {}
    }
}
