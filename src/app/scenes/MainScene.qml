import Korvato.App
import Korvato.Backend
import Korvato.Shell

FrameworkRoot {
    canvasObjects: WebHostView {}

    WebSocketMessageComponent {}
    BuriedPoint_UseDuration {}
}
