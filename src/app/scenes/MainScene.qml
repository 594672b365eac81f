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
    DeepLinkManager {}
    DeepLinkPageHandler_B02_HomePage {}
    DeepLinkPageHandler_B02_1_CourseArae {}
    DeepLinkPageHandler_C03_AllCourse {}
    DeepLinkPageHandler_C04_CourseDetail {}
    DeepLinkPageHandler_D00_1_WhatIsSmart {}
    DeepLinkPageHandler_D01_4_1 {}
    DeepLinkPageHandler_D01_SelectModel {}
    DeepLinkPageHandler_D02_1_PlayNormalVideo {}
    DeepLinkPageHandler_DZ05_OnlineBattleTap {}
    DeepLinkPageHandler_E01_Member {}
    DeepLinkPageHandler_E03_1_Coupon {}
    DeepLinkPageHandler_F02_1_TimeRank {}
    DeepLinkPageHandler_G01_GameTap {}
    DeepLinkPageHandler_H5 {}
    DeepLinkPageHandler_OpenPage {}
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
