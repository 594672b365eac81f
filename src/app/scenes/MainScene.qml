import Korvato.App
import Korvato.Backend

FrameworkRoot {
    WebSocketMessageComponent {}
    BuriedPoint_UseDuration {}
}
