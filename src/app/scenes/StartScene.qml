import Korvato.App
import Korvato.Shell

FrameworkRoot {
    entrance: StartScreenProcedure {}
}
