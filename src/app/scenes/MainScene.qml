import Korvato.App
import Korvato.Backend
import Korvato.Device

FrameworkRoot {
    BluetoothComponent {}
    WebSocketMessageComponent {}
    BuriedPoint_UseDuration {}
}
