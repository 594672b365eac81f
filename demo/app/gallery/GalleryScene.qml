import Korvato.App
import Korvato.Demo
import Korvato.Device

FrameworkRoot {
    entrance: GalleryProcedure {}

    BluetoothComponent {}
}
