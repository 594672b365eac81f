import Korvato.App
import Korvato.Demo

FrameworkRoot {
    entrance: GalleryProcedure {}
}
