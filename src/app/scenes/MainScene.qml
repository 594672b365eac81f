import Korvato.App
import Korvato.Backend
import Korvato.Shell

FrameworkRoot {
    entrance: InitUserDataProcedure {}
    canvasObjects: WebHostView {}

    WebSocketMessageComponent {}
    BuriedPoint_UseDuration {}
    LogoutListen {}
    MainLoading {}
}
